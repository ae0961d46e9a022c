/*
 * Drives the deck window as a user would, through menu items, typed values, grid keys and mouse
 * clicks, then checks its controls, its drawn plan and the project records. A test first loads an
 * example project and then opens the window from the data menu, because the window shows the
 * records of the open project. Edits land in the window's own boxes and plate layout; the records
 * are compared after OK or a direct UpdateFukkoData call. Tests that read the plan or the centred
 * shifts redraw it first with DrawFukkouNow.
 */
#include "forms_fixture.h"

#include "common/ui/grid_cell_editor.h"
#include "pelmarin/forms/frm_inp_fukko.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "support/deck_plan_labels.h"
#include "support/grid_typing.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace pelmarin::testing {
namespace {

class DeckFormTest : public FormsFixture {
protected:
    // The example has to be loaded before the menu opens the window. The pointer is kept in the
    // fixture because Box, PixelOf and ClickPlan all work through it.
    frmInpFukko& Open(const char* example = "closed_sheet_pile", const char* sql = nullptr)
    {
        OpenExample(example, sql);
        form = OpenByMenu<frmInpFukko>("mnuDataFukkoHaichi", kFukkoTag);
        EXPECT_NE(form, nullptr);
        QApplication::processEvents();
        return *form;
    }
    platform::NumberBox* Box(const char* name) const { return Child(form, QString::fromLatin1(name)); }
    // Plan coordinates are twips relative to the canvas origin, so the origin is added before
    // scaling. With an origin of 150 and 15 twips per pixel, 300 becomes (300 + 150) / 15 = pixel
    // 30.
    QPoint PixelOf(QPointF twips) const
    {
        platform::SketchCanvas* c = form->drwFukko();
        return ((twips + c->Origin()) / c->TwipsPerPixel()).toPoint();
    }
    // Clicks the plan at a point; a pop-up that opens is answered by the action named, or closed. Returns
    // the enabled kind items of the pop-up (empty when none opened).
    QStringList ClickPlan(QPointF twips, const QString& action = QString())
    {
        QStringList enabled;
        bool opened = false;
        // Started before the click, so that it can fire even while a pop-up's own event loop keeps
        // mouseClick from returning.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            for (QAction* a : menu->actions())
                if (a->objectName().startsWith(QLatin1String("mnuPopupFukkoType(")) && a->isVisible() && a->isEnabled())
                    enabled << a->text();
            // A null name makes findChild match any action, so the isEmpty test keeps the default
            // argument from triggering whichever one comes first.
            if (QAction* a = menu->findChild<QAction*>(action); a && !action.isEmpty())
                a->trigger();
            // Triggering an action from code does not close the menu; without this the pop-up
            // would stay open and go on taking the input.
            menu->close();
        });
        QTest::mouseClick(form->drwFukko(), Qt::LeftButton, {}, PixelOf(twips));
        // Outlasts the 50 ms timer. Its lambda holds references to the locals here, so it must
        // have run before this function returns.
        QTest::qWait(100);
        // A pop-up without an enabled kind gives one empty string, which keeps it distinct from
        // the empty list that means no pop-up.
        if (opened && enabled.isEmpty())
            enabled << QString();
        return enabled;
    }

    // Set by Open. A test that closes and reopens the window must assign the new pointer before
    // using the helpers again.
    frmInpFukko* form = nullptr;
};

TEST_F(DeckFormTest, OpensFromTheDataMenuWithTheStoredDeck)
{
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("覆工データ"));
    EXPECT_EQ(Box("nmbFukkoSizeH")->Number(), QStringLiteral("11.000"));
    EXPECT_EQ(Box("nmbFukkoSizeV")->Number(), QStringLiteral("7.000"));
    EXPECT_EQ(form->vfaKetaSpan()->TextMatrix(4, 1), QStringLiteral("2.000"));
    // The first index is the span, the second the position across the deck. At 7 m deep, position
    // 7 holds a plate and position 8 is empty.
    EXPECT_EQ(form->FukkoLayout()[4][7], 2);
    EXPECT_EQ(form->FukkoLayout()[1][8], 0);
    EXPECT_EQ(form->MenuSuffix(), QStringLiteral("FukkoHaichi"));
    // The expected size follows the screen's resolution: at 96 dpi, 6795 × 6615 twips are 453 ×
    // 441 pixels.
    const int dpi = form->logicalDpiX();
    // The window's minimum size, or more where the fonts need it: never a control squeezed.
    EXPECT_EQ(form->minimumSize(), QSize(platform::TwipsToPixels(6795, dpi), platform::TwipsToPixels(6615, dpi))
                                       .expandedTo(form->minimumSizeHint()));
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_EQ(form->WallThickness(), 340) << "twice the height of sheet pile Ⅳ";
}

