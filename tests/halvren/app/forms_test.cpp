#include "shell_fixture.h"

#include "halvren/app/frm_options.h"
#include "halvren/app/shell_input_form.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/key_state.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QToolBar>

namespace halvren::testing {
namespace {

// Stands in for an input form: records what the shell asks of it.
class RecordingForm : public ShellInputForm {
public:
    // The log belongs to the Factory and is only referred to here, so entries of all forms stand
    // in one list in the order they happen. The Factory has to outlive its forms: it is a member
    // of the fixture, while the window goes earlier, in TearDown.
    RecordingForm(common::InputFormHost& host, const QString& tag, QStringList& log)
        : ShellInputForm(host, InputFormName(tag), tag), log_(log)
    {}
    // The entry is made before the base class does its work, so an attempt to apply shows in the
    // log even when the input is refused.
    bool cmdUpdate_Click() override
    {
        log_ << Tag() + QStringLiteral(".update");
        return ShellInputForm::cmdUpdate_Click();
    }
    void SelectTab(int tab) override
    {
        tab_ = tab;
        log_ << Tag() + QStringLiteral(".tab%1").arg(tab);
    }
    int CurrentTab() const override { return tab_; }
    // The suffix is the ending of the form's entry in the data menu. For the plate form, tab 0
    // gives mnuDataPlateKind and any other tab mnuDataPlateSection, which is how two menu commands
    // share one form; the remaining forms give an empty suffix.
    QString MenuSuffix() const override
    {
        return Tag() == kPlateTag ? (tab_ == 0 ? QStringLiteral("PlateKind") : QStringLiteral("PlateSection"))
                                  : QString();
    }
    bool valid = true;

protected:
    // With valid set to false the form behaves as one with an empty number box: it puts up an
    // error tip and refuses.
    bool CheckInput() override
    {
        if (!valid)
            Host().ShowErrorTip(1, this, this, QStringLiteral("数値が入力されていません。"));
        return valid;
    }
    bool StoreInput() override
    {
        log_ << Tag() + QStringLiteral(".store");
        return true;
    }

private:
    QStringList& log_;
    int tab_ = 0;
};

class Factory : public InputFormFactory {
public:
    // The log entry lets a test tell a newly made form from a reused one. The form is returned as
    // a plain pointer and nothing in this class deletes it.
    ShellInputForm* CreateInputForm(const QString& tag, common::InputFormHost& host, Project&) override
    {
        log << QStringLiteral("create ") + tag;
        return new RecordingForm(host, tag, log);
    }
    QStringList log;
};

// Notes the state of the window at the moment the calculation is started, because the commands are
// enabled again by the time the test can look. openEnabledDuringRun starts as true, so the check
// for false passes only when a run really took place with File Open disabled.
class Runner : public CalcRunner {
public:
    bool ShowCalcWindow(frmMain& main, bool checkSheet) override
    {
        ++runs;
        sheet = checkSheet;
        openEnabledDuringRun = main.Menu(QStringLiteral("mnuFileOpen"))->isEnabled();
        return true;
    }
    int runs = 0;
    bool sheet = false;
    bool openEnabledDuringRun = true;
};

// Logs only the calls that the drawing test compares. The others stay empty on purpose: the test
// expects the exact list, and one more entry would break it.
class Drawing : public DrawingWindow {
public:
    void Open(frmMain&) override { log << QStringLiteral("open"); }
    void Close() override { log << QStringLiteral("close"); }
    bool IsActive() const override { return true; }
    void AllModeOff(bool) override {}
    void ZoomOff() override { log << QStringLiteral("zoom off"); }
    void ZoomInOut(int) override {}
    void ZoomStart() override {}
    // Takes values up to 400, so 130 is accepted and 900 refused. A refused value is logged too,
    // since the entry is made before the comparison.
    bool ZoomSpecify(int value) override
    {
        log << QStringLiteral("zoom %1").arg(value);
        return value <= 400;
    }
    void PlotDragMoveUndo() override { log << QStringLiteral("undo"); }
    void PlotCopy() override { log << QStringLiteral("copy"); }
    void PrintDrawing() override {}
    void ExportZep() override {}
    void ExportDxf() override {}
    void FitToClient() override {}
    void Redraw() override {}
    QStringList log;
};

class FormsTest : public ShellFixture {
protected:
    // The window gets the addresses of the fixture's members, which have to be in place before it
    // is built. It is shown and the events are processed because visibility, minimised windows and
    // focus can only be tested on a window that is on the screen.
    frmMain& MainWithServices()
    {
        ShellServices services;
        services.forms = &factory;
        services.calc = &runner;
        services.drawing = &drawing;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, Answering(services));
        main->Form_Load();
        main->show();
        QApplication::processEvents();
        return *main;
    }
    // Some tests end with Shift and Ctrl still held; the keys are released before the base class
    // destroys the window.
    void TearDown() override
    {
        heldKeys = Qt::NoModifier;
        ShellFixture::TearDown();
    }
    Factory factory;
    Runner runner;
    Drawing drawing;
};

// Follows one form from opening to closing: the plate form is created once, changes tabs with the
// menu, is remembered in the project, and a form that the next project has no use for is closed.
TEST_F(FormsTest, OpeningAProjectOpensItsLastFormAndTheDataMenuOpensForms)
{
    frmMain& w = MainWithServices();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    ASSERT_FALSE(w.InputForms().empty());
    const QString first = w.InputForms().front()->Tag();
    // A file that names no last form starts with the initial data form.
    EXPECT_EQ(first, project->control.LastInputData.isEmpty() ? kShokiTag : project->control.LastInputData);

    w.Menu(QStringLiteral("mnuDataPlateSection"))->trigger();
    ASSERT_NE(w.FindInputForm(kPlateTag), nullptr);
    EXPECT_TRUE(factory.log.contains(QStringLiteral("Plate.tab1")));
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuDataPlateSection"))->isChecked());
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuDataPlateKind"))->isChecked());
    w.Menu(QStringLiteral("mnuDataPlateKind"))->trigger();
    EXPECT_EQ(factory.log.count(QStringLiteral("create Plate")), 1) << "the open form is reused";
    EXPECT_TRUE(factory.log.contains(QStringLiteral("Plate.tab0")));
    EXPECT_EQ(project->control.LastInputData, kPlateTag) << "the active form is remembered in the file";

    // The oval shaft has bracing and the circular one has none, so opening the circle has to close
    // this form and disable its button.
    w.Menu(QStringLiteral("mnuDataShiho"))->trigger();
    ASSERT_NE(w.FindInputForm(kShihoTag), nullptr);
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("circle.hvd")), false));
    EXPECT_EQ(w.FindInputForm(kShihoTag), nullptr);
    EXPECT_FALSE(w.InputButton(kShihoTag)->isEnabled());
}

