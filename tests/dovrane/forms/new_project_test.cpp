// A project typed into the input windows from nothing gives the calculation of the example it copies.

#include "forms_fixture.h"
#include "support/batch_calc.h"
#include "support/grid_typing.h"

#include "common/ui/grid_cell_editor.h"
#include "dovrane/forms/frm_inp_antei.h"
#include "dovrane/forms/frm_inp_buzai.h"
#include "dovrane/forms/frm_inp_dosou.h"
#include "dovrane/forms/frm_inp_kiribari.h"
#include "dovrane/forms/frm_inp_kouzo.h"
#include "dovrane/forms/frm_inp_shiho.h"
#include "dovrane/forms/frm_inp_shoki.h"
#include "dovrane/forms/frm_inp_yaita.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <array>

namespace dovrane::testing {
namespace {

// What a user does in one window, control by control: "name=text" types the text into the box, "+name" and
// "-name" tick and clear a check box, "name:text" chooses the entry of a list box with the arrow keys,
// "name@id" clicks the row of a member list that shows the member (picks that follow each other hold Ctrl and
// so build one selection), "name" alone clicks an option button or a button.
using Actions = QStringList;
// The cells of one grid row, in the order the Enter key visits them.
using Rows = QList<QStringList>;

// One example as the input that rebuilds it. The project starts empty, so a value the calculation
// needs and a window does not offer by default must stand in these lists, or the final comparison
// differs. The table below fills the members by position, so a member added or moved here changes
// every entry there.
struct ExampleInput {
    // Names the stored example whose calculation is the expected one. The part before the first
    // dot also becomes the name of the test case, so it must be unique and hold only letters,
    // digits and underscores.
    const char* file;
    Actions initial;
    Actions structure;
    Actions wall;
    // The depth is not typed because the grid sums it from the thicknesses. {"10", "17", "0",
    // "50", "2"} is thickness, unit weight, friction angle, cohesion and the list key for 粘性土;
    // after layers of 2 and 5 m its depth becomes 17 m. Hidden columns are skipped by Enter, so
    // the number of cells follows the standard and the wall: four without the soil type, six with
    // the N value.
    Rows activeSoil;
    // One Eo per active layer, in the same order. The other passive values come from the copy
    // button, which leaves Eo alone.
    QStringList passiveEo;
    Rows struts;  // empty, as the supports: the window is not offered for the method
    Actions supports;
    std::array<Actions, 4> members;  // per tab; an empty tab is left as it opens
    Actions stability;               // empty: the window is not offered for the wall
};

// Texts after ":" are compared whole with the list entry, leading spaces and full-width digits
// included. The order inside a list counts as well, because each control must be reachable at the
// moment its action runs.
const ExampleInput kExamples[] = {
    {"braced_sheet_pile.qd2",
     {"txtTitle=下水管渠布設工 発進立坑（鋼矢板・切梁２段）", "txtPlanner=設計 太郎", "txtInpDate=2026/12/14",
      "txtMemo=道路占用部、地下水位 GL-2.0m", "optDtype0", "optDKind0", "optDkijun1"},
     {"nmbDepth=6.5", "+chkSuiiFlag", "nmbWaterDepth=2", "nmbWaterWeight=9", "optJousaiType1", "nmbJousaiStandard=10"},
     {"nmbDrN=10", "optDrJbn0", "nmbRz=60", "nmbRi=45", "nmbSgmU0=270", "nmbTauU0=150", "nmbHeni0=5", "-chkHeni",
      "optKh1", "nmbKhEo=28000", "nmbKhB=10", "nmbKhAlpha=1"},
     {{"2", "18", "30", "0", "1"}, {"5", "19", "32", "0", "1"}, {"10", "17", "0", "50", "2"}},
     {"22400", "42000", "16800"},
     {{"1", "0.5"}, {"3.8", "0.5"}},
     {"+chkHrCase0", "+chkHrNF0", "nmbHrW0=2", "nmbHrL0=4", "+chkKrCase0", "nmbKrLi0=8", "nmbKrLo0=4", "nmbKrW0=4",
      "+chkHiuchi", "nmbHiW=2", "nmbHiL=2.5", "nmbHiA=45"},
     {Actions{"optSelect0", "+chkSelect0", "+chkSelect1", "optSelect1", "lstSelect0@10003", "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "cmdSelect0"}},
     {"optHeav1", "nmbHvFs=1.2", "-chkHvAnteisu", "optBoil1", "nmbBiFs=1.2", "nmbBiGw=9", "nmbBreadth=8",
      "nmbLength=12"}},
    {"braced_soldier_pile.qd2",
     {"txtTitle=市道改良工事 仮設土留め（親杭横矢板・切梁３段）", "txtPlanner=設計 花子", "txtInpDate=2026/12/14",
      "txtMemo=大型工事用車両の通行あり", "optDtype0", "optDKind1", "optDkijun1"},
     {"nmbDepth=7", "-chkSuiiFlag", "optJousaiType2", "nmbJousaiJuki0=100", "nmbJousaiJuki1=0.2", "nmbJousaiJuki2=0.5"},
     {"nmbDrN=15", "optDrJbn0", "nmbKuiPich=1.5", "-chkSkteiko", "nmbYkyitSgm=13.5", "nmbYkyitTau=1.05", "nmbHeni0=5",
      "-chkHeni", "optKh1", "nmbKhEo=42000", "nmbKhB=10", "nmbKhAlpha=1"},
     {{"1.5", "18", "28", "0", "1", "6"}, {"4.5", "19", "33", "0", "1", "18"}, {"9", "20", "36", "0", "1", "30"}},
     {"16800", "50400", "84000"},
     {{"1", "0.5"}, {"3.2", "0.5"}, {"5.4", "0.5"}},
     {"+chkHrCase0", "+chkHrNF0", "nmbHrW0=3", "nmbHrL0=3", "+chkHrCase1", "+chkHrNF1", "nmbHrW1=2", "nmbHrL1=5",
      "+chkKrCase0", "nmbKrLi0=10", "nmbKrLo0=5", "nmbKrW0=3", "+chkKrCase1", "nmbKrLi1=6", "nmbKrLo1=3", "nmbKrW1=4",
      "-chkHiuchi"},
     {Actions{"optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "lstSelect0@20022",
              "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "lstSelect0@20022",
              "cmdSelect0"},
      Actions{}},
     {}},
    {"braced_stability.qd2",
     {"txtTitle=雨水貯留施設築造工 立坑（鋼矢板・切梁３段）", "txtPlanner=設計 花子", "txtInpDate=2026/12/14",
      "txtMemo=軟弱地盤、地下水位 GL-1.5m", "optDtype0", "optDKind0", "optDkijun2"},
     {"nmbDepth=7.5", "+chkSuiiFlag", "nmbWaterDepth=1.5", "nmbWaterWeight=9", "optJousaiType1",
      "nmbJousaiStandard=10"},
     {"nmbDrN=4", "optDrJbn1", "nmbRz=60", "nmbRi=45", "nmbSgmU0=270", "nmbTauU0=150", "nmbHeni0=5", "-chkHeni",
      "optKh1", "nmbKhEo=28000", "nmbKhB=10", "nmbKhAlpha=1"},
     {{"3", "18", "30", "0"}, {"5", "17", "0", "40"}, {"4", "19", "33", "0"}, {"18", "18", "0", "80"}},
     {"22400", "12600", "56000", "28000"},
     {{"1", "0.5"}, {"3.5", "0.5"}, {"5.5", "0.5"}},
     {"+chkHrCase0", "+chkHrNF0", "nmbHrW0=2.5", "nmbHrL0=4", "+chkHrCase1", "-chkHrNF1", "nmbHrL1=3", "+chkKrCase0",
      "nmbKrLi0=8", "nmbKrLo0=4", "nmbKrW0=4", "+chkKrCase1", "nmbKrLi1=6", "nmbKrLo1=3", "nmbKrW1=3", "+chkHiuchi",
      "nmbHiW=2", "nmbHiL=2.8", "nmbHiA=45"},
     {Actions{"optSelect0", "+chkSelect0", "+chkSelect1", "optSelect1", "lstSelect0@10005", "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20022", "lstSelect0@20027",
              "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "lstSelect0@20022",
              "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "lstSelect0@20022",
              "cmdSelect0"}},
     {"optHeav1", "nmbHvFs=1.2", "+chkHvAnteisu", "optHvNenC1", "nmbHvNenC=40", "optBoil1", "nmbBiFs=1.2", "nmbBiGw=9",
      "-chkKeijo"}},
    {"self_supporting.qd2",
     {"txtTitle=水路改修工事 仮締切（自立式鋼矢板）", "txtPlanner=設計 太郎", "txtInpDate=2026/12/14", "optDtype1",
      "optDKind0", "optDkijun1"},
     {"nmbDepth=3", "-chkSuiiFlag", "optJousaiType1", "nmbJousaiStandard=10"},
     {"nmbRz=60", "nmbRi=45", "nmbSgmU1=270", "nmbSgmS=180", "nmbTauU1=150", "nmbTauS=100", "nmbHeni1=3", "optKh1",
      "nmbKhEo=33600", "nmbKhB=10", "nmbKhAlpha=1"},
     {{"2.5", "18", "30", "0", "1"}, {"10", "19", "34", "0", "1"}},
     {"28000", "56000"},
     {},
     {},
     {Actions{"optSelect0", "+chkSelect0", "+chkSelect1"}, Actions{}, Actions{}, Actions{}},
     {"optHeav0", "optBoil0"}},
    {"braced_smw.qd2",
     {"txtTitle=共同溝工事 立坑土留め（ＳＭＷ・切梁２段）", "txtPlanner=設計 次郎", "txtInpDate=2026/12/14",
      "txtMemo=芯材隔孔設置", "optDtype0", "optDKind2", "optDkijun1"},
     {"nmbDepth=8", "+chkSuiiFlag", "nmbWaterDepth=3", "nmbWaterWeight=9", "optJousaiType1", "nmbJousaiStandard=10"},
     {"nmbDrN=15", "optDrJbn0", "cboSMWSakkoukei:    ６５０ ㎜", "optSMWWarituke1", "optSMWJiban0", "optSMWSounyu0",
      "nmbSoilSgm=1", "nmbSoilTau=0.3", "nmbHeni0=5", "optKh1", "+chkHeni", "nmbKhEo=42000", "nmbKhB=10",
      "nmbKhAlpha=1"},
     {{"3", "18", "30", "0", "1"}, {"5", "19", "33", "0", "1"}, {"10", "20", "36", "0", "1"}},
     {"28000", "56000", "98000"},
     {{"1", "0.5"}, {"4.5", "0.5"}},
     {"+chkHrCase0", "+chkHrNF0", "nmbHrW0=3", "nmbHrL0=3", "+chkKrCase0", "nmbKrLi0=8", "nmbKrLo0=4", "nmbKrW0=3",
      "-chkHiuchi"},
     {Actions{"optSelect0", "+chkSelect0", "+chkSelect1", "optSelect1", "cboSelect:中幅Ｈ形鋼", "lstSelect0@20042",
              "cmdSelect0"},
      Actions{"optKind0", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20010", "lstSelect0@20012",
              "lstSelect0@20014", "cmdSelect0"},
      Actions{"optKind1", "optSelect0", "+chkSelect0", "optSelect1", "lstSelect0@20014", "cmdSelect0"}, Actions{}},
     {"optHeav0", "optBoil0"}},
};

// Runs the test once for each example. Apply, Ok and Fill report trouble with fatal assertions,
// which leave only the function they stand in, so the test body wraps its calls to them in
// ASSERT_NO_FATAL_FAILURE to stop there as well.
class NewProjectTest : public FormsFixture, public ::testing::WithParamInterface<ExampleInput> {
protected:
    // Each action on a control the user can reach: shown and enabled.
    static void Apply(QWidget* form, const Actions& actions)
    {
        // The whole preceding action, kept so that a pick can tell whether it continues a
        // selection in the same list. It starts empty on every call, so the first pick of a call
        // is a plain click.
        QString previous;
        for (const QString& action : actions) {
            SCOPED_TRACE(action.toStdString());
            // Only the first mark splits the action, so the text after it may hold "=", ":", "@"
            // or "-" itself, as the "-" in "txtMemo=軟弱地盤、地下水位 GL-1.5m". Without a mark the index
            // is -1 and left(-1) gives the whole action: "+chkHeni" becomes the name "chkHeni"
            // with an empty value.
            const qsizetype mark = action.indexOf(QRegularExpression(QStringLiteral("[=:@]")));
            const QString name = action.left(mark).remove(QRegularExpression(QStringLiteral("^[+-]")));
            const QString value = mark < 0 ? QString() : action.mid(mark + 1);
            auto* control = Child<QWidget>(form, name);
            ASSERT_NE(control, nullptr);
            // Tested before each action and not once for the list, since an earlier action may be
            // what shows or enables a later control. A control on a tab that is not current counts
            // as not visible, so its tab must be opened first.
            ASSERT_TRUE(control->isVisible() && control->isEnabled()) << "the user cannot reach " << name.toStdString();
            const QChar kind = mark < 0 ? QChar() : action.at(mark);
            if (kind == QLatin1Char('=')) {
                Type(control, value);
            } else if (kind == QLatin1Char(':')) {
                auto* list = qobject_cast<QComboBox*>(control);
                ASSERT_NE(list, nullptr);
                list->setFocus();
                // Home gives the search a known start, whatever entry the window chose when it
                // opened.
                QTest::keyClick(list, Qt::Key_Home);
                // Presses Down at most count() times, so a text that is not in the list ends the
                // loop and fails the comparison below instead of looping forever.
                for (int i = 0; i < list->count() && list->currentText() != value; ++i)
                    QTest::keyClick(list, Qt::Key_Down);
                ASSERT_EQ(list->currentText(), value);
            } else if (kind == QLatin1Char('@')) {
                auto* list = qobject_cast<QListWidget*>(control);
                ASSERT_NE(list, nullptr);
                int row = 0;
                // The member is found by the id stored in the row's user data, not by the text it
                // shows.
                while (row < list->count() && list->item(row)->data(Qt::UserRole).toString() != value)
                    ++row;
                ASSERT_LT(row, list->count()) << "member " << value.toStdString() << " is not offered";
                // The click position is taken in viewport coordinates, so a row outside the
                // visible part must be scrolled in before it can be hit.
                list->scrollToItem(list->item(row));
                // For "lstSelect0@20014" followed by "lstSelect0@20022" the first click is plain
                // and starts a new selection, and the second holds Ctrl and adds to it. Any other
                // action in between makes the next pick start anew.
                const bool more = previous.startsWith(name + QLatin1Char('@'));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, more ? Qt::ControlModifier : Qt::NoModifier,
                                  list->visualItemRect(list->item(row)).center());
                EXPECT_TRUE(list->item(row)->isSelected());
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
                // The sign names the state wanted at the end, so a box already in that state is
                // left alone; a click would turn it over. A check box written without a sign is
                // treated as "-". The click goes near the left edge, where the indicator is,
                // because the middle of a wide box can lie beyond its label.
                if (check->isChecked() != action.startsWith(QLatin1Char('+')))
                    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
                EXPECT_EQ(check->isChecked(), action.startsWith(QLatin1Char('+')));
            } else {
                auto* option = qobject_cast<QRadioButton*>(control);
                ASSERT_NE(option, nullptr);
                // No test of the state is needed first: clicking an option that is already chosen
                // leaves it chosen.
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
                EXPECT_TRUE(option->isChecked());
            }
            previous = action;
        }
    }
    // Types each row from its first cell, Enter after each cell; the editor takes the cursor on.
    static void TypeRows(common::GridCellEditor& editor, platform::FlexGrid& grid, int firstCol, const Rows& rows)
    {
        suite_testing::TypeGridRows(editor, grid, firstCol, rows);
    }
    void Ok(common::InputFormBase* form)
    {
        // Taken before the click, because an accepted OK closes the form and it must not be used
        // afterwards.
        const QString tag = form->Tag();
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        QApplication::processEvents();
        // The form is read only for the failure message, which is built when the window is still
        // open. It then shows the tip that refused the input and the prompts collected so far.
        ASSERT_FALSE(IsOpen(tag)) << tag.toStdString() << ": " << form->ErrorTip()->Text().toStdString() << " "
                                  << prompts.join(QLatin1Char('|')).toStdString();
    }
    template <class Form>
    Form* Open(const QString& item)
    {
        // EXPECT is used below because a fatal assertion needs a function returning void. A null
        // form is therefore returned, and the callers test it themselves.
        Form* form = OpenByMenu<Form>(item);
        EXPECT_NE(form, nullptr) << item.toStdString();
        return form;
    }
    // Opens the window through its menu item, acts and stores with OK.
    template <class Form>
    void Fill(const QString& item, const Actions& actions)
    {
        Form* form = Open<Form>(item);
        ASSERT_NE(form, nullptr);
        Apply(form, actions);
        Ok(form);
    }
};

// The windows are filled in a fixed order, each stored with OK before the next opens, because the
// stored method and wall decide which later menu items are enabled. Where an example has no input
// for such a window, the test expects its menu item to be disabled.
TEST_P(NewProjectTest, TheExampleTypedIntoTheWindowsCalculatesAsTheExample)
{
    const ExampleInput& in = GetParam();
    // The new project is made while an example is open, so values wrongly carried over from it
    // could show up in the final comparison.
    OpenExample();
    frmMain& w = *main;
    ASSERT_TRUE(w.FileNew());

    ASSERT_NO_FATAL_FAILURE(Fill<frmInpShoki>(kShokiTag, in.initial));
    ASSERT_NO_FATAL_FAILURE(Fill<frmInpKouzo>(kKouzoTag, in.structure));
    ASSERT_NO_FATAL_FAILURE(Fill<frmInpYaita>(kYaitaTag, in.wall));

    auto* soil = Open<frmInpDosou>(QStringLiteral("DosouShudou"));
    ASSERT_NE(soil, nullptr);
    TypeRows(*soil->CellEditor(0), *soil->vfaDosou(0), kSoilThickness, in.activeSoil);
    // On the open window this item switches to the passive tab. That has to come before the copy,
    // whose button is disabled on the active tab.
    main->Menu(QStringLiteral("mnuDataDosouJudou"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(soil->CurrentTab(), 1);
    QTest::mouseClick(Child<QPushButton>(soil, QStringLiteral("cmdDosoCopy")), Qt::LeftButton);
    // Turns the flat list into rows of a single cell: three values give three rows, each typed in
    // the Eo column.
    Rows eo;
    for (const QString& value : in.passiveEo)
        eo << QStringList{value};
    TypeRows(*soil->CellEditor(1), *soil->vfaDosou(1), kSoilEo, eo);
    // A single OK stores both sides, so it comes only after the passive Eo is typed.
    ASSERT_NO_FATAL_FAILURE(Ok(soil));

    if (in.struts.isEmpty()) {
        EXPECT_FALSE(main->Menu(QStringLiteral("mnuDataKiribari"))->isEnabled());
    } else {
        auto* struts = Open<frmInpKiribari>(kKiribariTag);
        ASSERT_NE(struts, nullptr);
        TypeRows(*struts->CellEditor(), *struts->vfaKiribari(), 1, in.struts);
        ASSERT_NO_FATAL_FAILURE(Ok(struts));
    }
    if (in.supports.isEmpty())
        EXPECT_FALSE(main->Menu(QStringLiteral("mnuDataShiho"))->isEnabled());
    else
        ASSERT_NO_FATAL_FAILURE(Fill<frmInpShiho>(kShihoTag, in.supports));

    auto* members = Open<frmInpBuzai>(QStringLiteral("BuzaiDodome"));
    ASSERT_NE(members, nullptr);
    auto* tabs = Child<QTabWidget>(members, QStringLiteral("stbBuzai"));
    for (int tab = 0; tab < 4; ++tab) {
        // Leaves the tab unopened, so its members keep what the window gave them. The
        // self-supporting example fills only the first tab.
        if (in.members[static_cast<std::size_t>(tab)].isEmpty())
            continue;
        // The tabs' action lists repeat the same control names, such as optSelect0, so the right
        // tab must be current before Apply looks for them.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        QApplication::processEvents();
        ASSERT_EQ(members->CurrentTab(), tab);
        ASSERT_NO_FATAL_FAILURE(Apply(members, in.members[static_cast<std::size_t>(tab)]));
    }
    ASSERT_NO_FATAL_FAILURE(Ok(members));

    if (in.stability.isEmpty())
        EXPECT_FALSE(main->Menu(QStringLiteral("mnuDataAntei"))->isEnabled());
    else
        ASSERT_NO_FATAL_FAILURE(Fill<frmInpAntei>(kAnteiTag, in.stability));

    const QString saved = dir.filePath(QStringLiteral("typed.qd2"));
    // Queued before the call, because the file dialog asks for its answer while FileSaveAs is
    // running.
    dialogAnswers << saved;
    ASSERT_TRUE(w.FileSaveAs());
    ASSERT_TRUE(QFile::exists(saved));
    const QString example = suite_testing::ExampleCopy(QString::fromLatin1(in.file));
    // Compares the results of the batch calculation, not the two project files, so the files may
    // differ in anything that leaves the results alone.
    suite_testing::ExpectSameLines(suite_testing::BatchCalc(QStringLiteral("dovrane-batch"), saved),
                                   suite_testing::BatchCalc(QStringLiteral("dovrane-batch"), example));
}

INSTANTIATE_TEST_SUITE_P(Examples, NewProjectTest, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<ExampleInput>& info) {
                             // "braced_smw.qd2" becomes "braced_smw"; GoogleTest does not accept a
                             // dot in a parameter name.
                             return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
                         });

}  // namespace
}  // namespace dovrane::testing
