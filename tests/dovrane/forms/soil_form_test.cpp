#include "forms_fixture.h"

#include "common/ui/grid_cell_editor.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/result_tables.h"
#include "dovrane/forms/frm_inp_dosou.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace dovrane::testing {
namespace {

// The braced example: standard 2, a sheet pile, excavation 6.5 m, water at 2.0 m, Kh from Eo; three layers
// 2.0, 5.0 and 10.0 m thick (depths 2, 7 and 17 m).
class SoilFormTest : public FormsFixture {
protected:
    frmInpDosou* Open(const char* item = "mnuDataDosouShudou")
    {
        main->Menu(QString::fromLatin1(item))->trigger();
        form = dynamic_cast<frmInpDosou*>(main->FindInputForm(kDosouTag));
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return form->isVisible(); }));
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        return form;
    }
    platform::FlexGrid* Grid(int tab) const { return form->vfaDosou(tab); }
    common::GridCellEditor* Editor(int tab) const { return form->CellEditor(tab); }
    QList<SoilLayerRow> Stored()
    {
        QStringList notes;
        return ReadSoilLayers(project->Db(), notes);
    }
    // Puts the cursor on a cell of the current grid and plays keys: text characters type, the named keys press.
    void Play(int row, int col, const QList<QVariant>& keys)
    {
        const int tab = form->CurrentTab();
        Grid(tab)->Select(row, col, row, col);
        Grid(tab)->setFocus();
        for (const QVariant& k : keys) {
            if (k.typeId() == QMetaType::QString)
                for (const QChar ch : k.toString())
                    QTest::keyClicks(Target(), QString(ch));
            else
                QTest::keyClick(Target(), static_cast<Qt::Key>(k.toInt()));
            QApplication::processEvents();
        }
    }
    // Keys go where the user's keys would: the open cell editor, else the grid.
    QWidget* Target() const
    {
        const int tab = form->CurrentTab();
        common::GridCellEditor* editor = Editor(tab);
        if (!editor->Editing())
            return Grid(tab);
        return editor->ListEditor()->isVisible() ? static_cast<QWidget*>(editor->ListEditor()) : editor->TextEditor();
    }
    QString Tip() const { return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(); }
    void ClickCell(int tab, int row, int col)
    {
        const QRect cell = Grid(tab)->visualRect(Grid(tab)->model()->index(row - 1, col - 1));
        QTest::mouseClick(Grid(tab)->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
    }

    // Selects a whole layer by its row label, as the user does before 挿入 or 削除(&D).
    void ClickRowLabel(int tab, int row)
    {
        Grid(tab)->setFocus();
        QHeaderView* labels = Grid(tab)->verticalHeader();
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, {},
                          QPoint(4, labels->sectionViewportPosition(row - 1) + 4));
        QApplication::processEvents();
    }
    void EditCommand(const char* item, int tab, int row)
    {
        ClickRowLabel(tab, row);
        main->Menu(QString::fromLatin1(item))->trigger();
        QApplication::processEvents();
    }

    frmInpDosou* form = nullptr;
};

