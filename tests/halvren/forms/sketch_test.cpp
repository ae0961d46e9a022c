/*
 * Checks what the sketches of two input forms show by reading back the primitives recorded on
 * their canvases. A test opens an example, changes fields or project data, redraws explicitly and
 * then picks shapes by kind and pen colour. Expected coordinates are worked out from the canvas
 * size with the scale the sketch should use, so they do not depend on the window size. Shapes are
 * often addressed by index, which makes the drawing order part of what is tested.
 */
#include "input_forms_fixture.h"

#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"

#include <QLabel>
#include <QRadioButton>

namespace halvren::testing {
namespace {

using Kind = platform::SketchPrimitive::Kind;

// The pen must match exactly, and the result keeps the order of drawing. It holds copies, so a
// list taken before a redraw still describes the earlier picture.
QList<platform::SketchPrimitive> Shapes(const platform::SketchCanvas* canvas, Kind kind, const QColor& pen)
{
    QList<platform::SketchPrimitive> out;
    for (const platform::SketchPrimitive& p : canvas->Primitives())
        if (p.kind == kind && p.pen == pen)
            out << p;
    return out;
}

const QColor kTeal(0, 128, 128);
const QColor kDarkRed(144, 0, 0);

class SketchTest : public InputFormsFixture {
protected:
    frmInpShoki* Shoki()
    {
        auto* form = OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag);
        form->DrawSketchesNow();
        return form;
    }
    // Redraws first, because the label's text and visibility follow from the drawing. Visibility
    // is asked relative to the form, so the answer does not depend on the form itself being on
    // screen.
    QString Label(frmInpShoki* form)
    {
        form->DrawSketchesNow();
        return form->lblTatebariSpan()->isVisibleTo(form) ? form->lblTatebariSpan()->text()
                                                          : QStringLiteral("(hidden)");
    }
};

TEST_F(SketchTest, EmptyFormDrawsTheDefaultOval)
{
    OpenExample();
    ASSERT_TRUE(main->FileNew());
    main->CloseAllInputWindow(false);
    frmInpShoki* form = Shoki();
    const platform::SketchCanvas* plan = form->drwHeimen();
    const double w = plan->WidthTwips();
    const double h = plan->HeightTwips();
    // Twips per metre for the 3 m by 5.826 m default oval: 95% of the canvas in whichever
    // direction is tighter.
    const double s = std::min(0.95 * h / 3, 0.95 * w / 5.826);
    const QList<platform::SketchPrimitive> arcs = Shapes(plan, Kind::Arc, kTeal);
    ASSERT_EQ(arcs.size(), 4);
    // The left half circle is centred half the straight length, (5.826 - 3) / 2 = 1.413 m, left of
    // the origin.
    EXPECT_DOUBLE_EQ(arcs[0].points[0].x(), -(5.826 - 3) / 2 * s);
    EXPECT_DOUBLE_EQ(arcs[0].radius, 1.5 * s);
    EXPECT_EQ(arcs[0].startDeg, 90);
    EXPECT_EQ(arcs[0].endDeg, 270);
    EXPECT_EQ(arcs[1].startDeg, 270);
    EXPECT_EQ(arcs[1].endDeg, 90.5);
    // The second pair of arcs is the inner outline, one line gap inside the first.
    EXPECT_DOUBLE_EQ(arcs[2].radius, 1.5 * s - plan->LineGap());
    EXPECT_EQ(Shapes(plan, Kind::Line, QColor(144, 144, 144)).size(), 2) << "the straight/curve boundaries";
    EXPECT_EQ(Label(form), QStringLiteral("(hidden)"));
}

TEST_F(SketchTest, PlanBeamsWalesAndTheSpacingLabel)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    // Oval 3.000 × 4.570, four beams of B 300, overhang 0.5.
    EXPECT_EQ(Label(form), QStringLiteral("（縦梁間隔 0.524 m）"));
    EXPECT_EQ(Shapes(form->drwHeimen(), Kind::Rect, kDarkRed).size(), 4) << "two wales and two struts";

