/*
 * Drives the input windows through simulated typing, clicks, resizes and mouse moves, then checks
 * what the user would notice (prompts, error tip, focus, status text) and what the project's
 * database holds afterwards. Each test opens the example first, because the windows, the menu and
 * the database are reached through the main window and project that the fixture provides. Most
 * tests loop over a table of cases within one opened project, so what a case stores or leaves open
 * is still there for the next one. Events are pumped before a result is read where a window may
 * answer later than the call that set it off.
 */
#include "forms_fixture.h"

#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "common/ui/grid_cell_editor.h"
#include "dovrane/forms/frm_inp_dosou.h"
#include "dovrane/forms/frm_inp_kiribari.h"
#include "dovrane/check/soil_rules.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"

#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace dovrane::testing {
namespace {

// Failures are injected below the windows, with triggers on the project's own connection, so a
// window's store runs its normal path until SQLite refuses the statement.
class InputPatternTest : public FormsFixture {
protected:
    // Every later write to the table fails inside the data file, as a full disk or a lost lock would.
    void FailWritesTo(const QString& table)
    {
        // SQLite ties a trigger to a single event, hence one for each kind of write. TEMP keeps
        // them in the connection's temp schema, so the project file is not changed, while main.%2
        // still points them at the table in that file. They fire per row: a DELETE or UPDATE that
        // matches no row does not fail. The names carry only the event, such as fail_INSERT, so
        // one table at a time can be blocked. The text given to RAISE is what the tests look for
        // in the prompt.
        QString sql;
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            sql += QStringLiteral(
                       "CREATE TEMP TRIGGER \"fail_%1\" BEFORE %1 ON main.%2 BEGIN "
                       "SELECT RAISE(ABORT, 'disk I/O error'); END;")
                       .arg(QString::fromLatin1(event), platform::QuoteIdentifier(table));
        project->Db().ExecuteScript(sql);
    }
    // Must follow FailWritesTo: DROP TRIGGER without IF EXISTS is itself an error when the trigger
    // is not there.
    void LetWritesThrough()
    {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            project->Db().ExecuteScript(
                QStringLiteral("DROP TRIGGER temp.\"fail_%1\";").arg(QString::fromLatin1(event)));
    }
    // Taken by reference by the Read functions; the tests judge only the values read, not what is
    // collected here.
    QStringList notes;
};

// A store that fails inside the data file says so and keeps the window open with its edits pending, for
// OK and 更新 alike; nothing of the edit reaches the table, and the next store writes it.
TEST_F(InputPatternTest, AFailedStoreKeepsTheWindowAndItsEdits)
{
    OpenExample();
    // The edit goes through the window, but written reads the table again, so a value that only
    // the window holds does not count. For Kouzo the example stores a depth of 6.5 and the edit
    // types 7: written stays false until a store succeeds.
    const struct {
        const char* tag;
        const char* table;
        std::function<void(FormsFixture&, common::InputFormBase*)> edit;
        std::function<bool(Project&, QStringList&)> written;  // the edit is in the table
    } cases[] = {
        {"Shoki", "初期データ",
         [](FormsFixture&, common::InputFormBase* f) {
             Type(Child<QLineEdit>(f, QStringLiteral("txtTitle")), QStringLiteral("発進立坑 改"));
         },
         [](Project& p, QStringList& n) { return ReadInitialData(p.Db(), n).Title == QStringLiteral("発進立坑 改"); }},
        {"Kouzo", "構造条件データ",
         [](FormsFixture&, common::InputFormBase* f) { Type(Child<QLineEdit>(f, QStringLiteral("nmbDepth")), "7"); },
         [](Project& p, QStringList& n) { return ReadStructureData(p.Db(), n).Depth == 7.0; }},
        {"Yaita", "矢板諸元データ",
         [](FormsFixture&, common::InputFormBase* f) { Type(Child<QLineEdit>(f, QStringLiteral("nmbRz")), "55"); },
         [](Project& p, QStringList& n) { return ReadWallSpecData(p.Db(), n).rz == 55.0; }},
        {"Shiho", "支保工データ",
         [](FormsFixture&, common::InputFormBase* f) { Type(Child<QLineEdit>(f, QStringLiteral("nmbHiA")), "60"); },
         [](Project& p, QStringList& n) { return ReadSupportData(p.Db(), n).HiA == 60.0; }},
        {"Dosou", "土層データ",
         [](FormsFixture&, common::InputFormBase* f) {
             // Setting the cell directly bypasses the cell editor, so DataChaned is called by hand
             // to report the edit. Grid row 0 holds the headings, which makes grid row 1 the first
             // layer, rows[0] below. The trailing blank of "33.0 " must not keep the value from
             // being read back as 33.0.
             static_cast<frmInpDosou*>(f)->vfaDosou(0)->SetTextMatrix(1, kSoilPhi, QStringLiteral("33.0 "));
             f->DataChaned();
         },
         [](Project& p, QStringList& n) {
             // The count is checked along with the value, so a store that dropped or doubled
             // layers does not pass as written.
             const QList<SoilLayerRow> rows = ReadSoilLayers(p.Db(), n);
             return rows.size() == 3 && rows[0].SfrictAng == 33.0;
         }},
    };
    for (const auto& c : cases) {
        const QString tag = QString::fromLatin1(c.tag);
        SCOPED_TRACE(c.tag);
        // The soil window is opened by a menu item whose name differs from the window's tag; the
        // other cases use one name for both. The lookups below go by tag.
        auto* form = OpenByMenu<common::InputFormBase>(tag == kDosouTag ? QStringLiteral("DosouShudou") : tag);
        ASSERT_NE(form, nullptr);
        c.edit(*this, form);
        // Without a pending edit the buttons might have nothing to store, and the failure would
        // never be provoked.
        ASSERT_TRUE(form->IsPending());
        FailWritesTo(QString::fromUtf8(c.table));
        // OK comes first on purpose: the press of 更新 uses the same window, so it also relies on
        // the failed OK having left it open. The prompts are cleared per button, so exactly one
        // message must come from each press.
        for (QPushButton* button : {form->cmdOK(), form->cmdUpdate()}) {
            prompts.clear();
            Press(button);
            ASSERT_EQ(prompts.size(), 1) << button->objectName().toStdString();
            EXPECT_TRUE(prompts[0].contains(QStringLiteral("disk I/O error"))) << prompts[0].toStdString();
            EXPECT_TRUE(IsOpen(tag)) << "the window stays";
            EXPECT_TRUE(form->IsPending()) << "its edits are still to be stored";
            EXPECT_FALSE(c.written(*project, notes));
        }
        // Compares the pointer as well as the tag: the window must be the same one, not a new one
        // opened in its place.
        EXPECT_TRUE(main->FindInputForm(tag) == form);
        EXPECT_FALSE(main->CanCloseAllInputForms()) << "closing the file stops at the edits not stored";
        LetWritesThrough();
        // Drops the messages of the failed attempts, so that the list shows only what the store
        // that should succeed brings up.
        prompts.clear();
        Press(form->cmdOK());
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(IsOpen(tag));
        EXPECT_TRUE(c.written(*project, notes));
    }
}

// The check before a calculation stores the pending edits of an open window; when that store fails the
// calculation does not run on the values stored before.
TEST_F(InputPatternTest, AFailedStoreStopsTheCheckBeforeACalculation)
{
    OpenExample();
    auto* form = OpenByMenu<common::InputFormBase>(kKouzoTag);
    ASSERT_NE(form, nullptr);
    Type(Child<QLineEdit>(form, QStringLiteral("nmbDepth")), "7");
    FailWritesTo(QStringLiteral("構造条件データ"));
    // Latches: a cancel seen at one step still counts if a later step no longer reports it.
    bool stopped = false;
    checkWatch.step = [&](frmMain& m, int) {
        if (m.State().checkCancelled)
            stopped = true;
    };
    main->mnuToolCalculate_Click();
    // The hook holds a reference to the local variable above and must not outlive it.
    checkWatch.step = nullptr;
    EXPECT_TRUE(stopped);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("disk I/O error")));
    EXPECT_TRUE(IsOpen(kKouzoTag));
    EXPECT_TRUE(form->IsPending());
    // 6.5 is the depth the example came with; the 7 typed above is still only in the window.
    EXPECT_EQ(ReadStructureData(project->Db(), notes).Depth, 6.5);
}