TEST_F(SoilFormTest, OpensFromItsMenuItemsOnTheirTabs)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("土層条件の入力"));
    EXPECT_EQ(form->CurrentTab(), 0);
    EXPECT_EQ(form->stbDosou()->tabText(0), QStringLiteral("主　働　側"));
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuDataDosouShudou"))->isChecked());
    platform::FlexGrid* active = Grid(0);
    const QStringList row3{"10.000", "17.000", "17.0 ", "0.0 ", "50 ", "粘性土"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(active->TextMatrix(3, c), row3[c - 1]) << c;
    EXPECT_GT(active->ColWidth(kSoilKind), 0) << "standard 2 shows the soil type";
    EXPECT_EQ(active->ColWidth(kSoilN), 0) << "N only for a soldier pile under standard 2";
    EXPECT_GT(Grid(1)->ColWidth(kSoilEo), 0) << "Kh from Eo shows the passive Eo";
    EXPECT_EQ(Grid(1)->TextMatrix(1, kSoilEo), QStringLiteral("22400 "));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblTaniJuryo0"))->text(), QStringLiteral("(kN/m³)"));
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(form, QStringLiteral("cmdDosoCopy"))->isEnabled());

    // 受働側 on the open window shows the passive side: as many rows as layers, the thickness and depth copied.
    main->Menu(QStringLiteral("mnuDataDosouJudou"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form->CurrentTab(), 1);
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuDataDosouJudou"))->isChecked());
    EXPECT_EQ(Grid(1)->Rows(), 4);
    EXPECT_EQ(Grid(1)->TextMatrix(2, kSoilDepth), QStringLiteral("7.000"));
    EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("cmdDosoCopy"))->isEnabled());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuEditDosoCopy"))->isEnabled());
    Play(1, kSoilThickness, {QStringLiteral("5")});
    EXPECT_FALSE(Editor(1)->Editing()) << "the passive thickness is not edited";
    // Enter past the passive grid's last column goes to its first edited column of the next row.
    Play(1, kSoilEo, {QStringLiteral("30000"), Qt::Key_Return});
    EXPECT_EQ(Grid(1)->Row(), 2);
    EXPECT_EQ(Grid(1)->Col(), kSoilGamma);
    EXPECT_EQ(Grid(1)->TextMatrix(1, kSoilEo), QStringLiteral("30000 "));
    // 主働側ﾃﾞｰﾀｺﾋﾟｰ of the Edit menu copies the active side, Eo aside.
    Grid(0)->SetTextMatrix(2, kSoilPhi, QStringLiteral("35.0 "));
    form->cmdUpdate()->setEnabled(false);
    main->Menu(QStringLiteral("mnuEditDosoCopy"))->trigger();
    EXPECT_EQ(Grid(1)->TextMatrix(2, kSoilPhi), QStringLiteral("35.0 "));
    EXPECT_TRUE(form->cmdUpdate()->isEnabled()) << "the copy is an edit to store";
    EXPECT_EQ(Grid(1)->TextMatrix(1, kSoilEo), QStringLiteral("30000 "));

    // The window remembers its tab for the next opening.
    Press(form->cmdCancel());
    EXPECT_FALSE(IsOpen(kDosouTag));
    main->OpenInputForm(kDosouTag);
    form = dynamic_cast<frmInpDosou*>(main->FindInputForm(kDosouTag));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurrentTab(), 1);
}

TEST_F(SoilFormTest, KeyScriptsOfTheCellEditor)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* what;
        int row, col;
        QList<QVariant> keys;
        int endRow, endCol;
        QStringList cells;  // "row,col=text" after the keys
        QString tip;
        bool changed;
    };
    const QString positive = QStringLiteral("数値の許容範囲を外れています。\n V ＞ 0 ");
    const QList<Case> cases = {
        {"\"7\" replaces the text; Enter formats it and passes the depth",
         1,
         1,
         {QStringLiteral("7"), Qt::Key_Return},
         1,
         3,
         {QStringLiteral("1,1=7.000"), QStringLiteral("1,2=7.000"), QStringLiteral("2,2=12.000")},
         {},
         true},
        {"a depth sets its layer's thickness and shifts the depths below",
         2,
         2,
         {QStringLiteral("8"), Qt::Key_Return},
         2,
         3,
         {QStringLiteral("2,1=6.000"), QStringLiteral("2,2=8.000"), QStringLiteral("3,2=18.000")},
         {},
         true},
        {"Space keeps the text; Enter with it unchanged flags nothing",
         1,
         3,
         {QStringLiteral(" "), Qt::Key_Return},
         1,
         4,
         {QStringLiteral("1,3=18.0 ")},
         {},
         false},
        {"Esc restores the text and moves nowhere",
         1,
         3,
         {QStringLiteral("9"), Qt::Key_Escape},
         1,
         3,
         {QStringLiteral("1,3=18.0 ")},
         {},
         false},
        {"the same number typed anew is a change",
         1,
         4,
         {QStringLiteral("30"), Qt::Key_Return},
         1,
         5,
         {QStringLiteral("1,4=30.0 ")},
         {},
         true},
        {"an error, then Down: the cursor stays on the error cell",
         1,
         3,
         {QStringLiteral("-1"), Qt::Key_Down},
         1,
         3,
         {QStringLiteral("1,3=-1.0 ")},
         positive,
         true},
        {"text that is no number",
         2,
         4,
         {QStringLiteral("x"), Qt::Key_Up},
         2,
         4,
         {QStringLiteral("2,4=x")},
         QStringLiteral("数値を入力して下さい。"),
         true},
        {"Down moves one row down", 1, 4, {QStringLiteral(" "), Qt::Key_Down}, 2, 4, {}, {}, false},
        {"Up stops at row 1", 1, 4, {QStringLiteral(" "), Qt::Key_Up}, 1, 4, {}, {}, false},
        {"Right at the end of the text moves right", 1, 3, {QStringLiteral("18"), Qt::Key_Right}, 1, 4, {}, {}, true},
        {"Left at the caret's start moves left, not before column 1",
         1,
         1,
         {QStringLiteral(" "), Qt::Key_Left},
         1,
         1,
         {},
         {},
         false},
        {"Right stops at the last visible column", 1, 6, {QStringLiteral(" "), Qt::Key_Right}, 1, 6, {}, {}, false},
        {"\"2\" opens the soil list on 粘性土",
         1,
         6,
         {QStringLiteral("2"), Qt::Key_Return},
         2,
         1,
         {QStringLiteral("1,6=粘性土")},
         {},
         true},
        {"another key keeps the cell's soil type",
         3,
         6,
         {QStringLiteral("7"), Qt::Key_Return},
         4,
         1,
         {QStringLiteral("3,6=粘性土")},
         {},
         false},
        {"Enter on the last row stays in the last visible column",
         15,
         6,
         {QStringLiteral("1"), Qt::Key_Return},
         15,
         6,
         {QStringLiteral("15,6=砂質土")},
         {},
         true},
    };
    QList<SoilLayerRow> rows = Stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->ErrorTip()->HideTip();
        Editor(0)->ClearErrorPending();
        form->cmdUpdate()->setEnabled(false);
        Play(c.row, c.col, c.keys);
        EXPECT_FALSE(Editor(0)->Editing());
        EXPECT_EQ(Grid(0)->Row(), c.endRow);
        EXPECT_EQ(Grid(0)->Col(), c.endCol);
        for (const QString& cell : c.cells) {
            const QStringList rc = cell.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
            EXPECT_EQ(Grid(0)->TextMatrix(rc[0].toInt(), rc[1].toInt()), cell.section(QLatin1Char('='), 1))
                << cell.toStdString();
        }
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(form->cmdUpdate()->isEnabled(), c.changed);
        // The example's layers back.
        Press(form->cmdCancel());
        ASSERT_NE(Open(), nullptr);
    }
    EXPECT_EQ(Stored(), rows) << "nothing was stored";
}

