#pragma once

#include "common/ui/input_form.h"
#include "common/ui/input_helpers.h"
#include "halvren/data/input_ranges.h"

#include <QRect>

namespace halvren {

class Project;

// The input toolbar keys and window names of the five input forms.
inline const QString kShokiTag = QStringLiteral("Shoki");
inline const QString kKajuTag = QStringLiteral("Kaju");
inline const QString kPlateTag = QStringLiteral("Plate");
inline const QString kShihoTag = QStringLiteral("Shiho");
inline const QString kFukkoTag = QStringLiteral("Fukko");

inline QString InputFormName(const QString& tag)
{
    return QStringLiteral("frmInp") + tag;
}

// The input range table as the number-box helpers read it (row i of the table is element i - 1).
inline std::vector<common::NumberRangeRow> RangeRows(const InputRanges& ranges)
{
    std::vector<common::NumberRangeRow> rows;
    for (const NumberRange& r : ranges)
        rows.push_back({r.Name, r.Min, r.Max, r.PermissionEmpty});
    return rows;
}

// What the main window calls on the input forms beyond the common pattern: the plate form's tabs and
// commands, the bracing form's member selection and the deck form's pop-up commands. A form overrides
// the members that it offers; the others do nothing.
class ShellInputForm : public common::InputFormBase {
public:
    using common::InputFormBase::InputFormBase;

    // Plate form (its tabs 0 プレート種別 and 1 プレート割付 are the common SelectTab and CurrentTab): the
    // preview check box and the commands that the Edit menu repeats.
    virtual void TogglePlatePreview() {}
    virtual void cmdCalcPlate_Click() {}
    virtual void cmdExchangeRing_Click() {}
    virtual void cmdCalcRing_Click() {}
    // Bracing form: member selection by calculation.
    virtual void cmdAutoCalc_Click() {}
    // Deck form: the deck-layout pop-up.
    virtual void FukkoOnOff(bool on) { (void)on; }
    virtual void FukkoTypeChange(int kind) { (void)kind; }
};

}  // namespace halvren