TEST_F(FormsTest, PreviewMinimisesTheInputWindowsAndItsExitRestoresThem)
{
    frmMain& w = MainWithServices();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    ASSERT_FALSE(w.InputForms().empty());
    // An input form sits inside a QMdiSubWindow, and it is that outer window which is minimised,
    // not the form.
    const auto windowOf = [](QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); };
    QMdiSubWindow* window = windowOf(w.InputForms().front());
    ASSERT_NE(window, nullptr);

    w.mnuFilePrintPreview_Click();
    EXPECT_TRUE(window->isMinimized());
    EXPECT_FALSE(w.tbToolBar()->isVisible());
    // The end of the preview is played by calling the window's own handler directly.
    w.PreviewClosed();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(w.tbToolBar()->isVisible());
}

// The second argument forces the run past failed checks, but not past input that is still waiting
// in a form: there Cancel stops it, and so does Yes when the form refuses its values.
TEST_F(FormsTest, CheckBeforeRunOpensTheFailingFormOrIsForced)
{
    frmMain& w = MainWithServices();
    ASSERT_TRUE(w.FileNew());
    w.CloseAllInputWindow(false);
    QApplication::processEvents();
    // Emptied after the forms are closed, so that the first two entries can only come from the
    // check: it opens the failing form, then has it apply its input so that the error shows.
    factory.log.clear();
    EXPECT_FALSE(w.CheckBeforeRun(1, false)) << "a blank project fails its initial data";
    EXPECT_EQ(factory.log.mid(0, 2), (QStringList{QStringLiteral("create Shoki"), QStringLiteral("Shoki.update")}));
    EXPECT_TRUE(w.CheckBeforeRun(1, true)) << "forced";

    auto* form = dynamic_cast<RecordingForm*>(w.FindInputForm(kShokiTag));
    ASSERT_NE(form, nullptr);
    // Pending input makes the next check ask whether to apply it; valid = false makes the applying
    // fail once the answer is Yes.
    form->SetPending(true);
    form->valid = false;
    answers << common::kMsgCancel;
    EXPECT_FALSE(w.CheckBeforeRun(2, true));
    answers << common::kMsgYes;
    EXPECT_FALSE(w.CheckBeforeRun(2, true)) << "an error tip while applying stops even a forced run";
    EXPECT_TRUE(w.ErrorShown());
}