TEST_F(SoilFormTest, MouseAndInputModeKeys)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    // A single click opens the editor with the whole text selected.
    ClickCell(0, 2, kSoilGamma);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Editor(0)->Editing(); }));
    EXPECT_EQ(Editor(0)->TextEditor()->selectedText(), QStringLiteral("19.0 "));
    QTest::keyClick(Editor(0)->TextEditor(), Qt::Key_Escape);

    // An error holds the cursor; a key that switches the input method leaves the tip; a press frees the cursor.
    Play(1, kSoilGamma, {QStringLiteral("0"), Qt::Key_Down});
    ASSERT_FALSE(Tip().isEmpty());
    QKeyEvent henkan(QEvent::KeyPress, Qt::Key_Henkan, Qt::NoModifier);
    QApplication::sendEvent(Grid(0), &henkan);
    EXPECT_FALSE(Tip().isEmpty()) << "the conversion key is not a key of the grid";
    EXPECT_TRUE(Editor(0)->ErrorPending());
    const QRect cell = Grid(0)->visualRect(Grid(0)->model()->index(2, kSoilPhi - 1));
    QTest::mousePress(Grid(0)->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_FALSE(Editor(0)->ErrorPending());
    EXPECT_TRUE(Tip().isEmpty());
    QTest::mouseRelease(Grid(0)->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
    EXPECT_EQ(Grid(0)->Row(), 3);
}

TEST_F(SoilFormTest, FullCheckShowsTheFailingCellOnItsTab)
{
    OpenExample();
    ASSERT_NE(Open("mnuDataDosouJudou"), nullptr);
    EXPECT_EQ(form->CurrentTab(), 1);
    // A passive cohesive layer without φ and c: 更新 on the passive tab checks the passive grid first.
    Grid(1)->SetTextMatrix(3, kSoilPhi, QString());
    Grid(1)->SetTextMatrix(3, kSoilCohesion, QString());
    Grid(0)->SetTextMatrix(2, kSoilGamma, QStringLiteral("0"));
    form->GridAfterAction();
    Press(form->cmdUpdate());
    EXPECT_EQ(form->CurrentTab(), 1);
    EXPECT_EQ(Tip(), QStringLiteral("内部摩擦角と粘着力のどちらも\n入力されていません。"));
    EXPECT_EQ(Grid(1)->Row(), 3);
    EXPECT_EQ(Grid(1)->Col(), kSoilCohesion);
    EXPECT_EQ(Grid(1)->item(2, kSoilCohesion - 1)->foreground().color(), QColor(255, 0, 0));

    // OK goes back to the active side first, whose grid is then checked first.
    Grid(1)->SetTextMatrix(3, kSoilCohesion, QStringLiteral("50 "));
    Press(form->cmdOK());
    EXPECT_TRUE(IsOpen(kDosouTag));
    EXPECT_EQ(form->CurrentTab(), 0);
    EXPECT_EQ(Tip(), QStringLiteral("数値の許容範囲を外れています。\n V > 0 "));
    EXPECT_EQ(Grid(0)->Row(), 2);
    EXPECT_EQ(Grid(0)->Col(), kSoilGamma);

    // The water below the last layer: row n + 1 of the depth column, with the water depth.
    Grid(0)->SetTextMatrix(2, kSoilGamma, QStringLiteral("19.0 "));
    project->values.SuiiH = 20;
    Press(form->cmdOK());
    EXPECT_EQ(Tip(), QStringLiteral("水位（20.000m）以下のデータが\n入力されていません。"));
    EXPECT_EQ(Grid(0)->Row(), 4);
    EXPECT_EQ(Grid(0)->Col(), kSoilDepth);

    // A profile ending at the excavation depth; the depths are summed again from the thicknesses first.
    project->values.SuiiH = 2;
    for (int c = 1; c <= kSoilKind; ++c)
        Grid(0)->SetTextMatrix(3, c, QString());
    Grid(0)->SetTextMatrix(2, kSoilThickness, QStringLiteral("4.500"));
    Press(form->cmdOK());
    EXPECT_EQ(Grid(0)->TextMatrix(2, kSoilDepth), QStringLiteral("6.500"));
    EXPECT_EQ(Tip(), QStringLiteral("床付けより下の土層データが\n有りません。"));
    EXPECT_EQ(Grid(0)->Row(), 2);
    EXPECT_EQ(Grid(0)->Col(), kSoilDepth);
    EXPECT_EQ(Grid(1)->Rows(), 3) << "the passive grid follows the active layers";
}

TEST_F(SoilFormTest, StoresExactlyTheRowsInUseAndReopensThem)
{
    OpenExample();
    CreateResultTable1(project->Db());
    ASSERT_NE(Open(), nullptr);
    // Storing unchanged values keeps the results.
    form->cmdUpdate_Click();
    Press(form->cmdOK());
    EXPECT_TRUE(project->Db().HasTable(QStringLiteral("計算結果１")));

    // Twelve layers of 1 m; the passive side copied from the active one.
    ASSERT_NE(Open(), nullptr);
    for (int r = 1; r <= 12; ++r) {
        Play(r, kSoilThickness, {QStringLiteral("1"), Qt::Key_Return});
        Play(r, kSoilGamma,
             {QStringLiteral("18"), Qt::Key_Return, QStringLiteral("30"), Qt::Key_Return, QStringLiteral("0"),
              Qt::Key_Return, QStringLiteral("1"), Qt::Key_Return});
    }
    EXPECT_EQ(Grid(0)->TextMatrix(12, kSoilDepth), QStringLiteral("12.000"));
    form->stbDosou()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(Grid(1)->Rows(), 13);
    Press(Child<QPushButton>(form, QStringLiteral("cmdDosoCopy")));
    EXPECT_EQ(Grid(1)->TextMatrix(12, kSoilKind), QStringLiteral("砂質土"));
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kDosouTag)) << Tip().toStdString();
    QList<SoilLayerRow> rows = Stored();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[11].Thickness, 1.0);
    EXPECT_EQ(rows[11].JGamma, 18.0);
    EXPECT_EQ(rows[0].JEo, 22400.0) << "Eo is not copied";
    EXPECT_FALSE(rows[11].JEo.has_value());
    EXPECT_FALSE(project->Db().HasTable(QStringLiteral("計算結果１"))) << "a stored change deletes the results";

    // Saved and reopened, the grids show what was stored; fewer layers store fewer rows.
    ASSERT_TRUE(main->FileSave());
    const QString path = project->FilePath();
    main->CloseAllInputWindow(false);
    ASSERT_TRUE(main->OpenDataFile(path, false));
    main->CloseAllInputWindow(false);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Grid(0)->TextMatrix(12, kSoilDepth), QStringLiteral("12.000"));
    EXPECT_EQ(Grid(0)->TextMatrix(12, kSoilKind), QStringLiteral("砂質土"));
    for (int r = 9; r <= 12; ++r)
        for (int c = 1; c <= kSoilKind; ++c)
            Grid(0)->SetTextMatrix(r, c, QString());
    form->GridAfterAction();
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kDosouTag)) << Tip().toStdString();
    EXPECT_EQ(Stored().size(), 8);
}

