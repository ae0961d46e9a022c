#include "forms_fixture.h"

#include "dovrane/app/frm_check_before_calc.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/result_tables.h"
#include "dovrane/forms/frm_inp_shoki.h"
#include "platform/widgets/error_tip_box.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace dovrane::testing {
namespace {

class InitialFormTest : public FormsFixture {
protected:
    frmInpShoki* Shoki() { return OpenByMenu<frmInpShoki>(kShokiTag); }
    // Reads the database anew on each call, so a check sees what was stored and not what the
    // window shows.
    InitialData Stored()
    {
        QStringList notes;
        return ReadInitialData(project->Db(), notes);
    }
    // Writes past the window, so rows can be set up that the window itself might refuse. It has to
    // run before the window opens to be shown there.
    void Store(const InitialData& r) { WriteInitialData(project->Db(), r); }
    static QString Today() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }
    QLineEdit* Text(QWidget* form, const char* name) { return Child<QLineEdit>(form, QString::fromLatin1(name)); }
    QRadioButton* Option(QWidget* form, const char* name)
    {
        return Child<QRadioButton>(form, QString::fromLatin1(name));
    }
};

TEST_F(InitialFormTest, OpensThroughItsMenuWithTheStoredRow)
{
    OpenExample();
    InitialData r = Stored();
    r.Title = QStringLiteral("工事件名 ");
    r.Planner = QStringLiteral("設計課 ");
    // Month and day without leading zeros are still a valid stored date; the window shows them
    // padded, as 2026/01/05.
    r.InpDate = QStringLiteral("2026/1/5");
    r.Memo = QStringLiteral("メモ ");
    r.KIJUN = 0;
    Store(r);
    frmInpShoki* form = Shoki();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("初期条件の入力"));
    EXPECT_EQ(Text(form, "txtTitle")->text(), QStringLiteral("工事件名"));
    EXPECT_EQ(Text(form, "txtPlanner")->text(), QStringLiteral("設計課"));
    EXPECT_EQ(Text(form, "txtInpDate")->text(), QStringLiteral("2026/01/05"));
    EXPECT_EQ(Child<QPlainTextEdit>(form, QStringLiteral("txtMemo"))->toPlainText(), QStringLiteral("メモ"));
    EXPECT_TRUE(Option(form, "optDtype0")->isChecked());
    EXPECT_TRUE(Option(form, "optDKind0")->isChecked());
    EXPECT_TRUE(Option(form, "optDkijun0")->isChecked()) << "a stored 0 selects the first position";
    // Loading fills the same boxes a user types into, so it must not count as an edit. Otherwise
    // just looking at the window would mark the project as changed.
    EXPECT_FALSE(project->flags[kAreaShoki]) << "opening raises no flag";
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
}

TEST_F(InitialFormTest, NullFieldsTakeTheirDefaults)
{
    OpenExample();
    // Has to be in the settings before the window loads, because the empty planner below is filled
    // from it. The title has no such default and stays empty.
    settings->SetText(platform::AppSettings::kSettings, QStringLiteral("DefaultPlanner"), QStringLiteral("土木設計課"));
    InitialData r = Stored();
    r.Title.clear();
    r.Planner.clear();
    r.InpDate.clear();
    r.Memo.clear();
    // A Null type or kind has no button of its own, so the first one of its group is expected.
    r.Type.reset();
    r.kind.reset();
    r.KIJUN = 9;
    Store(r);
    frmInpShoki* form = Shoki();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "txtTitle")->text(), QString());
    EXPECT_EQ(Text(form, "txtPlanner")->text(), QStringLiteral("土木設計課"));
    EXPECT_EQ(Text(form, "txtInpDate")->text(), Today());
    EXPECT_TRUE(Option(form, "optDtype0")->isChecked());
    EXPECT_TRUE(Option(form, "optDKind0")->isChecked());
    EXPECT_TRUE(Option(form, "optDkijun0")->isChecked()) << "a value beyond the buttons selects the first";
}

TEST_F(InitialFormTest, RepeatedStoresKeepTheTextsAndUnchangedValuesKeepTheResults)
{
    OpenExample();
    // The table's contents do not matter here; its presence tells whether a store has dropped the
    // results.
    CreateResultTable1(project->Db());
    frmInpShoki* form = Shoki();
    Type(Text(form, "txtTitle"), QStringLiteral("Road 12"));
    Press(form->cmdUpdate());
    EXPECT_EQ(Stored().Title, QStringLiteral("Road 12"));
    EXPECT_FALSE(project->Db().HasTable(QStringLiteral("計算結果１"))) << "a stored change deletes the results";

    // The first update deleted the table, so it is made again to observe the stores that change
    // nothing.
    CreateResultTable1(project->Db());
    // Calls the handler directly, so the store runs whether or not the button is enabled at that
    // moment.
    for (int i = 0; i < 3; ++i)
        form->cmdUpdate_Click();
    Press(form->cmdOK());
    EXPECT_FALSE(IsOpen(kShokiTag));
    EXPECT_EQ(Stored().Title, QStringLiteral("Road 12"));
    EXPECT_TRUE(project->Db().HasTable(QStringLiteral("計算結果１"))) << "storing unchanged values keeps the results";
    EXPECT_EQ(project->values.ReportTitle, QStringLiteral("Road 12"));
}

