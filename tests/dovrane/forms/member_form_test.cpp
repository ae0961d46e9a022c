/*
 * Drives the member selection window through the running main window and checks both what its
 * controls show and what ends up in the project's stored member data. A test opens an example
 * project, usually rewrites the stored values or options first, opens the window on a tab by its
 * Data menu item, works the controls, and then presses OK, Update or Cancel. The result is read
 * back with Stored(), or through the calculation's own reader. Order matters: the window takes its
 * values when it opens, so Store() comes before Buzai(). Some tests then change data from other
 * windows while this one stays open, and others damage or lock the member database.
 */
#include "forms_fixture.h"

#include "dovrane/calc/calc_readers.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/member_catalogue.h"
#include "dovrane/forms/frm_inp_buzai.h"
#include "dovrane/app/frm_options.h"
#include "platform/db/database.h"
#include "platform/widgets/error_tip_box.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QRadioButton>
#include <QTabWidget>

namespace dovrane::testing {
namespace {

// The sheet-pile example with every member left to the automatic choice.
const QString kAutomaticChoice = QStringLiteral("braced_fails.qd2");

// Wraps the window's controls, which are found by object name plus a zero-based number. The stored
// fields count from one instead: SelType is 1 for automatic and 2 for specified, Buzai is 1 for
// raw and 2 for lease, and Kind1 to Kind3 are the three series. So optSelect1 goes with SelType 2,
// and optKind0 with Buzai 1.
class MemberFormTest : public FormsFixture {
protected:
    // Opens the window on a tab through its Data menu item and waits until it shows.
    frmInpBuzai* Buzai(const char* item = "mnuDataBuzaiDodome")
    {
        // The window is looked up by its tag after the trigger, so this serves a first opening as
        // well as an already open window that only has to change its tab.
        main->Menu(QString::fromLatin1(item))->trigger();
        auto* form = dynamic_cast<frmInpBuzai*>(main->FindInputForm(kBuzaiTag));
        // The result is null when no window of this type is open, and the waits are then skipped.
        // EXPECT is used because an ASSERT cannot return from a function that has a return value.
        if (form) {
            EXPECT_TRUE(QTest::qWaitFor([form] { return form->isVisible(); }));
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        return form;
    }
    MemberData Stored()
    {
        // Notes from the reader are discarded; the test on unknown members watches the prompts
        // instead.
        QStringList notes;
        return ReadMemberData(project->Db(), notes);
    }
    void Store(const std::function<void(MemberData&)>& change)
    {
        // Reads, changes and writes back the whole record, so fields that the callback does not
        // touch keep their stored values.
        MemberData d = Stored();
        change(d);
        WriteMemberData(project->Db(), d);
    }
    static QListWidget* List(QWidget* form, int i)
    {
        // List 0 holds the members that can be picked for the type shown, list 1 the members
        // chosen so far.
        return Child<QListWidget>(form, QStringLiteral("lstSelect%1").arg(i));
    }
    static QPushButton* Move(QWidget* form, int i)
    {
        // Button 0 moves the highlighted members forth and 1 moves all of them; 2 moves the
        // highlighted ones back and 3 all of them.
        return Child<QPushButton>(form, QStringLiteral("cmdSelect%1").arg(i));
    }
    static QRadioButton* Option(QWidget* form, const char* name)
    {
        return Child<QRadioButton>(form, QString::fromLatin1(name));
    }
    static QCheckBox* Series(QWidget* form, int i)
    {
        // Zero-based, while the stored flags start at one: Series(form, 1) is Kind2.
        return Child<QCheckBox>(form, QStringLiteral("chkSelect%1").arg(i));
    }
    // The current index is one less than the stored DspKind: DspKind 3 shows as index 2.
    static QComboBox* Types(QWidget* form) { return Child<QComboBox>(form, QStringLiteral("cboSelect")); }
    static QTabWidget* Tabs(QWidget* form) { return Child<QTabWidget>(form, QStringLiteral("stbBuzai")); }
    static QStringList Texts(QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    static QList<int> Ids(QListWidget* list)
    {
        // The member ID is kept in the item's user data, so members can be compared without
        // relying on the display text, which changes with the raw or lease choice.
        QList<int> ids;
        for (int i = 0; i < list->count(); ++i)
            ids << list->item(i)->data(Qt::UserRole).toInt();
        return ids;
    }
    // Does nothing when the button is disabled, so a control that is wrongly off shows up in the
    // expectations that follow.
    static void Click(QAbstractButton* button) { button->click(); }
    static void Choose(QTabWidget* tabs, int tab)
    {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    }
    // Highlights the entries at rows of a list, as Ctrl+click does.
    static void Highlight(QListWidget* list, const QList<int>& rows)
    {
        // Starts from an empty selection so that only the given rows are moved. Each row must
        // exist, because item(row) is null outside the list.
        list->clearSelection();
        for (int row : rows)
            list->item(row)->setSelected(true);
    }
};

TEST_F(MemberFormTest, OpensFromEachDataMenuItemOnItsTab)
{
    OpenExample(kAutomaticChoice);
    // The items are deliberately not in tab order, and the window stays open between passes, so
    // each pass after the first must switch the tab of an open window.
    const struct {
        const char* item;
        int tab;
        const char* key;
    } cases[] = {{"mnuDataBuzaiKiribari", 2, "BuzaiKiribari"},
                 {"mnuDataBuzaiHiuchi", 3, "BuzaiHiuchi"},
                 {"mnuDataBuzaiDodome", 0, "BuzaiDodome"},
                 {"mnuDataBuzaiHaraokoshi", 1, "BuzaiHaraokoshi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        frmInpBuzai* form = Buzai(c.item);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("部材選択の入力"));
        EXPECT_EQ(Tabs(form)->currentIndex(), c.tab);
        // The suffix is the menu item's name without its leading "mnuData".
        EXPECT_EQ(form->MenuSuffix(), QString::fromLatin1(c.key));
        EXPECT_TRUE(main->Menu(QString::fromLatin1(c.item))->isChecked()) << "the tab's Data menu item is checked";
        // The wall tab has its own help topic; the three support tabs share one.
        EXPECT_EQ(form->HelpContextID(), c.tab == 0 ? 18012 : 18014);
    }
    // The window remembers its tab for the next opening; closing unchecks the item of the tab shown.
    frmInpBuzai* form = Buzai("mnuDataBuzaiKiribari");
    form->cmdCancel()->click();
    ASSERT_FALSE(IsOpen(kBuzaiTag));
    for (const char* item :
         {"mnuDataBuzaiDodome", "mnuDataBuzaiHaraokoshi", "mnuDataBuzaiKiribari", "mnuDataBuzaiHiuchi"})
        EXPECT_FALSE(main->Menu(QString::fromLatin1(item))->isChecked()) << item;
    // The toolbar button names no tab, so index 2 below can only come from the tab remembered at
    // closing.
    main->InputButton(kBuzaiTag)->trigger();
    form = dynamic_cast<frmInpBuzai*>(main->FindInputForm(kBuzaiTag));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Tabs(form)->currentIndex(), 2);
    EXPECT_EQ(Tabs(form)->tabText(0), QStringLiteral(" 　鋼　矢　板　　 "));
}

TEST_F(MemberFormTest, ListTextsAndSeriesFollowTheWallAndTheLightGaugeOption)
{
    OpenExample(kAutomaticChoice);
    // A negative firstTypeCount or an empty firstText leaves that check out for the row.
    struct Case {
        int method, kind;
        bool lspOk;
        QStringList types;     // entries of the member-type list
        int firstTypeCount;    // members of the first type
        QString firstText;     // first member of the first type
        bool series3Enabled;   // in automatic mode
        bool typeListEnabled;  // in specified mode
    };
    // For a sheet-pile wall (kind 1) the light-gauge type and the third series are offered when
    // either the option is on or the method is 2; the first row has neither and lists two types.
    // Kinds 2 and 3 list the three H-section types instead, and kind 2 also locks the type list
    // and the second and third series.
    const Case cases[] = {
        {1, 1, false, {"普通鋼矢板 FSP", "普通鋼矢板 NSP"}, 5, QStringLiteral("Ⅱ　　　　　　\tW=400"), false, true},
        {1,
         1,
         true,
         {"普通鋼矢板 FSP", "普通鋼矢板 NSP", "軽量鋼矢板 LSP"},
         5,
         QStringLiteral("Ⅱ　　　　　　\tW=400"),
         true,
         true},
        {2,
         1,
         false,
         {"普通鋼矢板 FSP", "普通鋼矢板 NSP", "軽量鋼矢板 LSP"},
         5,
         QStringLiteral("Ⅱ　　　　　　\tW=400"),
         true,
         true},
        {1,
         2,
         false,
         {"広幅Ｈ形鋼", "中幅Ｈ形鋼", "細幅Ｈ形鋼"},
         -1,
         QStringLiteral("Ｈ－１５０×１５０　 (広幅)"),
         false,
         false},
        {1, 3, false, {"広幅Ｈ形鋼", "中幅Ｈ形鋼", "細幅Ｈ形鋼"}, -1, QString(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.method << " " << c.kind << " " << c.lspOk);
        // Set directly in the project, with no window involved. This works because the previous
        // pass closed the member window, so the next opening reads the new values.
        project->values.CalcMethod = static_cast<std::int16_t>(c.method);
        project->values.WallKind = static_cast<std::int16_t>(c.kind);
        project->options.LspOk = c.lspOk;
        // All three series are stored as on, so a box that comes up unchecked was cleared by the
        // window and not by the data.
        Store([](MemberData& d) {
            d.Dd.SelType = 1;
            d.Dd.Kind1 = d.Dd.Kind2 = d.Dd.Kind3 = true;
        });
        frmInpBuzai* form = Buzai();
        ASSERT_NE(form, nullptr);
        QStringList types;
        for (int i = 0; i < Types(form)->count(); ++i)
            types << Types(form)->itemText(i);
        EXPECT_EQ(types, c.types);
        // The series boxes can be used only in automatic mode, so their state is checked before
        // the switch to specified mode below.
        EXPECT_EQ(Series(form, 2)->isEnabled(), c.series3Enabled);
        EXPECT_EQ(Series(form, 2)->isChecked(), c.series3Enabled) << "a series that may not be used is unchecked";
        EXPECT_EQ(Series(form, 1)->isEnabled(), c.kind != 2);
        Click(Option(form, "optSelect1"));
        EXPECT_EQ(Types(form)->isEnabled(), c.typeListEnabled);
        EXPECT_FALSE(Series(form, 0)->isEnabled());
        if (c.firstTypeCount >= 0) {
            EXPECT_EQ(List(form, 0)->count(), c.firstTypeCount);
        }
        if (!c.firstText.isEmpty()) {
            EXPECT_EQ(List(form, 0)->item(0)->text(), c.firstText);
        }
        // Cancel stores nothing, and the next pass needs a fresh opening to pick up its wall kind.
        form->cmdCancel()->click();
        ASSERT_FALSE(IsOpen(kBuzaiTag));
    }
    // A light-gauge pile carries its thickness.
    project->values.CalcMethod = 2;
    // LspOk is still false from the last row, so here the light-gauge type at index 2 is offered
    // because of method 2 alone.
    project->values.WallKind = 1;
    frmInpBuzai* form = Buzai();
    Click(Option(form, "optSelect1"));
    Types(form)->setCurrentIndex(2);
    EXPECT_EQ(List(form, 0)->item(0)->text(), QStringLiteral("軽量2　　　　(t=5)\tW=333"));
}

TEST_F(MemberFormTest, TurningTheLightGaugeOptionOffDropsLightPilesFromTheWallTab)
{
    OpenExample(kAutomaticChoice);
    // Has to be on before the window opens; otherwise the light-gauge member 10011 would not be
    // accepted into the chosen list.
    project->options.LspOk = true;
    Store([](MemberData& d) {
        d.Dd.SelType = 2;
        d.Dd.Kind3 = true;
        d.Dd.DspKind = 3;
        d.Dd.SelNmb = QStringLiteral("10011;10002");
    });
    frmInpBuzai* form = Buzai();
    EXPECT_EQ(Ids(List(form, 1)), (QList<int>{10011, 10002}));
    EXPECT_EQ(Types(form)->currentIndex(), 2);
    // The options window turns 支保工タイプで軽量鋼矢板を使用する off and on again.
    const auto toggleLsp = [this] {
        // Each call flips the check box, so the first call turns the option off and the second
        // turns it on again.
        frmOptions options(*main, main.get());
        options.chkLSP->click();
        // A failed ASSERT leaves only this lambda, not the test. The callers therefore check LspOk
        // themselves after each toggle.
        ASSERT_TRUE(options.cmdApply_Click());
    };
    toggleLsp();
    ASSERT_FALSE(project->options.LspOk);
    // The member window was not reopened: it has to follow the option while it is open. The list
    // shrinks from three types to two, so the old index 2 no longer exists.
    EXPECT_EQ(Types(form)->count(), 2);
    EXPECT_EQ(Types(form)->currentIndex(), 0) << "back to the first type when LSP leaves the list";
    EXPECT_EQ(Ids(List(form, 1)), (QList<int>{10002}));
    // Back to automatic mode, where the third series would be enabled if the light-gauge option
    // still allowed it.
    Click(Option(form, "optSelect0"));
    EXPECT_FALSE(Series(form, 2)->isChecked());
    EXPECT_FALSE(Series(form, 2)->isEnabled());
    toggleLsp();
    ASSERT_TRUE(project->options.LspOk);
    EXPECT_EQ(Types(form)->count(), 3);
    EXPECT_TRUE(Series(form, 2)->isEnabled());
}

TEST_F(MemberFormTest, MovingKeepsTableOrderAndStopsAtFifteen)
{
    OpenExample(kAutomaticChoice);
    frmInpBuzai* form = Buzai("mnuDataBuzaiKiribari");
    ASSERT_NE(form, nullptr);
    Click(Option(form, "optKind0"));
    Click(Option(form, "optSelect1"));
    QListWidget* available = List(form, 0);
    QListWidget* chosen = List(form, 1);
    ASSERT_EQ(chosen->count(), 0);
    const QList<int> wide = Ids(available);
    // The limit can only be reached when more members are on offer than may be chosen.
    ASSERT_GT(wide.size(), kMaxSelectedMembers);
    Click(Move(form, 1));
    // The list is walked from its end: the last fifteen are chosen, in table order, and the rest stay.
    EXPECT_EQ(Ids(chosen), wide.mid(wide.size() - kMaxSelectedMembers));
    // With 20 members on offer and a limit of 15, for example, mid(5) is chosen and mid(0, 5)
    // stays.
    EXPECT_EQ(Ids(available), wide.mid(0, wide.size() - kMaxSelectedMembers));
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Target(), chosen);
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("許容選択数を超えました。\n15以内で選択して下さい。"));
    // The wait is longer than the tip's own display time, so a slow machine does not fail the
    // test.
    EXPECT_TRUE(QTest::qWaitFor([form] { return !form->ErrorTip()->isVisible(); }, 4000)) << "the tip goes after 2.5 s";

    // A wide-flange member stays chosen while the medium list shows; moving it back only removes it.
    const int firstChosen = Ids(chosen).first();
    Types(form)->setCurrentIndex(1);
    EXPECT_EQ(chosen->count(), kMaxSelectedMembers);
    // Row 0 of the chosen list is firstChosen, because changing the type leaves that list alone.
    Highlight(chosen, {0});
    Click(Move(form, 2));
    EXPECT_FALSE(Ids(chosen).contains(firstChosen));
    // The available list shows medium-flange members now, so the wide-flange one must not turn up
    // there until its own type is selected again.
    EXPECT_FALSE(Ids(available).contains(firstChosen));
    Types(form)->setCurrentIndex(0);
    ASSERT_TRUE(Ids(available).contains(firstChosen)) << "back among the wide-flange ones";
    // One member forth goes to its place in table order and is selected there.
    Highlight(available, {static_cast<int>(Ids(available).indexOf(firstChosen))});
    // The chosen list holds fourteen members at this point, so one more just fits the limit. The
    // member had the lowest place among them and must go in at row 0, not at the end.
    Click(Move(form, 0));
    EXPECT_EQ(Ids(chosen).first(), firstChosen);
    EXPECT_EQ(chosen->currentRow(), 0);
    EXPECT_TRUE(chosen->item(0)->isSelected());
    Click(Move(form, 3));
    EXPECT_EQ(chosen->count(), 0);
    // All chosen members are of the type shown, so the available list is whole again and in its
    // first order.
    EXPECT_EQ(Ids(available), wide);
    EXPECT_FALSE(Move(form, 2)->isEnabled());
    EXPECT_FALSE(Move(form, 3)->isEnabled());
    EXPECT_TRUE(available->hasFocus()) << "the focus goes to the list that is not empty";
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
}

TEST_F(MemberFormTest, LeaseSwitchMarksLeaseSectionsAndDropsTheOthers)
{
    OpenExample(kAutomaticChoice);
    // Stored as specified, raw and wide-flange with an empty list, so the window opens ready for
    // picking without any clicks on the mode buttons.
    Store([](MemberData& d) {
        d.Kr.Buzai = 1;
        d.Kr.SelType = 2;
        d.Kr.DspKind = 1;
        d.Kr.SelNmb.clear();
    });
    frmInpBuzai* form = Buzai("mnuDataBuzaiKiribari");
    QListWidget* available = List(form, 0);
    QListWidget* chosen = List(form, 1);
    Highlight(available, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});  // ten raw wide-flange sections
    Click(Move(form, 0));
    Types(form)->setCurrentIndex(1);
    Highlight(available, {0});
    Click(Move(form, 0));  // and one medium-flange section
    // Ten plus one are eleven members, below the limit of fifteen, so a later drop in the count is
    // due to the lease switch.
    const int rawCount = chosen->count();
    for (const QString& text : Texts(chosen))
        EXPECT_FALSE(text.contains(QStringLiteral("ﾘｰｽ"))) << text.toStdString();