    Type(Child(form, QStringLiteral("nmbHaridashi")), QString());
    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optTbIChi1")), Qt::LeftButton);
    // Four beams have three spaces between them, so the 0.3 m taken off the straight length costs
    // 0.1 m per space: 0.524 becomes 0.424.
    EXPECT_EQ(Label(form), QStringLiteral("（縦梁間隔 0.424 m）")) << "外面合せ takes B off the straight length";
    const QList<platform::SketchPrimitive> flanges = Shapes(form->drwHeimen(), Kind::Line, kDarkRed);
    const platform::SketchCanvas* plan = form->drwHeimen();
    const double s = std::min(0.95 * plan->HeightTwips() / 3, 0.95 * plan->WidthTwips() / 4.57);
    const double t = 0.3 * s;
    // The mean of a flange line's two ends is the beam's centre: 0.785 m for half the straight
    // length less 0.15 m for half the beam.
    EXPECT_DOUBLE_EQ((flanges[0].points[0].x() + flanges[0].points[1].x()) / 2, -((4.57 - 3) / 2 * s - t / 2))
        << "the end beam moves in by half its width";

    Type(Child(form, QStringLiteral("nmbTateHonsu")), QStringLiteral("2"));
    form->DrawSketchesNow();
    EXPECT_EQ(Shapes(form->drwHeimen(), Kind::Rect, kDarkRed).size(), 2) << "no wales: only the end struts";

    // The long side now equals the 3 m short side, which leaves no straight length to space the
    // beams over; the label warns in red.
    Type(Child(form, QStringLiteral("nmbChokei")), QStringLiteral("3"));
    form->DrawSketchesNow();
    EXPECT_EQ(form->lblTatebariSpan()->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

TEST_F(SketchTest, NoVerticalBeamHidesTheLabel)
{
    OpenExample();
    // The beam is removed before the form is opened, so that the form loads its fields without it.
    project->shaft.TB = MemberSpec{};
    frmInpShoki* form = Shoki();
    EXPECT_EQ(Label(form), QStringLiteral("(hidden)"));
    const platform::SketchCanvas* plan = form->drwHeimen();
    const double s = std::min(0.95 * plan->HeightTwips() / 3, 0.95 * plan->WidthTwips() / 4.57);
    // Index 1 picks the web among a beam's lines; its length shows the depth that is drawn when no
    // member is given.
    const platform::SketchPrimitive web = Shapes(plan, Kind::Line, kDarkRed)[1];
    EXPECT_DOUBLE_EQ(web.points[1].y() - web.points[0].y(), 0.25 * s) << "0.25 m beams";
}

TEST_F(SketchTest, ACircleChosenLiveFillsThePlanFrameWithItsSketch)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    QWidget* frame = Child<QWidget>(form, QStringLiteral("fraHeimen"));
    // Positions are mapped into the frame, so fields stay comparable even if they sit in nested
    // containers.
    const auto top = [frame](const char* name) {
        return Child<QWidget>(frame, QString::fromLatin1(name))->mapTo(frame, QPoint(0, 0)).y();
    };
    // Recorded while the oval is still chosen, as the reference for the rows after the switch to a
    // circle.
    const int rows[] = {top("nmbTankei"), top("nmbChokei"), top("nmbTateHonsu")};
    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optHalvType1")), Qt::LeftButton);
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    form->DrawSketchesNow();
    QApplication::processEvents();
    EXPECT_EQ(top("nmbTankei"), rows[0]) << "the rows keep their places";
    EXPECT_EQ(top("nmbChokei"), rows[1]);
    EXPECT_EQ(top("nmbTateHonsu"), rows[2]);
    const QWidget* plan = form->drwHeimen();
    // QRect's bottom() is the last row inside the rectangle, so 1 is added to get the edge.
    // Subtracting the canvas's lower edge leaves the gap below the sketch.
    EXPECT_EQ(frame->contentsRect().bottom() + 1 - (plan->mapTo(frame, QPoint(0, 0)).y() + plan->height()),
              platform::TwipsToPixels(20, frame->logicalDpiY()))
        << "the sketch reaches down to 20 twips above the frame's bottom";
    EXPECT_TRUE(form->rect().contains(form->cmdOK()->geometry()));
}

TEST_F(SketchTest, Section)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    const platform::SketchCanvas* section = form->drwDanmen();
    EXPECT_EQ(Shapes(section, Kind::Rect, kDarkRed).size(), 4) << "four vertical beams";
    EXPECT_EQ(Shapes(section, Kind::Polygon, QColor(0, 238, 0)).size(), 1) << "GL mark";
    EXPECT_EQ(Shapes(section, Kind::Rect, QColor(96, 96, 0)).front().brush, Qt::DiagCrossPattern);