// Each text is stored with exactly one blank after it, however often it is stored.
TEST_F(InitialFormTest, StoredTextsEndInOneBlank)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    Type(Text(form, "txtTitle"), QStringLiteral("発進立坑 "));
    Type(Text(form, "txtPlanner"), QStringLiteral("設計 太郎"));
    Type(Child<QPlainTextEdit>(form, QStringLiteral("txtMemo")), QStringLiteral("メモ  "));
    Press(form->cmdUpdate());
    // A new date each round gives the window a real change, so the row is written again with the
    // same texts. If blanks piled up with each store, the title would end in more than two.
    for (int i = 0; i < 2; ++i) {
        Type(Text(form, "txtInpDate"), i == 0 ? QStringLiteral("2026/12/01") : QStringLiteral("2026/12/02"));
        Press(form->cmdUpdate());
    }
    Press(form->cmdOK());
    // Reads the raw row, because ReadInitialData returns texts without the trailing blanks this
    // test is about.
    const platform::DbRecord row = project->Db().ReadRows(QStringLiteral("初期データ")).value(0);
    EXPECT_EQ(row.Value(QStringLiteral("Title")).toString(), QStringLiteral("発進立坑  ")) << "the typed blank stays";
    EXPECT_EQ(row.Value(QStringLiteral("Planner")).toString(), QStringLiteral("設計 太郎 "));
    // The memo loses its own two blanks before one is appended, whereas the title keeps the blank
    // that was typed and so ends in two.
    EXPECT_EQ(row.Value(QStringLiteral("Memo")).toString(), QStringLiteral("メモ "));
}

// The pattern's edge cases as this program's windows meet them.
TEST_F(InitialFormTest, EdgeCasesOfTheFormPattern)
{
    OpenExample();
    const InitialData before = Stored();

    // キャンセル after 更新 keeps what 更新 stored; the edit after it is dropped.
    frmInpShoki* form = Shoki();
    Type(Text(form, "txtTitle"), QStringLiteral("A"));
    // Typing alone raises the flag, before anything is stored.
    EXPECT_TRUE(project->flags[kAreaShoki]);
    Press(form->cmdUpdate());
    Type(Text(form, "txtTitle"), QStringLiteral("B"));
    Press(form->cmdCancel());
    EXPECT_FALSE(IsOpen(kShokiTag));
    EXPECT_EQ(Stored().Title, QStringLiteral("A"));
    // The flag stays up after the cancel, because A is in the database but not yet saved to the
    // file.
    EXPECT_TRUE(project->flags[kAreaShoki]);

    // キャンセル clears a flag the form raised itself.
    project->flags.ClearModifiedFlags();
    form = Shoki();
    Type(Text(form, "txtTitle"), QStringLiteral("C"));
    Press(form->cmdCancel());
    EXPECT_FALSE(project->flags[kAreaShoki]);
    EXPECT_EQ(Stored().Title, QStringLiteral("A"));

    // 999 refuses while the date is invalid and shows its tip; the file cannot be closed.
    form = Shoki();
    Type(Text(form, "txtInpDate"), QStringLiteral("2026/13/01"));
    // A true result refuses the unload, so the window stays open with its tip on the date box.
    EXPECT_TRUE(form->Form_QueryUnload(common::kUnloadCommit));
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Target(), Text(form, "txtInpDate"));
    EXPECT_FALSE(main->CanCloseAllInputForms());

    // Shift+Ctrl OK stores without the check and closes.
    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    Press(form->cmdOK());
    heldKeys = Qt::NoModifier;
    EXPECT_FALSE(IsOpen(kShokiTag));
    // The month 13 really is in the database now, and the check below relies on it to fail.
    EXPECT_EQ(Stored().InpDate, QStringLiteral("2026/13/01"));
    EXPECT_EQ(Stored().Type, before.Type);

    // 888: the pre-calculation check loads the window hidden, shows nothing and records the failure; the
    // failing window then opens with its tip.
    CalculateFailingHiddenIn(kShokiTag);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
    // The window is looked up and not opened from the menu, because the failed check has to have
    // opened it itself.
    form = dynamic_cast<frmInpShoki*>(main->FindInputForm(kShokiTag));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([form] { return form->ErrorTip()->isVisible(); }));
    EXPECT_EQ(form->ErrorTip()->Text(),
              QStringLiteral("日付の書式が違います｡ 以下の形式で入力して下さい｡\n     例: ") + Today());
}

