/*
 * Checks the MDI main window together with the input forms it hosts, using a small command table,
 * a window class and a form class made for the tests. A form is built with the window as its host
 * and handed to DataFormOpen, after which it sits in a QMdiSubWindow. From there the tests drive
 * menus, buttons, focus, mouse and keys, and look at command states, window geometry, grid text
 * and the prompts kept by the recording dialogs. Events are processed after opening, closing or
 * focusing, since part of the effect arrives through the event loop. The placement tests build
 * their own windows, because they must act before the window is shown.
 */
#include "common/ui/mdi_main_window.h"

#include "common/ui/input_form.h"
#include "support/recording_dialogs.h"
#include "common/ui/program_icon.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/settings/app_settings.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include "common/qstring_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace common {
namespace {

// The names tie the parts together: a form with the tag Kaju belongs to the menu item mnuDataKaju
// and to the input buttons Kaju and Kaju2. The enabled and visible flags are starting states that
// tests compare against, so changing one here can change what a test proves.
CommandTable TestTable()
{
    CommandTable t;
    // An empty parent puts an item at the top level. An item is enabled, visible and not checkable
    // unless the call says otherwise.
    auto item = [](const char* name, const char* parent, const char* caption, bool enabled = true, bool visible = true,
                   bool checkable = false) {
        return MenuItemSpec{QString::fromUtf8(name),
                            QString::fromUtf8(parent),
                            QString::fromUtf8(caption),
                            {},
                            enabled,
                            visible,
                            checkable};
    };
    t.menus = {
        item("mnuFile", "", "ﾌｧｲﾙ(&F)"),
        item("mnuFileNew", "mnuFile", "新規作成(&N)"),
        item("mnuFileSave", "mnuFile", "上書き保存(&S)", false),
        item("mnuFilePrintPreview", "mnuFile", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", false),
        item("mnuFilePrint", "mnuFile", "印刷(&P)...", false),
        item("mnuFileBar5", "mnuFile", "-"),
        item("mnuFileMRU(0)", "mnuFile", "", true, false),
        item("mnuFileMRU(1)", "mnuFile", "", true, false),
        item("mnuFileMRU(2)", "mnuFile", "", true, false),
        item("mnuFileMRU(3)", "mnuFile", "", true, false),
        item("mnuFileBar6", "mnuFile", "-", true, false),
        item("mnuEdit", "", "編集(&E)"),
        item("mnuEditUndo", "mnuEdit", "元に戻す(&U)", false),
        item("mnuEditCut", "mnuEdit", "切り取り(&T)", false),
        item("mnuEditCopy", "mnuEdit", "ｺﾋﾟｰ(&C)", false),
        item("mnuEditPaste", "mnuEdit", "貼り付け(&P)", false),
        item("mnuEditClear", "mnuEdit", "削除", false),
        item("mnuEditBar2", "mnuEdit", "-", true, false),
        item("mnuEditUnderCopy", "mnuEdit", "下方向へコピー(&L)", true, false),
        item("mnuEditInsert", "mnuEdit", "挿入(&i)", true, false),
        item("mnuEditDelete", "mnuEdit", "削除(&D)", true, false),
        item("mnuEditSelectAll", "mnuEdit", "すべて選択(&A)", false),
        item("mnuData", "", "ﾃﾞｰﾀ(&D)"),
        item("mnuDataShoki", "mnuData", "初期データ(&I)", true, true, true),
        item("mnuDataKaju", "mnuData", "荷重データ(&K)", false, true, true),
        item("mnuWindow", "", "ｳｨﾝﾄﾞｳ(&W)"),
        item("mnuWindowAllClose", "mnuWindow", "全入力ｳｨﾝﾄﾞｳを閉じる(&Q)"),
        item("mnuPopup", "", "ポップアップ１"),
        item("mnuPopupCopy", "mnuPopup", "ｺﾋﾟｰ(&C)", false),
    };
    t.popupMenus = {QStringLiteral("mnuPopup")};
    auto button = [](const char* key, bool enabled, bool visible = true) {
        return ToolButtonSpec{
            QString::fromLatin1(key), QString(), QString::fromLatin1(key), QString(), true, false, visible, enabled};
    };
    // Print is written out because the helper leaves the picture name empty, and the test of the
    // disabled look needs a picture to draw. Copy starts enabled although the menu item
    // mnuEditCopy does not; the test of MenuToolbarEnabled relies on that difference.
    t.mainToolbar = {button("New", true),
                     button("Save", false),
                     button("PrintPreview", false),
                     ToolButtonSpec{QStringLiteral("Print"), QString(), QStringLiteral("Print"),
                                    QStringLiteral("document-print"), false, false, true, false},
                     button("Cut", false),
                     button("Copy", true),
                     button("Paste", false),
                     button("AllClose", false),
                     button("Calc", true)};
    // Each form has two buttons. The plain one shows while the form is closed; the one ending in 2
    // starts hidden and is the checked one once the form is open.
    t.inputToolbar = {button("Shoki", true), button("Shoki2", true, false), button("Kaju", false),
                      button("Kaju2", true, false)};
    return t;
}

// Supplies what the base class asks of a program: a title, which also becomes the caption of
// message boxes, a rule for inserting into locked columns, and a hook for closed forms. The using
// line makes OpenSupportWeb callable from a test.
class TestWindow : public MdiMainWindow {
public:
    explicit TestWindow(UserDialogs& dialogs) : MdiMainWindow(TestTable(), &dialogs) {}
    QString ProgramTitle() const override { return QStringLiteral("ライナープレート"); }
    using MdiMainWindow::OpenSupportWeb;
    QStringList closed;
    // Read again at each call of InsertRule, so a test can change the rule while the window is
    // open.
    LockedOnInsert insertRule = LockedOnInsert::Move;

protected:
    LockedOnInsert InsertRule() const override { return insertRule; }
    void InputFormClosed(InputFormBase* form, bool changed) override
    {
        // The star tells stored edits from dropped ones: answering Yes to the prompt leaves
        // "Shoki*", answering No leaves plain "Kaju".
        closed << form->Tag() + (changed ? QStringLiteral("*") : QString());
    }
};

// A form with one text box and one grid; its check fails while `valid` is false.
class TestForm : public InputFormBase {
public:
    // The tag gives two names: IsInputFormOpen is asked for "frmInpShoki", while FindInputForm is
    // asked for "Shoki".
    TestForm(InputFormHost& host, const QString& tag) : InputFormBase(host, QStringLiteral("frmInp") + tag, tag)
    {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        text = new QLineEdit(body);
        grid = new platform::FlexGrid(body);
        // Row 0 and column 0 are left out when the tests number the cells, which leaves ten rows
        // and three columns of data. The tests of pasting past the end and of deleting rows count
        // on row 10 being the last.
        grid->SetRows(11);
        grid->SetCols(4);
        layout->addWidget(text);
        layout->addWidget(grid);
        SetBody(body);
        resize(300, 200);
    }
    // The four switches are read by the overrides below at the moment of each call. The tests set
    // sizable and minimisable before DataFormOpen, which puts the form into its frame, and change
    // valid and storeSucceeds between one request and the next.
    bool valid = true;
    bool sizable = true;
    bool minimisable = true;
    bool storeSucceeds = true;
    // Counts the calls of StoreInput, failed ones included, so a refused store followed by a good
    // one gives 2.
    int stored = 0;
    // Holds the latest checked range as "row,col,rowSel,colSel"; each check overwrites the one
    // before.
    QString checked;
    int afterActions = 0;
    // Runs inside the store, while the form and its text box still exist. A test can therefore
    // read the text as it stood then, even when the form closes straight afterwards.
    std::function<void()> onStore;
    QLineEdit* text;
    platform::FlexGrid* grid;

    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override
    {
        checked = QStringLiteral("%1,%2,%3,%4").arg(row).arg(col).arg(rowSel).arg(colSel);
    }
    void GridAfterAction() override { ++afterActions; }
    bool Sizable() const override { return sizable; }
    bool Minimisable() const override { return minimisable; }

protected:
    bool CheckInput() override
    {
        // The form shows the reason for the refusal itself; its caller learns no more than false.
        if (!valid)
            Host().ShowErrorTip(1, this, text, QStringLiteral("数値が入力されていません。"));
        return valid;
    }
    bool StoreInput() override
    {
        // Counted before the result is known, so that a failing store leaves a trace too.
        ++stored;
        if (onStore)
            onStore();
        return storeSucceeds;
    }
};

// Gives each test a fresh window with recorded dialogs and helpers to open forms. Tests that need
// a form with unusual settings build it themselves and call DataFormOpen directly.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(900, 700);
        window.show();
        // The edit commands follow the focused widget, and a widget has the application's focus
        // only in an active window.
        window.activateWindow();
        QApplication::processEvents();
    }