TEST_F(DeckFormTest, ShiftOfZeroIsKeptAsZero)
{
    Open();
    // Centring is on in this example and locks the shift boxes, so it is switched off before
    // typing.
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("chkAdjustCenter")), Qt::LeftButton);
    Type(Box("nmbFukkoShiftH"), QStringLiteral("0"));
    Type(Box("nmbFukkoShiftV"), QStringLiteral("0.5"));
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(main->FindInputForm(kFukkoTag), nullptr);
    // A typed zero is stored as 1e-30, which differs from a plain 0 yet shows as 0.000.
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so a stored 0 would fail here.
    EXPECT_DOUBLE_EQ(project->records.data.FkShiftH, 1e-30);
    form = OpenByMenu<frmInpFukko>("mnuDataFukkoHaichi", kFukkoTag);
    EXPECT_EQ(Box("nmbFukkoShiftH")->Number(), QStringLiteral("0.000"));
    EXPECT_EQ(Box("nmbFukkoShiftV")->Number(), QStringLiteral("0.500"));
}

TEST_F(DeckFormTest, CentringAndSpinnerSteps)
{
    Open();
    // The example centres its 11 × 7 m deck on the 10.06 × 6 m shaft.
    form->DrawFukkouNow();
    // The centred shift is half of what the deck exceeds the shaft by: (11 − 10.06) / 2 = 0.470
    // and (7 − 6) / 2 = 0.500. A depth of 8 gives (8 − 6) / 2 = 1.000 below.
    EXPECT_EQ(Box("nmbFukkoShiftH")->Number(), QStringLiteral("0.470"));
    EXPECT_EQ(Box("nmbFukkoShiftV")->Number(), QStringLiteral("0.500"));
    EXPECT_FALSE(Box("nmbFukkoShiftH")->isEnabled());
    Type(Box("nmbFukkoSizeV"), QStringLiteral("8"));
    form->DrawFukkouNow();
    EXPECT_EQ(Box("nmbFukkoShiftV")->Number(), QStringLiteral("1.000"));
    auto* up = Child<platform::UpDown>(form, QStringLiteral("updFukkoSizeH"));
    up->StepUp();
    EXPECT_DOUBLE_EQ(Box("nmbFukkoSizeH")->Value(), 11.25);
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("chkAdjustCenter")), Qt::LeftButton);
    // The plan has not been redrawn since the width went to 11.25, so the shift still starts from
    // 0.470. Centred anew it would be (11.25 − 10.06) / 2 = 0.595.
    Child<platform::UpDown>(form, QStringLiteral("updFukkoShiftH"))->StepUp();
    EXPECT_DOUBLE_EQ(Box("nmbFukkoShiftH")->Value(), 0.5) << "0.470 steps to the next 0.05";
}

TEST_F(DeckFormTest, EnterInTheLastSpanReturnsToTheFirstAndTheDeckCheckBox)
{
    Open();
    platform::FlexGrid* g = form->vfaKetaSpan();
    g->setFocus();
    g->Select(10, 1, 10, 1);
    form->CellEditor()->StartEdit(10, 1);
    // Sent to whatever holds the focus once editing has begun, as real typing would be, not to the
    // grid by name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Child<QCheckBox>(form, QStringLiteral("chkFukkoUmu")));
}

// A typed span no plate fits keeps its value in red without a tip; the check names it.
TEST_F(DeckFormTest, ATypedSpanNoPlateFitsStaysRedUntilTheCheck)
{
    Open();
    platform::FlexGrid* g = form->vfaKetaSpan();
    suite_testing::PlayGridKeys(*form->CellEditor(), *g, 4, 1, {QStringLiteral("0.5"), Qt::Key_Return});
    EXPECT_EQ(g->TextMatrix(4, 1), QStringLiteral("0.500"));
    // TextMatrix counts the heading row and column while item does not, so (3, 0) is the cell
    // typed into at (4, 1).
    EXPECT_EQ(g->item(3, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(form->ErrorTip()->isVisible()) << form->ErrorTip()->Text().toStdString();

    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("このスパンに設置できる覆工板は有りません。"));
}

TEST_F(DeckFormTest, PlatePopupOffersTheKindsThatFitAndSwitchesThePlate)
{
    Open();
    form->DrawFukkouNow();
    // Span 1 is 3 m: only the 3000 × 1000 plate fits it.
    const QStringList kinds = ClickPlan(form->PlateRect(1, 2).center(), QStringLiteral("mnuPopupFukkoOff"));
    EXPECT_EQ(kinds, QStringList{QStringLiteral("3000*1000*200")});
    // A plate switched off keeps its kind with 100 added: kind 1 becomes 101, and laying the
    // plates anew brings back 1.
    EXPECT_EQ(form->FukkoLayout()[1][2], 101);
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    // The plate switched off is drawn crossed out, its outline and both diagonals dotted.
    form->DrawFukkouNow();
    // The outline is stored by two opposite corners and each diagonal by its two ends. Normalized,
    // all three span the plate's rectangle, so three strokes are expected.
    QList<Qt::PenStyle> offStrokes;
    for (const platform::SketchPrimitive& p : form->drwFukko()->Primitives())
        if (p.points.size() == 2 && QRectF(p.points[0], p.points[1]).normalized() == form->PlateRect(1, 2))
            offStrokes << p.penStyle;
    EXPECT_EQ(offStrokes, QList<Qt::PenStyle>(3, Qt::DotLine));
    // A size change lays the span again and keeps the plate switched off.
    Type(Box("nmbFukkoSizeV"), QStringLiteral("6"));
    EXPECT_EQ(form->FukkoLayout()[1][2], 101);
    EXPECT_EQ(form->FukkoLayout()[1][7], 0) << "a smaller deck clears the positions beyond it";
    form->DrawFukkouNow();
    EXPECT_TRUE(ClickPlan(QPointF(-1e6, -1e6)).isEmpty()) << "no plate there, no pop-up";
    QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("cmdArrangeInit")), Qt::LeftButton);
    EXPECT_EQ(form->FukkoLayout()[1][2], 1) << "覆工板配置初期化 lays every plate anew";
    form->UpdateFukkoData(project->records.data, true);
    EXPECT_EQ(project->records.data.FkKetaCount, 4);
    // The deck is 6 m deep by now, so span 4 ends at position 6. Position 7, which held kind 2
    // when the window opened, is stored as 0.
    EXPECT_EQ(project->records.data.FkBanShu[4][6], 2);
    EXPECT_EQ(project->records.data.FkBanShu[4][7], 0);
}

