/*
 * Declares the options dialog on top of a shared drawing options dialog, overriding its hooks for
 * checking, storing and closing. The public control pointers stay null until the constructor has
 * run the three page builders; several of them refer to controls made by shared frames.
 */
#pragma once

#include "drawing/ui/drawing_options_dialog.h"
#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform {
class NumberBox;
class UpDown;
}  // namespace platform

namespace halvren {

class frmMain;

// The options dialog: the project's options and the per-user settings in one place, and the current
// options as defaults of new projects.
class frmOptions : public drawing::DrawingOptionsDialog {
    Q_OBJECT
public:
    frmOptions(frmMain& main, QWidget* parent = nullptr);
    ~frmOptions() override;

    // True means an error was shown and the input must not be accepted; mode is not used.
    bool CheckOptionStatus(int mode) override;
    // Also writes the per-user settings and updates the main window, so it does more than fill
    // record.
    void StoreOptions(OptionSettings& record);
    void cmdOK_Click() override;
    void cmdSetDefault_Click() override;

    // Controls, by their names.
    QLineEdit* txtDefoultFolder = nullptr;
    QLineEdit* txtDefoultZEPFolder = nullptr;
    QLineEdit* txtDefoultDXFFolder = nullptr;
    QPushButton* cmdRefer = nullptr;
    QPushButton* cmdReferZEP = nullptr;
    QPushButton* cmdReferDXF = nullptr;
    QWidget* fraGrid = nullptr;
    platform::UpDown* updGridW = nullptr;
    platform::UpDown* updGridH = nullptr;
    QComboBox* cmbSIConvert = nullptr;
    QCheckBox* chkBothUnit = nullptr;
    QCheckBox* chkItalicOn = nullptr;
    QCheckBox* chkSmallOn = nullptr;
    QCheckBox* chkResultOff = nullptr;
    QCheckBox* chkPlateOnly = nullptr;
    QCheckBox* chkCalRound = nullptr;
    QCheckBox* chkTeigen = nullptr;
    QCheckBox* chkAutoPreview = nullptr;
    // The drawing tab's paper list and scale boxes (ScaleMain, ScaleSub).
    QListWidget* lstYoshi = nullptr;
    // Element 1 is loaded from and stored to ScaleSub by this dialog itself.
    std::array<platform::NumberBox*, 2> nmbScale{};
    std::array<QRadioButton*, 2> optFkHeimen{};
    std::array<QRadioButton*, 2> optHalvLine{};
    std::array<QRadioButton*, 3> optSectionZu{};
    QCheckBox* chkKiribariLPt5 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Replots in drawing mode if optionsChangedHere is true.
    void Closed(bool optionsChangedHere) override;
    void StoreProjectOptions() override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildCalcPage();
    QWidget* BuildDrawingPage();
    void LoadValues();
    void HideTips();
    // Only disables controls and never enables them again, so it suits a freshly built dialog.
    void ApplyProjectEnabled();
    void EnableBothUnitBoxes();

    frmMain& main_;
    // Set once in LoadValues; opening a project later does not update it.
    bool projectOpen_ = false;
};

}  // namespace halvren
