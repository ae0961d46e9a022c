#pragma once

#include "common/ui/options_dialog.h"

#include <array>

class QCheckBox;
class QLineEdit;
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

namespace pelmarin {

class frmMain;
struct OptionSettings;

// The options dialog (ｵﾌﾟｼｮﾝ): the user's folders and screen grid (全般) and the project's drawing options
// (作図), and the drawing options as the defaults of new projects.
class frmOptions : public common::OptionsDialog {
    Q_OBJECT
public:
    frmOptions(frmMain& main, QWidget* parent = nullptr);
    ~frmOptions() override;

    void cmdUpdate_Click() override;
    // True when an option fails and its error tip has been shown.
    bool CheckOptionStatus(int mode);
    bool CheckOptionFolders();
    void cmdOK_Click() override;
    void cmdSetDefault_Click() override;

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

protected:
    void Closed(bool optionsChangedHere) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildDrawingPage();
    void LoadValues();
    // Writes the user's settings and returns the drawing options of the controls.
    OptionSettings CollectValues();
    // A per-user setting changed: the error tips go.
    void ChangedSetting();

    frmMain& main_;
    common::FolderBoxes* folders_ = nullptr;
    drawing::GridSettingsFrame* gridFrame_ = nullptr;
    bool projectOpen_ = false;
};

// The user's own blank template that 現在の設定を既定値とする writes (the program folder need not be
// writable), and the template 新規作成 copies: the user's own when there is one, else the program's.
QString UserTemplatePath();
QString NewFileTemplate(const QString& programTemplate);

}  // namespace pelmarin