    Click(Option(form, "optKind1"));
    EXPECT_LT(chosen->count(), rawCount) << "sections that are not lease sections are dropped";
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(chosen->count(), 0);
    // The ending also proves that the medium-flange section is gone, since the text names the wide
    // type as well as the lease mark.
    for (const QString& text : Texts(chosen))
        EXPECT_TRUE(text.endsWith(QStringLiteral("(広幅 ﾘｰｽ)"))) << text.toStdString();
    EXPECT_EQ(chosen->item(0)->text(), QStringLiteral("Ｈ－２００×２００　 (広幅 ﾘｰｽ)"));

    Press(form->cmdOK());
    // The tip's text is evaluated only when the assertion fails, that is while the window is still
    // open.
    ASSERT_FALSE(IsOpen(kBuzaiTag)) << form->ErrorTip()->Text().toStdString();
    const MemberData d = Stored();
    EXPECT_EQ(d.Kr.Buzai, 2);
    // What is stored is what the calculation reads: every listed ID is a lease section it finds.
    platform::Database members = platform::Database::Open(main->MemberDatabasePath(), {}, platform::Database::ReadOnly);
    // The chosen members are stored as IDs joined by semicolons.
    const QStringList ids = d.Kr.SelNmb.split(QLatin1Char(';'));
    EXPECT_EQ(ids.size(), chosen->count());
    QStringList notes;
    const InputTables tables = ReadInputTables(project->Db(), notes);
    const CalcInput in = ReadCalcInput(tables, members, project->options, {});
    // An ID that the calculation could not find would make the two counts differ.
    EXPECT_EQ(static_cast<int>(in.Supports.Struts.size()), ids.size());
    // The kind "R" marks a lease section among those the calculation read.
    for (const HBeamSection& h : in.Supports.Struts)
        EXPECT_EQ(h.kind, QStringLiteral("R"));
}

TEST_F(MemberFormTest, ChecksEveryUsedTabAndShowsTheFailingOne)
{
    OpenExample(kAutomaticChoice);
    // Two tabs are made invalid in different ways: struts are specified with nothing chosen, and
    // corner braces are automatic with no series allowed. The wall tab stays valid and is the one
    // shown when OK is pressed.
    Store([](MemberData& d) {
        d.Kr.SelType = 2;
        d.Kr.SelNmb.clear();
        d.Hi.SelType = 1;
        d.Hi.Kind1 = d.Hi.Kind2 = d.Hi.Kind3 = false;
    });
    frmInpBuzai* form = Buzai("mnuDataBuzaiDodome");
    Press(form->cmdOK());
    ASSERT_TRUE(IsOpen(kBuzaiTag));
    // The check goes through the tabs in order and stops at the first failure, so the struts on
    // tab 2 are reported before the corner braces on tab 3.
    EXPECT_EQ(Tabs(form)->currentIndex(), 2);
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("選択された部材が有りません"));
    // The tip points at the empty chosen list, while the focus goes to the available list, where
    // the user has to pick.
    EXPECT_EQ(form->ErrorTip()->Target(), List(form, 1));
    EXPECT_TRUE(List(form, 0)->hasFocus());

