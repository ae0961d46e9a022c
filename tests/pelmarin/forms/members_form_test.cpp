/*
 * Works the members window, with its wall tab and its shoring tab, from the menus and the toolbar
 * key down to the stored record. Edits go through the corner picker, the sheet-pile controls or
 * the member grid, and reach project->records.data by OK, the update button or a direct call; one
 * test follows them through a saved file into a second project. Message boxes are answered by the
 * fixture, and prompts, styles and titles keep what was asked. One fixture holds the open window
 * in a field that its helpers read, so Open() has to come first, while the other hands the window
 * to each test. Grid rows, columns and member entries count from 1, but the Qt calls for cells,
 * columns and list entries count from 0.
 */
#include "forms_fixture.h"

#include "common/core/member_lookup.h"
#include "common/ui/grid_cell_editor.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/forms/frm_inp_buzai.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/twips.h"
#include "support/grid_typing.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

#include <vector>

namespace pelmarin::testing {
namespace {

// Corners() and Tip() read through the field `form`, so a window must have been opened before they
// are called. After the window closes the pointer is stale until Open() sets it again.
class MembersFormTest : public FormsFixture {
protected:
    frmInpBuzai* Open(const char* item = "mnuDataBuzaiYamadome")
    {
        form = OpenByMenu<frmInpBuzai>(item, kBuzaiTag);
        // Lets work queued by the opening finish, so that a test sees the window in its settled
        // state.
        QApplication::processEvents();
        return form;
    }
    // Answers every message box with `answer`; prompts, styles and titles record what was asked.
    void Answer(int answer) { unanswered = answer; }
    // The three lists are cleared together because the same index in each belongs to the same
    // message box.
    void ClearAsked()
    {
        prompts.clear();
        styles.clear();
        titles.clear();
    }
    // The corners run clockwise from the upper left: CnrLU, CnrRU, CnrRD, CnrLD. A record with 1,
    // 2, 3, 4 in these fields reads back in that order.
    std::array<int, 4> Corners() const
    {
        return {form->CornerTypeOf(0), form->CornerTypeOf(1), form->CornerTypeOf(2), form->CornerTypeOf(3)};
    }
    QString Tip() const { return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(); }
    // Reads the list from the project's tables and needs no main window, so it can be called
    // before OpenExample.
    MemberList Shoring() const
    {
        MemberList list;
        project->Environment().tables.LoadShoringSections(list);
        return list;
    }

    frmInpBuzai* form = nullptr;
};

TEST_F(MembersFormTest, OpensFromTheDataMenuOnTheWallOrTheShoringTab)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("部材データの入力"));
    EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("cboYaita"))->currentText(), QStringLiteral("Ⅳ"));
    EXPECT_EQ(Child(form, QStringLiteral("nmbYaitaL"))->Number(), QStringLiteral("4.000"));
    EXPECT_EQ(Corners(), (std::array<int, 4>{6, 6, 8, 8}));
    EXPECT_EQ(form->CurrentTab(), 0);
    EXPECT_EQ(form->MenuSuffix(), QStringLiteral("BuzaiYamadome"));
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    // The menu item of the other tab switches the window that is already open, so `form` stays
    // valid.
    main->Menu(QStringLiteral("mnuDataBuzaiShiho"))->trigger();
    EXPECT_EQ(form->CurrentTab(), 1);
    // Two sections of 350 mm height are offered: the breadth tells them apart.
    EXPECT_EQ(form->vfaShiho()->TextMatrix(2, 2), QStringLiteral("H-350･350"));
}

