#pragma once

#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTabBar;

namespace platform {
class ErrorTipBox;
class NumberBox;
class UpDown;
}  // namespace platform

namespace drawing {
class DrawingOptionsPage;
}

namespace halvren {

class frmMain;

// The options dialog: the project's options and the per-user settings in one place, and the current
// options as defaults of new projects.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(frmMain& main, QWidget* parent = nullptr);
    ~frmOptions() override;

    void cmdUpdate_Click();
    // True when an option fails and its error tip has been shown.
    bool CheckOptionStatus(int mode);
    void StoreOptions(OptionSettings& record);
    bool CheckOptionFolders();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSetDefault_Click();
    void SelectTab(int index);

    // Controls, by their names.
    QTabBar* tbsOptions = nullptr;
    QStackedWidget* pages = nullptr;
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
    QPushButton* cmdSetDefault = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdUpdate = nullptr;
    platform::ErrorTipBox* errorTip = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildCalcPage();
    QWidget* BuildDrawingPage();
    void LoadValues();
    void SetOptionsChanged();
    void SetSettingChanged();
    void HideTips();
    void PickFolder(QLineEdit* box);
    void ApplyProjectEnabled();
    void EnableGridBoxes();
    void EnableBothUnitBoxes();

    frmMain& main_;
    drawing::DrawingOptionsPage* drawingPage_ = nullptr;
    bool optionsLoading_ = true;
    bool optionsChangedHere_ = false;
    bool optionsModifiedAtOpen_ = false;
    bool projectOpen_ = false;
};

}  // namespace halvren
