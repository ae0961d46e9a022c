/*
 * Declares the window where the wall data are entered. Its widgets are held as raw pointers that
 * start null, so nothing may follow one before it has been set. The EstablishBy functions and
 * PlaceFrames form the layout side, CheckYaitajouken and StoreInput the input side. The base class
 * reaches this window through the overrides, while the private helpers serve the window itself.
 */
#pragma once

#include "common/ui/input_helpers.h"
#include "dovrane/check/wall_rules.h"
#include "dovrane/forms/dovrane_input_form.h"

#include <QList>
#include <QPair>

#include <array>

// Only pointers to these widgets are used here, so naming the classes is enough. A source file
// that calls into them has to include their full headers.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace platform {
class NumberBox;
class SketchCanvas;
}  // namespace platform

namespace dovrane {

// 矢板諸元の入力: ground class, the data of the chosen wall kind, allowable stresses, displacement and the
// horizontal subgrade reaction. The frames follow the method, wall kind and standard.
class frmInpYaita : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpYaita(FormHost& host, Project& project);

    void EstablishByShokijoukenn();
    void EstablishByKh();
    void EstablishBy(Reshape what) override;
    void ApplyOptionChange(const QString& option) override;
    using DovraneInputForm::SetUnitType;
    // Declaring this overload alone would hide the base class's other SetUnitType forms; the using
    // line above keeps them callable on this class.
    void SetUnitType(bool si, bool relabel) override;
    bool CheckYaitajouken(int mode);

protected:
    // focusWidget returns null when no child has had the focus, so ShowHintOf can receive a null
    // pointer from here.
    void ShowFocusHint() override { ShowHintOf(focusWidget()); }
    // An empty optional differs from an optional that holds an empty text, so a caller can tell no
    // answer from a blank hint.
    std::optional<QString> FocusHint(const QWidget* control) const override;
    // The result is turned round: when CheckYaitajouken(2) returns true, CheckInput returns false.
    bool CheckInput() override { return !CheckYaitajouken(2); }
    bool StoreInput() override;
    // Qt calls this only for objects on which the window was installed as event filter; returning
    // true stops the event from reaching the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The coefficient of 0 the stored soil layers call for, as the boxes show them.
    ZeroApparentK ZeroApparentCoefficientShown();
    void BuildControls();
    void LoadAugerDiameters();
    void ShowYaitaData();
    void EstablishByDbSui();
    void ShowCoreSpacing();
    void PlaceFrames(const WallLayout& l);
    // The caption list lives only as long as the call, so it must be read before returning and not
    // kept.
    QButtonGroup* Options(QWidget* parent, const char* name, std::initializer_list<const char*> captions);

    QGridLayout* frames_ = nullptr;
    // The empty braces set the three pointers to null; without them they would hold indeterminate
    // values.
    std::array<QGroupBox*, 3> fraJiban_{};
    QButtonGroup* optGsJbn_ = nullptr;
    platform::NumberBox* nmbDrN_ = nullptr;
    QButtonGroup* optDrJbn_ = nullptr;
    QButtonGroup* optDbSui_ = nullptr;
    QCheckBox* chkDbDoatsu_ = nullptr;
    std::array<platform::NumberBox*, 3> nmbDbK_{};
    QGroupBox* fraTeikouRitsu_ = nullptr;
    platform::NumberBox* nmbRz_ = nullptr;
    platform::NumberBox* nmbRi_ = nullptr;
    QGroupBox* fraDodomeKui_ = nullptr;
    QGroupBox* fraYokoyaita_ = nullptr;
    platform::NumberBox* nmbKuiPich_ = nullptr;
    platform::NumberBox* nmbShdHb_ = nullptr;
    platform::NumberBox* nmbJudHb_ = nullptr;
    QCheckBox* chkSkteiko_ = nullptr;
    platform::NumberBox* nmbYkyitSgm_ = nullptr;
    platform::NumberBox* nmbYkyitTau_ = nullptr;
    std::array<QPlainTextEdit*, 6> txtSankouti_{};
    QLabel* text1_ = nullptr;
    QGroupBox* fraSMW_ = nullptr;
    QGroupBox* fraSoilCement_ = nullptr;
    QComboBox* cboSMWSakkoukei_ = nullptr;
    QLabel* lblShinzaiKankaku_ = nullptr;
    QButtonGroup* optSMWWarituke_ = nullptr;
    QButtonGroup* optSMWJiban_ = nullptr;
    QButtonGroup* optSMWSounyu_ = nullptr;
    platform::NumberBox* nmbSoilSgm_ = nullptr;
    platform::NumberBox* nmbSoilTau_ = nullptr;
    std::array<QGroupBox*, 2> fraKyoyouOuryoku_{};
    platform::NumberBox* nmbSgmU0_ = nullptr;
    platform::NumberBox* nmbTauU0_ = nullptr;
    platform::NumberBox* nmbSgmU1_ = nullptr;
    platform::NumberBox* nmbTauU1_ = nullptr;
    platform::NumberBox* nmbSgmS_ = nullptr;
    platform::NumberBox* nmbTauS_ = nullptr;
    std::array<QGroupBox*, 2> fraKyoyouHeni_{};
    platform::NumberBox* nmbHeni0_ = nullptr;
    QCheckBox* chkHeni_ = nullptr;
    platform::NumberBox* nmbHeni1_ = nullptr;
    QGroupBox* fraBaneK_ = nullptr;
    QButtonGroup* optKh_ = nullptr;
    platform::NumberBox* nmbKh_ = nullptr;
    platform::NumberBox* nmbKhEo_ = nullptr;
    platform::NumberBox* nmbKhB_ = nullptr;
    platform::NumberBox* nmbKhAlpha_ = nullptr;
    // The Kh formula in SI and in old units; the one of the shown units is visible.
    std::array<platform::SketchCanvas*, 2> Picture1_{};
    QList<QLabel*> stressUnits_;
    QLabel* lblKh2_ = nullptr;
    QLabel* lblKhEo2_ = nullptr;
    QLabel* lblKhB2_ = nullptr;
    QList<QWidget*> khDirect_;
    QList<QWidget*> khComputed_;

    QList<QPair<int, double>> augers_;          // diameter, hole span (mm)
    std::vector<common::UnitBox> unitBoxes_;    // factor SICnvrt
    std::vector<common::UnitBox> lengthBoxes_;  // m and cm
    bool lastStepwise_ = false;
    bool lastDirect_ = false;
};

}  // namespace dovrane
