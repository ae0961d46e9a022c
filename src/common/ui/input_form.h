#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace platform {
class ErrorTipBox;
}

namespace common {

class InputFormHost;

// Close requests the shell sends to an input form: 999 applies pending edits and refuses to close while
// they are invalid; 888 applies them unconditionally.
inline constexpr int kUnloadCommit = 999;
inline constexpr int kUnloadApply = 888;
inline constexpr int kUnloadNormal = 0;

// One input window of a program: it loads its values, checks them, stores them, and offers OK, キャンセル
// and 更新(&U). 更新(&U) is enabled exactly while the form holds edits not yet applied. The shell hosts it in
// an MDI child window and reaches it only through this class.
class InputFormBase : public QWidget {
    Q_OBJECT
public:
    InputFormBase(InputFormHost& host, const QString& name, const QString& tag, QWidget* parent = nullptr);

    // The input-toolbar key ("Shoki", "Kaju", …) and the window's name ("frmInpShoki", …).
    QString Tag() const { return tag_; }
    QString Name() const { return objectName(); }

    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }
    QPushButton* cmdUpdate() const { return cmdUpdate_; }
    platform::ErrorTipBox* ErrorTip() const { return errorTip_; }

    // Applies the form's edits: checks them (an error tip shows at the first failing field and raises the
    // shell's ErrorShown) or stores them and disables 更新(&U).
    virtual void cmdUpdate_Click();
    // The close request; returns true when the form refuses to close (Cancel set).
    bool Form_QueryUnload(int unloadMode);

    // Unit switching of forms with unit-bearing fields (SI = true).
    virtual void SetUnitType(bool si) { (void)si; }
    // After the shell changed grid cells through the Edit commands.
    virtual void CheckAfterCellEdit(int row, int col, int rowSel, int colSel)
    {
        (void)row, (void)col, (void)rowSel, (void)colSel;
    }
    virtual void GridAfterAction() {}
    virtual int HelpContextID() const { return 0; }
    // The Data menu suffix of the form's item; "" means its Tag.
    virtual QString MenuSuffix() const { return {}; }
    // True once the form stored changes into the project.
    bool ChangedStored() const { return changedStored_; }

    // Marks pending edits (enables 更新(&U)); forms call it from their change handlers.
    void SetPending(bool pending);
    bool IsPending() const;

    InputFormHost& Host() const { return host_; }

    // Closes the form's window (the MDI child that hosts it).
    void CloseForm();

protected:
    // Checks the edits; on failure shows the error tip (through the host) and returns false.
    virtual bool CheckInput() = 0;
    // Stores the edits into the project and raises the form's change flag.
    virtual void StoreInput() = 0;
    // キャンセル: drops the edits (and clears the form's change flag when it was clear at opening).
    virtual void CancelInput() {}

    // The body of the form goes above the button row.
    void SetBody(QWidget* body);
    // Text fields and grids get the Edit states and the pop-up edit menu of the main window when shown.
    void showEvent(QShowEvent* event) override;

private:
    void OnOK();
    void OnCancel();
    void OnFocusChanged(QWidget* old, QWidget* now);

    InputFormHost& host_;
    QString tag_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* cmdUpdate_;
    platform::ErrorTipBox* errorTip_;
    bool changedStored_ = false;
    bool editControlsHooked_ = false;
};

} // namespace common
