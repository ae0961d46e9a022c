/*
 * Declares a form that loads, checks and stores one row of input. BuildControls fills the control
 * pointers once, from the constructor, and the widgets belong to their Qt parents. The overrides
 * connect it to the base class: some check and store the input, others react to a change of units,
 * options or data made elsewhere.
 */
#pragma once

#include "common/ui/input_helpers.h"
#include "dovrane/forms/dovrane_input_form.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace platform {
class NumberBox;
class SketchCanvas;
}  // namespace platform

namespace dovrane {

// 構造載荷条件の入力: excavation depth, minimum embedment, ground water and the surcharge behind the wall.
// The table holds SI values; the boxes show old units while the shell shows them.
class frmInpKouzo : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpKouzo(FormHost& host, Project& project);

    using DovraneInputForm::SetUnitType;
    // Without the using line above, this override would hide the base's other overloads of the
    // same name.
    void SetUnitType(bool si, bool relabel) override;
    void EstablishBySuiiFlag();
    void EstablishByOptionSaishouNeireFlag();
    void EstablishBy(Reshape what) override;
    void ApplyOptionChange(const QString& option) override;
    bool CheckKouzojouken(int mode);

protected:
    void ShowFocusHint() override { ShowHintOf(focusWidget()); }
    std::optional<QString> FocusHint(const QWidget* control) const override;
    // The check answers true for an error, so its result is reversed here.
    bool CheckInput() override { return !CheckKouzojouken(2); }
    bool StoreInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetErrorSkipLists();
    void ShowKouzoData();
    void ShowJousaiLayout();

    platform::NumberBox* nmbDepth_ = nullptr;
    platform::NumberBox* nmbMinNeire_ = nullptr;
    QPushButton* cmdMinNeire_ = nullptr;
    // In order: the caption, the unit and the note on leaving the box blank.
    std::array<QLabel*, 3> lblMinNeire_{};
    QCheckBox* chkSuiiFlag_ = nullptr;
    platform::NumberBox* nmbWaterDepth_ = nullptr;
    platform::NumberBox* nmbWaterWeight_ = nullptr;
    std::array<QLabel*, 2> lblWater_{};
    // Indexed by button id, which is the stored type minus 1.
    std::array<QRadioButton*, 4> optJousaiType_{};
    QButtonGroup* grpJousaiType_ = nullptr;
    std::array<QGroupBox*, 3> fraJousaiType_{};
    std::array<platform::SketchCanvas*, 3> picSaikaJouken_{};
    QStackedWidget* stkJousai_ = nullptr;
    platform::NumberBox* nmbJousaiStandard_ = nullptr;
    // The wheel load T, then the contact length and width.
    std::array<platform::NumberBox*, 3> nmbJousaiJuki_{};
    // The force Fw, then the lengths ℓ1 to ℓ4.
    std::array<platform::NumberBox*, 5> nmbJousaiFuka_{};
    QLabel* lblGw2_ = nullptr;
    QLabel* lblOmega2_ = nullptr;
    QLabel* lblT2_ = nullptr;
    QLabel* lblFw2_ = nullptr;
    // γw, ω, T and Fw with their exact SI values.
    std::vector<common::UnitBox> unitBoxes_;
};

}  // namespace dovrane