    // Choosing members settles the strut tab, so the next OK gets as far as the corner braces.
    Click(Move(form, 1));
    Press(form->cmdOK());
    ASSERT_TRUE(IsOpen(kBuzaiTag));
    EXPECT_EQ(Tabs(form)->currentIndex(), 3);
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("選択する部材が有りません"));
    EXPECT_EQ(form->ErrorTip()->Target(), Series(form, 0));

    // One allowed series is enough for automatic mode; this box is stored as Kind2.
    Click(Series(form, 1));
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kBuzaiTag)) << form->ErrorTip()->Text().toStdString();
    const MemberData d = Stored();
    EXPECT_EQ(d.Hi.Kind2, true);
    EXPECT_EQ(d.Kr.SelType, 2);
    EXPECT_FALSE(d.Kr.SelNmb.isEmpty());
}

TEST_F(MemberFormTest, SwitchedOffSupportsAreWrittenButNeverBlock)
{
    OpenExample(QStringLiteral("self_supporting.qd2"));
    // Specified wales with an empty list would stop OK if their tab were in use. The default-made
    // strut group has no mode at all, which covers reading a Null.
    Store([](MemberData& d) {
        d.Hr.SelType = 2;
        d.Hr.SelNmb.clear();
        d.Kr = MemberGroup{};
    });
    frmInpBuzai* form = Buzai("mnuDataBuzaiDodome");
    // Tab 0 is the wall; the support tabs start at 1.
    for (int tab = 1; tab < kMemberTabCount; ++tab)
        EXPECT_FALSE(Tabs(form)->isTabEnabled(tab)) << tab;
    // The only edit is on the wall tab, yet the support groups are read back below as part of the
    // same stored record.
    Click(Series(form, 1));
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kBuzaiTag)) << form->ErrorTip()->Text().toStdString();
    const MemberData d = Stored();
    EXPECT_EQ(d.Hr.SelType, 2) << "the wale record is written as it was";
    EXPECT_EQ(d.Kr.SelType, 1) << "a Null mode reads and is written as automatic";
}

