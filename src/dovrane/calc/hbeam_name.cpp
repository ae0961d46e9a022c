/*
 * Turns a row of one of the section lists into the text and values that reports print. The list is
 * picked first, the 1-based index is resolved in it, and the designation and web area are derived
 * from the row found. Nothing is stored between calls.
 */
#include "dovrane/calc/hbeam_name.h"

#include "platform/vb/format.h"

namespace dovrane {

const std::vector<HBeamSection>& SectionListRows(const CalcInput& in, SectionList list)
{
    switch (list) {
    case SectionList::Wale: return in.Supports.Wales;
    case SectionList::Strut: return in.Supports.Struts;
    case SectionList::CornerBrace: return in.Supports.CornerBraces;
    case SectionList::Wall: break;
    }
    // Reached by Wall and by a value outside the enum. The reference points into `in` and lives no
    // longer than it.
    return in.Candidates.HBeams;
}

QString HBeamDesignation(const HBeamSection& h, std::int16_t material, std::int16_t mode)
{
    const QString hs = platform::CStr(h.h);
    const QString bs = platform::CStr(h.b);
    const QString tw = platform::CStr(h.WT);
    const QString tf = platform::CStr(h.FT);
    // Both the material and the row's kind must match; material 2 alone adds no mark.
    const bool leased = material == 2 && (h.kind == QLatin1String("B") || h.kind == QLatin1String("R"));
    switch (mode) {
    case 1:
        return QStringLiteral("H-") + hs + QStringLiteral("×") + bs + QStringLiteral("×") + tw + QStringLiteral("×") +
               tf + (leased ? QStringLiteral(" \\Z06<ﾘ-ｽ>%Z") : QString());
    case 2:
        return QStringLiteral("Ｈ-") + hs + QStringLiteral("･") + bs + QStringLiteral("･") + tw + QStringLiteral("･") +
               tf + (leased ? QStringLiteral(" <リース材>") : QString());
    default: return QStringLiteral("H-") + hs + (leased ? QStringLiteral("R") : QString());
    }
}

void FormatHBeamName(const CalcInput& in, const OptionSettings& opt, std::int16_t index, std::int16_t material,
                     SectionList list, std::int16_t mode, HBeamName& name)
{
    if (index <= 0) {
        return;
    }
    // Tested before the lookup, where at() would throw. The values are tiny but not zero, so a
    // division by them stays finite.
    if (index >= kNotFoundIndex) {
        name.zy = name.A = name.ry = name.rz = name.Aw = 1e-9;
        name.Text = QStringLiteral("????????");
        return;
    }
    const HBeamSection& h = SectionListRows(in, list).at(static_cast<std::size_t>(index - 1));
    name.Text = HBeamDesignation(h, material, mode);
    name.zy = h.zy;
    name.A = h.A;
    name.ry = h.ry;
    name.rz = h.rz;
    name.b = h.b;
    const std::int16_t standard = in.DesignStandard;
    // H 300 with web 10 and flange 15 gives 0.85 * 300 * 10 = 2550 mm² under standards 1 and 6,
    // otherwise (300 - 30) * 10 = 2700 mm²; the factor 0.01 makes that 25.5 or 27.0 cm².
    const double web = standard == 1 || standard == 6 ? 0.85 * h.h * h.WT : (h.h - 2 * h.FT) * h.WT;
    name.Aw = common::RoundValue(web * 0.01, 2, 0, opt.CalRound);
}

}  // namespace dovrane
