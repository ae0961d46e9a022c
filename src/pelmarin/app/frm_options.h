#pragma once

#include "drawing/ui/drawing_options_dialog.h"

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pelmarin {

class frmMain;
struct OptionSettings;

// The options dialog (ｵﾌﾟｼｮﾝ): the user's folders and screen grid (全般) and the project's drawing options
// (作図), and the drawing options as the defaults of new projects.
class frmOptions : public drawing::DrawingOptionsDialog {
    Q_OBJECT
public:
    frmOptions(frmMain& main, QWidget* parent = nullptr);
    ~frmOptions() override;

    bool CheckOptionStatus(int mode) override;
    void cmdOK_Click() override;
    void cmdSetDefault_Click() override;

    // DefaultPath, DefaultDovrPath, DefaultZEPPath, DefaultDXFPath
    std::array<QLineEdit*, 4> txtFolders{};
    std::array<QPushButton*, 4> cmdRefer{};
    std::array<QRadioButton*, 2> optColor{};
    QCheckBox* chkYaitaNoCut = nullptr;

protected:
    void Closed(bool optionsChangedHere) override;
    void StoreProjectOptions() override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildDrawingPage();
    void LoadValues();
    // Writes the user's settings and returns the drawing options of the controls.
    OptionSettings CollectValues();
    // A per-user setting changed: the error tips go.
    void ChangedSetting();

    frmMain& main_;
    bool projectOpen_ = false;
};

// The user's own blank template that 現在の設定を既定値とする writes (the program folder need not be
// writable), and the template 新規作成 copies: the user's own when there is one, else the program's.
QString UserTemplatePath();
QString NewFileTemplate(const QString& programTemplate);

}  // namespace pelmarin