    bool Enabled(const char* name) const { return window.Menu(QString::fromLatin1(name))->isEnabled(); }
    // For a tag that is not open yet. With an open tag DataFormOpen keeps the earlier form, while
    // this function returns the one it has just built.
    TestForm* Open(const char* tag, bool sizable = true)
    {
        auto* form = new TestForm(window, QString::fromLatin1(tag));
        form->sizable = sizable;
        window.DataFormOpen(form);
        QApplication::processEvents();
        return form;
    }
    // A form whose grid cell (r, c) reads "r.c", column 2 locked, the grid focused.
    TestForm* OpenWithNumberedGrid()
    {
        TestForm* form = Open("Shoki");
        platform::FlexGrid& grid = *form->grid;
        // Column data of -1 is what locks a column: paste and cut then leave its text alone, and
        // inserting treats it by the program's rule.
        grid.SetColData(2, -1);
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 3; ++c)
                grid.SetTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        grid.setFocus();
        QApplication::processEvents();
        return form;
    }
    // Answers every message box with `answer`.
    void Answer(int answer) { dialogs.unanswered = answer; }
    // The prompts so far, each with its caption.
    QStringList Prompts() const
    {
        QStringList shown;
        // Prompts and titles are parallel lists with one entry each per message box. Whoever
        // clears one must clear the other, or texts and captions no longer match.
        for (int i = 0; i < dialogs.prompts.size(); ++i)
            shown << dialogs.prompts[i] + QStringLiteral(" / ") + dialogs.titles[i];
        return shown;
    }

    // Declared before the window, which is given a pointer to it. Members are destroyed in reverse
    // order, so the dialogs outlive the window.
    suite_testing::RecordingDialogs dialogs;
    TestWindow window{dialogs};
};

TEST_F(MainWindowTest, MenuToolbarEnabledRestoresTheExactStates)
{
    // The table has this item switched off. It is switched on first so that the later check can
    // tell an item that was spared from one that was off anyway.
    window.Menu(QStringLiteral("mnuEditCopy"))->setEnabled(true);
    // Takes the state of each named action as "name=0" or "name=1". Sorting makes two snapshots
    // comparable whatever order findChildren returns.
    const auto snapshot = [this] {
        QStringList states;
        for (QObject* o : window.findChildren<QAction*>())
            if (!o->objectName().isEmpty())
                states << o->objectName() + QLatin1Char('=') + QString::number(static_cast<QAction*>(o)->isEnabled());
        states.sort();
        return states;
    };
    const QStringList before = snapshot();

    window.MenuToolbarEnabled(false);
    EXPECT_FALSE(Enabled("mnuFileNew"));
    EXPECT_TRUE(Enabled("mnuEditCopy")) << "no input form: Edit>Copy stays for the drawing";
    EXPECT_TRUE(Enabled("mnuFile")) << "top-level menus stay";
    EXPECT_FALSE(window.MainButton(QStringLiteral("New"))->isEnabled());
    EXPECT_FALSE(window.InputButton(QStringLiteral("Shoki"))->isEnabled());
    // Calc is checked for as long as the other commands are off, and released with them.
    EXPECT_TRUE(window.MainButton(QStringLiteral("Calc"))->isChecked());

    window.MenuToolbarEnabled(true);
    QStringList after = snapshot();
    EXPECT_FALSE(window.MainButton(QStringLiteral("Copy"))->isEnabled()) << "the Copy button stays off without forms";
    // The Copy button is the one intended difference between the snapshots, so its line is put
    // back before the lists are compared. The anchors matter: without them "mnuPopupCopy=0" would
    // match as well and hide or cause a difference.
    after.replaceInStrings(QRegularExpression(QStringLiteral("^Copy=0$")), QStringLiteral("Copy=1"));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(window.MainButton(QStringLiteral("Calc"))->isChecked());
}

