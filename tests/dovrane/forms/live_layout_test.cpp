#include "forms_fixture.h"
#include "support/form_geometry.h"

#include "dovrane/app/frm_options.h"
#include "dovrane/forms/frm_inp_dosou.h"
#include "platform/widgets/flex_grid.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace dovrane::testing {
namespace {

// A choice that shows or hides controls lays the window out again at once, as it is laid out when it opens
// with that choice stored.
class LiveLayoutTest : public FormsFixture {
protected:
    static QMdiSubWindow* WindowOf(common::InputFormBase* form)
    {
        return qobject_cast<QMdiSubWindow*>(form->parentWidget());
    }

    // The window shows whole in the main window's area: every control inside it, its buttons in view.
    void ExpectShownWhole(common::InputFormBase* form, int minimumControls = 10)
    {
        QTest::qWait(50);
        QMdiSubWindow* window = WindowOf(form);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->rect().contains(form->geometry())) << "the form fits its window";
        QWidget* area = main->MdiArea()->viewport();
        for (QPushButton* button : {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()})
            EXPECT_TRUE(area->rect().contains(QRect(button->mapTo(area, QPoint(0, 0)), button->size())))
                << button->text().toStdString() << " in view";
        suite_testing::ExpectNoClipOrOverlap(form, minimumControls);
    }

    // The window of a tag as it opens anew: its size.
    QSize ReopenedSize(const QString& tag, const QString& item = QString())
    {
        main->UnloadInputForm(main->FindInputForm(tag));
        QApplication::processEvents();
        common::InputFormBase* form = OpenByMenu<common::InputFormBase>(item.isEmpty() ? tag : item);
        if (!form)
            return {};
        QTest::qWait(50);
        return WindowOf(form)->size();
    }

    // The size a window took live is the one it opens with, in the directions it follows its controls: the
    // same to a few pixels, which the opening adds where it measures the controls before the window is shown.
    static void ExpectAsOpened(QSize opened, QSize live, Qt::Orientations follow = Qt::Horizontal | Qt::Vertical)
    {
        if (follow & Qt::Horizontal) {
            EXPECT_NEAR(opened.width(), live.width(), 6);
        }
        if (follow & Qt::Vertical) {
            EXPECT_NEAR(opened.height(), live.height(), 6);
        }
    }

    // Chooses an option of the initial-conditions window and stores it with 更新.
    void StoreInitialChoice(const char* option)
    {
        common::InputFormBase* initial = OpenByMenu<common::InputFormBase>(kShokiTag);
        ASSERT_NE(initial, nullptr);
        QTest::mouseClick(Child<QRadioButton>(initial, QString::fromLatin1(option)), Qt::LeftButton);
        Press(initial->cmdUpdate());
        ASSERT_FALSE(initial->IsPending()) << initial->ErrorTip()->Text().toStdString();
    }

    static QRect FrameIn(QWidget* form, const char* name)
    {
        auto* frame = Child<QWidget>(form, QString::fromLatin1(name));
        return {frame->mapTo(form, QPoint(0, 0)), frame->size()};
    }
};

TEST_F(LiveLayoutTest, StabilityWindowFollowsItsBoilingMethod)
{
    OpenExample(QStringLiteral("braced_stability.qd2"));
    // Each method from the one before: shorter, taller, and back.
    for (const char* method : {"optBoil2", "optBoil1", "optBoil3", "optBoil0", "optBoil1"}) {
        SCOPED_TRACE(method);
        common::InputFormBase* form = OpenByMenu<common::InputFormBase>(kAnteiTag);
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(Child<QRadioButton>(form, QString::fromLatin1(method)), Qt::LeftButton);
        ExpectShownWhole(form);
        const QSize live = WindowOf(form)->size();
        heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
        Press(form->cmdOK());
        heldKeys = Qt::NoModifier;
        ASSERT_FALSE(IsOpen(kAnteiTag));
        form = OpenByMenu<common::InputFormBase>(kAnteiTag);
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        ExpectAsOpened(WindowOf(form)->size(), live);
    }
}

