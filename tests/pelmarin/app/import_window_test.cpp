// The import of an earth-retaining calculation from the main window: file choice, summary, copy, and
// the information of the last import.
#include "shell_fixture.h"

#include "../import/dovrane_file.h"
#include "common/ui/input_form.h"
#include "pelmarin/app/command_table.h"
#include "pelmarin/app/frm_import_form1.h"
#include "pelmarin/app/import_windows.h"
#include "pelmarin/forms/input_forms.h"
#include "pelmarin/import/dovrane_results.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace pelmarin::testing {
namespace {

// Expected in two states: before any import, and after the information has been cleared.
const QString kNoInformation = QStringLiteral("山留計算のインポート情報はありません。");

// A braced soldier-pile result with one level. Its codes decide the labels the tests expect:
// method 1 is 支保工タイプ, wall kind 2 is 親杭横矢板 and standard 2 is 日本道路協会. One fatal error is set and no
// warning count, so that a filled label and an empty one are both covered.
dovrane::CalcResultRecord BracedSoldierPile()
{
    dovrane::CalcResultRecord r;
    r.date = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
    r.calcMethod = 1;
    r.wallKind = 2;
    r.designStandard = 2;
    r.depth = 7.0;
    r.wallLength = 9.5;
    r.pile = Section(300, 300, 10, 15);
    r.pileSpacing = 1.5;
    r.waleCases = 1;
    r.strutCases = 1;
    // The 333 x 333 wale is there to be missing from the drawing's table and so to raise the
    // message on unmatched members; the 300 x 300 strut next to it raises none.
    r.levels = {{1.5,
                 99,
                 {Section(333, 333, 11, 11), std::nullopt},
                 {Section(300, 300, 10, 15), std::nullopt},
                 std::nullopt,
                 20}};
    r.lagging = {{3.0, 4.0}};
    r.fatalCount = 1;
    return r;
}

// A self-supporting sheet-pile wall 3 m deep: the levels of the project it is imported into stay.
dovrane::CalcResultRecord SelfSupporting()
{
    // No levels are set, so the import has none to copy and the project's own are measured against
    // the new depth of 3 m.
    dovrane::CalcResultRecord r;
    r.date = QDateTime(QDate(2026, 12, 14), QTime(11, 0));
    r.calcMethod = 2;
    r.wallKind = 1;
    r.designStandard = 6;
    r.depth = 3.0;
    r.wallLength = 7.5;
    r.sheetPileName = QStringLiteral("Ⅱ");
    return r;
}

// Fixture for the import. A test queues the file choice in dialogAnswers, arms WhenSummaryShows
// and then calls Import, which stays inside the modal summary until the armed action presses a
// button. Arming after the call would be too late.
class ImportWindow : public Shell {
protected:
    frmMain& Open()
    {
        frmMain& m = Main(Example("closed_sheet_pile"));
        // ShowImportInfo is called on the main window, so the window has to be given the import
        // windows before a test uses it.
        m.Services().import = &import;
        return m;
    }

    // Writes a calculation file into the test's folder and returns its path, ready to be queued as
    // a dialog answer. Without a value the file holds no results, which the import must refuse.
    QString Calculation(const QString& name, const std::optional<dovrane::CalcResultRecord>& results)
    {
        return WriteDovraneFile(dir.filePath(name), results);
    }

    // Acts on the summary window once its modal loop runs.
    static void WhenSummaryShows(std::function<void(frmImportForm1&)> act, int tries = 50)
    {
        // Looks every 20 ms, at most 51 times with the default 50 tries, so for about a second.
        // The action is copied into the timer, because this function has returned by the time it
        // fires; what the action itself refers to must live until the summary closes.
        QTimer::singleShot(20, [act, tries] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // The window must be visible as well as of the right type, so the action does not
                // run on one that is built but not yet shown.
                if (auto* dialog = qobject_cast<frmImportForm1*>(w); dialog && dialog->isVisible()) {
                    act(*dialog);
                    // Returns without a new timer, so one arming acts on one summary; a second
                    // summary needs a second call.
                    return;
                }
            }
            if (tries > 0) {
                // Tries again with one try less; at zero the search ends.
                WhenSummaryShows(act, tries - 1);
            }
        });
    }

    DovraneImportWindows import;
};