TEST_F(MainWindowTest, AMenuSwitchedOffStaysOffWhileAProgressWindowDisablesTheMainWindow)
{
    window.Menu(QStringLiteral("mnuData"))->setEnabled(false);
    // Enabling a widget also enables its children again, except those that were disabled
    // explicitly, and a QMenu passes its own state on to its action. A menu switched off through
    // its action alone would therefore come back on here.
    window.setEnabled(false);
    window.setEnabled(true);
    EXPECT_FALSE(Enabled("mnuData"));
    EXPECT_TRUE(Enabled("mnuEdit"));
    window.Menu(QStringLiteral("mnuData"))->setEnabled(true);
    // Checks the menu itself and not just its action: were it still disabled, its title would open
    // a dead menu.
    EXPECT_TRUE(window.SubMenu(QStringLiteral("mnuData"))->isEnabled());
}

// Input windows show whole where the screen holds them: the main window grows for each, at its default size
// as at a size the user left, whether the first opens with the file of the command line (before the main
// window shows) or later. The area never scrolls for them.
TEST(MainWindowPlacement, TheInputWindowsShowWhole)
{
    // Both kinds of case pass the same placement to RestoreShell. Whether the settings hold a
    // width and height is what separates a size the user left from a fresh start.
    const struct {
        const char* what;
        bool sizeStored;
        bool openBeforeShow;
    } cases[] = {{"fresh, opened with the command line", false, true},
                 {"fresh, opened from the menu", false, false},
                 {"size left by the user", true, true},
                 {"size left by the user, opened from the menu", true, false}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A key of its own for each case keeps the size stored in one from being found by another.
        platform::AppSettings settings(QStringLiteral("Software\\Vessor Products\\PlacementTest%1\\2.0\\").arg(++run));
        if (c.sizeStored) {
            settings.SetText(platform::AppSettings::kSettings, QStringLiteral("MainWidth"), QStringLiteral("6000"));
            settings.SetText(platform::AppSettings::kSettings, QStringLiteral("MainHeight"), QStringLiteral("4500"));
        }
        suite_testing::RecordingDialogs dialogs;
        TestWindow main(dialogs);
        RecentFileList mru;
        main.RestoreShell(settings, MainPlacement{QRect(150, 150, 6000, 4500), 0}, mru, QString());
        auto* form = new TestForm(main, QStringLiteral("Shoki"));
        // The minimum size forces the matter: the area has to reach at least 520 by 420 pixels
        // before the first window can show whole.
        form->setMinimumSize(520, 420);
        if (!c.openBeforeShow) {
            main.ShowMain();
            QApplication::processEvents();
        }
        main.DataFormOpen(form);
        if (c.openBeforeShow)
            main.ShowMain();
        QApplication::processEvents();
        // A sub-window is a child of the area's viewport, so its geometry and this rectangle share
        // the same coordinates and can be compared directly.
        const QRect area = main.MdiArea()->viewport()->rect();
        const QRect shown = form->parentWidget()->geometry();
        EXPECT_TRUE(area.contains(shown)) << shown.width() << "x" << shown.height();
        // A larger window opened next, one step down the cascade, grows the main window again.
        auto* second = new TestForm(main, QStringLiteral("Kaju"));
        second->setMinimumSize(560, 440);
        main.DataFormOpen(second);
        QApplication::processEvents();
        const QRect next = second->parentWidget()->geometry();
        // Shows that the second window really opened lower than the first, so the main window must
        // make room for the step as well as for the window's 440 pixels.
        EXPECT_GT(next.top(), 0);
        EXPECT_TRUE(main.MdiArea()->viewport()->rect().contains(next))
            << next.bottom() << " below " << main.MdiArea()->viewport()->height();
        EXPECT_EQ(main.MdiArea()->verticalScrollBar()->value(), 0);
    }
}

// A fresh start grows for its hints only until the user resizes or moves the main window: the size the user
// chose is kept from then on, as it is after a restart.
TEST(MainWindowPlacement, TheUsersOwnSizeOrPlaceEndsTheGrowingForHints)
{
    // The changes go to the QWindow beneath the widget. The main window then learns of them
    // through events, as it does when a user drags the frame, and not through a call to its own
    // resize or move.
    const struct {
        const char* what;
        std::function<void(QWindow&)> byTheUser;
    } cases[] = {{"resized", [](QWindow& w) { w.resize(w.size() - QSize(60, 40)); }},
                 {"moved", [](QWindow& w) { w.setPosition(w.position() + QPoint(30, 20)); }}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::AppSettings settings(
            QStringLiteral("Software\\Vessor Products\\UserPlacementTest%1\\2.0\\").arg(++run));
        suite_testing::RecordingDialogs dialogs;
        TestWindow main(dialogs);
        RecentFileList mru;
        main.RestoreShell(settings, MainPlacement{QRect(150, 150, 6000, 4500), 0}, mru, QString());
        main.ShowMain();
        // The native window must be on the screen first, so that the change made next counts as
        // one that follows the start and not as part of it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        c.byTheUser(*main.windowHandle());
        QApplication::processEvents();
        // Read after the events are processed, so it is the size the window really took, whatever
        // was asked for. In the moved case it is simply the size before the move.
        const QSize chosen = main.size();
        // A text of 200 full-width characters asks for far more room than the status bar has, so a
        // window still growing for its hints would widen here.
        main.SetStatusText(QString(200, QChar(0x3042)));
        QApplication::processEvents();
        EXPECT_EQ(main.size(), chosen) << "a long hint";
    }
}

