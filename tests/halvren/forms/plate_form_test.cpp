/*
 * Drives the plate data form through its two tabs, the plate zones by depth and the two rings of
 * plates, and checks what the grids, menus, error tip and project then hold. A test opens an
 * example, edits cells through the cell editor or straight in the grid, and reads the outcome from
 * the widgets or the data. The update button tells the state: it opens disabled, an edit enables
 * it, and it is disabled again once the input has passed the check and been stored.
 */
#include "input_forms_fixture.h"

#include "common/core/grid_ops.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/calc/ring_pattern.h"
#include "halvren/forms/frm_inp_plate.h"
#include "halvren/forms/frm_plate_auto_calc.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace halvren::testing {
namespace {

// Open has to run first: it sets form, which the other steps use. A test that loops over examples
// closes the input windows at the end of a round, and the next Open replaces the pointer.
class PlateFormTest : public InputFormsFixture {
protected:
    frmInpPlate& Open(const QString& example = QStringLiteral("oval.hvd"), const char* item = "mnuDataPlateKind")
    {
        OpenExample(example);
        form = OpenByMenu<frmInpPlate>(item, kPlateTag);
        EXPECT_NE(form, nullptr);
        return *form;
    }
    // A hidden tip counts as empty, so text left over from an earlier error is not taken for a
    // current one.
    QString Tip() const { return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(); }
    // Types into a cell through the cell editor, as a user does, and ends with Enter.
    void TypeCell(platform::FlexGrid* grid, int row, int col, const QString& text)
    {
        grid->setFocus();
        grid->Select(row, col, row, col);
        // The first character goes to the grid, which opens the editor, and the rest to the
        // editor's own line: 300 is 3 to the grid, then 00. An empty text would open nothing and
        // fail at the assertion.
        QTest::keyClicks(grid, text.left(1));
        common::GridCellEditor* editor = form->Editor(grid);
        ASSERT_TRUE(editor->Editing());
        if (text.size() > 1)
            QTest::keyClicks(editor->TextEditor(), text.mid(1));
        QTest::keyClick(editor->TextEditor(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Reads a ring grid as straight and curved spans, to compare with Rows. A blank cell reads as
    // 0. The counts are cut to a byte, so this suits values up to 255; 300 would come out as 44.
    static std::vector<PlatePitches> Grid(platform::FlexGrid* g)
    {
        std::vector<PlatePitches> rows;
        for (int r = 1; r <= common::GetLastUsedGridRow(common::FlexGridCells(*g)); ++r)
            rows.push_back({static_cast<std::uint8_t>(g->TextMatrix(r, 2).toInt()),
                            static_cast<std::uint8_t>(g->TextMatrix(r, 3).toInt())});
        return rows;
    }
    // RingRows counts its plates from 1 and the copy from 0, like the result of Grid, so the two
    // can be compared directly.
    static std::vector<PlatePitches> Rows(const RingRows& rows)
    {
        std::vector<PlatePitches> v;
        for (int i = 1; i <= RingRowCount(rows); ++i)
            v.push_back(rows[i]);
        return v;
    }

    frmInpPlate* form = nullptr;
};

// A grid's viewport goes by the grid's name.
QString NameOf(const QWidget* w)
{
    return w->objectName() == QStringLiteral("qt_scrollarea_viewport") ? w->parentWidget()->objectName()
                                                                       : w->objectName();
}

TEST_F(PlateFormTest, MenusOpenTheirTabs)
{
    Open();
    EXPECT_EQ(form->CurrentTab(), 0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("プレートデータの入力"));
    EXPECT_FALSE(form->cmdUpdate()->isEnabled()) << "the stored rings open without an edit";
    // Zone 3 ends at 9.5 and is 3.5 long, so it starts at 6, the bottom of zone 2. In the ring
    // grids the P number is a plate's straight and curved spans together.
    EXPECT_EQ(form->vfaPlateKind()->TextMatrix(3, 1), QStringLiteral("9.500"));
    EXPECT_EQ(form->vfaPlateKind()->TextMatrix(3, 2), QStringLiteral("3.500"));
    EXPECT_EQ(form->vfaPlateSection(0)->TextMatrix(3, 1), QStringLiteral("P-10"));
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuEditCalcPlate"))->isVisible());
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuEditExchangeRing"))->isVisible());
    main->Menu(QStringLiteral("mnuDataPlateSection"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form->CurrentTab(), 1);
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuDataPlateSection"))->isChecked());
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuDataPlateKind"))->isChecked());
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuEditExchangeRing"))->isVisible());
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuEditCalcPlate"))->isVisible());
    QTest::mouseClick(form->cmdCancel(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(main->FindInputForm(kPlateTag), nullptr);
}

TEST_F(PlateFormTest, TheZoneGridShowsEveryColumnAndRowWhole)
{
    Open();
    QApplication::processEvents();
    platform::FlexGrid* g = form->vfaPlateKind();
    const int lastCol = g->columnCount() - 1;
    EXPECT_LE(g->columnViewportPosition(lastCol) + g->columnWidth(lastCol), g->viewport()->width()) << "補強間隔(m)";
    EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
    const int lastRow = g->rowCount() - 1;
    EXPECT_LE(g->rowViewportPosition(lastRow) + g->rowHeight(lastRow), g->viewport()->height());
    QWidget* tab = g->parentWidget();
    EXPECT_LE(g->mapTo(tab, QPoint(g->width(), 0)).x(), tab->width()) << "the tab shows the grid whole";
}

// Tab visits the controls of the tab shown, in their order, then the buttons of the form; the check boxes
// of the zone tab are reached by the mouse only.
TEST_F(PlateFormTest, TabStopsAreThoseOfTheTabShown)
{
    // The circle is used because the ring shift box shows for it and is hidden for the oval, where
    // it would drop out of the chain.
    Open(QStringLiteral("circle.hvd"));
    // Presses Tab from a control and lists the names met until the focus is back at the start.
    // Twelve steps are more than the expected chains of 6 and 9 names need, and they end a walk
    // that does not return. cmdUpdate is in neither list because it is disabled until an edit.
    const auto chain = [this](QWidget* from) {
        QStringList names;
        from->setFocus();
        QWidget* at = from;
        for (int i = 0; i < 12; ++i) {
            names << NameOf(at);
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            if (!at || at == from)
                break;
        }
        return names.join(QLatin1Char(' '));
    };
    EXPECT_EQ(chain(form->vfaPlateKind()),
              QStringLiteral("vfaPlateKind nmbTekkyo cmdCalcPlate cmdOK cmdCancel qt_tabwidget_tabbar"));
    form->SelectTab(1);
    QApplication::processEvents();
    EXPECT_EQ(
        chain(form->findChild<QWidget*>(QStringLiteral("cmdCalcRing"))),
        QStringLiteral("cmdCalcRing cmdExchangeRing chkPreview vfaPlateSection0 vfaPlateSection1 nmbRingShift cmdOK "
                       "cmdCancel qt_tabwidget_tabbar"));
}

// Leaving the removal length clears its hint from the status bar; the ring shift's hint stays.
TEST_F(PlateFormTest, LeavingTheRemovalLengthClearsItsHintAndTheRingShiftKeepsIt)
{
    Open(QStringLiteral("circle.hvd"));
    const struct {
        int tab;
        const char* box;
        QString hint;
        bool kept;
    } cases[] = {
        {0, "nmbTekkyo", QStringLiteral("工事終了後の撤去長を入力して下さい。"), false},
        {1, "nmbRingShift", QStringLiteral("Ａリング開始点とＢリング開始点のシフト量をスパン数で入力して下さい。"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        form->SelectTab(c.tab);
        QApplication::processEvents();
        auto* box = Child(form, QString::fromLatin1(c.box));
        ASSERT_TRUE(box->isVisible());
        box->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), c.hint);
        form->cmdOK()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), c.kept ? c.hint : QString());
    }
}

// The active ring grid's 直 header is shaded; the other grid's is not, and focusing it moves the shade.
TEST_F(PlateFormTest, TheActiveRingGridShadesItsStraightHeader)
{
    Open(QStringLiteral("oval.hvd"), "mnuDataPlateSection");
    const auto shade = [this](int ring) {
        // Header items count from 0, so item 1 is the grid's column 2.
        return form->vfaPlateSection(ring)->horizontalHeaderItem(1)->background().color();
    };
    const QColor header(224, 224, 224);
    EXPECT_EQ(shade(0), header);
    EXPECT_NE(shade(1), header);
    form->vfaPlateSection(1)->setFocus();
    QApplication::processEvents();
    EXPECT_NE(shade(0), header);
    EXPECT_EQ(shade(1), header);
}

TEST_F(PlateFormTest, StoredInitialDataReshapeTheRingGrids)
{
    Open(QStringLiteral("oval.hvd"), "mnuDataPlateSection");
    EXPECT_EQ(form->vfaPlateSection(0)->ColData(2), 1);
    EXPECT_FALSE(form->nmbRingShift()->isVisible());
    // The plate form stays open while the initial data change beneath it, so the new shape has to
    // reach the open grids as well as the project.
    auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    ASSERT_NE(initial, nullptr);
    Child<QRadioButton>(initial, QStringLiteral("optHalvType1"))->click();
    QTest::mouseClick(initial->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(main->FindInputForm(kShokiTag), nullptr) << initial->ErrorTip()->Text().toStdString();
    EXPECT_EQ(form->vfaPlateSection(0)->ColData(2), -1) << "a circle has no straight spans";
    // Ring B's first plate has 5 straight and no curved spans, so with straight spans out of the
    // count its total goes blank.
    EXPECT_EQ(form->vfaPlateSection(1)->TextMatrix(1, 1), QString()) << "straight spans no longer count";
    main->Menu(QStringLiteral("mnuDataPlateSection"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->nmbRingShift()->isVisible());
}

TEST_F(PlateFormTest, CheckFailuresGoToTheirTabAndCell)
{
    struct Case {
        const char* example;
        const char* what;
        std::function<void(frmInpPlate&)> edit;
        int tab;
        const char* focusGrid;  // the grid that has the focus afterwards
        const char* tipTarget;  // the control the tip points at (a grid's viewport is named by its grid)
        int row, col;           // the current cell of the grid, 0 when not checked
    };
    // Makes an edit for the table: grid 0 is the zone grid, 1 and 2 are rings A and B. It writes
    // straight to the cell, past the cell editor, so that the check under test is the one to meet
    // the bad value.
    const auto cell = [](int grid, int row, int col, const char* text) {
        return [=](frmInpPlate& f) {
            platform::FlexGrid* g = grid == 0 ? f.vfaPlateKind() : f.vfaPlateSection(grid - 1);
            g->SetTextMatrix(row, col, QString::fromLatin1(text));
        };
    };
    // In the ring cases the edited cell is not the one marked. Ring A's first plate drops from 5
    // straight spans to 4, the total from 80 to 79, and the mark goes to column 1 of the last
    // plate, row 10; ring B, with 12 plates, is marked in row 12.
    const Case cases[] = {
        {"oval.hvd", "24: the last zone not at the plate height", cell(0, 3, 1, "9.0"), 0, "vfaPlateKind",
         "vfaPlateKind", 3, 1},
        {"oval.hvd", "25: 撤去長 beyond the plate height; the focus stays in the grid",
         [](frmInpPlate& f) {
             f.findChild<platform::NumberBox*>(QStringLiteral("nmbTekkyo"))->SetNumber(QStringLiteral("12"));
         },
         0, "vfaPlateKind", "nmbTekkyo", 0, 0},
        {"oval.hvd", "26: ring A does not add up", cell(1, 1, 2, "4"), 1, "vfaPlateSection0", "vfaPlateSection0", 10,
         1},
        {"oval.hvd", "27: ring B does not add up", cell(2, 3, 3, "4"), 1, "vfaPlateSection1", "vfaPlateSection1", 12,
         1},
        {"circle.hvd", "28: ring shift beyond 9",
         [](frmInpPlate& f) { f.nmbRingShift()->SetNumber(QStringLiteral("12")); }, 1, "vfaPlateSection0",
         "nmbRingShift", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(QString::fromLatin1(c.example));
        // Starts on the other tab, so that the failing check has to switch tabs itself.
        form->SelectTab(c.tab == 0 ? 1 : 0);
        c.edit(*form);
        // The edits bypass the cell editor, so the form is told of the change; a button still
        // disabled would swallow the click.
        form->DataChaned();
        QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(form->CurrentTab(), c.tab);
        EXPECT_FALSE(Tip().isEmpty());
        EXPECT_TRUE(form->cmdUpdate()->isEnabled());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(NameOf(focus), QString::fromLatin1(c.focusGrid));
        QWidget* target = form->ErrorTip()->Target();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(NameOf(target), QString::fromLatin1(c.tipTarget));
        if (c.row > 0) {
            auto* grid = form->findChild<platform::FlexGrid*>(QString::fromLatin1(c.focusGrid));
            EXPECT_EQ(grid->Row(), c.row);
            EXPECT_EQ(grid->Col(), c.col);
            // Row and Col count from 1 but item from 0: row 10, column 1 is item(9, 0).
            EXPECT_EQ(grid->item(c.row - 1, c.col - 1)->foreground().color(), QColor(255, 0, 0));
        }
        main->CloseAllInputWindow(false);
    }
}

TEST_F(PlateFormTest, RingCellsTotalsAndTheRedMark)
{
    Open(QStringLiteral("oval.hvd"), "mnuDataPlateSection");
    platform::FlexGrid* a = form->vfaPlateSection(0);
    // The example's ring A ends at row 10, so row 11 is a new plate. 4 + 5 gives P-9, within the
    // limit of P-10; 4 + 7 gives P-11, which is reported and marked red but stays in the cell.
    TypeCell(a, 11, 2, QStringLiteral("4"));
    TypeCell(a, 11, 3, QStringLiteral("5"));
    EXPECT_EQ(a->TextMatrix(11, 1), QStringLiteral("P-9"));
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    TypeCell(a, 11, 3, QStringLiteral("7"));
    EXPECT_EQ(a->TextMatrix(11, 3), QStringLiteral("7"));
    EXPECT_EQ(a->TextMatrix(11, 1), QStringLiteral("P-11"));
    EXPECT_EQ(Tip(), QStringLiteral("全長が限界値（P-10)を超えています。")) << Tip().toStdString();
    EXPECT_EQ(a->item(10, 0)->foreground().color(), QColor(255, 0, 0));
    // A fraction is cut off and not rounded: 3.6 becomes 3.
    TypeCell(a, 12, 3, QStringLiteral("3.6"));
    EXPECT_EQ(a->TextMatrix(12, 3), QStringLiteral("3"));
    // A count no byte holds is refused at the cell and stored without wrapping.
    TypeCell(a, 13, 3, QStringLiteral("300"));
    EXPECT_EQ(Tip(), QStringLiteral("全長が限界値（P-10)を超えています。"));
    EXPECT_EQ(a->item(12, 2)->foreground().color(), QColor(255, 0, 0));
    // UpdatePlateData fills the record handed to it, here a local one, so the project keeps its 10
    // plates for the last check. 300 is stored as 255, the most a byte holds; wrapping would have
    // given 300 - 256 = 44.
    ShaftInputData record;
    form->UpdatePlateData(record, false);
    EXPECT_EQ(record.RingLayout[0][13].Curve, 255);
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_FALSE(Tip().isEmpty()) << "the check refuses it";
    EXPECT_EQ(project->shaft.RingLayoutCount[0], 10) << "nothing stored";
}

TEST_F(PlateFormTest, EnterOnACurveCellGoesToTheNextRowsFirstEditableColumn)
{
    for (const char* example : {"oval.hvd", "circle.hvd"}) {
        Open(QString::fromLatin1(example), "mnuDataPlateSection");
        platform::FlexGrid* a = form->vfaPlateSection(0);
        TypeCell(a, 2, 3, QStringLiteral("5"));
        EXPECT_EQ(a->Row(), 3) << example;
        // The circle has no straight spans, so column 2 is passed over there and the cursor lands
        // on column 3.
        EXPECT_EQ(a->Col(), QString::fromLatin1(example) == QStringLiteral("oval.hvd") ? 2 : 3) << example;
        main->CloseAllInputWindow(false);
    }
}

TEST_F(PlateFormTest, InitialiseUsesTheRingPatternAndSwapTwiceRestores)
{
    for (const char* example : {"circle.hvd", "oval.hvd"}) {
        SCOPED_TRACE(example);
        Open(QString::fromLatin1(example), "mnuDataPlateSection");
        RingPattern expected;
        // The expected rings are made from the project's current shape and diameters, so the test
        // carries no table of its own and follows the example that is open.
        ASSERT_TRUE(MakeRingPattern(project->Tables(), project->current.ShaftShape,
                                    project->current.CurrentShortDiameter, project->current.CurrentLongDiameter,
                                    expected));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdCalcRing")), Qt::LeftButton);
        EXPECT_EQ(Grid(form->vfaPlateSection(0)), Rows(expected.A));
        EXPECT_EQ(Grid(form->vfaPlateSection(1)), Rows(expected.B));
        if (project->current.ShaftShape == 2) {
            EXPECT_EQ(form->nmbRingShift()->text(), QString::number(expected.shift.value_or(0)));
        }
        EXPECT_TRUE(form->cmdUpdate()->isEnabled()) << "the new layout is an edit";

        // Takes the text of rows 1 to 30 in both grids, blank ones too, so a swap that leaves
        // stray rows behind is caught.
        const auto texts = [this] {
            QStringList all;
            for (int g = 0; g < 2; ++g)
                for (int r = 1; r < 31; ++r)
                    for (int c = 1; c <= 3; ++c)
                        all << form->vfaPlateSection(g)->TextMatrix(r, c);
            return all;
        };
        // Changes ring B alone, so that the rings differ even if the pattern gave them equal rows;
        // swapping equal rings would change no text and the first comparison would fail.
        form->vfaPlateSection(1)->SetTextMatrix(1, 3, QStringLiteral("9"));
        const QStringList before = texts();
        main->Menu(QStringLiteral("mnuEditExchangeRing"))->trigger();
        EXPECT_NE(texts(), before);
        main->Menu(QStringLiteral("mnuEditExchangeRing"))->trigger();
        EXPECT_EQ(texts(), before);
        main->CloseAllInputWindow(false);
    }
}

TEST_F(PlateFormTest, PreviewShowsJointsOrError)
{
    Open(QStringLiteral("circle.hvd"), "mnuDataPlateSection");
    main->Menu(QStringLiteral("mnuEditPlatePreview"))->trigger();
    QApplication::processEvents();
    platform::SketchCanvas* c = form->drwPlateSection();
    ASSERT_TRUE(c->isVisible());
    // This helper and joints read the canvas anew at each call, so they see the drawing as it
    // stands after the latest edit or change of focus.
    const auto hasError = [c] {
        for (const platform::SketchPrimitive& p : c->Primitives())
            if (p.kind == platform::SketchPrimitive::Kind::Text && p.text == QStringLiteral("Error"))
                return true;
        return false;
    };
    const auto joints = [c](const QColor& pen) {
        int n = 0;
        for (const platform::SketchPrimitive& p : c->Primitives())
            n += p.kind == platform::SketchPrimitive::Kind::Line && p.pen == pen;
        return n;
    };
    EXPECT_FALSE(hasError());
    const int plates = common::GetLastUsedGridRow(common::FlexGridCells(*form->vfaPlateSection(0)));
    // Plates laid end to end have one boundary more than their number, so 3 plates draw 4 lines.
    EXPECT_EQ(joints(QColor(255, 255, 255)), plates + 1) << "ring A active: its joints white";
    form->vfaPlateSection(1)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->ActiveRing(), 1);
    EXPECT_GT(joints(QColor(160, 160, 160)), 0);
    TypeCell(form->vfaPlateSection(0), 1, 3, QStringLiteral("1"));
    EXPECT_TRUE(hasError());
}

TEST_F(PlateFormTest, AutomaticDesignWritesZonesThatPassAndALimitOneMillimetreDeeperFails)
{
    Open();
    const CalcCatalogue catalogue = LoadCalcCatalogue(project->Tables(), project->shaft.HKBzKd);
    // Calculates the given data afresh and tells whether a zone reaches a limit. Zones count from
    // 1, so zone 1 is Rings entry 0. A value equal to its limit already fails.
    const auto fails = [&](const ShaftInputData& data, int zone) {
        PlateCalcResults results;
        ExecuteCalc(0, data, project->options, catalogue, results);
        const RingResult& r = results.Rings.at(static_cast<std::size_t>(zone - 1));
        return r.Pressure >= r.AllowBuckling || r.PlateStress >= catalogue.PlateAllowable ||
               r.ReinfStress >= catalogue.SteelAllowable;
    };
    // Runs the window with the thinnest plate and the kind of zone bottoms; returns the zones written.
    const auto design = [&](int kind) {
        prompts.clear();
        // The answer and the timer are set before the button is clicked, because the click does
        // not return until the window has done its work; the timer fires inside the window's own
        // event loop.
        answers << common::kMsgOk;  // 既にデータが入力されています。
        QTimer::singleShot(0, [this, kind] {
            auto* window = main->findChild<frmPlateAutoCalc*>();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->windowTitle(), QStringLiteral("プレート自動計算"));
            EXPECT_EQ(window->cboHokyoZai()->itemText(0), QStringLiteral("限定しない"));
            window->optCalcPlate(kind)->setChecked(true);
            window->cboPlateT()->setCurrentIndex(0);
            QTest::mouseClick(window->cmdOK(), Qt::LeftButton);
        });
        QTest::mouseClick(form->cmdCalcPlate(), Qt::LeftButton);
        // The question comes up on both runs: the first finds the example's zones in the grid, the
        // second those of the first run.
        EXPECT_EQ(prompts, QStringList{QStringLiteral("既にデータが入力されています。|消去しますがよろしいですか。")});
        return common::GetLastUsedGridRow(common::FlexGridCells(*form->vfaPlateKind()));
    };
    platform::FlexGrid* g = form->vfaPlateKind();

    // 割付考慮: bottoms on whole plate widths; the project passes the check and the calculation.
    const int zones = design(0);
    ASSERT_GT(zones, 1) << "the thinnest plate needs more than one zone";
    EXPECT_EQ(g->TextMatrix(zones, 1), QStringLiteral("9.500"));
    // A remainder of 0 means a whole number of plates 0.5 wide: 9.5 is 19 of them.
    for (int j = 1; j <= zones; ++j)
        EXPECT_EQ(platform::RealMod(g->TextMatrix(j, 1).toDouble(), 0.5), 0) << j;
    EXPECT_TRUE(form->cmdUpdate()->isEnabled()) << "the designed zones are an edit";
    // Stored here because the loop below calculates with the project's own data and not with the
    // grid.
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    ASSERT_FALSE(form->cmdUpdate()->isEnabled()) << form->ErrorTip()->Text().toStdString();
    for (int j = 1; j <= zones; ++j)
        EXPECT_FALSE(fails(project->shaft, j)) << j;

    // 限界位置: zone 1 ends at the deepest passing millimetre.
    ASSERT_GT(design(1), 1);
    // The second design is not stored. A copy of the project's data takes the zones from the grid,
    // so the limit can be moved without touching the project.
    ShaftInputData limit = project->shaft;
    form->UpdatePlateData(limit, false);
    EXPECT_FALSE(fails(limit, 1));
    // Depths are in metres, so 0.001 is one millimetre. Passing at the written depth and failing
    // just below it pins the limit from both sides.
    limit.PtLoc[1] = limit.PtLoc[1].Value() + 0.001;
    EXPECT_TRUE(fails(limit, 1)) << "1 mm deeper than " << g->TextMatrix(1, 1).toStdString();
}

}  // namespace
}  // namespace halvren::testing