// A layer inserted and a layer deleted by their row labels on both sides, with the N column hidden: every
// value of a layer, the hidden ones too, goes with its layer. Stored, reopened and shown under standard 4,
// each layer shows its own N values.
TEST_F(SoilFormTest, HiddenValuesGoWithTheirLayer)
{
    OpenExample();  // layers A, B, C of 2, 5 and 10 m
    project->Db().Execute(QStringLiteral("UPDATE \"土層データ\" SET SNValue = rowid * 10, JNValue = rowid * 10 + 5"));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Grid(0)->ColWidth(kSoilN), 0);
    ASSERT_EQ(Grid(0)->TextMatrix(3, kSoilN), QStringLiteral("30   "));
    const QList<QVariant> newLayer{QStringLiteral("18"), Qt::Key_Return, QStringLiteral("30"), Qt::Key_Return,
                                   QStringLiteral("0"),  Qt::Key_Return, QStringLiteral("1"),  Qt::Key_Return};
    // A new top layer, then B taken out, on the active side and on the passive side.
    EditCommand("mnuEditInsert", 0, 1);
    Play(1, kSoilThickness, {QStringLiteral("1"), Qt::Key_Return});
    Play(1, kSoilGamma, newLayer);
    form->stbDosou()->setCurrentIndex(1);
    QApplication::processEvents();
    EditCommand("mnuEditInsert", 1, 1);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Grid(1)->TextMatrix(r, kSoilThickness), Grid(0)->TextMatrix(r, kSoilThickness))
            << "the passive side shows the active side's thickness";
    Play(1, kSoilGamma, newLayer);
    EditCommand("mnuEditDelete", 1, 3);
    form->stbDosou()->setCurrentIndex(0);
    QApplication::processEvents();
    EditCommand("mnuEditDelete", 0, 3);
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kDosouTag)) << Tip().toStdString();

    ASSERT_TRUE(main->FileSave());
    const QString path = project->FilePath();
    main->CloseAllInputWindow(false);
    ASSERT_TRUE(main->OpenDataFile(path, false));
    main->CloseAllInputWindow(false);
    auto* initial = OpenByMenu<common::InputFormBase>(kShokiTag);
    ASSERT_NE(initial, nullptr);
    Child<QAbstractButton>(initial, QStringLiteral("optDkijun3"))->click();
    Press(initial->cmdOK());
    ASSERT_NE(Open(), nullptr);
    ASSERT_GT(Grid(0)->ColWidth(kSoilN), 0);
    form->stbDosou()->setCurrentIndex(1);
    QApplication::processEvents();
    const struct {
        const char* layer;
        const char* thickness;
        const char* active;
        const char* passive;
    } layers[] = {{"new", "1.000", "", ""}, {"A", "2.000", "10   ", "15   "}, {"C", "10.000", "30   ", "35   "}};
    for (int r = 1; r <= 3; ++r) {
        const auto& l = layers[r - 1];
        SCOPED_TRACE(l.layer);
        EXPECT_EQ(Grid(0)->TextMatrix(r, kSoilThickness), QString::fromLatin1(l.thickness));
        EXPECT_EQ(Grid(0)->TextMatrix(r, kSoilN), QString::fromLatin1(l.active));
        EXPECT_EQ(Grid(1)->TextMatrix(r, kSoilN), QString::fromLatin1(l.passive));
    }
    EXPECT_EQ(Stored().size(), 3);
}

