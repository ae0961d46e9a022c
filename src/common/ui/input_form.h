#pragma once

#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QButtonGroup;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace platform {
class ErrorTipBox;
class NumberBox;
class SketchCanvas;
}  // namespace platform

namespace common {

class InputFormHost;

// Close requests the shell sends to an input form: 999 applies pending edits and refuses to close while
// they are invalid; 888 applies them unconditionally.
inline constexpr int kUnloadCommit = 999;
inline constexpr int kUnloadApply = 888;
inline constexpr int kUnloadNormal = 0;

// The message a validator returns when a number box's range failed: the box words it in its own unit.
inline const QString kNumberRangeMarker = QStringLiteral("NmbRng");

// One input window of a program: it loads its values, checks them, stores them, and offers OK, キャンセル
// and 更新(&U). 更新(&U) is enabled exactly while the form holds edits not yet applied. The shell hosts it in
// an MDI child window and reaches it only through this class.
//
// A form builds and fills its controls in its constructor with Loaded() false, so that filling raises no
// change, and calls FinishLoad() last. Its edit handlers call DataChaned().
class InputFormBase : public QWidget {
    Q_OBJECT
public:
    InputFormBase(InputFormHost& host, const QString& name, const QString& tag, QWidget* parent = nullptr);
    ~InputFormBase() override;

    // The input-toolbar key ("Shoki", "Kaju", …) and the window's name ("frmInpShoki", …).
    QString Tag() const { return tag_; }
    QString Name() const { return objectName(); }

    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdUpdate() const { return cmdUpdate_; }
    platform::ErrorTipBox* ErrorTip() const { return errorTip_; }

    // Applies the form's edits: checks them (an error tip shows at the first failing field and raises the
    // shell's ErrorShown) and stores them, then disables 更新(&U). Returns false when the check or the store
    // failed; the edits then stay pending.
    virtual bool cmdUpdate_Click();
    // The close request; returns true when the form refuses to close (Cancel set). With 888 it refuses when
    // its edits could not be applied.
    bool Form_QueryUnload(int unloadMode);

    // Unit switching of forms with unit-bearing fields (SI = true).
    virtual void SetUnitType(bool si) { (void)si; }
    // After the shell changed grid cells through the Edit commands.
    virtual void CheckAfterCellEdit(int row, int col, int rowSel, int colSel)
    {
        (void)row, (void)col, (void)rowSel, (void)colSel;
    }
    virtual void GridAfterAction() {}
    // A project option the form depends on was changed by the options window ("NirInp", "NnckRnd", …).
    virtual void ApplyOptionChange(const QString& option) { (void)option; }
    // The form became the active window (on) or stopped being it.
    virtual void Activated(bool on) { (void)on; }
    virtual int HelpContextID() const { return 0; }
    // The Data menu suffix of the form's item; "" means its Tag.
    virtual QString MenuSuffix() const { return {}; }
    // Windows with tabs that the Data menu chooses: a tab chosen while the window is open, and the tab shown.
    virtual void SelectTab(int tab) { (void)tab; }
    virtual int CurrentTab() const { return 0; }
    // False for a window with a fixed border: the shell gives it no maximise box, never maximises it, and its
    // frame does not resize it.
    virtual bool Sizable() const { return true; }
    // False for a window without a minimise box.
    virtual bool Minimisable() const { return true; }
    // The form's own change flag: raised by every edit and by a store, cleared by キャンセル.
    bool ChangedStored() const { return changed_; }

    // Marks pending edits (enables 更新(&U)).
    void SetPending(bool pending);
    bool IsPending() const;

    // False while the form fills its controls: change handlers then do nothing.
    bool Loaded() const { return loaded_; }
    // The change routine of every edit: raises the area's flag and the form's own, enables 更新(&U).
    void DataChaned();
    void ClearErrorTips();
    // The form shows and is active: the control that has the focus shows its hint as it does when it takes
    // the focus. A new window takes the focus while it is still hidden, before it is activated.
    void ShowHintOfFocusedControl();
    // The user is about to change the form's values through an Edit command of the main window: the error
    // tip goes and the grids stop holding the cursor on a failed cell. A tip the change itself shows stays.
    void EndErrorTipForChange();

    // Whether Esc presses キャンセル; a cell editor or a drop-down list that is open takes Esc itself.
    void SetCancelIsEscape(bool on) { cancelIsEscape_ = on; }

    InputFormHost& Host() const { return host_; }

