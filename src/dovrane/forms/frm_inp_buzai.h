#pragma once

#include "dovrane/data/member_catalogue.h"
#include "dovrane/forms/dovrane_input_form.h"
#include "dovrane/check/member_rules.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace dovrane {

// 部材選択の入力: per tab (wall, wales, struts, corner braces) automatic choice from series or a list of
// chosen members, and raw or lease sections for the supports. The members come from the member database.
class frmInpBuzai : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpBuzai(FormHost& host, Project& project);

    // True when the member database could not be read: the window closes as soon as it is activated.
    bool Failed() const { return failed_; }
    bool CheckBuzaijouken(int mode);
    void SetTabEnv();
    void SetDodome();
    void AfterChangeLSPMode();

    void EstablishBy(Reshape what) override;
    void ApplyOptionChange(const QString& option) override;
    void Activated(bool on) override;
    int HelpContextID() const override;
    QString MenuSuffix() const override { return MemberMenuKey(tab_); }
    void SelectTab(int tab) override;
    int CurrentTab() const override { return tab_; }

protected:
    bool CheckInput() override;
    bool StoreInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls();
    void LoadMembers();
    QString DropUnknownMembers();
    MemberTabContext Context() const;
    QList<MemberEntry> Entries(const QString& table) const;
    void ChangeTab(int tab);
    void ShowTabQuietly(int tab);
    // Takes the controls into the record of the tab shown.
    void SaveTab();
    void SetupControls();
    void EnablingRules(bool rememberSelections);
    void FillAvailable();
    void EnableMoveButtons();
    void MoveMembersBy(int button);
    void OnKindClicked();
    void OnSelectClicked();
    bool IsActiveForm() const;

    QTabWidget* stbBuzai_ = nullptr;
    std::array<QWidget*, kMemberTabCount> pages_{};
    QWidget* picKind_ = nullptr;
    QButtonGroup* optKind_ = nullptr;
    QWidget* picSelect_ = nullptr;
    QButtonGroup* optSelect_ = nullptr;
    std::array<QCheckBox*, 3> chkSelect_{};
    QComboBox* cboSelect_ = nullptr;
    std::array<QLabel*, 3> lblSelect_{};
    std::array<QListWidget*, 2> lstSelect_{};
    std::array<QPushButton*, 4> cmdSelect_{};

    MemberCatalogue catalogue_;
    bool failed_ = false;
    std::array<MemberTabRecord, kMemberTabCount> records_{};
    MemberTabRecord current_;
    int tab_ = 0;
    bool lspOk_ = false;
    int wallKindShown_ = 0;
    bool tabSignalsOff_ = false;
    QList<MemberEntry> category_;
    QList<MemberEntry> typeList_;
};

}  // namespace dovrane