// Leaving a number box checks its range, except towards the controls that switch the box off (or store);
// the box then takes the focus back and its own message stands at it. The press and the release of the
// mouse come as separate events, as a user's do: a check between them would take the click away.
TEST_F(InputPatternTest, LeavingABoxChecksItsRangeExceptTowardsTheControlsThatSkipIt)
{
    OpenExample();
    // Builds the complete tip text, which is compared exactly, line break and closing blank
    // included. range("0.1", "20") ends in " 0.1 ≦ V ≦ 20 ".
    const auto range = [](const char* min, const char* max) {
        return QStringLiteral("数値の許容範囲を外れています。\n %1 ≦ V ≦ %2 ")
            .arg(QString::fromLatin1(min), QString::fromLatin1(max));
    };
    // An empty tip means that the check was skipped, not that the value passed. The water depth of
    // 100 shows this: it is accepted on the way to chkSuiiFlag, but on the way to optJousaiType0
    // it is refused for lying outside 0 to 99.
    const struct {
        const char* tag;
        const char* box;
        const char* value;
        const char* target;  // "" presses Tab
        QString tip;
    } cases[] = {
        {"Kouzo", "nmbDepth", "30", "", range("0.1", "20")},
        {"Kouzo", "nmbDepth", "30", "chkSuiiFlag", range("0.1", "20")},
        {"Kouzo", "nmbWaterDepth", "100", "chkSuiiFlag", QString()},
        {"Kouzo", "nmbWaterDepth", "100", "optJousaiType0", range("0", "99")},
        {"Kouzo", "nmbJousaiStandard", "600", "optJousaiType0", QString()},
        {"Kouzo", "nmbJousaiStandard", "600", "optJousaiType3", QString()},
        {"Kouzo", "nmbJousaiStandard", "600", "chkSuiiFlag", range("0.1", "500")},
        {"Yaita", "nmbRz", "0", "", range("1", "100")},
        {"Yaita", "nmbKhEo", "0", "optKh0", QString()},
        {"Yaita", "nmbKhEo", "0", "chkHeni", range("0.1", "9999999")},
        {"Antei", "nmbHvFs", "6", "optHeav0", QString()},
        {"Antei", "nmbHvFs", "6", "optBoil0", range("1", "5")},
        {"Antei", "nmbBiGw", "60", "optBoil3", QString()},
        {"Antei", "nmbBiGw", "60", "optHeav0", range("0.1", "50")},
        {"Antei", "nmbLength", "60", "optBoil0", QString()},
        {"Shiho", "nmbHrW0", "40", "chkHrNF0", QString()},
        {"Shiho", "nmbHrW0", "40", "chkHiuchi", range("0", "30")},
        {"Shiho", "nmbHrL0", "0", "chkHrNF0", range("0.001", "30")},
        {"Shiho", "nmbKrLi0", "40", "chkKrCase0", QString()},
        {"Shiho", "nmbKrLi0", "40", "", range("0.001", "30")},
        {"Shiho", "nmbHiA", "90", "chkHiuchi", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.box + " -> " + c.target);
        auto* form = OpenByMenu<common::InputFormBase>(QString::fromLatin1(c.tag));
        ASSERT_NE(form, nullptr);
        auto* box = Child<QLineEdit>(form, QString::fromLatin1(c.box));
        // A disabled or hidden box could not take the focus, and leaving it would then prove
        // nothing.
        ASSERT_TRUE(box->isEnabled() && box->isVisible());
        Type(box, QString::fromLatin1(c.value));
        if (*c.target) {
            auto* target = Child<QWidget>(form, QString::fromLatin1(c.target));
            ASSERT_TRUE(target->isEnabled() && target->isVisible());
            // Six pixels from the left edge at half height meets the indicator of a check box or
            // radio button. The centre could miss, since Qt reacts only to the indicator and its
            // label, which may be narrower than the widget.
            const QPoint indicator(6, target->height() / 2);
            QTest::mousePress(target, Qt::LeftButton, {}, indicator);
            QApplication::processEvents();
            QTest::mouseRelease(target, Qt::LeftButton, {}, indicator);
        } else {
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QApplication::processEvents();
        // A hidden tip counts as no text, whatever it last showed.
        EXPECT_EQ(form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString(), c.tip);
        if (!c.tip.isEmpty()) {
            EXPECT_EQ(form->ErrorTip()->Target(), box);
            EXPECT_EQ(QApplication::focusWidget(), box) << "the box takes the focus back";
        } else {
            EXPECT_NE(QApplication::focusWidget(), box);
        }
        // click() moves no focus, so the press itself does not make the box be left once more. The
        // window must be gone before the next case, which may open the same one and expects it
        // fresh.
        form->cmdCancel()->click();
        ASSERT_FALSE(IsOpen(QString::fromLatin1(c.tag)));
    }
    // Mended and left, the box takes its tip with it.
    auto* form = OpenByMenu<common::InputFormBase>(kKouzoTag);
    auto* depth = Child<QLineEdit>(form, QStringLiteral("nmbDepth"));
    Type(depth, QStringLiteral("30"));
    QTest::keyClick(depth, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(form->ErrorTip()->isVisible());
    // The failed check has put the focus back into the box, so the second Tab leaves it again,
    // this time with 7, inside 0.1 to 20.
    Type(depth, QStringLiteral("7"));
    QTest::keyClick(depth, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(form->ErrorTip()->isVisible());
    EXPECT_NE(QApplication::focusWidget(), depth);
}

// Resizing the active window shows the hint of its focused control (a grid window: of the current column);
// minimising it clears the status text and restoring it shows the hint again.
TEST_F(InputPatternTest, ResizeShowsTheFocusedControlsHintAndMinimisingClearsIt)
{
    OpenExample();
    const auto focus = [](const char* name) {
        return [name](common::InputFormBase* f) { Child<QWidget>(f, QString::fromLatin1(name))->setFocus(); };
    };
    // The setup only picks the control or cell. For the grids the column decides the hint, and the
    // two soil items lead to the same window class with grid 0 or grid 1.
    const struct {
        const char* item;
        std::function<void(common::InputFormBase*)> setUp;
        QString hint;
    } cases[] = {
        {"Shoki", focus("txtTitle"), QStringLiteral("工事件名を60文字以内で入力して下さい。")},
        {"Kouzo", focus("nmbDepth"), QStringLiteral("GLからの深さを入力して下さい。")},
        {"Yaita", focus("nmbRz"), QStringLiteral("土留め壁の応力計算時の断面係数、断面積の有効抵抗率。")},
        {"DosouShudou",
         [](common::InputFormBase* f) {
             static_cast<frmInpDosou*>(f)->vfaDosou(0)->Select(2, kSoilGamma, 2, kSoilGamma);
         },
         QStringLiteral("地下水位以下も湿潤単位体積重量で入力して下さい。")},
        {"DosouJudou",
         [](common::InputFormBase* f) { static_cast<frmInpDosou*>(f)->vfaDosou(1)->Select(1, kSoilEo, 1, kSoilEo); },
         QStringLiteral("矢板条件で入力した地盤の変形係数 Eo と異なる場合だけ入力して下さい。")},
        {"Kiribari",
         [](common::InputFormBase* f) { static_cast<frmInpKiribari*>(f)->vfaKiribari()->Select(2, 2, 2, 2); },
         QStringLiteral("直上の切梁位置からの間隔を ｍ単位で入力して下さい。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto* form = OpenByMenu<common::InputFormBase>(QString::fromLatin1(c.item));
        ASSERT_NE(form, nullptr);
        // The frame around the form is what the user resizes and minimises, so the test acts on it
        // and not on the form.
        auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_NE(window, nullptr);
        c.setUp(form);
        QApplication::processEvents();
        // Overwrites the hint that taking the focus may already have shown; what stands there
        // afterwards must come from the resize.
        main->SetStatusText(QStringLiteral("-"));
        window->resize(window->width() + 24, window->height() + 12);
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), c.hint);
        window->showMinimized();
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), QString());
        window->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), c.hint);
        form->cmdCancel()->click();
        ASSERT_FALSE(IsOpen(form->Tag()));
    }
}