TEST_F(MainWindowTest, OpeningAFormTwiceKeepsOneAndCascades)
{
    TestForm* first = Open("Shoki");
    auto* again = new TestForm(window, QStringLiteral("Shoki"));
    // The returned form is the one to go on with. The second one, with the same tag, is not taken
    // into the area, as the count on the next line shows.
    EXPECT_EQ(window.DataFormOpen(again), first);
    EXPECT_EQ(window.InputForms().size(), 1u);
    EXPECT_TRUE(window.tbInputToolbar()->isVisible());
    EXPECT_TRUE(Enabled("mnuWindowAllClose"));
    TestForm* second = Open("Kaju");
    const QPoint p1 = qobject_cast<QMdiSubWindow*>(first->parentWidget())->pos();
    const QPoint p2 = qobject_cast<QMdiSubWindow*>(second->parentWidget())->pos();
    EXPECT_EQ(p1, QPoint(0, 0));
    // 330 twips are 22 pixels at 96 dots per inch, where a pixel is 15 twips.
    EXPECT_EQ(p2, p1 + platform::TwipsToPixels(QPoint(330, 330)));
    EXPECT_TRUE(window.IsInputFormOpen(QStringLiteral("frmInpKaju")));
    EXPECT_TRUE(window.Menu(QStringLiteral("mnuDataKaju"))->isChecked()) << "the active form's item is checked";
    EXPECT_FALSE(window.InputButton(QStringLiteral("Kaju"))->isVisible());
    EXPECT_TRUE(window.InputButton(QStringLiteral("Kaju2"))->isChecked());
}

// A window with a fixed border has no maximise box and never takes the maximised state: not when the area
// would maximise it after a maximised window, nor when asked to. A sizable window keeps its box.
TEST_F(MainWindowTest, AFixedBorderWindowIsNeverMaximised)
{
    // DataFormOpen makes the sub-window the direct parent of the form, so one step up reaches the
    // frame.
    const auto frame = [](TestForm* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); };
    TestForm* deck = Open("Fukko");
    EXPECT_TRUE(frame(deck)->windowFlags() & Qt::WindowMaximizeButtonHint);
    frame(deck)->showMaximized();
    QApplication::processEvents();
    // An assertion that ends the test, because the checks that follow prove nothing unless a
    // maximised window is really open.
    ASSERT_TRUE(frame(deck)->isMaximized());
    // The first of three ways into the maximised state: opening while another window is maximised.
    // The other two, opening after that window has closed and calling showMaximized directly, are
    // tried on a second fixed window below.
    TestForm* behindMaximised = Open("Shoki", false);
    EXPECT_FALSE(frame(behindMaximised)->isMaximized()) << "opened while a maximised window is open";
    frame(deck)->close();
    QApplication::processEvents();
    TestForm* fixed = Open("Hiuchi", false);
    // From here on this name hides the fixture's main window and stands for the frame. Calls that
    // need the main window, such as Open, have to come before it.
    QMdiSubWindow* window = frame(fixed);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->isMaximized()) << "opened after the maximised window closed";
    // expandedTo takes the larger value on each axis, so the two sides are equal only if the frame
    // is nowhere smaller than its hint. A frame of 300 by 200 with a hint of 310 by 190 would give
    // 310 by 200 and fail.
    EXPECT_EQ(window->size(), window->sizeHint().expandedTo(window->size()));
    window->showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(window->isMaximized()) << "asked to maximise";
}

// The mouse on the frame of a window with a fixed border does not resize it; a window may have no minimise box.
TEST_F(MainWindowTest, AFixedBorderResistsTheMouseAndTheMinimiseBoxIsTheFormsChoice)
{
    // The two choices are independent: Shoki has a fixed border and still has its minimise box,
    // while Buzai has neither.
    const struct {
        const char* tag;
        bool sizable;
        bool minimisable;
    } cases[] = {{"Shoki", false, true}, {"Fukko", true, true}, {"Buzai", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* form = new TestForm(window, QString::fromLatin1(c.tag));
        form->sizable = c.sizable;
        form->minimisable = c.minimisable;
        window.DataFormOpen(form);
        QApplication::processEvents();
        auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(bool(frame->windowFlags() & Qt::WindowMinimizeButtonHint), c.minimisable);
        const QSize before = frame->size();
        // Two pixels in from the bottom right corner lies on the border, where a drag changes
        // width and height together.
        const QPoint corner(frame->width() - 2, frame->height() - 2);
        // The pointer comes to the frame from inside the window, as a user's does.
        QTest::mouseMove(frame, frame->rect().center());
        QTest::mouseMove(frame, corner);
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, corner);
        QTest::mouseMove(frame, corner + QPoint(40, 30));
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, corner + QPoint(40, 30));
        // Compares two yes-or-no answers: the size has to change for a sizable window and has to
        // stay for a fixed one.
        EXPECT_EQ(frame->size() != before, c.sizable) << "dragged by the corner";
        // Closing the window gives the next case an empty area, with no older frame in the way of
        // its mouse events.
        frame->close();
        QApplication::processEvents();
    }
}

