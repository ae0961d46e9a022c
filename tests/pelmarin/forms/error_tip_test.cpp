// The error tip of every input window goes with the user's next change, and never stands in the way of a
// click.
#include "forms_fixture.h"

#include "common/ui/grid_cell_editor.h"
#include "pelmarin/forms/frm_inp_danmen_hari.h"
#include "pelmarin/forms/frm_inp_fukko.h"
#include "pelmarin/forms/frm_inp_heimen_hari.h"
#include "pelmarin/forms/frm_inp_hiuchi.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "support/grid_typing.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace pelmarin::testing {
namespace {

using suite_testing::PlayGridKeys;

// Works on what the user sees and can reach: the text counts while the tip is visible, and the
// controls are looked up among those shown and enabled at that moment.
class ErrorTipTest : public FormsFixture {
protected:
    // A hidden tip reads as an empty string, whatever text it still holds, so one comparison
    // covers both wording and visibility. Line breaks become |, which keeps an expected two-line
    // message on one line.
    static QString TipText(const common::InputFormBase* form)
    {
        return form->ErrorTip()->isVisible() ? form->ErrorTip()->Text().replace(QLatin1Char('\n'), QLatin1Char('|'))
                                             : QString();
    }
    // The click lands six pixels from the left edge at half height. A check box or radio button
    // has its mark there, while the middle of a wide one can lie beyond its label, where Qt
    // ignores the click.
    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    // The first control of a kind that the user can reach now.
    template <class W>
    static W* Reachable(QWidget* form, const std::function<bool(W*)>& also = {})
    {
        // Widgets lying directly in a grid or in its viewport are passed over: they are cell
        // editors and belong to the grid, which has its own step.
        for (W* w : form->findChildren<W*>())
            if (w->isVisible() && w->isEnabled() && !qobject_cast<platform::FlexGrid*>(w->parentWidget()) &&
                !(w->parentWidget() && qobject_cast<platform::FlexGrid*>(w->parentWidget()->parentWidget())) &&
                (!also || also(w)))
                return w;
        // Null tells the caller that the tab shown has no such control; the all-windows test then
        // skips that step.
        return nullptr;
    }
};

// The deck window's girder: the tip of the check goes once a girder is chosen, and the girder-support box
// under it takes its click.
TEST_F(ErrorTipTest, ChoosingTheGirderEndsItsTipAndTheBoxBelowTakesClicks)
{
    OpenExample();
    auto* form = OpenByMenu<frmInpFukko>("mnuDataFukkoShiho", kFukkoTag);
    ASSERT_NE(form, nullptr);
    auto* girder = Child<QComboBox>(form, QStringLiteral("cboShugete"));
    auto* support = Child<QComboBox>(form, QStringLiteral("cboKetauke"));
    // With index -1 no girder is chosen, which is what makes OK raise the tip at this box.
    girder->setCurrentIndex(-1);
    QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(TipText(form), QStringLiteral("主桁部材が選択されていません。"));
    // The tip lies over the box below; a click there reaches the box.
    const QPoint onSupport = support->mapTo(form, support->rect().center());
    // childAt skips widgets that are transparent to the mouse, so it names the widget a click at
    // this point would go to.
    EXPECT_NE(form->childAt(onSupport), form->ErrorTip());

    // The choice takes the user's way through the open list: the popup must be up before its view
    // gets the row and the Return key, hence the events run in between.
    Click(girder);
    QApplication::processEvents();
    girder->view()->setCurrentIndex(girder->model()->index(0, 0));
    QTest::keyClick(girder->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(girder->currentIndex(), 0);
    EXPECT_EQ(TipText(form), QString());
}

// Del on a cell that failed its check empties it and takes the tip away.
TEST_F(ErrorTipTest, DelOnABadCellEndsTheTip)
{
    struct Case {
        const char* menu;
        QString tag;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"mnuDataHeiHari", kHeiHariTag, "0", "数値の許容範囲を外れています。| V > 0 "},
        {"mnuDataDanHari", kDanHariTag, "95", "数値の許容範囲を外れています。| Vm≦ 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        OpenExample();
        auto* form = OpenByMenu<ProjectInputForm>(c.menu, c.tag);
        ASSERT_NE(form, nullptr);
        auto* grid = Reachable<platform::FlexGrid>(form);
        ASSERT_NE(grid, nullptr);
        common::GridCellEditor* editor = nullptr;
        // A form can hold several grid editors. The right one has its text box inside the viewport
        // of the grid found above.
        for (common::GridCellEditor* e : form->findChildren<common::GridCellEditor*>())
            if (grid->viewport()->isAncestorOf(e->TextEditor()))
                editor = e;
        ASSERT_NE(editor, nullptr);
        // Return ends the entry and brings the check: 0 breaks V > 0, 95 breaks Vm≦ 8. The tip is
        // asserted here, as otherwise its absence after Del would prove nothing.
        PlayGridKeys(*editor, *grid, 2, 1, {QString::fromLatin1(c.typed), int(Qt::Key_Return)});
        ASSERT_EQ(TipText(form), QString::fromUtf8(c.message));
        PlayGridKeys(*editor, *grid, 2, 1, {int(Qt::Key_Delete)});
        EXPECT_EQ(grid->TextMatrix(2, 1), QString());
        EXPECT_EQ(TipText(form), QString());
        main->CloseAllInputWindow(false);
    }
}

// A range tip on the sizes tab goes when the presence plan is shown.
TEST_F(ErrorTipTest, ARangeTipGoesWithItsTab)
{
    OpenExample();
    auto* form = OpenByMenu<frmInpHiuchi>("mnuDataHiuchiSize", kHiuchiTag);
    ASSERT_NE(form, nullptr);
    auto* box = Child(form, QStringLiteral("nmbHiuchiH(0)"));
    Type(box, QStringLiteral("99"));
    // Tab takes the keyboard out of the box while 99 stands in it; the tip is looked at after the
    // queued events have run.
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(form->ErrorTip()->Target(), box);
    ASSERT_TRUE(form->ErrorTip()->isVisible());
    QTabBar* tabs = Child<QTabWidget>(form, QStringLiteral("stbHiuchi"))->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(form->CurrentTab(), 1);
    EXPECT_FALSE(form->ErrorTip()->isVisible());
}

// Every window: a tip shown at one of its controls goes with a key typed, a list opened, a box ticked, a
// key in a grid or another tab.
TEST_F(ErrorTipTest, EveryWindowEndsItsTipWithTheNextChange)
{
    // Two tags appear twice because their windows have two menu items, each opening another tab
    // with other controls within reach.
    const struct {
        const char* menu;
        QString tag;
    } windows[] = {
        {"mnuDataShoki", kShokiTag},       {"mnuDataHeiHari", kHeiHariTag},     {"mnuDataDanHari", kDanHariTag},
        {"mnuDataHiuchiSize", kHiuchiTag}, {"mnuDataBuzaiYamadome", kBuzaiTag}, {"mnuDataBuzaiShiho", kBuzaiTag},
        {"mnuDataFukkoHaichi", kFukkoTag}, {"mnuDataFukkoShiho", kFukkoTag},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.menu);
        OpenExample();
        auto* form = OpenByMenu<ProjectInputForm>(w.menu, w.tag);
        ASSERT_NE(form, nullptr);
        // Holds the widget of the latest tip, so that a later step can click somewhere else than
        // at the tip. With a text box and a list present, the tip for the tick step sits at the
        // list.
        QWidget* anchor = nullptr;
        const auto tipAt = [&](QWidget* at) {
            anchor = at;
            // The tip is raised directly through the main window, so no window needs an input that
            // fails its check.
            main->ShowErrorTip(2, form, at, QStringLiteral("数値が入力されていません。"));
            EXPECT_TRUE(form->ErrorTip()->isVisible());
        };
        int acts = 0;
        if (auto* box = Reachable<QLineEdit>(form)) {
            tipAt(box);
            // End drops any selection first. Typing 1 over a selected "1" would leave the text as
            // it was, and no change would be seen.
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_1);
            EXPECT_FALSE(form->ErrorTip()->isVisible()) << "typed into " << box->objectName().toStdString();
            ++acts;
        }
        if (auto* list = Reachable<QComboBox>(form)) {
            tipAt(list);
            Click(list);
            // No entry is chosen: opening the list must be enough. The popup is closed again so
            // that it does not catch the input of the next steps.
            list->hidePopup();
            EXPECT_FALSE(form->ErrorTip()->isVisible()) << "opened " << list->objectName().toStdString();
            ++acts;
        }
        // The filter leaves out push buttons such as OK, which would act on the whole window
        // instead of changing a value.
        if (auto* tick = Reachable<QAbstractButton>(form, [](QAbstractButton* b) { return b->isCheckable(); })) {
            tipAt(anchor ? anchor : tick);
            Click(tick);
            QApplication::processEvents();
            EXPECT_FALSE(form->ErrorTip()->isVisible()) << "clicked " << tick->objectName().toStdString();
            ++acts;
        }
        if (auto* grid = Reachable<platform::FlexGrid>(form)) {
            tipAt(grid->viewport());
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down);
            EXPECT_FALSE(form->ErrorTip()->isVisible()) << "a key in " << grid->objectName().toStdString();
            ++acts;
        }
        // The tab step comes last, since the steps above use the controls of the tab shown first.
        if (auto* tabs = Reachable<QTabBar>(form); tabs && tabs->count() > 1) {
            tipAt(anchor ? anchor : tabs);
            const int other = tabs->currentIndex() == 0 ? 1 : 0;
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(other).center());
            EXPECT_FALSE(form->ErrorTip()->isVisible()) << "another tab";
            ++acts;
        }
        // Steps without a matching control are skipped, so a window where none was found would
        // otherwise pass untested.
        EXPECT_GE(acts, 1);
        main->CloseAllInputWindow(false);
    }
}

}  // namespace
}  // namespace pelmarin::testing