// The toolbar key reopens the members and deck windows on the tab they last showed; each main window
// remembers its own.
TEST_F(MembersFormTest, ToolbarKeyReopensOnTheLastTabOfItsMainWindow)
{
    const std::pair<const QString*, const char*> windows[] = {{&kBuzaiTag, "mnuDataBuzaiShiho"},
                                                              {&kFukkoTag, "mnuDataFukkoShiho"}};
    // Gives -1 when the key opened no window, which matches neither of the expected tabs.
    auto tabAfterKey = [this](const QString& tag) {
        main->InputButton(tag)->trigger();
        common::InputFormBase* open = main->FindInputForm(tag);
        return open ? open->CurrentTab() : -1;
    };
    OpenExample();
    for (const auto& [tag, secondTab] : windows) {
        SCOPED_TRACE(tag->toStdString());
        EXPECT_EQ(tabAfterKey(*tag), 0);
        // The menu brings up the second tab, and the window is closed on it. The next key press
        // must then open on tab 1, where the first one opened on tab 0.
        main->Menu(QString::fromLatin1(secondTab))->trigger();
        main->CloseAllInputWindow(false);
        EXPECT_EQ(tabAfterKey(*tag), 1);
        main->CloseAllInputWindow(false);
    }
    // The first main window is moved out and kept alive, because OpenExample puts a new one into
    // `main`. The new one starts on tab 0, while the first must still answer 1.
    const std::unique_ptr<frmMain> first = std::move(main);
    OpenExample();
    for (const auto& [tag, secondTab] : windows)
        EXPECT_EQ(tabAfterKey(*tag), 0) << tag->toStdString() << ": another main window";
    EXPECT_EQ(first->LastTab(kBuzaiTag), 1);
}

// Reopened from the toolbar, the window gives the keyboard to the first control of the tab it shows: the
// member grid on 支保材, the sheet-pile list on the wall tab.
TEST_F(MembersFormTest, ReopenedTheKeyboardStartsOnTheTabShown)
{
    OpenExample();
    const std::pair<const char*, const char*> tabs[] = {{"mnuDataBuzaiShiho", "vfaShiho"},
                                                        {"mnuDataBuzaiYamadome", "cboYaita"}};
    for (const auto& [item, control] : tabs) {
        SCOPED_TRACE(item);
        // This opening just makes the wanted tab the last one shown. The window under test is the
        // one the toolbar key opens afterwards, and its pointer is looked up anew.
        Open(item);
        main->CloseAllInputWindow(false);
        main->InputButton(kBuzaiTag)->trigger();
        form = dynamic_cast<frmInpBuzai*>(main->FindInputForm(kBuzaiTag));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromLatin1(control));
        main->CloseAllInputWindow(false);
    }
}

TEST_F(MembersFormTest, ACornerTypeNotAllowedAtItsCornerReadsBackAsNone)
{
    // 右上 takes 2, 3, 6 or 7.
    OpenExample("closed_sheet_pile", "UPDATE \"矢板データ\" SET CnrRU = 1;");
    Open();
    EXPECT_EQ(Corners(), (std::array<int, 4>{6, 0, 8, 8}));
    // Called directly, so that the corner the window reads as 0 is written to the record without
    // the checks of OK.
    form->UpdateBuzaiData(project->records.data, false);
    EXPECT_EQ(project->records.data.CnrRU, 0);
}

TEST_F(MembersFormTest, AutomaticCornerChoiceNeedsASizeAndAPile)
{
    struct Case {
        const char* sql;
        bool clearPile;
        const char* message;
    };
    // A null statement leaves the example as it is. The first case takes the width away in the
    // file, the second clears the pile in the open window.
    const Case cases[] = {
        {"UPDATE \"初期データ\" SET Haba = 0;", false, "立坑サイズが入力されていません。"},
        {nullptr, true, "矢板が選択されていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        OpenExample("closed_sheet_pile", c.sql);
        Open();
        if (c.clearPile)
            Child<QComboBox>(form, QStringLiteral("cboYaita"))->setCurrentIndex(-1);
        ClearAsked();
        Answer(common::kMsgOk);
        form->cmdAutoSelect_Click();
        // One message per call: the first thing found wanting ends the choice, and the corners
        // keep their types.
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0], QString::fromUtf8(c.message));
        EXPECT_EQ(titles[0], QStringLiteral("端部自動計算"));
        EXPECT_EQ(styles[0], common::kMsgExclamation);
        EXPECT_EQ(Corners(), (std::array<int, 4>{6, 6, 8, 8})) << "nothing changes";
        main->CloseAllInputWindow(false);
    }
}