// A window taller than the screen takes the area's height and scrolls its own body to the control that takes
// the focus; its buttons stay in view and the area does not scroll.
TEST_F(MainWindowTest, ABodyTallerThanTheScreenScrollsToTheFocusedControl)
{
    window.resize(420, 300);
    auto* form = new TestForm(window, QStringLiteral("Shoki"));
    // Higher than the usable screen by 200 pixels, so no size of the main window can show the body
    // whole and scrolling is the way left to reach its end.
    form->grid->setMinimumHeight(window.screen()->availableGeometry().height() + 200);
    window.DataFormOpen(form);
    QApplication::processEvents();
    QWidget* viewport = window.MdiArea()->viewport();
    // Tests the whole rectangle of the control in the coordinates of the viewport. A control that
    // is cut off at an edge therefore counts as not shown.
    const auto shown = [viewport](QWidget* control) {
        return viewport->rect().contains(QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
    };
    EXPECT_TRUE(viewport->rect().contains(form->parentWidget()->geometry()));
    // Sits under the tall grid, at the end of the body. It is added after the form has opened, so
    // the scrolled range also has to follow a later change of the layout.
    auto* below = new QLineEdit(form->grid->parentWidget());
    form->grid->parentWidget()->layout()->addWidget(below);
    QApplication::processEvents();
    // The order forces movement both ways: the box under the grid needs the body scrolled down,
    // the text box above the grid needs it scrolled up again. The buttons at either end of the
    // list must be visible wherever the body stands.
    for (QWidget* control : {static_cast<QWidget*>(form->cmdOK()), static_cast<QWidget*>(below),
                             static_cast<QWidget*>(form->text), static_cast<QWidget*>(form->cmdCancel())}) {
        SCOPED_TRACE(control->objectName().toStdString());
        control->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(shown(control));
        EXPECT_EQ(window.MdiArea()->verticalScrollBar()->value(), 0);
    }
}

// Alt+O is OK's mnemonic: typed in a text box it commits the active window and types nothing, also with a
// second window (whose OK has the same mnemonic) open behind it.
TEST_F(MainWindowTest, AltOCommitsTheActiveFormWithoutTypingIntoIt)
{
    TestForm* behind = Open("Shoki");
    TestForm* form = Open("Kaju");
    EXPECT_EQ(form->cmdOK()->text(), QStringLiteral("&OK"));
    // The form is expected to be destroyed by the commit. The QPointer turns null then, and the
    // plain pointer must not be used after that wait.
    QPointer<TestForm> alive(form);
    QString committed;
    // Adds to the text instead of replacing it, so both possible errors show: a second store would
    // give "yamada;yamada;", and a typed letter "yamadao;".
    form->onStore = [&] { committed += form->text->text() + QLatin1Char(';'); };
    form->text->setFocus();
    QTest::keyClicks(form->text, QStringLiteral("yamada"));
    QTest::keyClick(form->text, Qt::Key_O, Qt::AltModifier);
    // Waits up to a second, because the form is closed and destroyed through the event loop and
    // not within the key press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 1000)) << "the window was committed and closed";
    EXPECT_EQ(committed, QStringLiteral("yamada;")) << "stored once, with the box as it was typed";
    EXPECT_FALSE(window.IsInputFormOpen(QStringLiteral("frmInpKaju")));
    EXPECT_TRUE(window.IsInputFormOpen(QStringLiteral("frmInpShoki"))) << "the window behind stays";
    EXPECT_EQ(behind->stored, 0);
}

// A new window opens one step (330 twips) below and right of the lowest open one, whatever place the MDI
// area would give it by itself; a file that opens with its first window open counts from that one.
TEST_F(MainWindowTest, NewFormsCascadeFromTheLowestOpenForm)
{
    window.resize(800, 600);
    QApplication::processEvents();
    struct Step {
        const char* tag;
        int steps;
    };
    // The second field counts steps from the top left corner of the area. The windows stay open
    // through the loop, so each one is placed against those before it.
    const Step steps[] = {{"Shoki", 0}, {"Kaju", 1}, {"Third", 2}, {"Fourth", 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tag);
        TestForm* form = Open(s.tag);
        const QPoint at = qobject_cast<QMdiSubWindow*>(form->parentWidget())->pos();
        // The twips are multiplied before the conversion, so rounding happens once: three steps
        // are 990 twips, or 66 pixels at 15 twips to the pixel.
        EXPECT_EQ(at, platform::TwipsToPixels(QPoint(330, 330) * s.steps));
    }
}

// A disabled button's picture is clearly fainter than the enabled one (the themes' grey pictures look the
// same when the style greys them).
TEST_F(MainWindowTest, DisabledToolbarButtonsLookDisabled)
{
    QAction* print = window.MainButton(QStringLiteral("Print"));
    ASSERT_FALSE(print->isEnabled());
    // Adds up the opacity of all pixels at 22 by 22. A picture that is merely turned grey keeps
    // its opacity and so its sum, which is why this measures fading and not a change of colour.
    const auto ink = [&](QIcon::Mode mode) {
        const QImage image = print->icon().pixmap(22, 22, mode).toImage();
        double alpha = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                alpha += qAlpha(image.pixel(x, y));
        return alpha;
    };
    // Without a picture both sums would be 0 and the comparison below would fail without a hint of
    // the cause.
    ASSERT_GT(ink(QIcon::Normal), 0) << "the theme has the picture";
    EXPECT_LT(ink(QIcon::Disabled), 0.5 * ink(QIcon::Normal));
}

// Each program draws its own icon at every size a title bar or a task list asks for.
TEST(ProgramIcon, EachProgramHasItsOwnPicture)
{
    const QImage wall = ProgramIcon(ProgramPicture::RetainingWall).pixmap(32, 32).toImage();
    const QImage shaft = ProgramIcon(ProgramPicture::LinedShaft).pixmap(32, 32).toImage();
    const QImage braced = ProgramIcon(ProgramPicture::BracedShaft).pixmap(32, 32).toImage();
    // Sizes are checked before the pictures are compared, since two images of different size are
    // unequal whatever they show.
    ASSERT_EQ(wall.size(), QSize(32, 32));
    ASSERT_EQ(braced.size(), QSize(32, 32));
    EXPECT_NE(wall, shaft);
    EXPECT_NE(braced, shaft);
    EXPECT_NE(braced, wall);
    for (const int size : {16, 48})
        EXPECT_EQ(ProgramIcon(ProgramPicture::RetainingWall).pixmap(size, size).width(), size);
}

TEST_F(MainWindowTest, SupportWebWithoutAnAddressSaysSo)
{
    Answer(kMsgOk);
    // An address of nothing but blanks counts as no address. The prompt ends the request, and its
    // caption is the program title.
    window.OpenSupportWeb(QStringLiteral("  "));
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_EQ(Prompts()[0], QStringLiteral("製品ｻﾎﾟｰﾄWebのアドレスが設定されていません。 / ライナープレート"));
}

TEST_F(MainWindowTest, CommitRequestRefusesInvalidEdits)
{
    TestForm* form = Open("Shoki");
    form->SetPending(true);
    form->valid = false;
    // Clears the flag first, so that finding it set afterwards proves that this refusal set it.
    window.SetErrorShown(false);
    EXPECT_FALSE(window.CanCloseAllInputForms());
    EXPECT_TRUE(window.ErrorShown());
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    // The check comes before the store, so invalid input never reaches StoreInput.
    EXPECT_EQ(form->stored, 0);
    form->valid = true;
    // The same request passes once the input is valid. It stores the pending edits and clears the
    // pending state, and closing the forms is left to a separate step.
    EXPECT_TRUE(window.CanCloseAllInputForms());
    EXPECT_EQ(form->stored, 1);
    EXPECT_FALSE(window.IsAnyFormPendingUpdate());
    EXPECT_EQ(window.InputForms().size(), 1u) << "committing does not close";
}

// A store that fails (the form has said why) keeps the form open with its edits pending, whatever asked
// for the store; the same request succeeds once the store does.
TEST_F(MainWindowTest, AFailedStoreKeepsTheFormAndItsPendingEdits)
{
    // The requests report in opposite senses, and each function here turns the answer into true
    // for refused. cmdUpdate_Click and CanCloseAllInputForms return true on success and are
    // negated; Form_QueryUnload returns true to stop the unloading and is passed on as it is.
    const struct {
        const char* request;
        std::function<bool(TestWindow&, TestForm*)> refused;  // true when the request was refused
    } cases[] = {
        {"OK",
         [](TestWindow& w, TestForm* f) {
             f->cmdOK()->click();
             // The closing that follows OK is finished by the event loop, so the form is looked up
             // after the events are processed.
             QApplication::processEvents();
             return w.FindInputForm(QStringLiteral("Shoki")) != nullptr;
         }},
        {"更新", [](TestWindow&, TestForm* f) { return !f->cmdUpdate_Click(); }},
        {"close with 999", [](TestWindow& w, TestForm*) { return !w.CanCloseAllInputForms(); }},
        {"apply with 888", [](TestWindow&, TestForm* f) { return f->Form_QueryUnload(kUnloadApply); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        TestForm* form = Open("Shoki");
        form->SetPending(true);
        form->storeSucceeds = false;
        EXPECT_TRUE(c.refused(window, form));
        EXPECT_EQ(form->stored, 1);
        EXPECT_TRUE(form->IsPending()) << "the edits are still to be stored";
        EXPECT_EQ(window.FindInputForm(QStringLiteral("Shoki")), form);
        form->storeSucceeds = true;
        // A successful OK closes the form and may destroy it, while the other requests can leave
        // it open. The pointer is therefore tested before the counts are read.
        const QPointer<TestForm> alive(form);
        EXPECT_FALSE(c.refused(window, form));
        if (alive && window.FindInputForm(QStringLiteral("Shoki"))) {
            EXPECT_EQ(form->stored, 2);
            EXPECT_FALSE(form->IsPending());
        }
        // Passing false closes without asking. The next case can then open a form with the same
        // tag from a clean start.
        window.CloseAllInputWindow(false);
        QApplication::processEvents();
    }
}

TEST_F(MainWindowTest, CloseAllAsksAboutPendingEdits)
{
    TestForm* form = Open("Shoki");
    form->SetPending(true);
    Answer(kMsgCancel);
    // Passing true asks before pending edits are lost. Cancel stops the closing, so the form is
    // still listed on the next line.
    window.CloseAllInputWindow(true);
    EXPECT_EQ(window.InputForms().size(), 1u);
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_EQ(Prompts()[0], QStringLiteral("データは変更されています。 ||データを更新しますか？ / ライナープレート"));

    Answer(kMsgYes);
    window.CloseAllInputWindow(true);
    QApplication::processEvents();
    EXPECT_TRUE(window.InputForms().empty());
    // The star shows that the form was closed with its edits stored.
    EXPECT_EQ(window.closed, QStringList{QStringLiteral("Shoki*")});
    EXPECT_FALSE(Enabled("mnuWindowAllClose"));
    EXPECT_FALSE(Enabled("mnuEditSelectAll"));
    EXPECT_FALSE(window.Timer1()->isActive());

    // A new form is needed, because the first one was closed by the answer Yes and its pointer is
    // no longer usable.
    TestForm* dropped = Open("Kaju");
    dropped->SetPending(true);
    Answer(kMsgNo);
    window.CloseAllInputWindow(true);
    QApplication::processEvents();
    EXPECT_TRUE(window.InputForms().empty());
    EXPECT_EQ(window.closed.last(), QStringLiteral("Kaju")) << "No drops the edits";
}

TEST_F(MainWindowTest, EditPollFollowsTheFocusedTextBox)
{
    TestForm* form = Open("Shoki");
    form->text->setText(QStringLiteral("12.5"));
    form->text->setFocus();
    QApplication::processEvents();
    // The edit state follows the widget that has the application's focus. If the box did not get
    // it, the checks below would be about some other widget.
    ASSERT_EQ(QApplication::focusWidget(), form->text);
    // Selects "12" out of "12.5". A selection switches copy, cut and clear on, and because it is
    // only part of the text there is still more to select.
    form->text->setSelection(0, 2);
    // Called directly, so the test does not have to wait for the timer.
    window.PollEditState();
    EXPECT_TRUE(Enabled("mnuEditCopy"));
    EXPECT_TRUE(Enabled("mnuEditCut"));
    EXPECT_TRUE(Enabled("mnuEditClear"));
    EXPECT_TRUE(Enabled("mnuEditSelectAll"));
    window.EditSelectAll();
    window.PollEditState();
    EXPECT_FALSE(Enabled("mnuEditSelectAll")) << "everything is selected";
    form->text->clear();
    window.PollEditState();
    EXPECT_FALSE(Enabled("mnuEditSelectAll")) << "an empty box has nothing to select";
    EXPECT_FALSE(Enabled("mnuEditCopy"));
    QApplication::clipboard()->setText(QStringLiteral("7"));
    window.PollEditState();
    EXPECT_TRUE(Enabled("mnuEditPaste"));
    window.EditPaste();
    EXPECT_EQ(form->text->text(), QStringLiteral("7"));
}

TEST_F(MainWindowTest, GridCommandsChangeCellsAndTellTheForm)
{
    TestForm* form = OpenWithNumberedGrid();
    platform::FlexGrid& grid = *form->grid;
    window.SetGridEditMenus(true);
    EXPECT_EQ(window.Menu(QStringLiteral("mnuEditClear"))->text(), QStringLiteral("消去"));
    EXPECT_TRUE(window.Menu(QStringLiteral("mnuEditInsert"))->isVisible());

    // Tabs separate the cells and a carriage return ends a row, so the clipboard holds one row of
    // three cells. The selection has two rows, and the copied row is repeated for the second: row
    // 3 receives it as well.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\tc\r"));
    grid.Select(2, 1, 3, 3);
    window.EditPaste();
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.TextMatrix(3, 2), QStringLiteral("3.2")) << "locked column";
    EXPECT_EQ(grid.TextMatrix(3, 3), QStringLiteral("c"));
    // The form is given the whole pasted range, the locked column included.
    EXPECT_EQ(form->checked, QStringLiteral("2,1,3,3"));
    EXPECT_EQ(form->afterActions, 1);

    Answer(kMsgOk);
    // Row 10 is the last one, so two copied rows would need a row 11. The paste is refused as a
    // whole and the user is told.
    grid.Select(10, 1, 10, 1);
    QApplication::clipboard()->setText(QStringLiteral("x\ry\r"));
    window.EditPaste();
    ASSERT_EQ(Prompts().size(), 1);
    EXPECT_EQ(Prompts()[0],
              QStringLiteral("貼り付け領域が範囲を超えます。貼り付けできません。 / ライナープレート (貼り付け)"));

    // Deleting rows 3 and 4 of column 1 moves the cells beneath up by two: row 3 takes "5.1" from
    // row 5, and rows 9 and 10 are left empty.
    grid.Select(3, 1, 4, 1);
    window.EditDelete();
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("5.1"));
    EXPECT_EQ(grid.TextMatrix(10, 1), QString());
    grid.Select(1, 3, 1, 3);
    // Copies the selected cell into the one beneath. The range checked is the cell that was
    // written, row 2, and not the selected one in row 1.
    window.EditUnderCopy();
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("1.3"));
    EXPECT_EQ(form->checked, QStringLiteral("2,3,2,3"));

    grid.Select(1, 1, 1, 3);
    // Copying reads a locked column like any other, so "1.2" is part of the text. The cut that
    // follows empties the cells beside it and leaves it standing.
    window.EditCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.1\t1.2\t1.3"));
    window.EditCut();
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("1.2"));
    window.EditSelectAll();
    EXPECT_EQ(grid.RowSel(), 10) << "column 2 keeps text to the last row";
    EXPECT_EQ(grid.ColSel(), 3);
}