TEST_F(ImportWindow, ImportCopiesTheCalculationAndListsWhatTheTableLacks)
{
    frmMain& m = Open();
    // A copy of the records from before the import, to show below what it leaves alone.
    const ProjectRecords before = project->records;
    dialogAnswers << Calculation(QStringLiteral("calc.qd2"), BracedSoldierPile());
    QStringList shown;
    // Runs inside the Import call below, so it may refer to the locals of this test.
    WhenSummaryShows([&](frmImportForm1& d) {
        shown << d.windowTitle() << d.lblType->text() << d.lblKind->text() << d.lblKijun->text() << d.lblDepth->text()
              << d.lblDansu->text() << d.lblFatalError->text() << d.lblWarningError->text();
        // The same window also shows the last import; the picture and the clear button belong to
        // that use and must be hidden here.
        EXPECT_FALSE(d.PicInfo1->isVisible());
        EXPECT_FALSE(d.cmdClear->isVisible());
        // Pressed last, because it ends the summary and lets Import return; the labels have to be
        // read first.
        d.cmdImport->click();
    });
    import.Import(m);

    // In the order they were gathered above. The last one is empty because the record sets no
    // warning count.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("山留計算結果のインポート"), QStringLiteral("支保工タイプ"),
                                  QStringLiteral("親杭横矢板"), QStringLiteral("日本道路協会"),
                                  QStringLiteral("7.000 m"), QStringLiteral("1 段"), QStringLiteral("1"), QString()}));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("山留計算２ﾌｧｲﾙ(*.qd2)|*.qd2|旧 山留計算ﾌｧｲﾙ(*.qdd)|*.qdd"));
    // An unmatched wale is reported and does not stop the import: the values below have been
    // copied all the same.
    EXPECT_EQ(prompts, QStringList{QStringLiteral("● インポートされた1段目腹起し部材は仮設立坑図では扱えません。|")});
    const ShaftDrawingData& s = project->records.data;
    EXPECT_EQ(s.Yaita, kWallSoldierPile);
    EXPECT_EQ(s.DanCount, 1);
    EXPECT_EQ(s.YkYtT, 40);
    // The title belongs to the drawing and not to the calculation, so it stays as it was.
    EXPECT_EQ(s.TITL, before.data.TITL);
    // The wall type is also held among the project's working values, which have to follow the
    // imported record.
    EXPECT_EQ(project->values.WallType, kWallSoldierPile);
    // Every area the import writes to must be marked as changed.
    for (ChangeArea area : {kAreaInitialData, kAreaSectionLevels, kAreaMembers, kAreaImport}) {
        EXPECT_TRUE(project->flags[area]) << area;
    }
    EXPECT_EQ(project->LastImportPath(), dir.filePath(QStringLiteral("calc.qd2")));
}

// The summary names what the drawing's check would refuse, in the words the batch prints.
TEST_F(ImportWindow, TheSummaryNamesWhatMustChangeBeforeDrawing)
{
    frmMain& m = Open();
    dialogAnswers << Calculation(QStringLiteral("self.qd2"), SelfSupporting());
    QString named;
    WhenSummaryShows([&](frmImportForm1& d) {
        EXPECT_TRUE(d.lblNeedsChange->isVisible());
        named = d.lblNeedsChange->text();
        d.cmdImport->click();
    });
    import.Import(m);
    // Level 2 is the project's own, at 4.500, and the imported depth is 3.0. The limit printed is
    // 0.3 less than the depth, 3.0 - 0.3 = 2.700, so the level lies too deep.
    EXPECT_EQ(named, QStringLiteral("● 2段目（インポート前の段）の位置 4.500：掘削深さを超えています。 Hm≦ 2.700 "
                                    "作図の前に変更して下さい。"));
    // The import goes through in spite of the notice, and the level is left for the user to
    // change.
    EXPECT_EQ(project->records.data.DanCount, 2);
}

// A type or a standard outside the choices is imported as it is, with its label left empty; a type other
// than braced gives no levels.
TEST_F(ImportWindow, CodesOutsideTheChoicesLeaveTheirLabelsEmpty)
{
    frmMain& m = Open();
    const ProjectRecords before = project->records;
    dovrane::CalcResultRecord codes = BracedSoldierPile();
    // Method 3 and standard 7 have no label. The record keeps its one level, so the empty level
    // label and the unchanged DanCount below come from the type and not from missing data.
    codes.calcMethod = 3;
    codes.designStandard = 7;
    dialogAnswers << Calculation(QStringLiteral("codes.qd2"), codes);
    QStringList shown;
    WhenSummaryShows([&](frmImportForm1& d) {
        shown << d.lblType->text() << d.lblKind->text() << d.lblKijun->text() << d.lblDansu->text();
        d.cmdImport->click();
    });
    import.Import(m);

    EXPECT_EQ(shown, (QStringList{QString(), QStringLiteral("親杭横矢板"), QString(), QString()}));
    // The codes are stored as they came, although the summary had no words for them.
    EXPECT_EQ(project->records.control.ImpType, 3);
    EXPECT_EQ(project->records.control.ImpKijun, 7);
    EXPECT_EQ(project->records.data.DanCount, before.data.DanCount);
    EXPECT_EQ(project->records.data.Yaita, kWallSoldierPile);
}