// Leaving a box clears its hint from the status bar, except the boxes whose hint stays: the creation date
// (leaving it checks the date), the minimum embedment and the unit weight of water of the boiling check.
TEST_F(InputPatternTest, LeavingABoxClearsItsHintUnlessTheWindowKeepsIt)
{
    OpenExample();
    project->options.NirInp = true;  // the minimum embedment is entered
    const struct {
        const char* item;
        const char* control;
        bool kept;
    } cases[] = {
        {"Shoki", "txtTitle", false},   {"Shoki", "txtInpDate", true}, {"Kouzo", "nmbDepth", false},
        {"Kouzo", "nmbMinNeire", true}, {"Antei", "nmbBiGw", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.control);
        auto* form = OpenByMenu<common::InputFormBase>(QString::fromLatin1(c.item));
        ASSERT_NE(form, nullptr);
        auto* control = Child<QWidget>(form, QString::fromLatin1(c.control));
        ASSERT_TRUE(control->isVisible());
        // Focus is first moved away because setFocus on a control that already has it sends no
        // focus event, and then no hint would be set.
        form->cmdOK()->setFocus();
        control->setFocus();
        QApplication::processEvents();
        const QString hint = main->StatusText();
        // With an empty hint, a kept one and a cleared one would look the same below.
        ASSERT_FALSE(hint.isEmpty());
        form->cmdOK()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), c.kept ? hint : QString());
        EXPECT_FALSE(form->ErrorTip()->isVisible()) << "the example's values pass";
    }
}