// The Data menu's support items are enabled exactly when the window's tabs for them are, as the stored
// supports and method change.
TEST_F(MemberFormTest, SupportMenuItemsFollowTheSupportTabs)
{
    OpenExample();
    frmInpBuzai* form = Buzai();
    struct Step {
        QString window;
        const char* control;
        std::array<bool, 3> on;  // wales, struts, corner braces
    };
    // The steps build on each other. The wales go off, then the corner braces; the self-supporting
    // wall turns all three off, and going back to a braced wall brings back only the struts,
    // because the other two are still stored as off.
    const Step steps[] = {
        {{}, nullptr, {true, true, true}},
        {kShihoTag, "chkHrCase0", {false, true, true}},
        {kShihoTag, "chkHiuchi", {false, true, false}},
        // Self-supporting walls have no supports; braced again, the stored supports count once more.
        {kShokiTag, "optDtype1", {false, false, false}},
        {kShokiTag, "optDtype0", {false, true, false}},
    };
    const char* const items[] = {"mnuDataBuzaiHaraokoshi", "mnuDataBuzaiKiribari", "mnuDataBuzaiHiuchi"};
    // The member window stays open throughout, so its tabs must follow each store made by another
    // window.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.control ? step.control : "opened");
        if (step.control) {
            common::InputFormBase* window = OpenByMenu<common::InputFormBase>(step.window);
            ASSERT_NE(window, nullptr);
            Click(Child<QAbstractButton>(window, QString::fromLatin1(step.control)));
            heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
            Press(window->cmdOK());
            // Reset so that the keys are not still held in the next step.
            heldKeys = Qt::NoModifier;
            ASSERT_FALSE(IsOpen(step.window));
        }
        // Tab 3, for example, goes with on[2] and items[2], the corner braces.
        for (int tab = 1; tab < kMemberTabCount; ++tab) {
            const bool on = step.on[static_cast<std::size_t>(tab - 1)];
            EXPECT_EQ(Tabs(form)->isTabEnabled(tab), on) << tab;
            EXPECT_EQ(main->Menu(QString::fromLatin1(items[tab - 1]))->isEnabled(), on) << items[tab - 1];
        }
    }
}

