#include "forms_fixture.h"

#include "pelmarin/forms/frm_inp_hiuchi.h"
#include "pelmarin/forms/frm_inp_shoki.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

namespace pelmarin::testing {
namespace {

using Kind = platform::SketchPrimitive::Kind;

class CornerStrutsTest : public FormsFixture {
protected:
    frmInpHiuchi* Corners(const char* item = "mnuDataHiuchiSize") { return OpenByMenu<frmInpHiuchi>(item, kHiuchiTag); }
    // The strut's centre line on a detail sketch: its ends (Sh', 0) and (0, Sv') in twips.
    static QLineF StrutCentre(const platform::SketchCanvas* c)
    {
        for (const platform::SketchPrimitive& p : c->Primitives())
            if (p.kind == Kind::Line && p.penStyle == Qt::DashDotLine && p.points[0].y() == 0 && p.points[1].x() == 0 &&
                p.points[0].x() > 0)
                return QLineF(p.points[0], p.points[1]);
        return {};
    }
};

TEST_F(CornerStrutsTest, OpensOnTheTabOfTheMenuItem)
{
    OpenExample();
    frmInpHiuchi* form = Corners("mnuDataHiuchiUmu");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("火打ちデータの入力"));
    EXPECT_EQ(form->CurrentTab(), 1);
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuDataHiuchiUmu"))->isChecked());
    main->Menu(QStringLiteral("mnuDataHiuchiSize"))->trigger();
    EXPECT_EQ(form->CurrentTab(), 0);
    EXPECT_TRUE(main->Menu(QStringLiteral("mnuDataHiuchiSize"))->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optKijunIchi(0)"))->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(form, QStringLiteral("chkHiuchi(0)"))->isChecked());
    EXPECT_EQ(Child(form, QStringLiteral("nmbHiuchiH(0)"))->Number(), QStringLiteral("1.000"));
    EXPECT_FALSE(Child(form, QStringLiteral("nmbHiuchiH(1)"))->isEnabled()) << "kind 2 is not ticked";
}

TEST_F(CornerStrutsTest, ClicksOnTheBeamsToggleTheirFlags)
{
    // The example has two vertical struts and one horizontal strut: nv = 2.
    struct Case {
        int index;
        bool tate;
        int flag;  // TateUmu index, or YokoUmu index
    };
    const Case cases[] = {{0, true, 0}, {1, true, 1}, {2, true, 2}, {3, true, 9}, {4, false, 0}};
    OpenExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const ShaftDrawingData before = project->records.data;
        frmInpHiuchi* form = Corners("mnuDataHiuchiUmu");
        form->imgHiuchi_Click(c.index);
        EXPECT_TRUE(form->cmdUpdate()->isEnabled());
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        ASSERT_EQ(main->FindInputForm(kHiuchiTag), nullptr);
        const ShaftDrawingData& after = project->records.data;
        for (int i = 0; i <= 9; ++i)
            EXPECT_EQ(after.TateUmu[i], before.TateUmu[i] != (c.tate && i == c.flag)) << "TateUmu " << i;
        for (int i = 0; i <= 7; ++i)
            EXPECT_EQ(after.YokoUmu[i], before.YokoUmu[i] != (!c.tate && i == c.flag)) << "YokoUmu " << i;
    }
}

TEST_F(CornerStrutsTest, ClicksAndDoubleClicksOnTheRightEnd)
{
    OpenExample();
    frmInpHiuchi* form = Corners("mnuDataHiuchiUmu");
    // Only the end wales are clickable while only the end kind is used.
    ASSERT_EQ(form->ClickAreas().size(), 2u);
    const auto& [index, area] = form->ClickAreas()[1];
    EXPECT_EQ(index, 3);
    platform::SketchCanvas* plan = form->drwHiuchiUmu();
    const QPointF centre = area.center() + plan->Origin();
    const QPoint pixel((centre / plan->TwipsPerPixel()).toPoint());
    EXPECT_TRUE(form->TateFlag(9));
    QTest::mouseClick(plan, Qt::LeftButton, Qt::NoModifier, pixel);
    EXPECT_FALSE(form->TateFlag(9));
    // A second click, later than a double click.
    QTest::mouseClick(plan, Qt::LeftButton, Qt::NoModifier, pixel, QApplication::doubleClickInterval() + 100);
    EXPECT_TRUE(form->TateFlag(9)) << "a second click puts it back";
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());

    // A double click is one click on the beam. It goes through the window, so that the application itself
    // turns the second press into a double click.
    QWindow* window = plan->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = window->mapFromGlobal(plan->mapToGlobal(pixel));
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at, QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(form->TateFlag(9));
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at, QApplication::doubleClickInterval() + 100);
    EXPECT_TRUE(form->TateFlag(9)) << "the next double click puts it back";
}