TEST_F(MainWindowTest, FocusSwitchesBetweenTextAndGridEditing)
{
    TestForm* form = Open("Shoki");
    form->grid->setFocus();
    QApplication::processEvents();
    // The timer rests while the grid has the focus and runs again once the text box has it.
    EXPECT_FALSE(window.Timer1()->isActive());
    EXPECT_TRUE(window.Menu(QStringLiteral("mnuEditInsert"))->isVisible());
    EXPECT_EQ(window.Menu(QStringLiteral("mnuEditClear"))->text(), QStringLiteral("消去"));
    form->text->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(window.Timer1()->isActive());
    EXPECT_FALSE(window.Menu(QStringLiteral("mnuEditInsert"))->isVisible());
    EXPECT_EQ(window.Menu(QStringLiteral("mnuEditClear"))->text(), QStringLiteral("削除"));
    EXPECT_EQ(form->text->contextMenuPolicy(), Qt::CustomContextMenu) << "the pop-up edit menu";
}

TEST_F(MainWindowTest, LastFormClosingResetsTheEditCommands)
{
    TestForm* form = Open("Shoki");
    // Puts the window into grid editing with the timer running, so that closing the last form has
    // something to undo.
    window.SetGridEditMenus(true);
    window.SetInputClipBordTimer(true);
    form->CloseForm();
    QApplication::processEvents();
    EXPECT_FALSE(Enabled("mnuEditInsert"));
    EXPECT_FALSE(Enabled("mnuEditClear"));
    EXPECT_FALSE(window.MainButton(QStringLiteral("AllClose"))->isEnabled());
    EXPECT_FALSE(window.Timer1()->isActive());
    EXPECT_TRUE(window.InputButton(QStringLiteral("Shoki"))->isVisible());
    EXPECT_FALSE(window.InputButton(QStringLiteral("Shoki2"))->isVisible());
}