TEST_F(MemberFormTest, StoredSupportsAndWallKindReshapeTheOpenWindow)
{
    OpenExample(kAutomaticChoice);
    frmInpBuzai* form = Buzai("mnuDataBuzaiHiuchi");
    // An unsaved choice on the corner-brace tab. It has to survive that tab being turned off and
    // the wall being laid out anew, and is looked for in the stored data at the end.
    Click(Option(form, "optSelect1"));
    Click(Move(form, 0));
    // The supports window stores the corner braces off: their tab goes off and the wall tab shows.
    common::InputFormBase* supports = OpenByMenu<common::InputFormBase>(kShihoTag);
    ASSERT_NE(supports, nullptr);
    Click(Child<QCheckBox>(supports, QStringLiteral("chkHiuchi")));
    Press(supports->cmdOK());
    ASSERT_FALSE(IsOpen(kShihoTag)) << supports->ErrorTip()->Text().toStdString();
    // The tab being shown is the one that goes off, so the window must move to another; the wall
    // tab is never turned off by the supports.
    EXPECT_FALSE(Tabs(form)->isTabEnabled(3));
    EXPECT_EQ(Tabs(form)->currentIndex(), 0);
    EXPECT_EQ(form->MenuSuffix(), QStringLiteral("BuzaiDodome"));

    // The initial-conditions window stores another wall kind: the wall tab is laid out for it.
    Choose(Tabs(form), 2);
    // Leaves the wall tab first, so that finding it in front again after the wall kind changes
    // means something.
    EXPECT_EQ(Tabs(form)->currentIndex(), 2);
    common::InputFormBase* initial = OpenByMenu<common::InputFormBase>(kShokiTag);
    ASSERT_NE(initial, nullptr);
    // The second button of the group stands for wall kind 2.
    Click(Child<QRadioButton>(initial, QStringLiteral("optDKind1")));
    Press(initial->cmdOK());
    ASSERT_FALSE(IsOpen(kShokiTag)) << initial->ErrorTip()->Text().toStdString();
    ASSERT_EQ(project->values.WallKind, 2);
    EXPECT_EQ(Tabs(form)->currentIndex(), 0) << "a new wall kind shows the wall tab";
    EXPECT_EQ(Tabs(form)->tabText(0), QStringLiteral(" 横 矢 板 親 杭 "));
    EXPECT_EQ(Types(form)->itemText(0), QStringLiteral("広幅Ｈ形鋼"));
    EXPECT_TRUE(Series(form, 0)->isChecked());
    Click(Series(form, 0));
    EXPECT_TRUE(Series(form, 0)->isChecked()) << "a soldier-pile wall always allows its wide-flange series";
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kBuzaiTag)) << form->ErrorTip()->Text().toStdString();
    const MemberData d = Stored();
    // OK writes the corner-brace group although its tab is disabled.
    EXPECT_EQ(d.Hi.SelType, 2) << "the corner-brace choice made before its tab went off is kept";
    EXPECT_FALSE(d.Hi.SelNmb.isEmpty());
}

