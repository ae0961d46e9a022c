#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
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

namespace pelmarin {

class frmMain;
struct OptionSettings;

// The options dialog (ｵﾌﾟｼｮﾝ): the user's folders and screen grid (全般) and the project's drawing options
// (作図), and the drawing options as the defaults of new projects.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(frmMain& main, QWidget* parent = nullptr);
    ~frmOptions() override;

    void cmdUpdate_Click();
    // True when an option fails and its error tip has been shown.
    bool CheckOptionStatus(int mode);
    bool CheckOptionFolders();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSetDefault_Click();
    void SelectTab(int index);

    QTabBar* tbsOptions = nullptr;
    QStackedWidget* pages = nullptr;
    // DefaultPath, DefaultDovrPath, DefaultZEPPath, DefaultDXFPath
    std::array<QLineEdit*, 4> txtFolders{};
    std::array<QPushButton*, 4> cmdRefer{};
    QCheckBox* chkGrid = nullptr;
    platform::NumberBox* nmbGridW = nullptr;
    platform::NumberBox* nmbGridH = nullptr;
    QSlider* sldrGridShade = nullptr;
    std::array<QRadioButton*, 2> optColor{};
    QCheckBox* chkYaitaNoCut = nullptr;
    drawing::DrawingOptionsPage* drawingPage = nullptr;
    QPushButton* cmdSetDefault = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdUpdate = nullptr;
    platform::ErrorTipBox* errorTip = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildDrawingPage();
    void LoadValues();
    // Writes the user's settings and returns the drawing options of the controls.
    OptionSettings CollectValues();
    void SetOptionsChanged();
    void SetSettingChanged();

    frmMain& main_;
    bool loading_ = true;
    bool changedHere_ = false;
    bool modifiedAtOpen_ = false;
    bool projectOpen_ = false;
};

// The user's own blank template that 現在の設定を既定値とする writes (the program folder need not be
// writable), and the template 新規作成 copies: the user's own when there is one, else the program's.
QString UserTemplatePath();
QString NewFileTemplate(const QString& programTemplate);

}  // namespace pelmarin