TEST_F(CornerStrutsTest, DetailSketchesScaleToTheLargestSize)
{
    OpenExample();
    frmInpHiuchi* form = Corners();
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("chkHiuchi(1)")), Qt::LeftButton);
    struct Case {
        const char* box;
        const char* text;
        int sketch;
        double sh;  // in 70 px units
        double sv;
    };
    const Case cases[] = {
        {"nmbHiuchiH(1)", "2", 0, 0.5, 0.5},    // kind 1 (1 × 1) against the largest 2
        {"nmbHiuchiV(1)", "0.5", 1, 1, 0.25},   // kind 2 itself holds the largest
        {"nmbHiuchiV(0)", "0.1", 0, 0.5, 0.2},  // never shorter than 0.2 of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Type(Child(form, QString::fromLatin1(c.box)), QString::fromLatin1(c.text));
        const platform::SketchCanvas* sketch = form->drwHiuchi(c.sketch);
        const double unit = 70 * std::ceil(sketch->TwipsPerPixel());
        const QLineF centre = StrutCentre(sketch);
        EXPECT_NEAR(centre.p1().x(), c.sh * unit, 1e-6);
        EXPECT_NEAR(centre.p2().y(), c.sv * unit, 1e-6);
    }
    // A used kind without a size shows the crossed box.
    Type(Child(form, QStringLiteral("nmbHiuchiH(0)")), QString());
    EXPECT_TRUE(StrutCentre(form->drwHiuchi(0)).isNull());
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_EQ(form->ErrorTip()->Target(), Child(form, QStringLiteral("nmbHiuchiH(0)")));
}

// A continuous project's window opens as narrow as a shaft's window becomes when made continuous.
TEST_F(CornerStrutsTest, OpensNarrowForAContinuousProject)
{
    OpenExample("continuous_sheet_pile");
    frmInpHiuchi* form = Corners();
    QApplication::processEvents();
    const auto* reference = Child<QGroupBox>(form, QStringLiteral("fraKijunichi"));
    const QWidget* tabs = form->stbHiuchi();
    const QRect r(reference->mapTo(tabs, QPoint(0, 0)), reference->size());
    const QTabBar* bar = form->stbHiuchi()->tabBar();
    // Measured before the window shows, the controls come out a few pixels larger than once it shows.
    EXPECT_LE(tabs->width(), std::max(r.right() + platform::TwipsToPixels(480), bar->sizeHint().width()) + 8);
}

TEST_F(CornerStrutsTest, ShapeChangeToContinuousNarrowsTheForm)
{
    OpenExample();
    frmInpHiuchi* form = Corners();
    const int wide = form->parentWidget()->width();
    auto* initial = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
    QTest::mouseClick(Child<QRadioButton>(initial, QStringLiteral("optKasetsuType(1)")), Qt::LeftButton);
    QTest::mouseClick(initial->cmdUpdate(), Qt::LeftButton);
    EXPECT_FALSE(Child<QGroupBox>(form, QStringLiteral("fraHiuchi(0)"))->isVisibleTo(form));
    EXPECT_FALSE(Child<QGroupBox>(form, QStringLiteral("fraHiuchi(2)"))->isVisibleTo(form));
    EXPECT_EQ(Child<QCheckBox>(form, QStringLiteral("chkHiuchi(1)"))->text(), QStringLiteral("火打サイズ"));
    EXPECT_FALSE(form->stbHiuchi()->isTabEnabled(1));
    QApplication::processEvents();
    // Narrow: the one frame centred under the reference frame, the tabs as wide as that frame and a margin,
    // or as their captions where those are wider.
    const auto* reference = Child<QGroupBox>(form, QStringLiteral("fraKijunichi"));
    const auto* size = Child<QGroupBox>(form, QStringLiteral("fraHiuchi(1)"));
    const QWidget* tabs = form->stbHiuchi();
    const QRect r(reference->mapTo(tabs, QPoint(0, 0)), reference->size());
    const QRect f(size->mapTo(tabs, QPoint(0, 0)), size->size());
    EXPECT_LE(std::abs(f.center().x() - r.center().x()), 1) << f.center().x() << " under " << r.center().x();
    const QTabBar* bar = form->stbHiuchi()->tabBar();
    EXPECT_LE(bar->tabRect(1).right(), bar->width()) << "both tabs whole";
    EXPECT_LE(tabs->width(), std::max(r.right() + platform::TwipsToPixels(480), bar->sizeHint().width()) + 4);
    EXPECT_LT(form->parentWidget()->width(), wide) << "the window narrows too";
    const auto whole = [form] {
        for (const QWidget* button : {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()})
            EXPECT_TRUE(form->rect().contains(QRect(button->mapTo(form, QPoint(0, 0)), button->size())));
        EXPECT_LE(form->width(), form->parentWidget()->width());
    };
    whole();

    // Back to the shaft: the three frames side by side, whole.
    QTest::mouseClick(Child<QRadioButton>(initial, QStringLiteral("optKasetsuType(0)")), Qt::LeftButton);
    QTest::mouseClick(initial->cmdUpdate(), Qt::LeftButton);
    QApplication::processEvents();
    const auto* last = Child<QGroupBox>(form, QStringLiteral("fraHiuchi(2)"));
    EXPECT_TRUE(last->isVisibleTo(form));
    EXPECT_LE(last->mapTo(tabs, QPoint(last->width(), 0)).x(), tabs->width());
    whole();
}

}  // namespace
}  // namespace pelmarin::testing
