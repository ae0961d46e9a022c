#pragma once

#include "halvren/calc/calc_results.h"
#include "halvren/data/records.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace platform {
class ReportCanvas;
}

namespace halvren {

// The one-page summary of a run: the ring table, the allowable stresses and, for an oval shaft, the
// vertical beam, the wale and strut levels and the foundation concrete. Failing values are red.
class CalcResultSheet {
public:
    CalcResultSheet(platform::ReportCanvas& view, const ShaftInputData& data, const PlateCalcResults& results,
                    double plateAllowable, double steelAllowable);

    // Writes the summary into the open document of the view; true when any check fails.
    bool Write();

    // The table-cell colour of the view (its cell hook).
    void ColorCell(int row, int column, QRgb& color, bool& underline) const;

private:
    void ClearFlags();
    void Flag(int column);
    void Table(const QString& format, const QString& header);
    void Row(const QString& body);
    void RingTable();
    void OvalParts();

    platform::ReportCanvas& view_;
    const ShaftInputData& data_;
    const PlateCalcResults& results_;
    double sgpa_;
    double sgsa_;
    QString format_;
    std::vector<std::int16_t> flags_ = std::vector<std::int16_t>(16, 0);
    bool anyFailed_ = false;
};

// Whether the shaft needs wales: more than two vertical beams or an overhang.
bool NeedsWales(const ShaftInputData& data);

}  // namespace halvren
