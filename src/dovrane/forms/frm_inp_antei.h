/*
 * Declares the input form for the heaving and boiling conditions. The base class drives it through
 * the overrides for reshaping, units, checking and storing, while the private methods build and
 * fill it. The widget pointers do not own anything: Qt parents delete the controls.
 */
#pragma once

#include "common/ui/input_helpers.h"
#include "dovrane/forms/dovrane_input_form.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace platform {
class NumberBox;
}

namespace dovrane {

// 安定条件の入力: the heaving and boiling checks with the soil data each method needs.
class frmInpAntei : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpAntei(FormHost& host, Project& project);

    void EstablishByShokijoukenn();
    void EstablishByHeaving();
    void EstablishByBoiling();
    void EstablishBy(Reshape what) override;
    using DovraneInputForm::SetUnitType;
    // With relabel false only the box values are converted and the unit texts stay.
    void SetUnitType(bool si, bool relabel) override;
    bool CheckAnteijouken(int mode);

protected:
    // CheckAnteijouken reports true for an error, hence the negation.
    bool CheckInput() override { return !CheckAnteijouken(2); }
    bool StoreInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls();
    void SetErrorSkipLists();
    void ShowAnteiData();
    void EstablishByCohesion();
    void ApplyK2Rule();

    QButtonGroup* optHeav_ = nullptr;
    platform::NumberBox* nmbHvFs_ = nullptr;
    QLabel* lblHvFs_ = nullptr;
    QWidget* picHvGesui_ = nullptr;
    QWidget* picHvShuto_ = nullptr;
    QCheckBox* chkHvAnteisu_ = nullptr;
    QButtonGroup* optHvNenC_ = nullptr;
    platform::NumberBox* nmbHvNenC_ = nullptr;
    QLabel* lblHvNenC2_ = nullptr;
    QLabel* lblAnteiShiki_ = nullptr;
    platform::NumberBox* nmbHvA_ = nullptr;
    platform::NumberBox* nmbHvB_ = nullptr;
    // Holds the two number boxes as well as the labels of the ａｚ＋ｂ panel.
    QList<QWidget*> shutoLabels_;
    QButtonGroup* optBoil_ = nullptr;
    platform::NumberBox* nmbBiFs_ = nullptr;
    platform::NumberBox* nmbBiGw_ = nullptr;
    // Enabled together for every boiling choice except 0.
    QList<QWidget*> boilCommon_;
    // Index 0 serves boiling choices 0 to 2, index 1 the two-layer choice 3.
    std::array<QWidget*, 2> fraBoil_{};
    QCheckBox* chkKeijo_ = nullptr;
    platform::NumberBox* nmbBreadth_ = nullptr;
    platform::NumberBox* nmbLength_ = nullptr;
    // Labels only; nmbBreadth_ and nmbLength_ are switched separately.
    QList<QWidget*> lengthLabels_;
    platform::NumberBox* nmbBiH1_ = nullptr;
    platform::NumberBox* nmbBiG1_ = nullptr;
    platform::NumberBox* nmbBiG2_ = nullptr;
    platform::NumberBox* nmbBiK1_ = nullptr;
    platform::NumberBox* nmbBiK2_ = nullptr;
    // Texts that SetUnitType swaps between kN/m³ and tf/m³.
    QList<QLabel*> weightUnits_;
    QList<QLabel*> pressureUnits_;
    // γw, γ1, γ2, ａ, ｂ and the cohesion with their exact SI values.
    std::vector<common::UnitBox> unitBoxes_;
};

}  // namespace dovrane
