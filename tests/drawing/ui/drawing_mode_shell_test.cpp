/*
 * Checks how the shell switches drawing mode on and off and which commands it passes on to the
 * drawing window. The fixture joins a main window with a small command table to a stub drawing
 * window that writes the calls it gets into a log. The callbacks given to the shell for checking,
 * preparing and opening write into the same log, so comparing one list shows both what was called
 * and in which order. Tests clear the log once the mode is on, since starting it leaves entries of
 * its own.
 */
#include "common/ui/mdi_main_window.h"
#include "drawing/ui/drawing_mode_shell.h"
#include "drawing/ui/drawing_mode_window.h"
#include "platform/vb/vb_error.h"
#include "support/recording_dialogs.h"

#include <QAction>
#include <QComboBox>

#include <gtest/gtest.h>

namespace drawing::testing {
namespace {

using namespace common::commands;

// Holds what the tests look up by name: the mnuToolPlot item whose caption changes with the mode,
// the zoom, grid, export and edit items, and the toolbar with the Plot button.
common::CommandTable ShellCommandTable()
{
    common::CommandTable t;
    t.menus = {Item("mnuFile", "", "ﾌｧｲﾙ(&F)"), Item("mnuView", "", "表示(&V)"), Item("mnuTool", "", "ﾂｰﾙ(&T)"),
               Item("mnuToolPlot", "mnuTool", "作図開始(&P)")};
    AddDrawingExportItems(t.menus);
    AddZoomItems(t.menus);
    t.menus.push_back(GridItem());
    AddEditMenu(t.menus);
    AddDrawingButtons(t.mainToolbar, true);
    return t;
}

// The base class receives the address of `dialogs` before that member is constructed, so its
// constructor may keep the pointer but must not use it.
class Main : public common::MdiMainWindow {
public:
    Main() : common::MdiMainWindow(ShellCommandTable(), &dialogs) {}
    QString ProgramTitle() const override { return QStringLiteral("テスト"); }
    suite_testing::RecordingDialogs dialogs;
};

// A drawing window that records what reaches it.
class Window : public DrawingModeWindow {
public:
    // Only logs, so the same window object can be closed and opened again within one test.
    void Close() override { log << QStringLiteral("close"); }
    bool IsActive() const override { return true; }
    void AllModeOff(bool) override { log << QStringLiteral("modes off"); }
    void ZoomOff() override { log << QStringLiteral("zoom off"); }
    void ZoomInOut(int direction) override { log << QStringLiteral("zoom %1").arg(direction > 0 ? "in" : "out"); }
    void ZoomStart() override { log << QStringLiteral("zoom range"); }
    bool ZoomSpecify(int value) override
    {
        // Logged before the value is judged, so a refused value such as 999999 appears in the log
        // as well.
        log << QStringLiteral("zoom %1").arg(value);
        return value <= 400;
    }
    void PlotDragMoveUndo() override { log << QStringLiteral("undo"); }
    void PlotCopy() override { log << QStringLiteral("copy"); }
    void PrintDrawing() override {}
    void ExportZep() override { log << QStringLiteral("zep"); }
    void ExportDxf() override { log << QStringLiteral("dxf"); }
    void FitToClient() override { log << QStringLiteral("fit"); }
    void Redraw() override { log << QStringLiteral("redraw"); }
    QStringList log;
};

// The shell is built from main, on and window, so these must be declared before it. openFailure
// comes later, which is fine because Open reads it only when it is called.
class DrawingModeShellTest : public ::testing::Test {
protected:
    DrawingModeShellTest() : shell(main, on, &window, [this] { Open(); }) { shell.ConnectCommands(); }

    void Open()
    {
        // Logged before the throw, so a failed opening still shows as "open" in the log.
        window.log << QStringLiteral("open");
        if (!openFailure.isEmpty())
            throw platform::VbError(53, openFailure);
    }
    // Runs the shell's command with callbacks that only log. The check gives the same answer
    // whether it is forced or not, so the log alone shows which kind was asked for.
    void Toggle(bool fileOpen, bool checksPass)
    {
        shell.Toggle(
            fileOpen,
            [this, checksPass](bool forced) {
                window.log << (forced ? QStringLiteral("check forced") : QStringLiteral("check"));
                return checksPass;
            },
            [this] { window.log << QStringLiteral("prepare"); });
    }
    QString Caption() const { return main.Menu(QStringLiteral("mnuToolPlot"))->text(); }
    bool Pressed() const { return main.MainButton(QStringLiteral("Plot"))->isChecked(); }