// The grids switch as gravity converts (1 tf/m³ = g kN/m³, 1 kgf/cm² = 10 g kN/m²), never drift, and take a
// value typed in old units back as its SI value.
TEST_F(SoilFormTest, OldUnitsConvertAsGravityDoesAndRoundTripExactly)
{
    struct Case {
        double factor;
        const char* gamma;  // 18.0 kN/m³
        const char* eo;     // 22400 kN/m²
    };
    for (const Case& c : {Case{10, "1.80 ", "224.00 "}, Case{9.80665, "1.84 ", "228.42 "}}) {
        SCOPED_TRACE(c.factor);
        OpenExample();
        project->options.SICnvrt = c.factor;
        ASSERT_NE(Open(), nullptr);
        const QString gamma = Grid(0)->TextMatrix(1, kSoilGamma);
        QAction* toggle = main->Menu(QStringLiteral("mnuToolOldUnit"));
        for (int i = 0; i < 14; ++i) {
            toggle->trigger();
            QApplication::processEvents();
            if (i % 2 == 0) {
                EXPECT_EQ(Grid(0)->TextMatrix(1, kSoilGamma), QString::fromLatin1(c.gamma));
                EXPECT_EQ(Grid(1)->TextMatrix(1, kSoilEo), QString::fromLatin1(c.eo));
                EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblHenkeiKeisu"))->text(), QStringLiteral("(kgf/cm²)"));
            }
        }
        EXPECT_EQ(Grid(0)->TextMatrix(1, kSoilGamma), gamma);
        // 更新 in old units stores SI values and shows old units again.
        toggle->trigger();
        Play(1, kSoilGamma, {QStringLiteral("1.85"), Qt::Key_Return});
        Press(form->cmdUpdate());
        EXPECT_NEAR(Stored()[0].SGamma.value_or(0), 1.85 * c.factor, 1e-12) << "1.85 tf/m³";
        if (c.factor == 10) {
            EXPECT_EQ(Stored()[0].SGamma, 18.5) << "the typed old-unit value, converted without noise";
        }
        EXPECT_EQ(Grid(0)->TextMatrix(1, kSoilGamma), QStringLiteral("1.85 "));
        EXPECT_EQ(Stored()[1].SGamma, 19.0);
        // A value still being typed when the units switch is the value in the units it was typed in.
        Play(2, kSoilGamma, {QStringLiteral("2")});
        ASSERT_TRUE(Editor(0)->Editing());
        toggle->trigger();
        EXPECT_FALSE(Editor(0)->Editing());
        EXPECT_EQ(Grid(0)->TextMatrix(2, kSoilGamma), QString::number(2 * c.factor, 'f', 1) + u' ')
            << "2 tf/m³, not 2 kN/m³";
        Press(form->cmdUpdate());
        EXPECT_NEAR(Stored()[1].SGamma.value_or(0), 2 * c.factor, 1e-12);
        main->CloseAllInputWindow(false);
        main.reset();
    }
}

