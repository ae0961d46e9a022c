#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// The section lists of the support design and the wall candidates.
enum class SectionList : std::int16_t { Wall = 0, Wale = 1, Strut = 2, CornerBrace = 3 };

const std::vector<HBeamSection>& SectionListRows(const CalcInput& in, SectionList list);

// A designation and the section values the member reports print beside it.
struct HBeamName {
    QString Text;
    double zy = 0;
    double A = 0;
    double ry = 0;
    double rz = 0;
    double b = 0;
    double Aw = 0;  // web area, cm²
};

// The designation of a section: mode 1 the steel-list figure, 2 the reports, 3 the result summary. Material
// 2 marks a leased row of kind B or R.
QString HBeamDesignation(const HBeamSection& h, std::int16_t material, std::int16_t mode);

// The designation of row `index` of a list with the values the reports print beside it (modes as above). Index 0 or below leaves `name` as it
// was; the not-found index gives "????????" and values of 1e-9 (the flange width unchanged).
void FormatHBeamName(const CalcInput& in, const OptionSettings& opt, std::int16_t index, std::int16_t material,
                     SectionList list, std::int16_t mode, HBeamName& name);

}  // namespace dovrane