TEST_F(MainWindowTest, RecentFileMenuAndStatusBar)
{
    // Four entries for the four items of the menu, one of them filled. The folder passed along is
    // the file's own, so the item shows the bare file name after its number.
    RecentFileList list{QStringLiteral("/d/a.hvd"), QString(), QString(), QString()};
    window.RefreshRecentFileMenu(list, QStringLiteral("/d"));
    EXPECT_TRUE(window.Menu(QStringLiteral("mnuFileMRU(0)"))->isVisible());
    EXPECT_EQ(window.Menu(QStringLiteral("mnuFileMRU(0)"))->text(), QStringLiteral("&1 a.hvd"));
    EXPECT_FALSE(window.Menu(QStringLiteral("mnuFileMRU(1)"))->isVisible());
    // The separator shows as long as the list has an entry and disappears with the last one.
    EXPECT_TRUE(window.Menu(QStringLiteral("mnuFileBar6"))->isVisible());
    window.RefreshRecentFileMenu(RecentFileList{}, QStringLiteral("/d"));
    EXPECT_FALSE(window.Menu(QStringLiteral("mnuFileBar6"))->isVisible());

    window.SetStatusText(QStringLiteral("計算中"));
    EXPECT_EQ(window.StatusText(), QStringLiteral("計算中"));
    window.ShowStatusProgress(QStringLiteral("出力中"), 3);
    EXPECT_TRUE(window.pgbInStatusBar()->isVisible());
    // Five steps on a bar that ends at 3: the surplus steps leave the value at its maximum.
    for (int i = 0; i < 5; ++i)
        window.StepStatusProgress();
    EXPECT_EQ(window.pgbInStatusBar()->value(), 3);
    // An empty text with a maximum of 0 ends the progress display: the bar is hidden and the text
    // cleared.
    window.ShowStatusProgress(QString(), 0);
    EXPECT_FALSE(window.pgbInStatusBar()->isVisible());
    EXPECT_EQ(window.StatusText(), QString());
}

