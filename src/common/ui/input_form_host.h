#pragma once

#include <QRect>
#include <QString>

class QAction;
class QWidget;
class QMenu;

namespace common {

class InputFormBase;
class UserDialogs;

// What an input form asks of the main window that hosts it.
class InputFormHost {
public:
    virtual ~InputFormHost() = default;

    virtual void SetStatusText(const QString& text) = 0;
    // Shows the form's error tip at control (area: a rectangle inside it, e.g. a grid cell; null for all of
    // it), focuses focusTarget (control when null) and raises ErrorShown. mode 2 restores a minimised form.
    virtual void ShowErrorTip(int mode, InputFormBase* form, QWidget* control, const QString& text,
                              const QRect& area = QRect(), QWidget* focusTarget = nullptr) = 0;
    virtual bool ErrorShown() const = 0;
    virtual void SetErrorShown(bool shown) = 0;

    // Edit-menu states while a grid or a text field of the form has the focus.
    virtual void SetGridEditMenus(bool on) = 0;
    virtual void ShowGridRowMenus(bool on) = 0;
    virtual void ResetGridEditMenus() = 0;
    virtual void SetInputClipBordTimer(bool on) = 0;
    virtual void SetEditInsertEnabled(bool on) = 0;
    virtual void SetEditUnderCopyEnabled(bool on) = 0;
    virtual void SetEditSelectAllEnabled(bool on) = 0;
    // Paste follows the clipboard when on.
    virtual void SetPasteEnabled(bool on) = 0;
    // A command of the menus by name; null when there is none.
    virtual QAction* Menu(const QString& name) const = 0;
    // Shows or hides a command of the menus (a form's own Edit commands while it is active).
    virtual void SetMenuVisible(const QString& name, bool visible) = 0;
    // The pop-up menus of the main window ("mnuPopup", "mnuPopupFukko"); null when there is none.
    virtual QMenu* PopupMenu(const QString& name) = 0;
    // Presses (active) or releases the form's input-toolbar key and checks or unchecks its Data menu item
    // ("mnuData" + menuSuffix, or + key when the suffix is empty).
    virtual void InputToolbarButtonUpDown(const QString& key, bool active, const QString& menuSuffix = QString())
    {
        (void)key, (void)active, (void)menuSuffix;
    }
    // Places a newly loaded form and makes it visible.
    virtual void ShowInputForm(InputFormBase* form) = 0;
    // A shown form took a new size because a choice changed its controls: it is held in view as at opening.
    virtual void KeepInputFormInView(InputFormBase* form) { (void)form; }

    // The other open forms, for the cascades between them; null when the form of that key is not open.
    virtual InputFormBase* FindInputForm(const QString& tag) const = 0;
    // The form of the active child window; null when another window or none is active.
    virtual InputFormBase* ActiveInputForm() const = 0;
    // Opens (or brings up) the form of a key.
    virtual void OpenInputFormByTag(const QString& tag) { (void)tag; }
    // The tab a form of this key showed when it last closed in this window; 0 before it ever closed.
    virtual int LastTab(const QString& tag) const = 0;
    // Closes a form without asking; its edits are dropped.
    virtual void UnloadInputForm(InputFormBase* form) = 0;
    // The stored input changed: the report no longer matches it.
    virtual void EnablePrintCommands(bool on) = 0;
    // The input toolbar and Data menu follow the stored key values (e.g. forms that a shape does not have).
    virtual void InputToolbarButtonEnabled() = 0;
    virtual void LeaveDrawingMode() = 0;
    virtual QString ProgramTitle() const = 0;
    // The message boxes, file dialogs and key state of the program.
    virtual UserDialogs& Dialogs() = 0;
};

}  // namespace common