TEST_F(ImportWindow, RefusalsAndCancelChangeNothing)
{
    frmMain& m = Open();
    const ProjectRecords before = project->records;
    const QString calc = Calculation(QStringLiteral("calc.qd2"), BracedSoldierPile());
    const QString plain = Calculation(QStringLiteral("plain.qd2"), std::nullopt);
    // A complete file whose wall kind is then set to 9, outside the 1 to 3 that the message names,
    // so the code is the one thing wrong with it.
    const QString refusedCode =
        WriteDovraneFile(dir.filePath(QStringLiteral("kind.qd2")), BracedSoldierPile(),
                         [](platform::Database& db) { db.Execute(QStringLiteral("UPDATE 初期データ SET kind = 9")); });

    // An empty answer is a file dialog closed without a choice, and an empty prompt means that no
    // message may appear.
    const struct {
        const char* name;
        QString answer;
        bool cancelSummary;
        QString prompt;
    } cases[] = {
        {"no file chosen", QString(), false, QString()},
        {"a file that is not there", dir.filePath(QStringLiteral("none.qd2")), false,
         QStringLiteral("ファイルが見つかりません。")},
        {"no results", plain, false, kNoResultsMessage},
        {"a wall kind the drawing has none of", refusedCode, false,
         ImportErrorMessage(5, QStringLiteral("「初期データ」の項目 KIND の値 9 は扱えません（1 ～ 3）。"))},
        {"ｷｬﾝｾﾙ in the summary", calc, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        dialogAnswers = {c.answer};
        // The summary is expected in the last case alone. The others have to return before it
        // opens, so no action is armed for them.
        if (c.cancelSummary) {
            WhenSummaryShows([](frmImportForm1& d) { d.cmdCancel->click(); });
        }
        import.Import(m);
        EXPECT_EQ(prompts, c.prompt.isEmpty() ? QStringList{} : QStringList{c.prompt});
        // The whole of the records is compared in each pass, so a partial import before a refusal
        // would show up here, even in a later case.
        EXPECT_EQ(project->records, before);
        EXPECT_FALSE(project->flags.IsDataModified());
    }
}

// ｲﾝﾎﾟｰﾄ replaces the project's values: the open windows close without a question and their pending edits
// give way to the import.
TEST_F(ImportWindow, ImportClosesWindowsWithPendingEditsWithoutAsking)
{
    frmMain& m = Open();
    // Real input windows are needed here, because the test types into one and leaves the edit
    // pending.
    InputForms realForms;
    m.Services().forms = &realForms;
    m.show();
    m.Menu(QStringLiteral("mnuDataShoki"))->trigger();
    common::InputFormBase* form = m.FindInputForm(kShokiTag);
    ASSERT_NE(form, nullptr);
    auto* title = form->findChild<QLineEdit*>(QStringLiteral("txtTitle"));
    ASSERT_NE(title, nullptr);
    title->setFocus();
    // The letter is typed and not confirmed, so the edit lives in the window and has not reached
    // the project. The ASSERT below makes sure of that, since without a pending edit the test
    // would prove nothing.
    QTest::keyClicks(title, QStringLiteral("x"));
    ASSERT_TRUE(form->IsPending());
    unanswered = common::kMsgCancel;  // a question would stop the import

    dialogAnswers << Calculation(QStringLiteral("calc.qd2"), BracedSoldierPile());
    WhenSummaryShows([](frmImportForm1& d) { d.cmdImport->click(); });
    import.Import(m);

    EXPECT_TRUE(m.InputForms().empty());
    // Other messages are allowed, since this record brings an unmatched wale; just the question
    // about changed data must not be among them.
    for (const QString& prompt : prompts)
        EXPECT_FALSE(prompt.startsWith(QStringLiteral("データは変更されています。"))) << prompt.toStdString();
    EXPECT_EQ(project->records.data.Yaita, kWallSoldierPile);
    EXPECT_EQ(project->records.data.DanCount, 1);
}

// With no extension typed, the files present decide: calc gives calc.qdd while that is the one
// there, and calc.qd2 once both exist.
TEST_F(ImportWindow, ANameWithoutExtensionTakesTheQd2First)
{
    frmMain& m = Open();
    const QString base = dir.filePath(QStringLiteral("calc"));
    Calculation(QStringLiteral("calc.qdd"), BracedSoldierPile());
    dialogAnswers = {base};
    EXPECT_EQ(DovraneImportWindows::ChooseDovrFile(m), base + QStringLiteral(".qdd"));
    Calculation(QStringLiteral("calc.qd2"), BracedSoldierPile());
    dialogAnswers = {base};
    EXPECT_EQ(DovraneImportWindows::ChooseDovrFile(m), base + QStringLiteral(".qd2"));
    // The next choice starts at the last file.
    dialogAnswers = {QString()};
    // Closed without a choice, so that where the dialog started can be read from the record of it.
    DovraneImportWindows::ChooseDovrFile(m);
    EXPECT_EQ(dialogs.last().fileName, QStringLiteral("calc.qd2"));
    EXPECT_EQ(dialogs.last().initDir, dir.path());
}

TEST_F(ImportWindow, TheInformationShowsAndClears)
{
    frmMain& m = Open();
    // No summary is armed, because without an earlier import a message takes the window's place.
    m.ShowImportInfo();
    EXPECT_EQ(prompts, QStringList{kNoInformation});

    dialogAnswers = {Calculation(QStringLiteral("calc.qd2"), BracedSoldierPile())};
    WhenSummaryShows([](frmImportForm1& d) { d.cmdImport->click(); });
    import.Import(m);
    // The import has marked its areas as changed; cleared here so that the flag read in the loop
    // below can come from 情報ｸﾘｱ alone.
    project->ClearModifiedFlags();

    QString fileName;
    // The window of the import in its other use: another caption, the cancel button as 閉じる and no
    // import button.
    WhenSummaryShows([&](frmImportForm1& d) {
        fileName = d.lblFileName->text();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("前回 山留計算ｲﾝﾎﾟｰﾄ情報"));
        EXPECT_EQ(d.cmdCancel->text(), QStringLiteral("閉じる"));
        EXPECT_FALSE(d.cmdImport->isVisible());
        d.cmdCancel->click();
    });
    m.ShowImportInfo();
    EXPECT_EQ(fileName, dir.filePath(QStringLiteral("calc.qd2")));
    // Looking at the information must not use it up; the two passes below still need it.
    EXPECT_TRUE(project->records.control.InportDate.isValid());

    // 情報ｸﾘｱ: ｷｬﾝｾﾙ keeps, OK clears and marks the area changed.
    for (int answer : {common::kMsgCancel, common::kMsgOk}) {
        // Cancel has to come before OK, because after OK there is no information left to open the
        // window on.
        prompts.clear();
        answers = {answer};
        WhenSummaryShows([](frmImportForm1& d) {
            d.cmdClear->click();
            // After Cancel at the question the window stays open and has to be closed here, or
            // ShowImportInfo would not return. After OK it may be gone already.
            if (d.isVisible()) {
                d.cmdCancel->click();
            }
        });
        m.ShowImportInfo();
        EXPECT_EQ(prompts, QStringList{QStringLiteral("インポート情報を消去します。|よろしいですか。")});
        EXPECT_EQ(project->records.control.InportDate.isValid(), answer == common::kMsgCancel);
        // Cancel must leave the area unmarked and OK must mark it, so clearing counts as a change
        // to be saved.
        EXPECT_EQ(project->flags[kAreaImport], answer == common::kMsgOk);
    }
    prompts.clear();
    m.ShowImportInfo();
    EXPECT_EQ(prompts, QStringList{kNoInformation});
}