    Type(Child(form, QStringLiteral("nmbTopSpace")), QStringLiteral("-0.5"));
    Type(Child(form, QStringLiteral("nmbGLHeight")), QString());
    form->DrawSketchesNow();
    const QList<platform::SketchPrimitive> walls = Shapes(section, Kind::Rect, kTeal);
    ASSERT_EQ(walls.size(), 2);
    const double gl = Shapes(section, Kind::Line, QColor(160, 96, 0)).front().points[0].y();
    // The y axis grows downwards, so a smaller y means higher up.
    EXPECT_LT(walls[0].points[0].y(), gl) << "a negative clearance puts the plate top above GL";
    EXPECT_TRUE(Shapes(section, Kind::Polygon, QColor(0, 238, 0)).isEmpty());

    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optHalvType1")), Qt::LeftButton);
    form->DrawSketchesNow();
    EXPECT_TRUE(Shapes(section, Kind::Rect, kDarkRed).isEmpty()) << "a circle has no vertical beams";
}

TEST_F(SketchTest, BracingSketch)
{
    OpenExample();
    auto* form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    form->DrawShihokou();
    const platform::SketchCanvas* c = form->drwShihokou();
    EXPECT_EQ(Shapes(c, Kind::Rect, kDarkRed).size(), 6) << "two outlines per strut";
    // A wale symbol has three lines, and three levels with two ends give 18.
    EXPECT_EQ(Shapes(c, Kind::Line, kDarkRed).size(), 3 * 3 * 2) << "a wale symbol at each end of each level";

    // A level without members is drawn with 0.2 m members; one beyond the sketch sits at its bottom.
    form->vfaShiho()->SetTextMatrix(4, 1, QStringLiteral("50.000"));
    form->DrawShihokou();
    const QList<platform::SketchPrimitive> struts = Shapes(c, Kind::Rect, kDarkRed);
    // The three example levels give outlines 0 to 5, so the added level starts at index 6.
    ASSERT_EQ(struts.size(), 8);
    const double g = c->LineGap();
    const double s = std::min(0.8 * c->WidthTwips() / 3, 0.9 * c->HeightTwips() / 10);
    // Member sizes are rounded down to whole line gaps, and the expected values must be rounded
    // the same way.
    const double k = std::floor(0.2 * s / g) * g;
    EXPECT_DOUBLE_EQ(struts[6].points[1].y() - struts[6].points[0].y(), k);
    const double b = std::floor(0.3 * s / g) * g;
    // A depth of 50 m is far outside the 10 m that the scale allows for, so the strut is held half
    // a 0.3 m member above the lower edge.
    EXPECT_DOUBLE_EQ((struts[6].points[0].y() + struts[6].points[1].y()) / 2, c->HeightTwips() - b / 2);

    // Without stored initial data the picture stays as it was.
    const int before = static_cast<int>(c->Primitives().size());
    project->current.CurrentShortDiameter = 0;
    // Emptying the level would take its two strut outlines away in a redraw; an unchanged count
    // therefore shows that nothing was redrawn.
    form->vfaShiho()->SetTextMatrix(4, 1, QString());
    form->DrawShihokou();
    EXPECT_EQ(c->Primitives().size(), before);
}

TEST_F(SketchTest, BracingSketchWithoutWales)
{
    OpenExample();
    project->current.CurrentBeamCount = 2;
    project->current.CurrentOverhang = 0;
    auto* form = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    form->DrawShihokou();
    const platform::SketchCanvas* c = form->drwShihokou();
    EXPECT_TRUE(Shapes(c, Kind::Line, kDarkRed).isEmpty());
    const QList<platform::SketchPrimitive> beams = Shapes(c, Kind::Rect, QColor(176, 112, 112));
    ASSERT_EQ(beams.size(), 2);
    const platform::SketchPrimitive strut = Shapes(c, Kind::Rect, kDarkRed).front();
    // The strut starts at the right edge of the left beam, not at its centre line.
    EXPECT_DOUBLE_EQ(strut.points[0].x(), beams[0].points[1].x()) << "struts reach from beam to beam";
}

}  // namespace
}  // namespace halvren::testing