// A 10 × 6 m shaft of sheet piles Ⅳ: the choice makes the length whole piles, and the engineer lets the
// shaft grow to it.
TEST_F(MembersFormTest, AutomaticChoiceThenTheShaftGrowsToWholePiles)
{
    // The stored corners 1, 2, 3, 4 are each allowed at their place, so they survive the opening,
    // and they differ from 6, 6, 8, 8, which makes the automatic choice visible.
    OpenExample("closed_sheet_pile",
                "UPDATE \"初期データ\" SET Naga = 10.0; UPDATE \"矢板データ\" SET CnrLU = 1, CnrRU = 2, CnrRD = 3, "
                "CnrLD = 4;");
    Open();
    EXPECT_EQ(Corners(), (std::array<int, 4>{1, 2, 3, 4}));
    QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("cmdAutoSelect")), Qt::LeftButton);
    EXPECT_EQ(Corners(), (std::array<int, 4>{6, 6, 8, 8}));
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    Answer(common::kMsgYes);
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(prompts.size(), 1);
    // The width of 6.000 already fits and stays. The length alone grows, from 10.000 to 10.060,
    // and goes into both the record and the derived values.
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("立坑寸法を 6.000×10.000 ⇒ 6.000×10.060| としなければなりません。")))
        << prompts[0].toStdString();
    EXPECT_EQ(styles[0], common::kMsgYesNoCancel | common::kMsgQuestion | common::kMsgDefaultButton2);
    EXPECT_DOUBLE_EQ(project->records.data.Naga, 10.06);
    EXPECT_DOUBLE_EQ(project->values.ShaftLength, 10.06);
    EXPECT_DOUBLE_EQ(project->values.ShaftWidth, 6.0);
    EXPECT_EQ(project->records.data.CnrLU, 6);
    // The window is looked up after the queued events have run, so that a closing still under way
    // is finished.
    QApplication::processEvents();
    EXPECT_EQ(main->FindInputForm(kBuzaiTag), nullptr);
}

TEST_F(MembersFormTest, WholePileQuestionAnswers)
{
    // 10 × 6 m with the corners 6 6 8 8: the sides must grow to 10.060.
    for (const int answer : {common::kMsgCancel, common::kMsgNo}) {
        SCOPED_TRACE(answer);
        OpenExample("closed_sheet_pile", "UPDATE \"初期データ\" SET Naga = 10.0;");
        Open();
        Type(Child(form, QStringLiteral("nmbYaitaL")), QStringLiteral("5"));
        ClearAsked();
        Answer(answer);
        // True stops the caller and keeps the window open, which is what Cancel asks for. With No
        // the check passes and the size stays at 10.0.
        EXPECT_EQ(form->CheckBuzaiJouken(2), answer == common::kMsgCancel);
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(Tip().isEmpty());
        EXPECT_DOUBLE_EQ(project->values.ShaftLength, 10.0) << "the size changes only with Yes";
        // No raises ChkF, the mark that this size was accepted as it is. While it is up, the next
        // check asks nothing; Cancel leaves it down.
        EXPECT_EQ(project->records.data.ChkF, answer == common::kMsgNo);
        if (answer == common::kMsgNo) {
            // Asked no more, until the corners change.
            ClearAsked();
            EXPECT_FALSE(form->CheckBuzaiJouken(2));
            EXPECT_TRUE(prompts.isEmpty());
            // The two clicks change the corners and their kind, which makes the accepted size
            // void. The answer is still No, and the single prompt shows that the question came
            // back.
            QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("cmdAutoSelect")), Qt::LeftButton);
            QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optCornerType(1)")), Qt::LeftButton);
            EXPECT_FALSE(form->CheckBuzaiJouken(2));
            EXPECT_EQ(prompts.size(), 1) << "C corners: asked again";
        }
        main->CloseAllInputWindow(false);
    }
}

