// A project typed into the input windows from 新規作成 draws as the example it copies.

#include "forms_fixture.h"
#include "support/batch_calc.h"
#include "support/built_files.h"
#include "support/grid_typing.h"

#include "common/core/member_lookup.h"
#include "common/core/msg_box_style.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/forms/frm_inp_buzai.h"
#include "pelmarin/forms/frm_inp_danmen_hari.h"
#include "pelmarin/forms/frm_inp_fukko.h"
#include "pelmarin/forms/frm_inp_heimen_hari.h"
#include "pelmarin/forms/frm_inp_hiuchi.h"
#include "pelmarin/forms/frm_inp_shoki.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

namespace pelmarin::testing {
namespace {

// Drives the main form's input windows with simulated typing and clicks, saves the project, and
// checks that its drawing has the same lines as that of a shipped example. A test starts from
// NewProject, fills the initial data, then goes through the strut, level, corner and member
// windows by menu, closing one with Ok before opening the next. The closed shapes add a deck
// window, and ExpectDrawnAsExample finishes the run. The helpers share the fixture's main form,
// project, temporary directory, queued dialog answers and recorded prompts, so the order of steps
// matters.
class NewProjectTest : public FormsFixture {
protected:
    // The default type suits the number boxes, so C(form, "nmbDepth") needs no template argument,
    // while other widgets name theirs. Names go through UTF-8.
    template <class W = platform::NumberBox>
    static W* C(QWidget* form, const char* name)
    {
        return Child<W>(form, QString::fromUtf8(name));
    }
    static void Choose(QWidget* form, const char* name, const QString& text)
    {
        auto* box = C<QComboBox>(form, name);
        // findText matches the whole text and case by default, so the caption must be spelled
        // exactly as in the list, including the half-width dots. A missing entry gives -1 and ends
        // this helper before an index is set.
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << name << " " << text.toStdString();
        box->setCurrentIndex(i);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so it is
        // raised by hand for handlers that listen to it.
        emit box->activated(i);
    }
    static void Click(QWidget* form, const char* name)
    {
        QTest::mouseClick(C<QAbstractButton>(form, name), Qt::LeftButton);
    }
    // Takes the wanted state rather than toggling blindly: click() flips a check box, so it is
    // called only when the current state differs, and repeating the call changes nothing.
    static void Check(QWidget* form, const char* name, bool on)
    {
        // A check box stretched by its layout takes clicks only on its box and caption.
        if (C<QAbstractButton>(form, name)->isChecked() != on)
            C<QAbstractButton>(form, name)->click();
    }
    void Ok(common::InputFormBase* form, const QString& tag)
    {
        // The window has to accept its data and close. The events are processed first so that a
        // pending close can finish before the form is looked up by its tag.
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        QApplication::processEvents();
        // The message after the assertion is evaluated only on failure, when the window is still
        // open, so its error tip can be read. On success the form pointer must not be used again.
        // A fatal failure leaves only this helper, not the calling test.
        ASSERT_EQ(main->FindInputForm(tag), nullptr)
            << tag.toStdString() << ": " << form->ErrorTip()->Text().toStdString();
    }
    // A new project on the template, with no window open.
    frmMain& NewProject()
    {
        OpenExample();
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns a reference.
        EXPECT_TRUE(main->FileNew());
        main->CloseAllInputWindow(false);
        return *main;
    }
    // Types the initial data: the title, the shape, wall and stone buttons, and each box by name ("" leaves
    // it empty).
    void TypeInitialData(const QString& title, const char* shape, const char* wall, const char* stones,
                         std::initializer_list<std::pair<const char*, const char*>> boxes)
    {
        auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
        ASSERT_NE(initial, nullptr);
        Type(C<QLineEdit>(initial, "txtTitle"), title);
        Click(initial, shape);
        Click(initial, wall);
        for (const auto& [name, text] : boxes)
            Type(C(initial, name), QString::fromUtf8(text));
        Click(initial, stones);
        Ok(initial, kShokiTag);
    }
    // Saves the typed project under a new name and draws it beside the shipped example.
    void ExpectDrawnAsExample(const char* example)
    {
        const QString saved = dir.filePath(QStringLiteral("typed.ksd"));
        // The file name is queued before FileSaveAs, which takes it as the answer to its dialog.
        dialogAnswers << saved;
        ASSERT_TRUE(main->FileSaveAs());
        ASSERT_TRUE(QFile::exists(saved));
        const QString shipped = suite_testing::ExampleCopy(QString::fromLatin1(example) + QStringLiteral(".ksd"));
        // Both projects are drawn by the same batch program, so a differing line comes from the
        // project data and not from two ways of drawing. The separate output names keep one result
        // from overwriting the other.
        suite_testing::ExpectSameLines(Dxf(saved, QStringLiteral("typed.dxf")),
                                       Dxf(shipped, QStringLiteral("example.dxf")));
    }
    MemberList Shoring() const
    {
        MemberList list;
        project->Environment().tables.LoadShoringSections(list);
        return list;
    }
    // Picks list entries into the member grid: the entry of each spec, by row and column from (1, 2).
    void PickMembers(frmInpBuzai* members, const std::vector<std::vector<std::array<int, 4>>>& rows)
    {
        // The list is loaded from the same section tables as the project uses, and a position
        // found in it is used below as a position in the cell's drop-down, so both must keep the
        // same order.
        MemberList shoring = Shoring();
        platform::FlexGrid* grid = members->vfaShiho();
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const std::array<int, 4>& size = rows[r][c];
                // A zero height marks a cell to leave alone, but the column still advances. For
                // {h250, h250, h250, {0, 0, 0, 0}, h250} the first row gets columns 2, 3, 4 and 6,
                // and column 5 is not touched.
                if (size[0] == 0)
                    continue;
                MemberSpec m;
                m.H = std::int16_t(size[0]);
                m.B = std::int16_t(size[1]);
                // The last two numbers are ten times those in captions such as H-300･300･10･15,
                // which is written here as 300, 300, 100, 150.
                m.Tw = std::int16_t(size[2]);
                m.Tf = std::int16_t(size[3]);
                m.Count = 1;
                // Found entries count from 1, and zero or less means no match. The drop-down
                // counts from 0, hence the entry - 1 below: entry 5 selects index 4.
                const int entry = common::FindMemberIndex(m, shoring, kMemberMatch);
                ASSERT_GT(entry, 0) << size[0] << "×" << size[1];
                const int row = int(r) + 1;
                const int col = int(c) + 2;
                grid->setFocus();
                grid->Select(row, col, row, col);
                // The editor has to be open on the selected cell before its list is set, and the
                // Return key then ends the edit as a user would.
                members->CellEditor()->StartEdit(row, col);
                members->CellEditor()->ListEditor()->setCurrentIndex(entry - 1);
                QTest::keyClick(members->CellEditor()->ListEditor(), Qt::Key_Return);
            }
    }
    QByteArray Dxf(const QString& file, const QString& name)
    {
        const QString out = dir.filePath(name);
        // Draws the saved file in a separate program run, so only what was written to disk can
        // reach the drawing, not the state of the open form.
        const suite_testing::BatchRun run = suite_testing::RunBuilt(
            QStringLiteral("pelmarin-batch"), {QStringLiteral("draw"), file, QStringLiteral("--dxf"), out});
        // These checks do not stop the function, since it returns a value. If the output cannot be
        // opened the result is empty, but the test has already been marked as failed.
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        QFile f(out);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(NewProjectTest, TheClosedSheetPileExampleTypedIntoTheWindowsDrawsAsTheExample)
{
    frmMain& w = NewProject();
    // Sets Yes as the reply for prompts without a queued answer. The whole-pile question raised by
    // the member window below depends on it.
    unanswered = common::kMsgYes;

    TypeInitialData(QStringLiteral("○○下水道築造工事 発進立坑"), "optKasetsuType(0)", "optYaitaType(0)",
                    "optKisoIshi(0)",
                    {{"nmbKussakuHaba", "6"},
                     {"nmbKussakuCho", "10"},
                     {"nmbDepth", "8"},
                     {"nmbKisoCon", "0.1"},
                     {"nmbKisoIshi", "0.2"},
                     {"nmbTopSpace", "0.3"},
                     {"nmbGLHeight", ""}});

    auto* struts = OpenByMenu<frmInpHeimenHari>("mnuDataHeiHari", kHeiHariTag);
    ASSERT_NE(struts, nullptr);
    suite_testing::TypeGridRows(*struts->Editor(0), *struts->vfaHeiHari(0), 1,
                                {{QStringLiteral("3")}, {QStringLiteral("4")}});
    // The second grid sits on the other tab, so that tab is brought forward and the switch
    // processed before any keys are typed into it.
    C<QTabBar>(struts, "tabHeiHari")->setCurrentIndex(1);
    QApplication::processEvents();
    suite_testing::TypeGridRows(*struts->Editor(1), *struts->vfaHeiHari(1), 1, {{QStringLiteral("3")}});
    Ok(struts, kHeiHariTag);

    auto* levels = OpenByMenu<frmInpDanmenHari>("mnuDataDanHari", kDanHariTag);
    ASSERT_NE(levels, nullptr);
    suite_testing::TypeGridRows(*levels->Editor(), *levels->vfaDanHari(), 1,
                                {{QStringLiteral("1.5")}, {QStringLiteral("4.5")}});
    Ok(levels, kDanHariTag);

    auto* corners = OpenByMenu<frmInpHiuchi>("mnuDataHiuchiSize", kHiuchiTag);
    ASSERT_NE(corners, nullptr);
    Click(corners, "optKijunIchi(0)");
    Check(corners, "chkHiuchi(0)", true);
    Type(C(corners, "nmbHiuchiH(0)"), QStringLiteral("1"));
    Type(C(corners, "nmbHiuchiV(0)"), QStringLiteral("1"));
    Ok(corners, kHiuchiTag);

    auto* members = OpenByMenu<frmInpBuzai>("mnuDataBuzaiYamadome", kBuzaiTag);
    ASSERT_NE(members, nullptr);
    Choose(members, "cboYaita", QStringLiteral("Ⅳ"));
    Type(C(members, "nmbYaitaL"), QStringLiteral("4"));
    Click(members, "optCornerType(0)");
    // Automatic selection comes after the pile section and the corner option are set. The two
    // expectations below pin the corner types it yields before the window moves on to the member
    // grid.
    Click(members, "cmdAutoSelect");
    EXPECT_EQ(members->CornerTypeOf(0), 6);
    EXPECT_EQ(members->CornerTypeOf(2), 8);
    // This menu entry is triggered while the window is already open, and the same form pointer is
    // used afterwards, now for its member grid.
    w.Menu(QStringLiteral("mnuDataBuzaiShiho"))->trigger();
    const std::array<int, 4> h300{300, 300, 100, 150};
    const std::array<int, 4> h350{350, 350, 120, 190};
    // There is one row for each of the two levels typed earlier. The second row puts h350 in
    // columns 2 to 4 and h300 in column 5.
    PickMembers(members, {{h300, h300, h300, h300}, {h350, h350, h350, h300}});
    // Earlier prompts are dropped so that the count below covers only what pressing OK raises.
    prompts.clear();
    Ok(members, kBuzaiTag);
    ASSERT_EQ(prompts.size(), 1) << "the whole-pile question";
    // The length was typed as 10. Accepting the whole-pile question changes it to 10.06, and the
    // deck and the drawing follow from there.
    EXPECT_DOUBLE_EQ(project->values.ShaftLength, 10.06);

    auto* deck = OpenByMenu<frmInpFukko>("mnuDataFukkoHaichi", kFukkoTag);
    ASSERT_NE(deck, nullptr);
    Check(deck, "chkFukkoUmu", true);
    Click(deck, "optFukkoType(0)");
    Type(C(deck, "nmbFukkoSizeH"), QStringLiteral("11"));
    Type(C(deck, "nmbFukkoSizeV"), QStringLiteral("7"));
    Click(deck, "optShugeteHokou(0)");
    Check(deck, "chkAdjustCenter", true);
    // The spans add up to the deck's H size: 3 + 3 + 3 + 2 = 11.
    suite_testing::TypeGridRows(
        *deck->CellEditor(), *deck->vfaKetaSpan(), 1,
        {{QStringLiteral("3")}, {QStringLiteral("3")}, {QStringLiteral("3")}, {QStringLiteral("2")}});
    deck->SelectTab(1);
    Choose(deck, "cboShugete", QStringLiteral("H-300･300･10･15"));
    Choose(deck, "cboKetauke", QStringLiteral("[-150･75･6.5･10"));
    Choose(deck, "cboTnbUkgt", QStringLiteral("H-300･300･10･15"));
    Choose(deck, "cboTenbaTugi", QStringLiteral("[-150･75･6.5･10"));
    Choose(deck, "cboAngle1", QStringLiteral("L-100･75･7"));
    Choose(deck, "cboAngle2", QStringLiteral("L-100･75･7"));
    Click(deck, "optKKetaNaga(0)");
    Click(deck, "optKiso(0)");
    // The first index follows the span rows and the second runs along the 7 m side. Row 1 is a 3 m
    // span and row 4 the 2 m one, and they are expected to hold different values, 1 and 2.
    EXPECT_EQ(deck->FukkoLayout()[1][7], 1);
    EXPECT_EQ(deck->FukkoLayout()[4][7], 2);
    Ok(deck, kFukkoTag);

    ExpectDrawnAsExample("closed_sheet_pile");
}

// Takes the second choice for wall, stones, corner reference, deck type and girder direction, and
// gives a ground height, so it exercises branches of the windows that the sheet pile case leaves
// out.
TEST_F(NewProjectTest, TheClosedSoldierPileExampleTypedIntoTheWindowsDrawsAsTheExample)
{
    frmMain& w = NewProject();

    TypeInitialData(QStringLiteral("△△雨水管渠工事 到達立坑"), "optKasetsuType(0)", "optYaitaType(1)", "optKisoIshi(1)",
                    {{"nmbKussakuHaba", "5"},
                     {"nmbKussakuCho", "8"},
                     {"nmbDepth", "6"},
                     {"nmbKisoCon", "0.1"},
                     {"nmbKisoIshi", "0.15"},
                     {"nmbTopSpace", "0.2"},
                     {"nmbGLHeight", "12.5"}});

    auto* struts = OpenByMenu<frmInpHeimenHari>("mnuDataHeiHari", kHeiHariTag);
    ASSERT_NE(struts, nullptr);
    suite_testing::TypeGridRows(*struts->Editor(0), *struts->vfaHeiHari(0), 1, {{QStringLiteral("4")}});
    C<QTabBar>(struts, "tabHeiHari")->setCurrentIndex(1);
    QApplication::processEvents();
    suite_testing::TypeGridRows(*struts->Editor(1), *struts->vfaHeiHari(1), 1, {{QStringLiteral("2.5")}});
    Ok(struts, kHeiHariTag);

    auto* levels = OpenByMenu<frmInpDanmenHari>("mnuDataDanHari", kDanHariTag);
    ASSERT_NE(levels, nullptr);
    suite_testing::TypeGridRows(*levels->Editor(), *levels->vfaDanHari(), 1, {{QStringLiteral("1")}});
    Ok(levels, kDanHariTag);

    auto* corners = OpenByMenu<frmInpHiuchi>("mnuDataHiuchiSize", kHiuchiTag);
    ASSERT_NE(corners, nullptr);
    Click(corners, "optKijunIchi(1)");
    Check(corners, "chkHiuchi(1)", true);
    Type(C(corners, "nmbHiuchiH(1)"), QStringLiteral("0.8"));
    Type(C(corners, "nmbHiuchiV(1)"), QStringLiteral("0.8"));
    // Corner struts only at the vertical strut: the ends and the horizontal strut are clicked off.
    corners->SelectTab(1);
    QApplication::processEvents();
    // Beam 1 is the one left on. The click handler toggles, so this loop relies on the beams being
    // on when the tab is opened.
    for (int beam : {0, 2, 3})
        corners->imgHiuchi_Click(beam);
    Ok(corners, kHiuchiTag);

    auto* members = OpenByMenu<frmInpBuzai>("mnuDataBuzaiYamadome", kBuzaiTag);
    ASSERT_NE(members, nullptr);
    Choose(members, "cboOyagui", QStringLiteral("H-300･300･10･15"));
    Type(C(members, "nmbOyaguiL"), QStringLiteral("3"));
    Type(C(members, "nmbKuiSpan"), QStringLiteral("1.5"));
    Type(C(members, "nmbYokoYaitL"), QStringLiteral("1400"));
    Type(C(members, "nmbYokoYaitB"), QStringLiteral("150"));
    Type(C(members, "nmbYokoYaitT"), QStringLiteral("40"));
    w.Menu(QStringLiteral("mnuDataBuzaiShiho"))->trigger();
    const std::array<int, 4> h250{250, 250, 90, 140};
    // One level was typed, so there is one row. The fourth entry is blank, which leaves column 5
    // as it is.
    PickMembers(members, {{h250, h250, h250, {0, 0, 0, 0}, h250}});
    Ok(members, kBuzaiTag);

    auto* deck = OpenByMenu<frmInpFukko>("mnuDataFukkoHaichi", kFukkoTag);
    ASSERT_NE(deck, nullptr);
    Check(deck, "chkFukkoUmu", true);
    Click(deck, "optFukkoType(1)");
    Type(C(deck, "nmbFukkoSizeH"), QStringLiteral("9"));
    Type(C(deck, "nmbFukkoSizeV"), QStringLiteral("6"));
    Click(deck, "optShugeteHokou(1)");
    Check(deck, "chkAdjustCenter", true);
    // With the other girder direction the spans fill the V size instead: 3 + 3 = 6.
    suite_testing::TypeGridRows(*deck->CellEditor(), *deck->vfaKetaSpan(), 1,
                                {{QStringLiteral("3")}, {QStringLiteral("3")}});
    EXPECT_EQ(deck->FukkoLayout()[2][9], 1) << "nine plates along the 9 m girders";
    deck->SelectTab(1);
    Choose(deck, "cboShugete", QStringLiteral("H-350･350･12･19"));
    Choose(deck, "cboKetauke", QStringLiteral("H-300･300･10･15"));
    // This entry means "not used", and the joint and angle lists chosen in the sheet pile case are
    // not set here.
    Choose(deck, "cboTnbUkgt", QStringLiteral("使用しない"));
    Click(deck, "optKiso(0)");
    Ok(deck, kFukkoTag);

    ExpectDrawnAsExample("closed_soldier_pile");
}

TEST_F(NewProjectTest, TheContinuousExampleTypedIntoTheWindowsDrawsAsTheExample)
{
    frmMain& w = NewProject();

    TypeInitialData(QStringLiteral("□□共同溝工事 開削区間"), "optKasetsuType(1)", "optYaitaType(0)", "optKisoIshi(0)",
                    {{"nmbKussakuHaba", "4"},
                     {"nmbKussakuCho", "20"},
                     {"nmbDepth", "5"},
                     {"nmbKisoCon", ""},
                     {"nmbKisoIshi", "0.1"},
                     {"nmbTopSpace", "0"},
                     {"nmbGLHeight", ""}});
    // Checks that the shape reached the project when the window closed, because the expectations
    // below about corners, whole piles and the deck all rest on it.
    EXPECT_EQ(project->values.ShapeType, kShapeContinuous);

    auto* struts = OpenByMenu<frmInpHeimenHari>("mnuDataHeiHari", kHeiHariTag);
    ASSERT_NE(struts, nullptr);
    // The continuous shape takes a single strut spacing here, where the closed shapes have
    // positions typed into two grids.
    Type(C(struts, "nmbKiriSpn"), QStringLiteral("3"));
    Ok(struts, kHeiHariTag);

    auto* levels = OpenByMenu<frmInpDanmenHari>("mnuDataDanHari", kDanHariTag);
    ASSERT_NE(levels, nullptr);
    suite_testing::TypeGridRows(*levels->Editor(), *levels->vfaDanHari(), 1,
                                {{QStringLiteral("1")}, {QStringLiteral("3")}});
    Ok(levels, kDanHariTag);

    auto* corners = OpenByMenu<frmInpHiuchi>("mnuDataHiuchiSize", kHiuchiTag);
    ASSERT_NE(corners, nullptr);
    Click(corners, "optKijunIchi(0)");
    // Both boxes are set explicitly, so the result does not depend on which of them the new
    // project starts with.
    Check(corners, "chkHiuchi(0)", false);
    Check(corners, "chkHiuchi(1)", true);
    Type(C(corners, "nmbHiuchiH(1)"), QStringLiteral("0.5"));
    Type(C(corners, "nmbHiuchiV(1)"), QStringLiteral("0.5"));
    Ok(corners, kHiuchiTag);

    auto* members = OpenByMenu<frmInpBuzai>("mnuDataBuzaiYamadome", kBuzaiTag);
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(C<QAbstractButton>(members, "optCornerType(2)")->isChecked()) << "a trench has no corners";
    EXPECT_FALSE(C<QAbstractButton>(members, "cmdAutoSelect")->isEnabled());
    Choose(members, "cboYaita", QStringLiteral("Ⅲ"));
    Type(C(members, "nmbYaitaL"), QStringLiteral("5"));
    w.Menu(QStringLiteral("mnuDataBuzaiShiho"))->trigger();
    const std::array<int, 4> h300{300, 300, 100, 150};
    const std::array<int, 4> h250{250, 250, 90, 140};
    const std::array<int, 4> none{0, 0, 0, 0};
    // Both levels fill columns 2, 3 and 6 only; the two blank entries skip columns 4 and 5.
    PickMembers(members, {{h300, h300, none, none, h250}, {h300, h300, none, none, h250}});
    // Cleared so that the emptiness check below speaks only of pressing OK.
    prompts.clear();
    Ok(members, kBuzaiTag);
    EXPECT_TRUE(prompts.empty()) << "a trench is not fitted to whole piles";

    // Both ways into the deck window, menu and button, must be disabled, which is why this test
    // goes straight from the members to the comparison.
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuDataFukko"))->isEnabled()) << "a trench has no deck";
    EXPECT_FALSE(w.InputButton(kFukkoTag)->isEnabled());

    ExpectDrawnAsExample("continuous_sheet_pile");
}

}  // namespace
}  // namespace pelmarin::testing