    Main main;
    bool on = false;
    Window window;
    DrawingModeShell shell;
    QString openFailure;
};

TEST_F(DrawingModeShellTest, StartsOnlyWithAFileOpenAndTheChecksPassed)
{
    struct Case {
        const char* name;
        bool fileOpen;
        bool checksPass;
        QStringList log;
    };
    // Without a file not even the checks run, and a failed check stops the start before anything
    // is prepared.
    const Case cases[] = {
        {"no file", false, true, {}},
        {"a check fails", true, false, {"check"}},
        {"all pass", true, true, {"check", "prepare", "open"}},
    };
    for (const Case& c : cases) {
        // Puts the shell back to off after the case before; whatever that logs is thrown away.
        shell.Leave();
        window.log.clear();
        main.MainButton(QStringLiteral("Plot"))->setChecked(true);  // the button pressed for the command
        Toggle(c.fileOpen, c.checksPass);
        const bool started = c.log.endsWith(QStringLiteral("open"));
        EXPECT_EQ(window.log, c.log) << c.name;
        EXPECT_EQ(on, started) << c.name;
        // The button was pressed by hand above, so in the two cases that do not start the shell
        // has to release it.
        EXPECT_EQ(Pressed(), started) << c.name;
        EXPECT_EQ(Caption(), started ? QStringLiteral("作図終了(&P)") : QStringLiteral("作図開始(&P)")) << c.name;
    }
    // The last case left drawing mode on, so this call is a leave: the log holds "close" and no
    // "check".
    window.log.clear();
    Toggle(true, true);
    EXPECT_FALSE(on) << "the command leaves drawing mode without checking";
    EXPECT_EQ(window.log, QStringList{QStringLiteral("close")});
    EXPECT_EQ(Caption(), QStringLiteral("作図開始(&P)"));
    EXPECT_FALSE(Pressed());
}

TEST_F(DrawingModeShellTest, ShiftCtrlForcesTheStartPastTheChecks)
{
    // The shell sees these keys through the recording dialogs, so no real key has to be held.
    main.dialogs.heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    Toggle(true, true);
    EXPECT_EQ(window.log.value(0), QStringLiteral("check forced"));
}

TEST_F(DrawingModeShellTest, ADrawingThatCannotBeBuiltLeavesDrawingModeOffAndSaysWhy)
{
    openFailure = QStringLiteral("鋼矢板が見つかりません。");
    Toggle(true, true);
    EXPECT_FALSE(on);
    EXPECT_FALSE(Pressed());
    EXPECT_EQ(Caption(), QStringLiteral("作図開始(&P)"));
    // The first two entries are "check" and "prepare". After the failed opening the window must
    // still be closed.
    EXPECT_EQ(window.log.mid(2), (QStringList{QStringLiteral("open"), QStringLiteral("close")}));
    EXPECT_EQ(main.dialogs.prompts, QStringList{openFailure});
    EXPECT_EQ(main.dialogs.titles, QStringList{QStringLiteral("テスト")});
    EXPECT_EQ(main.dialogs.styles.value(0), common::kMsgCritical);
}

TEST_F(DrawingModeShellTest, TheDrawingCommandsReachTheWindowOnlyInDrawingMode)
{
    const std::pair<const char*, QStringList> commands[] = {
        {"mnuViewZoomOff", {"zoom off"}},     {"mnuViewZoomIn", {"zoom in"}}, {"mnuViewZoomOut", {"zoom out"}},
        {"mnuViewZoomRange", {"zoom range"}}, {"mnuViewGrid", {"redraw"}},    {"mnuFileZEP", {"modes off", "zep"}},
        {"mnuFileDXF", {"modes off", "dxf"}},
    };
    for (const auto& [item, expected] : commands) {
        // Triggering a disabled action does nothing, and the log would then stay empty whether or
        // not the shell holds the command back.
        main.Menu(QString::fromLatin1(item))->setEnabled(true);
        window.log.clear();
        main.Menu(QString::fromLatin1(item))->trigger();
        EXPECT_TRUE(window.log.isEmpty()) << item << " outside drawing mode";
    }
    Toggle(true, true);
    for (const auto& [item, expected] : commands) {
        window.log.clear();
        main.Menu(QString::fromLatin1(item))->trigger();
        EXPECT_EQ(window.log, expected) << item;
    }
}

TEST_F(DrawingModeShellTest, TheSharedWindowHandsUndoCopyAndTheZoomBoxToTheDrawing)
{
    shell.ZoomBox()->setEditText(QStringLiteral("130"));
    shell.ApplyZoom();
    main.EditUndo();
    EXPECT_TRUE(window.log.isEmpty()) << "nothing reaches the drawing outside drawing mode";

    Toggle(true, true);
    window.log.clear();
    // The percent sign is dropped on the way, so the window gets 130. The whole-page entry arrives
    // as 999999, the value frmPlot::ZoomSpecify takes for the whole page.
    shell.ZoomBox()->setEditText(QStringLiteral("130%"));
    shell.ApplyZoom();
    shell.ZoomBox()->setCurrentIndex(shell.ZoomBox()->findText(QStringLiteral("全体表示")));
    shell.ApplyZoom();
    main.EditUndo();
    main.EditCopy();
    EXPECT_EQ(window.log, (QStringList{QStringLiteral("zoom 130"), QStringLiteral("zoom 999999"),
                                       QStringLiteral("undo"), QStringLiteral("copy")}));
}

}  // namespace
}  // namespace drawing::testing
