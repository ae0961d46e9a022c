#pragma once

#include "common/ui/options_dialog.h"
#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform {
class NumberBox;
class UpDown;
}  // namespace platform

namespace common {
class FolderBoxes;
}

namespace drawing {
class DrawingOptionsPage;
class GridSettingsFrame;
}  // namespace drawing

namespace halvren {

class frmMain;

// The options dialog: the project's options and the per-user settings in one place, and the current
// options as defaults of new projects.
class frmOptions : public common::OptionsDialog {
    Q_OBJECT
public:
    frmOptions(frmMain& main, QWidget* parent = nullptr);
    ~frmOptions() override;

    void cmdUpdate_Click() override;
    // True when an option fails and its error tip has been shown.
    bool CheckOptionStatus(int mode);
    void StoreOptions(OptionSettings& record);
    bool CheckOptionFolders();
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
    QCheckBox* chkGrid = nullptr;
    platform::NumberBox* nmbGridW = nullptr;
    platform::UpDown* updGridW = nullptr;
    platform::NumberBox* nmbGridH = nullptr;
    platform::UpDown* updGridH = nullptr;
    QSlider* sldrGridShade = nullptr;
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
    std::array<platform::NumberBox*, 2> nmbScale{};
    std::array<QRadioButton*, 2> optFkHeimen{};
    std::array<QRadioButton*, 2> optHalvLine{};
    std::array<QRadioButton*, 3> optSectionZu{};
    QCheckBox* chkKiribariLPt5 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Closed(bool optionsChangedHere) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildCalcPage();
    QWidget* BuildDrawingPage();
    void LoadValues();
    void HideTips();
    void ApplyProjectEnabled();
    void EnableBothUnitBoxes();

    frmMain& main_;
    common::FolderBoxes* folders_ = nullptr;
    drawing::GridSettingsFrame* gridFrame_ = nullptr;
    drawing::DrawingOptionsPage* drawingPage_ = nullptr;
    bool projectOpen_ = false;
};

}  // namespace halvren