TEST_F(InitialFormTest, LeavingTheDateChecksItUnlessTheFocusGoesToCancel)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    QLineEdit* date = Text(form, "txtInpDate");
    // Well formed but not a real day, so a check of the pattern alone would let it pass.
    Type(date, QStringLiteral("2026/02/30"));
    // Were the date checked on the way to this button, a wrong entry would get in the way of
    // abandoning the window.
    form->cmdCancel()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(form->ErrorTip()->isVisible()) << "moving to キャンセル does not check";
    date->setFocus();
    Text(form, "txtTitle")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Target(), date);
    // The key event goes straight to the date box, whichever control has the focus by now.
    QTest::keyClick(date, Qt::Key_1);
    EXPECT_FALSE(form->ErrorTip()->isVisible()) << "a key in the box hides its tip";
}

// Each case stores one change and lists which windows must close, which menu items must go grey
// and which windows must stay open. Closed and disabled are separate lists because they can
// differ: optDKind1 closes three windows but disables only the item of kAnteiTag. The memo case is
// the control, where a store must leave all four windows alone.
TEST_F(InitialFormTest, StoringANewKindOrMethodReshapesTheOtherWindows)
{
    struct Case {
        const char* option;
        QStringList closed;
        QStringList disabled;
        QStringList kept;
    };
    const Case cases[] = {
        {"optDKind1", {kKiribariTag, kShihoTag, kAnteiTag}, {kAnteiTag}, {kYaitaTag}},
        {"optDtype1", {kKiribariTag, kShihoTag}, {kKiribariTag, kShihoTag}, {kAnteiTag, kYaitaTag}},
        {"txtMemo", {}, {}, {kKiribariTag, kShihoTag, kAnteiTag, kYaitaTag}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The factory looks at this list whenever a window is created, so it is filled before the
        // windows are opened. The initial-conditions window is not in it and stays real.
        mixed.standIns = {kKiribariTag, kShihoTag, kAnteiTag, kYaitaTag};
        OpenExample();
        for (const QString& tag : mixed.standIns) {
            main->OpenInputForm(tag);
            ASSERT_TRUE(IsOpen(tag)) << tag.toStdString();
            main->FindInputForm(tag)->SetPending(false);
        }
        frmInpShoki* form = Shoki();
        if (QByteArray(c.option).startsWith("opt"))
            QTest::mouseClick(Option(form, c.option), Qt::LeftButton);
        else
            Child<QPlainTextEdit>(form, QStringLiteral("txtMemo"))->setPlainText(QStringLiteral("メモだけ"));
        EXPECT_TRUE(form->cmdUpdate()->isEnabled());
        Press(form->cmdUpdate());
        for (const QString& tag : c.closed)
            EXPECT_FALSE(IsOpen(tag)) << tag.toStdString();
        for (const QString& tag : c.kept)
            EXPECT_TRUE(IsOpen(tag)) << tag.toStdString();
        for (const QString& tag : c.disabled)
            EXPECT_FALSE(main->Menu(QStringLiteral("mnuData") + tag)->isEnabled()) << tag.toStdString();
        main->CloseAllInputWindow(false);
        // OpenExample builds its new main window before the assignment would destroy the old one.
        // Resetting here keeps two of them from existing at once.
        main.reset();
    }
}

// The real windows re-shape at once when the initial conditions are stored.
TEST_F(InitialFormTest, StoredMethodReshapesTheOpenWallAndStabilityWindows)
{
    OpenExample();
    // These pointers are used again after the store, so both windows must change in place and not
    // be closed and reopened.
    common::InputFormBase* wall = OpenByMenu<common::InputFormBase>(kYaitaTag);
    common::InputFormBase* stability = OpenByMenu<common::InputFormBase>(kAnteiTag);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(stability, nullptr);
    EXPECT_TRUE(Child<QWidget>(wall, QStringLiteral("fraKyoyouOuryoku0"))->isVisible());
    frmInpShoki* form = Shoki();
    Option(form, "optDtype1")->click();
    Option(form, "optDkijun0")->click();
    // Both option changes go in with a single store, and OK closes only the initial-conditions
    // window, leaving the other two to be examined.
    Press(form->cmdOK());
    EXPECT_FALSE(IsOpen(kShihoTag));
    EXPECT_FALSE(Child<QWidget>(wall, QStringLiteral("fraKyoyouOuryoku0"))->isVisible());
    EXPECT_TRUE(Child<QWidget>(wall, QStringLiteral("fraKyoyouOuryoku1"))->isVisible());
    EXPECT_EQ(Child<QLabel>(stability, QStringLiteral("lblAnteiShiki"))->text(),
              QStringLiteral("Ｎb =(ｑ +γH)/ｃ <3.14"));
    // The buttons are numbered from 0 and the values from 1: optDtype1 gives method 2, and
    // optDkijun0 gives standard 1.
    EXPECT_EQ(project->values.CalcMethod, 2);
    EXPECT_EQ(project->values.DesignStandard, 1);
}

}  // namespace
}  // namespace dovrane::testing