// The plate labels are sized on the whole plate: another main girder, however wide, leaves their size.
TEST_F(DeckFormTest, PlateLabelsAreSizedOnTheWholePlate)
{
    Open();
    const auto heights = [this] {
        form->DrawFukkouNow();
        return suite_testing::PlateLabelHeights(*form->drwFukko());
    };
    const QList<double> shown = heights();
    // Two empty lists would compare equal, so without a label on the plan the loop would prove
    // nothing.
    ASSERT_FALSE(shown.isEmpty());
    auto* girders = Child<QComboBox>(form, QStringLiteral("cboShugete"));
    ASSERT_GT(girders->count(), 1);
    for (int i = 0; i < girders->count(); ++i) {
        girders->setCurrentIndex(i);
        EXPECT_EQ(heights(), shown) << girders->itemText(i).toStdString();
    }
}

TEST_F(DeckFormTest, WallThicknessOfTheSoldierPileWall)
{
    Open("closed_soldier_pile");
    EXPECT_EQ(form->WallThickness(), project->records.data.OY.H > 0 ? project->records.data.OY.H : 250);
    // Forces the fallback of 250 for a wall without a height. The thickness is a kept value, so
    // GetYaitaAtsusa has to run again after the record changes.
    project->records.data.OY.H = 0;
    form->GetYaitaAtsusa();
    EXPECT_EQ(form->WallThickness(), 250);
}

// Opened from either Data menu item in a low main window, the window lies in the area with OK, キャンセル and
// 更新 in view; the main window grows as far as the screen allows, and beyond it the body scrolls, never
// squeezed.
TEST_F(DeckFormTest, InALowMainWindowTheButtonsStayInView)
{
    // A size the user left.
    for (const char* key : {"MainWidth", "MainHeight"})
        settings->SetText(platform::AppSettings::kSettings, QString::fromLatin1(key), QStringLiteral("9000"));
    OpenExample();
    for (const char* item : {"mnuDataFukkoHaichi", "mnuDataFukkoShiho"}) {
        SCOPED_TRACE(item);
        // Each menu item must open a fresh window, and the size is set again because opening the
        // window can enlarge the main window.
        main->CloseAllInputWindow(false);
        main->resize(1000, 600);
        QApplication::processEvents();
        form = OpenByMenu<frmInpFukko>(item, kFukkoTag);
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        QWidget* area = main->MdiArea()->viewport();
        // Measured after opening, since the main window may have grown. Whether the area is still
        // too low depends on the screen, so the scroll bar is checked against this result, not a
        // fixed answer.
        const bool low = area->height() < form->parentWidget()->sizeHint().height();
        for (QWidget* button : {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()})
            EXPECT_TRUE(area->rect().contains(QRect(button->mapTo(area, QPoint(0, 0)), button->size())))
                << button->mapTo(area, QPoint(0, 0)).y() << " in " << area->height();
        auto* pane = form->findChild<QScrollArea*>();
        ASSERT_NE(pane, nullptr);
        EXPECT_GE(pane->widget()->height(), pane->widget()->minimumSizeHint().height()) << "never squeezed";
        EXPECT_EQ(pane->verticalScrollBar()->maximum() > 0, low) << "the body scrolls where the area is low";
    }
}

}  // namespace
}  // namespace pelmarin::testing