TEST_F(MemberFormTest, UnknownListedMembersAreDroppedWithANoteAndNeverReachTheCalculation)
{
    OpenExample(kAutomaticChoice);
    // The wall list mixes the cases: 10002 is a sheet pile, 10999 is not in the table, 20003 is an
    // H section and "abc" is not a number. Only 10002 may remain. The strut list has just one
    // entry, an unknown one, and so ends up empty.
    Store([](MemberData& d) {
        d.Dd.SelType = 2;
        d.Dd.SelNmb = QStringLiteral("10002;10999;20003;abc");
        d.Kr.SelType = 2;
        d.Kr.SelNmb = QStringLiteral("20999");
    });
    // Cleared so that only prompts raised by the opening are counted.
    prompts.clear();
    styles.clear();
    frmInpBuzai* form = Buzai();
    ASSERT_NE(form, nullptr);
    // One message covers both groups; the window does not prompt once for each member or tab.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], QStringLiteral("次の部材は部材テーブルに無いため、選択された部材から外しました。|"
                                         "　土留め材　部材番号 10999, abc|　切梁材　部材番号 20999"));
    EXPECT_EQ(styles[0], common::kMsgInformation);
    EXPECT_TRUE(form->cmdUpdate()->isEnabled()) << "the cleaned list is a change to store";
    // An H section in a sheet-pile wall's list exists but does not belong there: left out without a note.
    EXPECT_EQ(Ids(List(form, 1)), (QList<int>{10002}));
    Choose(Tabs(form), 2);
    // The strut list lost its only entry and would now fail the check for an empty choice, so a
    // valid member is picked before OK.
    Click(Move(form, 0));
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kBuzaiTag)) << form->ErrorTip()->Text().toStdString();
    EXPECT_EQ(Stored().Dd.SelNmb, QStringLiteral("10002"));
    EXPECT_FALSE(Stored().Kr.SelNmb.contains(QStringLiteral("20999")));
}

TEST_F(MemberFormTest, DatabaseReadBySecondProgramOrMissing)
{
    OpenExample(kAutomaticChoice);
    // Another program's calculation reads the member database exclusively: this window still reads it.
    {
        // The block limits the other connection's life, so it is gone before the next block opens
        // the database for writing.
        platform::Database other = platform::Database::Open(
            main->MemberDatabasePath(), {}, platform::Database::Exclusive | platform::Database::ReadOnly);
        (void)other.ReadRows(QStringLiteral("H鋼最大ID"));
        frmInpBuzai* form = Buzai();
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->Failed());
        EXPECT_GT(List(form, 1)->count() + Types(form)->count(), 0);
        form->cmdCancel()->click();
        ASSERT_FALSE(IsOpen(kBuzaiTag));
    }
    // A program that holds the database for writing keeps it: the window says so.
    {
        // Opened without ReadOnly, unlike the connection above; that is the difference between a
        // window that works and one that gives up.
        platform::Database writer =
            platform::Database::Open(main->MemberDatabasePath(), {}, platform::Database::Exclusive);
        (void)writer.ReadRows(QStringLiteral("H鋼最大ID"));
        prompts.clear();
        // Triggered directly and not through Buzai(), which would wait for the window to be shown,
        // while here it is going to close itself.
        main->Menu(QStringLiteral("mnuDataBuzaiDodome"))->trigger();
        EXPECT_EQ(prompts,
                  QStringList{QStringLiteral("データテーブルが排他的に使用されています。|処理を継続できません。")});
        // The closing does not happen within the trigger call, so the test has to wait for it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !IsOpen(kBuzaiTag); }));
    }
    // One snapshot serves all the damage cases, since none of them may change the project's data.
    const MemberData before = Stored();
    struct Case {
        std::function<void(const QString&)> damage;
        QString message;
    };
    // Each case damages the file in one way and names the message that must follow. A missing
    // file, a missing sheet-pile maximum and an unusable H-section maximum have their own texts;
    // faults met later in reading share a general one.
    const Case cases[] = {
        {[](const QString& path) { QFile::remove(path); }, QStringLiteral("部材テーブルが有りません。")},
        {[](const QString& path) {
             platform::Database db = platform::Database::Open(path);
             db.ExecuteScript(QStringLiteral("DROP VIEW \"鋼矢板最大ID\";"));
         },
         QStringLiteral("鋼矢板テーブルが見つかりません。")},
        {[](const QString& path) {
             // The view is still there and returns a row, but its maximum is Null. That has to
             // count as a missing table and not as a highest ID of zero.
             platform::Database db = platform::Database::Open(path);
             db.ExecuteScript(
                 QStringLiteral("DROP VIEW \"H鋼最大ID\"; CREATE VIEW \"H鋼最大ID\" AS SELECT NULL AS MaxNumb;"));
         },
         QStringLiteral("H鋼材テーブルが見つかりません。")},
        {[](const QString& path) {
             // Both maximum-ID views are intact here, so the opening gets past them and fails on
             // one of the member lists.
             platform::Database db = platform::Database::Open(path);
             db.ExecuteScript(QStringLiteral("DROP VIEW \"H鋼支保細幅\";"));
         },
         QStringLiteral("部材テーブルにエラーが有ります。")},
        {[](const QString& path) {
             // The table can be read, but one row has no ID, and a member without an ID cannot be
             // listed or stored.
             platform::Database db = platform::Database::Open(path);
             db.ExecuteScript(QStringLiteral("INSERT INTO \"H鋼SMW\" (ID, h, b, Type) VALUES (NULL, 300, 300, 'W');"));
         },
         QStringLiteral("部材テーブルにエラーが有ります。")},
    };
    const QString path = main->MemberDatabasePath();
    const QString saved = path + QStringLiteral(".saved");
    // Keeps an undamaged copy from which each case starts, so the faults do not add up.
    ASSERT_TRUE(QFile::copy(path, saved));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // QFile::copy does not overwrite an existing file. The result is ignored because the first
        // case has already deleted it.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(saved, path));
        // The copy takes over the permissions of its source, and the damage steps need to write to
        // it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        c.damage(path);
        prompts.clear();
        styles.clear();
        main->Menu(QStringLiteral("mnuDataBuzaiDodome"))->trigger();
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0], c.message + QStringLiteral("|処理を継続できません。"));
        EXPECT_EQ(styles[0], common::kMsgCritical);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !IsOpen(kBuzaiTag); })) << "the window closes when activated";
        EXPECT_EQ(Stored(), before) << "nothing is written";
    }
}