TEST(ImportSummary, SheetPileResultsGreyTheWidths)
{
    // The window is built straight from the control data, without a project or a main window. Type
    // 2 has no braced levels, so the level label is expected empty.
    ControlData info;
    info.ImpType = 2;
    info.ImpKind = 1;
    info.ImpKijun = 6;
    info.ImpDepth = 3;
    suite_testing::RecordingDialogs dialogs;
    frmImportForm1 sheet(info, false, dialogs);
    EXPECT_EQ(sheet.lblHaba->backgroundRole(), QPalette::Button);
    EXPECT_EQ(sheet.lblHaba->text(), QString());
    EXPECT_EQ(sheet.lblKijun->text(), QStringLiteral("日本下水道事業団"));
    EXPECT_EQ(sheet.lblDansu->text(), QString());

    // Kind 1 stays as it is and just the two sizes are filled in, so the labels turn from grey to
    // the normal background by the sizes and not by the kind. Lengths are shown with three
    // decimals: 12.5 becomes 12.500 m.
    info.ImpBreadth = 8;
    info.ImpLength = 12.5;
    frmImportForm1 plan(info, false, dialogs);
    EXPECT_EQ(plan.lblHaba->backgroundRole(), QPalette::Base);
    EXPECT_EQ(plan.lblNaga->text(), QStringLiteral("12.500 m"));
}

}  // namespace
}  // namespace pelmarin::testing