// The first run is stopped by the checks, the second is forced by the held keys. In both cases the
// commands have to be enabled again afterwards, or the window would stay locked.
TEST_F(FormsTest, CalculationRunsBehindTheModalFence)
{
    frmMain& w = MainWithServices();
    ASSERT_TRUE(w.FileNew());
    w.mnuToolCalculate_Click();
    EXPECT_EQ(runner.runs, 0) << "checks fail on a blank project";
    EXPECT_TRUE(w.State().calcCancelFlag);
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFileOpen"))->isEnabled()) << "commands restored";

    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    w.mnuToolCalculate_Click();
    EXPECT_EQ(runner.runs, 1) << "Shift and Ctrl force the run";
    EXPECT_FALSE(runner.openEnabledDuringRun);
    EXPECT_FALSE(runner.sheet);
    EXPECT_TRUE(w.InputForms().empty()) << "the input forms are closed for the run";
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuFileOpen"))->isEnabled());
    EXPECT_FALSE(w.IsPrintEnabled());
}

// A stored conversion factor the options window would refuse stops the calculation: the window opens on
// its box with the message; once the factor is one of gravity on earth the calculation runs.
TEST_F(FormsTest, AStoredConversionFactorOffGravityStopsTheCalculationAtItsBox)
{
    frmMain& w = MainWithServices();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    // Written straight into the project, as a file could bring it, because the options window
    // itself would not accept 9.08.
    project->options.SICnvrt = 9.08;
    w.mnuToolCalculate_Click();
    EXPECT_EQ(runner.runs, 0);
    // The window is still there after the command has returned, so it is looked up among the
    // children of the main window.
    auto* options = w.findChild<frmOptions*>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->tbsOptions->currentIndex(), 0);
    EXPECT_EQ(options->errorTip->Target(), options->cmbSIConvert);
    EXPECT_TRUE(options->errorTip->Text().startsWith(QStringLiteral("換算係数")))
        << options->errorTip->Text().toStdString();
    options->close();

    // No keys are held here, so the run shows that the oval example passes the other checks and
    // that the factor alone had stopped it.
    project->options.SICnvrt = 9.80665;
    w.mnuToolCalculate_Click();
    EXPECT_EQ(runner.runs, 1);
}

TEST_F(FormsTest, DrawingModeAndTheZoomBox)
{
    frmMain& w = MainWithServices();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    // Both keys are held as for the forced calculation above.
    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    w.Menu(QStringLiteral("mnuToolPlot"))->trigger();
    ASSERT_TRUE(w.State().drawingMode);
    EXPECT_TRUE(w.InputForms().empty()) << "drawing closes the input forms";
    EXPECT_EQ(w.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図終了(&P)"));
    EXPECT_EQ(w.MainButton(QStringLiteral("Plot"))->toolTip(), QStringLiteral("作図終了"));

    w.cboZoomAction()->setVisible(true);  // the drawing window shows its toolbar part
    // A widget has the focus only while its window is the active one, which the check after the
    // refused value depends on.
    w.activateWindow();
    QApplication::processEvents();
    w.cboZoom()->setEditText(QStringLiteral("130"));
    w.ApplyZoomCombo();
    // The entry for the whole sheet is passed on as the number 999999, as the log at the end
    // shows.
    w.cboZoom()->setCurrentIndex(w.cboZoom()->findText(QStringLiteral("全体表示")));
    w.ApplyZoomCombo();
    w.cboZoom()->setEditText(QStringLiteral("900"));
    w.ApplyZoomCombo();
    EXPECT_TRUE(w.cboZoom()->hasFocus() || w.cboZoom()->lineEdit()->hasFocus()) << "a refused value keeps the focus";
    w.EditCopy();
    w.EditUndo();
    w.MainButton(QStringLiteral("Plot"))->trigger();
    EXPECT_FALSE(w.State().drawingMode);
    // Compares the whole log, so an extra, missing or reordered call fails. Copy and undo reach
    // the drawing window because IsActive says true.
    EXPECT_EQ(drawing.log, (QStringList{QStringLiteral("open"), QStringLiteral("zoom 130"),
                                        QStringLiteral("zoom 999999"), QStringLiteral("zoom 900"),
                                        QStringLiteral("copy"), QStringLiteral("undo"), QStringLiteral("close")}));
    EXPECT_EQ(w.Menu(QStringLiteral("mnuToolPlot"))->text(), QStringLiteral("作図開始(&P)"));
}

}  // namespace
}  // namespace halvren::testing