TEST_F(MemberFormTest, CheckBeforeCalculationOpensTheFailingTabOrStopsOnABrokenDatabase)
{
    OpenExample(kAutomaticChoice);
    // The member window's tag is left out of this list, so its own check is the one that runs
    // here.
    mixed.standIns = {kShokiTag, kKouzoTag, kYaitaTag, kAnteiTag, kShihoTag, kKiribariTag, kDosouTag};
    Store([](MemberData& d) {
        d.Kr.SelType = 2;
        d.Kr.SelNmb.clear();
    });
    bool memberStep = false;
    // Called during the check with the position reached; positions of other windows are passed
    // over. The same callback serves both runs below.
    checkWatch.step = [&](frmMain& m, int position) {
        if (InputWindow(position).tag != kBuzaiTag)
            return;
        // Shows that the callback did reach the member window; without it the expectations inside
        // could be skipped unnoticed.
        memberStep = true;
        // The first run ends in a failed check, the second, without a database, in a cancelled
        // one.
        EXPECT_TRUE(m.State().checkFailed || m.State().checkCancelled);
        for (auto* tip : m.findChildren<platform::ErrorTipBox*>())
            EXPECT_FALSE(tip->isVisible()) << "no tip while the check runs";
    };
    main->mnuToolCalculate_Click();
    EXPECT_TRUE(memberStep);
    auto* form = dynamic_cast<frmInpBuzai*>(main->FindInputForm(kBuzaiTag));
    ASSERT_NE(form, nullptr) << "the failing window opens after the check";
    // The tip held back during the check must appear once the check is over and the window has
    // been opened for the user.
    EXPECT_TRUE(QTest::qWaitFor([form] { return form->ErrorTip()->isVisible(); }));
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("選択された部材が有りません"));
    EXPECT_EQ(Tabs(form)->currentIndex(), 2);
    EXPECT_FALSE(main->IsPrintEnabled()) << "no calculation ran";
    // The second run must open the member window anew, so that it meets the missing database.
    main->CloseAllInputWindow(false);

    // Without its database the window says so once and the check stops: nothing is calculated.
    Store([](MemberData& d) { d.Kr.SelNmb = QStringLiteral("20005"); });
    // The strut list has just been given an entry, so the missing file is now what stops the
    // check.
    QFile::remove(main->MemberDatabasePath());
    prompts.clear();
    memberStep = false;
    main->mnuToolCalculate_Click();
    // The callback refers to local variables of this test, so it is removed before they go out of
    // scope.
    checkWatch.step = nullptr;
    EXPECT_TRUE(memberStep);
    EXPECT_EQ(prompts, QStringList{QStringLiteral("部材テーブルが有りません。|処理を継続できません。")});
    EXPECT_FALSE(IsOpen(kBuzaiTag));
    // A cancelled check must also clear its running state, not just leave the calculation out.
    EXPECT_FALSE(main->State().checkRunning);
    EXPECT_FALSE(main->IsPrintEnabled());
}

TEST_F(MemberFormTest, SupportTabsHintTheirChoices)
{
    OpenExample(kAutomaticChoice);
    frmInpBuzai* form = Buzai("mnuDataBuzaiHaraokoshi");
    auto* status = main->findChild<QLabel*>(QStringLiteral("StatusPanel2"));
    ASSERT_NE(status, nullptr);
    // Hints follow the keyboard focus, so the focus is moved directly and the events are processed
    // before the label is read.
    Option(form, "optKind1")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(status->text(),
              QStringLiteral("リースを選択した場合、H-200×200～H-500×500が対象で、それ以外は生材が使用されます。"));
    Series(form, 0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(status->text(),
              QStringLiteral("部材検討は、広幅材では3本までの複数段で行われ、中細幅材では1本使用のみで行われます。"));
    form->cmdOK()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(status->text().isEmpty()) << "leaving clears the hint";
    // Going to the raw/lease choice puts a shown check tip away.
    Click(Series(form, 0));
    // The click cleared the only allowed wale series, so Update fails its check and raises the
    // tip.
    Press(form->cmdUpdate());
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("選択する部材が有りません"));
    Option(form, "optKind0")->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(form->ErrorTip()->isVisible());
    Choose(Tabs(form), 0);
    Option(form, "optSelect0")->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(status->text().isEmpty()) << "the wall tab has no hints";
}

