#pragma once

#include "common/ui/option_buttons.h"

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

class QKeyEvent;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace platform {
class ErrorTipBox;
}

namespace common {

// The options dialog (ｵﾌﾟｼｮﾝ) of a program whose pages sit under a tab strip: the per-user settings and the
// project's options in one place, the button row, and an error tip. A change of the project's options marks
// them changed in the project (the flag the program hands over) and enables 更新; a change of a per-user
// setting only enables 更新. キャンセル clears the flag again unless it was set when the dialog opened.
// Ctrl+Tab and Ctrl+Shift+Tab step through the tabs; Esc is キャンセル.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    ~OptionsDialog() override;

    void SelectTab(int index);
    virtual void cmdOK_Click() = 0;
    virtual void cmdUpdate_Click() = 0;
    virtual void cmdSetDefault_Click() = 0;
    void cmdCancel_Click();

    QTabBar* tbsOptions = nullptr;
    QStackedWidget* pages = nullptr;
    QPushButton* cmdSetDefault = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdUpdate = nullptr;
    platform::ErrorTipBox* errorTip = nullptr;

protected:
    // optionsChanged: the project's change flag of its options.
    OptionsDialog(bool& optionsChanged, QWidget* parent);

    // Lays the dialog out: the tabs with their pages, then the button row (its handlers are the dialog's).
    void BuildDialog(const std::vector<std::pair<QString, QWidget*>>& tabs, OptionButtonRoles buttons = {});
    // Change handlers do nothing between these two; the flags of the visit start afresh.
    void BeginLoad();
    void EndLoad();
    bool Loading() const { return loading_; }
    void SetOptionsChanged();
    void SetSettingChanged();
    // The project's options changed during this visit.
    bool OptionsChangedHere() const { return changedHere_; }
    // Enter moves to the next control that takes input.
    void SetEnterMovesFocus(bool on) { enterMovesFocus_ = on; }
    // The dialog is closing, with or without storing.
    virtual void Closed(bool optionsChangedHere) { (void)optionsChangedHere; }

    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    bool& optionsChanged_;
    bool modifiedAtOpen_ = false;
    bool loading_ = true;
    bool changedHere_ = false;
    bool enterMovesFocus_ = false;
};

}  // namespace common