// A unit switch while the window shows relabels the headers with the labels whole inside their columns.
TEST_F(SoilFormTest, UnitLabelsStayWholeInTheirHeadersAcrossASwitch)
{
    OpenExample();
    ASSERT_NE(Open("mnuDataDosouJudou"), nullptr);
    for (int i = 0; i < 2; ++i) {
        main->ToggleOldUnitDisplay();
        QApplication::processEvents();
        SCOPED_TRACE(Child<QLabel>(form, QStringLiteral("lblHenkeiKeisu"))->text().toStdString());
        const struct {
            const char* label;
            int column;
        } labels[] = {{"lblTaniJuryo1", kSoilGamma}, {"lblAdhesive1", kSoilCohesion}, {"lblHenkeiKeisu", kSoilEo}};
        QHeaderView* header = Grid(1)->horizontalHeader();
        for (const auto& l : labels) {
            auto* label = Child<QLabel>(form, QString::fromLatin1(l.label));
            ASSERT_TRUE(label->isVisible()) << l.label;
            EXPECT_GE(label->width(), label->sizeHint().width()) << l.label << " cut";
            const int left = header->sectionViewportPosition(l.column - 1);
            EXPECT_GE(label->x(), left) << l.label;
            EXPECT_LE(label->x() + label->width(), left + header->sectionSize(l.column - 1)) << l.label;
        }
    }
}