TEST_F(MemberFormTest, StoreAndReopenRoundTrip)
{
    OpenExample(kAutomaticChoice);
    frmInpBuzai* form = Buzai("mnuDataBuzaiDodome");
    Click(Option(form, "optSelect1"));
    Types(form)->setCurrentIndex(1);
    // Rows 1 and 2 are taken, not row 0, so the stored IDs cannot be mistaken for a default first
    // choice.
    Highlight(List(form, 0), {1, 2});
    Click(Move(form, 0));
    const QList<int> wall = Ids(List(form, 1));
    Choose(Tabs(form), 1);
    Click(Option(form, "optKind0"));
    // The third box, stored as Kind3. Each of the three tabs visited gets a different sort of
    // change, so a mix-up between the groups would show.
    Click(Series(form, 2));
    Choose(Tabs(form), 3);
    Click(Option(form, "optSelect1"));
    Highlight(List(form, 0), {0});
    Click(Move(form, 0));
    const QList<int> braces = Ids(List(form, 1));
    // Update stores and leaves the window open; with nothing left to store, the button goes off.
    Press(form->cmdUpdate());
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    // No calculation has been made for the stored values, so there is nothing to preview.
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuFilePrintPreview"))->isEnabled());

    ASSERT_TRUE(main->FileSave());
    const QString file = project->FilePath();
    // Loading the saved file again makes the values below come from disk and not from the project
    // in memory.
    ASSERT_TRUE(main->OpenDataFile(file, false));
    main->CloseAllInputWindow(false);
    const MemberData d = Stored();
    EXPECT_EQ(d.Dd.SelType, 2);
    EXPECT_EQ(d.Dd.DspKind, 2);
    EXPECT_EQ(d.Hr.Buzai, 1);
    EXPECT_EQ(d.Hr.Kind3, true);
    EXPECT_EQ(d.Hi.SelType, 2);
    // Reads the raw column, past ReadMemberData, to fix the stored form: IDs joined by a semicolon
    // and followed by one space, so 10003 and 10004 would be "10003;10004 ".
    EXPECT_EQ(project->Db().ReadRows(kMemberTable).first().Value(QStringLiteral("DdSelNmb")).toString(),
              QStringLiteral("%1;%2 ").arg(wall[0]).arg(wall[1]));

    form = Buzai("mnuDataBuzaiDodome");
    EXPECT_EQ(Ids(List(form, 1)), wall);
    EXPECT_EQ(Types(form)->currentIndex(), 1);
    EXPECT_TRUE(Option(form, "optSelect1")->isChecked());
    Choose(Tabs(form), 3);
    EXPECT_EQ(Ids(List(form, 1)), braces);
    Choose(Tabs(form), 1);
    EXPECT_TRUE(Option(form, "optKind0")->isChecked());
    EXPECT_TRUE(Series(form, 2)->isChecked());
    EXPECT_FALSE(form->cmdUpdate()->isEnabled()) << "opening raises no change";
    Press(form->cmdOK());
    // Compares the whole record, so a field altered merely by opening and closing the window would
    // show.
    EXPECT_EQ(Stored(), d) << "storing unchanged values writes the same row";
}

// No control of the member window takes an Edit command: activating it turns off the edit poll and the
// commands the window before left on; back in a window with a text box they follow the box again.
TEST_F(MemberFormTest, EditCommandsAreOffWhileTheWindowIsActive)
{
    OpenExample(kAutomaticChoice);
    // Paste needs text on the clipboard, and Cut and Copy need the selection made below; without
    // them the commands would be off anyway and prove nothing.
    QApplication::clipboard()->setText(QStringLiteral("7.5"));
    auto* structure = OpenByMenu<common::InputFormBase>(kKouzoTag);
    ASSERT_NE(structure, nullptr);
    auto* depth = Child<QLineEdit>(structure, QStringLiteral("nmbDepth"));
    depth->setFocus();
    depth->selectAll();
    const QStringList commands{QStringLiteral("mnuEditUndo"),  QStringLiteral("mnuEditCut"),
                               QStringLiteral("mnuEditCopy"),  QStringLiteral("mnuEditPaste"),
                               QStringLiteral("mnuEditClear"), QStringLiteral("mnuEditSelectAll"),
                               QStringLiteral("mnuPopupCopy"), QStringLiteral("mnuPopupPaste")};
    // Gives the names of the enabled commands instead of a flag, so a failure tells which of them
    // stayed on.
    const auto enabled = [&] {
        QStringList on;
        for (const QString& name : commands)
            if (main->Menu(name)->isEnabled())
                on << name;
        for (const QString& button : {QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste")})
            if (main->MainButton(button)->isEnabled())
                on << button;
        return on;
    };
    // The commands are updated by a timer, not by the change of focus itself, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->Menu(QStringLiteral("mnuEditCopy"))->isEnabled(); }));
    EXPECT_TRUE(main->Timer1()->isActive());

    frmInpBuzai* form = Buzai("mnuDataBuzaiKiribari");
    ASSERT_NE(form, nullptr);
    // Gives a poll that was still running time to turn the commands on again before they are
    // checked.
    QTest::qWait(250);
    EXPECT_FALSE(main->Timer1()->isActive());
    EXPECT_EQ(enabled(), QStringList());

    // A form in the MDI area sits inside a sub-window, and it is this parent that has to be
    // activated.
    main->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(structure->parentWidget()));
    depth->setFocus();
    depth->selectAll();
    // Proves that the poll was only paused: it starts again with the window that has a text box.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->Menu(QStringLiteral("mnuEditCopy"))->isEnabled(); }));
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuEditPaste"))->isEnabled());
}

}  // namespace
}  // namespace dovrane::testing