// 挿入 follows the program's rule for locked columns: the shared one moves them with their rows; the other keeps
// them and refuses a selection of them alone, and the form is told of an insertion only.
TEST_F(MainWindowTest, InsertFollowsTheProgramsRuleForLockedColumns)
{
    // The first insertion covers all three columns at row 2, the second covers column 2 alone at
    // rows 4 and 5. Under Move both are carried out, so both locked cells become empty and the
    // form is told twice. Under Keep the first leaves "2.2" in place and the second is refused
    // with a prompt, so the form is told once.
    const struct {
        const char* name;
        LockedOnInsert rule;
        const char* lockedRow2;
        QStringList prompts;
        const char* lockedRow4;
        int afterActions;
    } cases[] = {
        {"move", LockedOnInsert::Move, "", {}, "", 2},
        {"keep",
         LockedOnInsert::Keep,
         "2.2",
         {QStringLiteral("指定位置の挿入はできません。 / ライナープレート (挿入)")},
         "4.2",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by both cases, so the form and the recorded prompts of the first
        // have to go before the second starts.
        window.CloseAllInputWindow(false);
        dialogs.prompts.clear();
        dialogs.titles.clear();
        window.insertRule = c.rule;
        TestForm* form = OpenWithNumberedGrid();
        platform::FlexGrid& grid = *form->grid;
        grid.Select(2, 1, 2, 3);
        // Goes through the menu item, so its connection is tested too. A disabled action ignores
        // trigger(), which is why the grid must have the focus, as OpenWithNumberedGrid leaves it.
        window.Menu(QStringLiteral("mnuEditInsert"))->trigger();
        EXPECT_EQ(grid.TextMatrix(2, 1), QString());
        EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("2.1"));
        EXPECT_EQ(grid.TextMatrix(2, 2), QString::fromUtf8(c.lockedRow2)) << "locked column";
        EXPECT_EQ(form->afterActions, 1);
        grid.Select(4, 2, 5, 2);
        window.Menu(QStringLiteral("mnuEditInsert"))->trigger();
        EXPECT_EQ(Prompts(), c.prompts);
        EXPECT_EQ(grid.TextMatrix(4, 2), QString::fromUtf8(c.lockedRow4));
        EXPECT_EQ(form->afterActions, c.afterActions);
    }
}

// A form of every kind of control; a failed paste check shows its own tip.
class TipForm : public TestForm {
public:
    explicit TipForm(InputFormHost& host) : TestForm(host, QStringLiteral("Shoki"))
    {
        // The cast relies on TestForm putting its text box directly into a body with a vertical
        // layout. The controls are made without a parent and pass to the body when they are added.
        auto* layout = static_cast<QVBoxLayout*>(text->parentWidget()->layout());
        list = new QComboBox;
        list->addItems({QStringLiteral("H-300"), QStringLiteral("H-350")});
        check = new QCheckBox(QStringLiteral("覆工板を使用する"));
        tabs = new QTabWidget;
        // Lies on the first page, so choosing the second page hides the control that a tip may be
        // pointing at.
        onTab = new QLineEdit;
        tabs->addTab(onTab, QStringLiteral("火打サイズ"));
        tabs->addTab(new QWidget, QStringLiteral("火打有無"));
        for (QWidget* w : {static_cast<QWidget*>(list), static_cast<QWidget*>(check), static_cast<QWidget*>(tabs)})
            layout->addWidget(w);
        resize(400, 500);
    }
    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override
    {
        // The base class still records the range, so a test can see which cells were checked. The
        // tip appears while the paste is under way, which makes it a tip shown by the change
        // itself.
        TestForm::CheckAfterCellEdit(row, col, rowSel, colSel);
        Host().ShowErrorTip(2, this, grid->viewport(), QStringLiteral("貼り付けた値が不正です。"));
    }
    QComboBox* list;
    QCheckBox* check;
    QTabWidget* tabs;
    QLineEdit* onTab;
};

// The error tip stays while the user reads it and goes with the next change; a tip that the change itself
// shows stays, and the tip never takes the clicks meant for the controls under it.
TEST_F(MainWindowTest, ErrorTipGoesWithTheNextChange)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* form = new TipForm(window);
    window.DataFormOpen(form);
    QApplication::processEvents();
    window.SetGridEditMenus(true);
    // Eight pixels from the left edge, so that the click on the check box lands on its mark; the
    // middle of a box stretched across the form can lie beyond its text, where a click does
    // nothing.
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); };
    struct Case {
        const char* action;
        QWidget* tipAt;
        std::function<void()> act;
        bool stays;
    };
    // The last field says whether the tip is still visible after the action. Tab and Shift alone
    // change no input and leave it. The change need not be at the control the tip points to:
    // ticking the box ends a tip shown at the list.
    const Case cases[] = {
        {"a key typed in a text box", form->text, [&] { QTest::keyClick(form->text, Qt::Key_5); }, false},
        {"Tab moving on", form->text, [&] { QTest::keyClick(form->text, Qt::Key_Tab); }, true},
        {"Shift alone", form->text, [&] { QTest::keyClick(form->text, Qt::Key_Shift); }, true},
        {"a list opened", form->list,
         [&] {
             click(form->list);
             // Closes the list again, so that the open pop-up does not catch the mouse and keys of
             // the next case.
             form->list->hidePopup();
         },
         false},
        {"a box ticked", form->list, [&] { click(form->check); }, false},
        {"a key on the grid", form->text, [&] { QTest::keyClick(form->grid, Qt::Key_Down); }, false},
        {"the grid cleared by 削除", form->grid->viewport(),
         [&] { window.Menu(QStringLiteral("mnuEditClear"))->trigger(); }, false},
        {"a paste whose check fails", form->grid->viewport(),
         [&] {
             QApplication::clipboard()->setText(QStringLiteral("x\r"));
             // The item has to be enabled for trigger() to do anything, and the test does not
             // leave that to the state of the clipboard.
             window.SetPasteEnabled(true);
             window.Menu(QStringLiteral("mnuEditPaste"))->trigger();
             EXPECT_EQ(form->checked, QStringLiteral("1,1,1,1"));
         },
         true},
        {"another tab clicked", form->onTab,
         [&] {
             QTabBar* bar = form->tabs->tabBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         },
         false},
        {"another tab chosen by the program", form->onTab, [&] { form->tabs->setCurrentIndex(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The page, the focus and the selected cell are reset before the tip is shown. Done
        // afterwards, changes like these could take the tip away before the action under test.
        form->tabs->setCurrentIndex(0);
        form->grid->setFocus();
        form->grid->Select(1, 1, 1, 1);
        window.ShowErrorTip(2, form, c.tipAt, QStringLiteral("数値が入力されていません。"));
        ASSERT_TRUE(form->ErrorTip()->isVisible());
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(form->ErrorTip()->isVisible(), c.stays);
    }
    window.ShowErrorTip(2, form, form->text, QStringLiteral("数値が入力されていません。"));
    const QPoint middle = form->ErrorTip()->geometry().center();
    // childAt passes over widgets that are transparent to the mouse. Getting something other than
    // the tip at its own centre means that a click there reaches what lies beneath.
    EXPECT_NE(form->childAt(middle), form->ErrorTip());
}

}  // namespace
}  // namespace common