    // Closes the form's window (the MDI child that hosts it).
    void CloseForm();

protected:
    // Checks the edits; on failure shows the error tip (ShowCheckError) and returns false.
    virtual bool CheckInput() = 0;
    // Stores the edits into the project, with the form's cascade. Returns false when the store failed (the
    // form has said why): the form then stays open with its edits pending.
    virtual bool StoreInput() = 0;
    // The first step of OK, before the check (a window with tabs returns to its first).
    virtual void BeforeOK() {}
    // The shell's change flag of the form's area.
    virtual bool AreaChanged() const { return false; }
    virtual void SetAreaChanged(bool changed) { (void)changed; }

    // The status-bar hint of the focused control (or of the current grid column). It is shown again when
    // the window is resized or restored while it is the active form; minimising the window clears the text.
    virtual void ShowFocusHint() {}
    // The status-bar hint of one of the form's controls: none when the control has none (the bar stays as it
    // is), an empty text to clear the bar. The base shows it when the control takes the focus and clears the
    // bar when the control loses it, unless the form keeps that control's hint (KeepHintOnLeave).
    virtual std::optional<QString> FocusHint(const QWidget* control) const { return (void)control, std::nullopt; }
    // The control's hint stays in the bar when the control loses the focus.
    void KeepHintOnLeave(const QWidget* control) { hintsKeptOnLeave_.insert(control); }
    // Shows the hint of a control when it has one and the form is visible.
    void ShowHintOf(const QWidget* control);

    // A press on the bare form gives the focus to its window; the focus goes back to the control that had
    // it (FocusedControl()).
    virtual void FocusAfterBarePress();
    QWidget* FocusedControl() const { return focusedControl_; }

    // The box shows its range error in the form's tip when the user leaves it, except towards controls.
    void SetErrorSkipControls(platform::NumberBox* box, const QList<QWidget*>& controls);

    // A click in an option group is an edit once the form has loaded: the tips go, before runs, the change is
    // marked and after runs (a redraw).
    void OnOptionEdit(QButtonGroup* group, const std::function<void()>& before, const std::function<void()>& after);
    // Typing in a box without a spinner: the change is marked and after runs.
    void OnTextEdit(QLineEdit* box, const std::function<void()>& after);

    // A click on one of the form's sketches brings the form to the front.
    void RaiseOnClick(platform::SketchCanvas* sketch);
    // The body of the form goes above the button row.
    void SetBody(QWidget* body);
    // A command of the form's own at the left end of the button row.
    void AddButtonRowCommand(QPushButton* button);
    // Ends loading: 更新(&U) off, own flag clear, the area flag remembered for キャンセル, changes handled.
    void FinishLoad();
    // A choice showed or hid controls of the shown form: its window takes the size they need, larger or
    // smaller, as when it opened, in the directions the form follows its controls; the main window holds it
    // in view.
    void LayOutAgain(Qt::Orientations follow);
    // Marks the form as loading (true) again around programmatic rewrites such as unit conversion.
    void SetLoading(bool loading) { loaded_ = !loading; }
    // Enter moves the focus to the next control (forms that see keys before their controls).
    void SetEnterMovesFocus(bool on) { enterMovesFocus_ = on; }
    // The first control of an area (a tab page just shown) that takes typing gets the focus.
    void FocusFirstControlIn(QWidget* area);
    // Shows a check failure at control in the interactive mode; the range marker becomes the box's own text.
    void ShowCheckError(QWidget* control, const QString& message, const QRect& area = QRect(),
                        QWidget* focusTarget = nullptr);

    // Text fields and grids get the Edit states and the pop-up edit menu of the main window when shown.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepControlsWhole();
    // Whether a key or a press on one of the form's controls begins a change, which ends the error tip: a
    // key typed (moving on with Tab, or Enter where it moves on, is no change), a list opened, a box ticked,
    // an option or a tab chosen.
    bool BeginsChange(QObject* watched, const QEvent* event) const;
    void FocusFirstControl();
    void OnOK();
    void OnCancel();
    void OnFocusChanged(QWidget* old, QWidget* now);
    void FollowFocusHint(QObject* watched, const QEvent* event);
    bool IsActiveForm() const;
    void WindowResized(bool minimised);

    InputFormHost& host_;
    QString tag_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* cmdUpdate_;
    QHBoxLayout* buttonRow_;
    platform::ErrorTipBox* errorTip_;
    bool loaded_ = false;
    bool changed_ = false;
    bool areaChangedAtLoad_ = false;
    bool storedWhileOpen_ = false;
    bool enterMovesFocus_ = false;
    bool cancelIsEscape_ = true;
    bool editControlsHooked_ = false;
    QPointer<QWidget> focusedControl_;
    // The minimum the form set itself before loading ended; the controls' needs come on top of it.
    QSize ownMinimum_;
    QSet<const QWidget*> hintsKeptOnLeave_;
};

}  // namespace common