// The form pattern as the soil window meets it: 999 refuses while a cell is invalid, Shift+Ctrl OK stores
// without the check, and the pre-calculation check loads it hidden and then opens it with its tip.
TEST_F(SoilFormTest, CloseRequestsAndThePreCalculationCheck)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    Play(2, kSoilPhi, {QStringLiteral("50"), Qt::Key_Return});
    EXPECT_TRUE(form->Form_QueryUnload(common::kUnloadCommit));
    EXPECT_EQ(Tip(), QStringLiteral("数値の許容範囲を外れています。\n V ≦ 45"));
    EXPECT_FALSE(main->CanCloseAllInputForms());

    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    Press(form->cmdOK());
    heldKeys = Qt::NoModifier;
    EXPECT_FALSE(IsOpen(kDosouTag));
    EXPECT_EQ(Stored()[1].SfrictAng, 50.0);

    // A profile ending at the excavation depth fails the check without a tip, then shows it.
    QList<SoilLayerRow> rows = Stored();
    rows[1].SfrictAng = 32;
    rows[1].Thickness = 4.5;
    rows.removeLast();
    WriteSoilLayers(project->Db(), rows);
    CalculateFailingHiddenIn(kDosouTag);
    form = dynamic_cast<frmInpDosou*>(main->FindInputForm(kDosouTag));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->ErrorTip()->isVisible(); }));
    EXPECT_EQ(Tip(), QStringLiteral("床付けより下の土層データが\n有りません。"));
    EXPECT_EQ(Grid(0)->Row(), 2);
    EXPECT_EQ(Grid(0)->Col(), kSoilDepth);
}

// What other windows and the Edit commands ask of the soil window: the columns follow a stored standard, the
// cohesion follows its option, a paste re-checks its block, and each column gives its hint.
TEST_F(SoilFormTest, CascadesEditCommandsAndHints)
{
    OpenExample();
    ASSERT_NE(Open(), nullptr);
    Grid(0)->Select(1, kSoilCohesion, 1, kSoilCohesion);
    QTest::keyClick(Grid(0), Qt::Key_Right);
    EXPECT_EQ(main->StatusText(),
              QStringLiteral("見掛けの土圧係数を求めるために使用します。数値入力も可能です。1.砂質土  2.粘性土"));
    QTest::keyClick(Grid(0), Qt::Key_Left);
    EXPECT_EQ(main->StatusText(), QString());

    // Standard 4 stored in the initial conditions shows the N column, standard 1 hides the soil type too.
    auto* initial = OpenByMenu<common::InputFormBase>(kShokiTag);
    ASSERT_NE(initial, nullptr);
    Child<QAbstractButton>(initial, QStringLiteral("optDkijun3"))->click();
    Press(initial->cmdOK());
    EXPECT_GT(Grid(0)->ColWidth(kSoilN), 0);
    EXPECT_GT(Grid(0)->ColWidth(kSoilKind), 0);
    initial = OpenByMenu<common::InputFormBase>(kShokiTag);
    Child<QAbstractButton>(initial, QStringLiteral("optDkijun0"))->click();
    Press(initial->cmdOK());
    EXPECT_EQ(Grid(0)->ColWidth(kSoilN), 0);
    EXPECT_EQ(Grid(0)->ColWidth(kSoilKind), 0);
    EXPECT_EQ(Grid(0)->TextMatrix(3, kSoilKind), QStringLiteral("粘性土")) << "a hidden column keeps its cells";

    // The cohesion option re-formats both grids from the exact values.
    project->options.NnckRnd = true;
    form->ApplyOptionChange(QStringLiteral("NnckRnd"));
    EXPECT_EQ(Grid(0)->TextMatrix(3, kSoilCohesion), QStringLiteral("50.0 "));
    EXPECT_EQ(Grid(1)->TextMatrix(3, kSoilCohesion), QStringLiteral("50.0 "));

    // Paste: the block is checked and formatted, and the depth follows the pasted thickness.
    form->activateWindow();
    Grid(0)->setFocus();
    Grid(0)->Select(4, kSoilThickness, 4, kSoilThickness);
    QApplication::clipboard()->setText(QStringLiteral("3\t99\t18\t28\t0\r\n"));
    main->EditPaste();
    EXPECT_EQ(Grid(0)->TextMatrix(4, kSoilThickness), QStringLiteral("3.000"));
    EXPECT_EQ(Grid(0)->TextMatrix(4, kSoilDepth), QStringLiteral("20.000"));
    EXPECT_EQ(Grid(0)->TextMatrix(4, kSoilGamma), QStringLiteral("18.0 "));
    EXPECT_EQ(Grid(0)->TextMatrix(4, kSoilCohesion), QStringLiteral("0.0 "));
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
}

}  // namespace
}  // namespace dovrane::testing