// A mouse move over a grid refreshes the Paste command; over the soil grids only while a cell's text is
// being typed.
TEST_F(InputPatternTest, MouseMoveOverAGridRefreshesPaste)
{
    OpenExample();
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    QAction* paste = main->Menu(QStringLiteral("mnuEditPaste"));
    const struct {
        const char* item;
        bool typing;
        bool refreshed;
    } cases[] = {
        {"DosouShudou", false, false},
        {"DosouShudou", true, true},
        {"Kiribari", false, true},
        {"Kiribari", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.typing ? " typing" : ""));
        auto* form = OpenByMenu<common::InputFormBase>(QString::fromLatin1(c.item));
        ASSERT_NE(form, nullptr);
        // Exactly one of the two casts succeeds for the windows listed, and the choices below rest
        // on that: when soil is null, struts is not.
        auto* soil = dynamic_cast<frmInpDosou*>(form);
        auto* struts = dynamic_cast<frmInpKiribari*>(form);
        platform::FlexGrid* grid = soil ? soil->vfaDosou(0) : struts->vfaKiribari();
        common::GridCellEditor* editor = soil ? soil->CellEditor(0) : struts->CellEditor();
        grid->Select(1, 1, 1, 1);
        grid->setFocus();
        QApplication::processEvents();
        if (c.typing) {
            editor->StartEdit(1, 1);
            QApplication::processEvents();
            // Proves that typing has really begun; otherwise this case would only repeat the one
            // without typing.
            ASSERT_EQ(QApplication::focusWidget(), editor->TextEditor());
        }
        // Switched off by hand, so that if it is enabled afterwards, the mouse move did it.
        paste->setEnabled(false);
        const QPoint at = grid->visualItemRect(grid->item(3, 0)).center();
        // A plain hover with no button held. visualItemRect gives viewport coordinates, so the
        // event goes to the viewport; sendEvent delivers it before returning, and the command can
        // be checked at once.
        QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
        EXPECT_EQ(paste->isEnabled(), c.refreshed);
        if (c.typing)
            editor->EndEdit(Qt::Key_Escape);
        form->cmdCancel()->click();
        ASSERT_FALSE(IsOpen(form->Tag()));
    }
}

// Both soil grids head their row numbers with " No ".
TEST_F(InputPatternTest, SoilGridsShowTheirCornerText)
{
    OpenExample();
    auto* form = OpenByMenu<frmInpDosou>(QStringLiteral("DosouShudou"));
    ASSERT_NE(form, nullptr);
    // The tab is selected first because a label on a hidden page is never visible.
    for (int tab : {0, 1}) {
        form->SelectTab(tab);
        QApplication::processEvents();
        platform::FlexGrid* grid = form->vfaDosou(tab);
        EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral(" No "));
        // The text in the grid's data does not prove that it is drawn, so a visible label of some
        // width must carry it too.
        bool shown = false;
        for (QLabel* label : grid->findChildren<QLabel*>())
            shown = shown || (label->text() == QStringLiteral(" No ") && label->isVisible() && label->width() > 0);
        EXPECT_TRUE(shown) << tab;
    }
}

}  // namespace
}  // namespace dovrane::testing