// The wall window follows the method and wall kind stored by the initial-conditions window; its frames
// stand below the wall kind's own frame.
TEST_F(LiveLayoutTest, WallWindowFollowsTheStoredMethodAndKind)
{
    OpenExample();
    // Room for the tallest layout, which a lower area would have the window scroll.
    main->resize(1200, 1100);
    struct Case {
        const char* option;
        const char* own;    // the wall kind's frame
        const char* below;  // the frame that stands under it
        const char* displacement;
    };
    const Case cases[] = {
        {"optDtype1", "fraTeikouRitsu", "fraKyoyouHeni1", "fraKyoyouHeni1"},
        {"optDKind2", "fraSMW", "fraSoilCement", "fraKyoyouHeni1"},
        {"optDtype0", "fraSMW", "fraSoilCement", "fraKyoyouHeni0"},
        {"optDKind1", "fraDodomeKui", "fraKyoyouHeni0", "fraKyoyouHeni0"},
        {"optDKind0", "fraTeikouRitsu", "fraKyoyouHeni0", "fraKyoyouHeni0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        common::InputFormBase* wall = OpenByMenu<common::InputFormBase>(kYaitaTag);
        ASSERT_NE(wall, nullptr);
        StoreInitialChoice(c.option);
        ExpectShownWhole(wall);
        const QRect own = FrameIn(wall, c.own);
        const QRect below = FrameIn(wall, c.below);
        EXPECT_EQ(below.left(), own.left()) << c.below << " under " << c.own;
        EXPECT_GT(below.top(), own.bottom());
        const QRect displacement = FrameIn(wall, c.displacement);
        EXPECT_EQ(displacement.top(), below.top()) << "the displacement frame starts with the frame below";
        EXPECT_LT(FrameIn(wall, "fraBaneK").top() - displacement.bottom(), displacement.height())
            << "the Kh frame comes under the displacement";
        EXPECT_EQ(FrameIn(wall, "fraBaneK").left(), displacement.left());
        const QSize live = WindowOf(wall)->size();
        ExpectAsOpened(ReopenedSize(kYaitaTag), live, Qt::Vertical);
    }
}

// The soil window's width follows its grids when the standard adds or removes the soil-type and N columns.
TEST_F(LiveLayoutTest, SoilWindowFollowsItsGrids)
{
    OpenExample();
    for (const char* standard : {"optDkijun3", "optDkijun5"}) {
        SCOPED_TRACE(standard);
        auto* soil = OpenByMenu<frmInpDosou>(QStringLiteral("DosouShudou"));
        ASSERT_NE(soil, nullptr);
        StoreInitialChoice(standard);
        for (int tab : {1, 0}) {
            soil->stbDosou()->setCurrentIndex(tab);
            ExpectShownWhole(soil, 3);
            platform::FlexGrid* grid = soil->vfaDosou(tab);
            EXPECT_TRUE(soil->rect().contains(QRect(grid->mapTo(soil, QPoint(0, 0)), grid->size())))
                << "every column of grid " << tab << " shows";
        }
        const QSize live = WindowOf(soil)->size();
        ExpectAsOpened(ReopenedSize(kDosouTag, QStringLiteral("DosouShudou")), live);
    }
}

// The options switch the minimum embedment row of the open structure window on and off: the window makes
// room for the row.
TEST_F(LiveLayoutTest, StructureWindowMakesRoomForTheMinimumEmbedment)
{
    OpenExample();
    common::InputFormBase* form = OpenByMenu<common::InputFormBase>(kKouzoTag);
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 2; ++i) {
        const bool before = project->options.NirInp;
        QTimer::singleShot(0, [] {
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget(); }));
            auto* options = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            options->chkSaishoNeire->click();
            options->cmdOK->click();
        });
        main->Menu(QStringLiteral("mnuToolOption"))->trigger();
        ASSERT_NE(project->options.NirInp, before);
        EXPECT_EQ(Child<QWidget>(form, QStringLiteral("nmbMinNeire"))->isVisible(), project->options.NirInp);
        ExpectShownWhole(form);
        const QSize live = WindowOf(form)->size();
        ExpectAsOpened(ReopenedSize(kKouzoTag), live, Qt::Horizontal);
        form = main->FindInputForm(kKouzoTag);
        ASSERT_NE(form, nullptr);
    }
}

// A window follows its controls only in the direction its layout sets: the other side keeps the size the
// user gave it by hand.
TEST_F(LiveLayoutTest, ASizeSetByHandStaysWhereTheWindowDoesNotFollowItsControls)
{
    {
        SCOPED_TRACE("stability: the height follows");
        OpenExample(QStringLiteral("braced_stability.qd2"));
        common::InputFormBase* form = OpenByMenu<common::InputFormBase>(kAnteiTag);
        ASSERT_NE(form, nullptr);
        QMdiSubWindow* window = WindowOf(form);
        for (const char* method : {"optBoil2", "optBoil1"}) {
            const QSize byHand = window->size() + QSize(90, 0);
            window->resize(byHand);
            QApplication::processEvents();
            QTest::mouseClick(Child<QRadioButton>(form, QString::fromLatin1(method)), Qt::LeftButton);
            ExpectShownWhole(form);
            EXPECT_EQ(window->width(), byHand.width()) << method;
        }
    }
    {
        SCOPED_TRACE("soil: the width follows");
        OpenExample();
        auto* soil = OpenByMenu<frmInpDosou>(QStringLiteral("DosouShudou"));
        ASSERT_NE(soil, nullptr);
        QMdiSubWindow* window = WindowOf(soil);
        for (const char* standard : {"optDkijun3", "optDkijun5"}) {
            const QSize byHand = window->size() + QSize(0, 70);
            window->resize(byHand);
            QApplication::processEvents();
            const int before = window->width();
            StoreInitialChoice(standard);
            ExpectShownWhole(soil, 3);
            EXPECT_EQ(window->height(), byHand.height()) << standard;
            EXPECT_NE(window->width(), before) << standard << ": the grid changed its columns";
        }
    }
}

}  // namespace
}  // namespace dovrane::testing