TEST_F(MembersFormTest, CornerPickerOpensClosesAndTakesAType)
{
    OpenExample();
    Open();
    QToolButton* corner = form->cmdCorner(1);
    QListWidget* picker = form->vfaCorner();
    ASSERT_TRUE(corner->isVisible());
    QTest::mouseClick(corner, Qt::LeftButton);
    ASSERT_TRUE(picker->isVisible());
    // The upper right corner takes 2, 3, 6 and 7, and the picker lists these four in that order.
    ASSERT_EQ(picker->count(), 4);
    EXPECT_EQ(picker->currentItem()->data(Qt::UserRole).toInt(), 6) << "the corner's type is current";
    // A second click closes it, and a click right after it lost the focus does not open it again.
    QTest::mouseClick(corner, Qt::LeftButton);
    EXPECT_FALSE(picker->isVisible());
    QTest::mouseClick(corner, Qt::LeftButton);
    EXPECT_FALSE(picker->isVisible());
    // Waits until the short time has passed in which a click after the closing is ignored; then
    // the same click opens the picker again.
    QTest::qWait(350);
    QTest::mouseClick(corner, Qt::LeftButton);
    ASSERT_TRUE(picker->isVisible());
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(form->CornerTypeOf(1), 7) << "an arrow takes the choice at once";
    // From 7 the first Up goes to 6 and the second to 3. Return has just to close the picker, as
    // the type was taken with the arrow, and gives the keyboard back to the corner button.
    QTest::keyClick(picker, Qt::Key_Up);
    QTest::keyClick(picker, Qt::Key_Up);
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(form->CornerTypeOf(1), 3);
    EXPECT_EQ(QApplication::focusWidget(), corner);
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
}

TEST_F(MembersFormTest, CornerControlsFollowTheEndPileKind)
{
    OpenExample();
    Open();
    QPushButton* autoSelect = Child<QPushButton>(form, QStringLiteral("cmdAutoSelect"));
    EXPECT_TRUE(autoSelect->isEnabled());
    // Kind 1 has no choice of corner types, so the button for the automatic choice goes off and
    // the corner buttons disappear.
    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optCornerType(1)")), Qt::LeftButton);
    EXPECT_FALSE(autoSelect->isEnabled());
    EXPECT_FALSE(form->cmdCorner(0)->isVisible());
    // The second example gets a new main window, so the members window has to be opened again
    // before `form` is used.
    OpenExample("continuous_sheet_pile");
    Open();
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optCornerType(2)"))->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(form, QStringLiteral("optCornerType(0)"))->isEnabled());
    EXPECT_FALSE(form->cmdCorner(0)->isVisible());
}

