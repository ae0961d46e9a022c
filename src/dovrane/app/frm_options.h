#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace platform {
class ErrorTipBox;
}

namespace dovrane {

class frmMain;

// ｵﾌﾟｼｮﾝ: the user's settings (default folder, usual designer, result saving, automatic preview) and the
// project options of the open data file, with the side effects on the open input windows.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(frmMain& main, QWidget* parent = nullptr);

    QTabWidget* tbsOptions;
    QLineEdit* txtDefoultFolder;
    QPushButton* cmdRefer;
    QLineEdit* txtDefoultPlanner;
    QCheckBox* chkResultSave;
    QComboBox* cmbSIConvert;
    QCheckBox* chkBothUnit;
    QCheckBox* chkSIItalicOn;
    QCheckBox* chkSISmallOn;
    QCheckBox* chkSaishoNeire;
    QCheckBox* chkNenchakuRound;
    QCheckBox* chkAutoPreview;
    QCheckBox* chkCalRound;
    QComboBox* cmbYaitaRound;
    QRadioButton* optEoType[3];
    QRadioButton* optHKind[2];
    QCheckBox* chkBetaCalcIKind;
    QCheckBox* chkCalChukibo;
    QCheckBox* chkGesKaso;
    QCheckBox* chkGesMinDoatsu;
    QCheckBox* chkLSP;
    QCheckBox* chkHeniChange;
    QCheckBox* chkHRSendanChange;
    QSpinBox* txtShihoFukuBuzai;
    QPushButton* cmdSEtDefault;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdApply;
    platform::ErrorTipBox* ErrorTipBox;

    void cmdOK_Click();
    // Checks and stores; false when a check failed.
    bool cmdApply_Click();
    void cmdCancel_Click();
    void cmdSEtDefault_Click();

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGeneralTab();
    void BuildCalcTab();
    void BuildMemberTab();
    void Load();
    void SetOptionsChanged();
    void Store();

    frmMain& main_;
    bool loading_ = true;
    bool optionsModifiedAtOpen_ = false;
    // The dependent options as the open windows last saw them.
    bool nirInp_ = false;
    bool nnckRnd_ = false;
    bool lspOk_ = false;
    bool calChukibo_ = false;
};

}  // namespace dovrane