TEST_F(MembersFormTest, GridColumnsFollowTheShapeAndTheGroups)
{
    // Columns are given by their number in the grid, counted from 1. A greyed column is still
    // shown, so it appears in both lists.
    struct Case {
        const char* example;
        std::vector<int> shown;
        std::vector<int> greyed;
        const char* strut;
    };
    const Case cases[] = {
        // One horizontal strut; only end corner struts.
        {"closed_sheet_pile", {1, 2, 3, 4, 5, 6, 7}, {6, 7}, "縦切梁"},
        {"continuous_sheet_pile", {1, 2, 3, 6}, {}, "切梁"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        OpenExample(c.example);
        Open("mnuDataBuzaiShiho");
        platform::FlexGrid* g = form->vfaShiho();
        std::vector<int> shown;
        std::vector<int> greyed;
        for (int col = 1; col <= 7; ++col) {
            // isColumnHidden counts from 0 and ColData from 1, hence the two ways of naming the
            // same column.
            if (g->isColumnHidden(col - 1))
                continue;
            shown.push_back(col);
            // Protected columns are marked by -1. Column 1, the position, is left out here because
            // the expected list covers the member columns.
            if (col >= 2 && g->ColData(col) == -1)
                greyed.push_back(col);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(greyed, c.greyed);
        EXPECT_EQ(g->TextMatrix(0, 3), QString::fromUtf8(c.strut));
        const int n = static_cast<int>(c.shown.size());
        // The shown columns share the width of the grid's parent less 360 twips, with at most 1200
        // each. With 7200 twips free, seven columns get 1028 each, while four would get 1800 and
        // are held at 1200. One pixel of tolerance takes up the rounding.
        const int freeTwips = platform::PixelsToTwips(g->parentWidget()->width()) - 360;
        EXPECT_NEAR(g->columnWidth(1), platform::TwipsToPixels(std::min(1200, freeTwips / n), g->logicalDpiX()), 1);
        for (int col : c.greyed) {
            // item(0, …) is grid row 1, hence the odd colour. The number has blue in its highest
            // byte: 208 × 65536 + 224 × 256 + 224 = 13689056.
            EXPECT_EQ(g->item(0, col - 1)->background().color(), QColor(224, 224, 208)) << "13689056 in odd rows";
            EXPECT_EQ(g->item(1, col - 1)->background().color(), QColor(208, 208, 192)) << "12636368 in even rows";
            EXPECT_EQ(g->item(0, col - 1)->foreground().color(), QColor(192, 192, 192));
            EXPECT_EQ(g->item(1, col - 1)->foreground().color(), QColor(176, 176, 176));
        }
        main->CloseAllInputWindow(false);
    }
}

TEST_F(MembersFormTest, TypedDigitsAndLettersChooseEntries)
{
    OpenExample();
    Open("mnuDataBuzaiShiho");
    platform::FlexGrid* g = form->vfaShiho();
    MemberList shoring = Shoring();
    // The letter B stands for entry 11, so the list must be long enough to hold it.
    ASSERT_GE(shoring.Count(), 12);
    struct Case {
        Qt::Key key;
        int entry;
    };
    // The digits 1 to 9 name the first nine entries and the letters go on from 10: A is 10, B is
    // 11. The key opens the list on that entry, and Return takes it.
    for (const Case& c : {Case{Qt::Key_3, 3}, Case{Qt::Key_B, 11}}) {
        g->setFocus();
        g->Select(1, 2, 1, 2);
        QTest::keyClick(g, c.key);
        ASSERT_TRUE(form->CellEditor()->Editing());
        QTest::keyClick(form->CellEditor()->ListEditor(), Qt::Key_Return);
        EXPECT_EQ(g->TextMatrix(1, 2), common::DistinctMemberNames(shoring).value(c.entry - 1));
    }
    // The hint ends with the letter of the last entry: 12 entries give C. From 35 on it stays at
    // Z, the last letter there is.
    const QChar last(u'A' + std::min(shoring.Count(), 35) - 10);
    EXPECT_EQ(form->ColumnHint(2), QStringLiteral("腹起し部材を選択して下さい。1～9, A～") + last +
                                       QStringLiteral("の番号でも入力できます。"));
}

// Two entries of one short name stay apart, and a member of the record that the list does not hold is kept.
TEST_F(MembersFormTest, StoreKeepsThePickedEntryAndUnlistedMembers)
{
    MemberList shoring = Shoring();
    int first = 0;
    int second = 0;
    // Compares each entry with those before it and stops both loops at the first match, so
    // `second` is the later entry of the pair and `first` the earlier one. A zero means that no
    // two names agree.
    for (int i = 1; i <= shoring.Count() && !second; ++i)
        for (int j = 1; j < i && !second; ++j)
            if (common::GetMemberName(i, shoring, false) == common::GetMemberName(j, shoring, false)) {
                first = j;
                second = i;
            }
    ASSERT_GT(second, 0) << "the list has two entries of one short name";
    // 333 mm is a height the list does not hold. The cell shows such a member with a star, and
    // since it is not touched, its stored value must come through the save.
    OpenExample("closed_sheet_pile", "UPDATE \"支保工段データ\" SET HR_H = 333 WHERE rowid = 2;");
    Open("mnuDataBuzaiShiho");
    platform::FlexGrid* g = form->vfaShiho();
    EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("H-333*"));
    g->setFocus();
    g->Select(1, 2, 1, 2);
    form->CellEditor()->StartEdit(1, 2);
    // The entries of the list editor count from 0, the members from 1. Picking by position is what
    // tells the two equal names apart.
    form->CellEditor()->ListEditor()->setCurrentIndex(second - 1);
    QTest::keyClick(form->CellEditor()->ListEditor(), Qt::Key_Return);
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    MemberSpec expected;
    common::GetMemberSpec(second, shoring, expected, 1);
    EXPECT_EQ(project->records.data.DanHr[1], expected);
    MemberSpec firstOfName;
    common::GetMemberSpec(first, shoring, firstOfName, 1);
    // If both entries had the same measures, the comparison above would pass with the wrong one as
    // well; this line rules that out.
    EXPECT_NE(project->records.data.DanHr[1], firstOfName) << "not the first entry of that short name";
    EXPECT_EQ(project->records.data.DanHr[2].H, 333) << "the imported wale stays";
}

}  // namespace
}  // namespace pelmarin::testing

namespace pelmarin::testing {
namespace {

// The initial data's shape reaches the open members and deck windows.
TEST_F(MembersFormTest, ShapeChangeOfTheInitialDataResetsTheGridAndClosesTheDeck)
{
    OpenExample();
    // The members and deck windows are opened before the shape changes, as the point is what
    // reaches windows that are already open.
    Open("mnuDataBuzaiShiho");
    OpenByMenu<ProjectInputForm>("mnuDataFukkoHaichi", kFukkoTag);
    auto* shoki = OpenByMenu<ProjectInputForm>("mnuDataShoki", kShokiTag);
    ASSERT_NE(shoki, nullptr);
    QTest::mouseClick(Child<QRadioButton>(shoki, QStringLiteral("optKasetsuType(1)")), Qt::LeftButton);
    QTest::mouseClick(shoki->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(main->FindInputForm(kShokiTag), nullptr);
    EXPECT_EQ(main->FindInputForm(kFukkoTag), nullptr) << "a continuous trench has no deck";
    // Qt column 3 is column 4 of the grid, which a continuous trench does not show.
    EXPECT_TRUE(form->vfaShiho()->isColumnHidden(3));
    EXPECT_EQ(form->vfaShiho()->TextMatrix(0, 3), QStringLiteral("切梁"));
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optCornerType(2)"))->isChecked());
}

}  // namespace
}  // namespace pelmarin::testing

namespace pelmarin::testing {
namespace {

// Here Shoring() opens the window on its shoring tab and returns it; no pointer is kept between
// calls.
class MemberGridTest : public FormsFixture {
protected:
    frmInpBuzai* Shoring()
    {
        auto* form = OpenByMenu<frmInpBuzai>("mnuDataBuzaiShiho", kBuzaiTag);
        QApplication::processEvents();
        return form;
    }
    static QStringList Cells(const platform::FlexGrid& g, int col)
    {
        QStringList texts;
        // Row 0 is the heading and is counted by Rows(), so two stages give three rows and two
        // texts.
        for (int r = 1; r < g.Rows(); ++r)
            texts << g.TextMatrix(r, col);
        return texts;
    }
};

// Keyboard only: Enter from the last input column goes on to the wale of the next stage, past the protected
// position column; on the last stage it stays.
TEST_F(MemberGridTest, TwoStagesTypedWithTheKeyboardOnly)
{
    OpenExample();  // two stages; columns 6 and 7 (corner struts of the struts) are protected
    frmInpBuzai* form = Shoring();
    ASSERT_NE(form, nullptr);
    platform::FlexGrid& g = *form->vfaShiho();
    ASSERT_EQ(g.Rows() - 1, 2);
    // The keys go where the keyboard is: the grid, from the moment the window opened on its tab.
    ASSERT_EQ(QApplication::focusWidget(), &g);
    // Starts on the position column, which takes no input. The Right key moves on to column 2, the
    // first that does.
    g.Select(1, 1, 1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Two stages with the input columns 2 to 5 make eight cells. The focus widget is asked for
    // before each key, because the digit opens an editor that takes the keyboard and has to get
    // the Return.
    for (int cell = 0; cell < 8; ++cell) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    MemberList shoring;
    project->Environment().tables.LoadShoringSections(shoring);
    const QString second = common::GetMemberName(2, shoring, false);
    for (int col = 2; col <= 5; ++col)
        EXPECT_EQ(Cells(g, col), (QStringList{second, second})) << col;
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 5) << "the last stage stays on its last input column";
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    MemberSpec expected;
    common::GetMemberSpec(2, shoring, expected, 1);
    // The four input columns go into four arrays of the record, indexed by stage from 1. All eight
    // cells were given entry 2, so one expected value serves for all.
    for (int stage = 1; stage <= 2; ++stage) {
        const ShaftDrawingData& d = project->records.data;
        EXPECT_EQ(d.DanHr[stage], expected) << stage;
        EXPECT_EQ(d.DanKrT[stage], expected) << stage;
        EXPECT_EQ(d.DanKrY[stage], expected) << stage;
        EXPECT_EQ(d.DanHiTn[stage], expected) << stage;
    }
}

// 編集 → 挿入 moves only the columns that take input: the positions and the protected members stay, a
// selection of protected cells alone is refused, and nothing stored under them is lost at the next save.
TEST_F(MemberGridTest, InsertKeepsPositionsAndProtectedMembers)
{
    OpenExample();
    // A copy taken before any edit, to compare with what the saved file holds at the end.
    const ShaftDrawingData before = project->records.data;
    frmInpBuzai* form = Shoring();
    ASSERT_NE(form, nullptr);
    platform::FlexGrid& g = *form->vfaShiho();
    ASSERT_EQ(g.ColData(7), -1);
    std::vector<QStringList> columns;
    for (int col = 1; col <= 7; ++col)
        columns.push_back(Cells(g, col));
    g.setFocus();

    // Column 7 is protected, and nothing else is selected, so there is no cell the insertion could
    // move.
    g.Select(1, 7, 1, 7);
    main->Menu(QStringLiteral("mnuEditInsert"))->trigger();
    EXPECT_EQ(prompts, QStringList{QStringLiteral("指定位置の挿入はできません。")});
    EXPECT_EQ(titles, QStringList{QStringLiteral("仮設立坑図 (挿入)")});
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(Cells(g, col), columns[static_cast<std::size_t>(col - 1)]) << col;

    // The selection covers the whole row, yet just columns 2 to 5 move: row 1 becomes empty, row 2
    // takes the old row 1, and the old row 2 drops out because the number of stages stays at two.
    g.Select(1, 1, 1, 7);
    main->Menu(QStringLiteral("mnuEditInsert"))->trigger();
    for (int col = 2; col <= 5; ++col)
        EXPECT_EQ(Cells(g, col), (QStringList{QString(), columns[static_cast<std::size_t>(col - 1)][0]})) << col;
    for (int col : {1, 6, 7})
        EXPECT_EQ(Cells(g, col), columns[static_cast<std::size_t>(col - 1)]) << col;

    // Fills the four emptied cells of row 1 with entry 1, so that the inserted stage has members
    // again when OK stores the grid.
    QList<QVariant> keys;
    for (int cell = 0; cell < 4; ++cell)
        keys << QStringLiteral("1") << int(Qt::Key_Return);
    suite_testing::PlayGridKeys(*form->CellEditor(), g, 1, 2, keys);
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(main->FindInputForm(kBuzaiTag), nullptr);
    ASSERT_TRUE(main->FileSave());
    // A second project reads the file back, so the comparison is made with what was written and
    // not with what the first project holds in memory.
    Project saved(*env, *temp);
    saved.OpenDataFile(project->DataFilePath(), false);
    const ShaftDrawingData& after = saved.records.data;
    EXPECT_EQ(after.DanCount, 2);
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(after.DanDepth[stage].Value(), before.DanDepth[stage].Value());
        EXPECT_EQ(after.DanHiT[stage], before.DanHiT[stage]);
        EXPECT_EQ(after.DanHiY[stage], before.DanHiY[stage]);
    }
    MemberList shoring;
    project->Environment().tables.LoadShoringSections(shoring);
    MemberSpec first;
    common::GetMemberSpec(1, shoring, first, 1);
    EXPECT_EQ(after.DanHr[1], first) << "typed into the inserted row";
    EXPECT_EQ(after.DanHr[2], before.DanHr[1]) << "the wale of stage 1 moved down";
}

}  // namespace
}  // namespace pelmarin::testing
