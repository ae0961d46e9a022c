// Runs on a real X server (ctest starts it under xvfb-run): the user's path through example 1 (open,
// 名前を付けて保存, an option changed, closing with the save question), a picture saved per step as an
// artefact and checked for the caption and for being more than a few colours.

#include "shell_fixture.h"

#include "pelmarin/app/command_table.h"
#include "pelmarin/app/frm_import_form1.h"
#include "pelmarin/app/import_windows.h"
#include "pelmarin/forms/input_forms.h"
#include "support/batch_run.h"
#include "support/screen_grab.h"

#include "common/ui/input_form.h"
#include "drawing/ui/drawing_options_page.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/window_services.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace pelmarin::testing {
namespace {

using suite_testing::Colours;
using suite_testing::GrabFromScreen;

using Screenshot = Shell;

// One run through the main window, each step building on the one before: the changed option is
// what makes closing ask, and the question is answered in its real box.
TEST_F(Screenshot, OpenSaveAsChangeAnOptionAndClose)
{
    // The pictures are taken from the screen, so the test stops at once when Qt runs on another
    // platform than X.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    frmMain& w = Main(Example("closed_sheet_pile"));
    w.setGeometry(20, 40, 1000, 680);
    w.show();
    platform::WaitWithEvents(0.5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("closed_sheet_pile.ksd - 仮設立坑図"));
    // A window that has not been painted shows hardly any colours, so more than 5 are asked for.
    EXPECT_GT(Colours(GrabFromScreen(w, QStringLiteral("pelmarin_1_opened.png"))), 5);

    // The name is in Japanese, so the step also covers such a file name on its way through saving
    // and into the caption.
    const QString target = dir.filePath(QStringLiteral("発進立坑.ksd"));
    dialogAnswers = {target};
    w.Menu(QStringLiteral("mnuFileSaveAs"))->trigger();
    platform::WaitWithEvents(0.3);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("発進立坑.ksd - 仮設立坑図"));
    EXPECT_GT(Colours(GrabFromScreen(w, QStringLiteral("pelmarin_2_saved_as.png"))), 5);

    frmOptions options(w);
    // Shown without a modal loop, so the test goes on by itself and calls the OK handler directly.
    options.show();
    options.SelectTab(1);
    options.drawingPage->nmbScale[0]->SetNumber(200.0);
    platform::WaitWithEvents(0.3);
    EXPECT_GT(Colours(GrabFromScreen(options, QStringLiteral("pelmarin_3_options.png"))), 5);
    options.cmdOK_Click();
    EXPECT_EQ(project->records.options.drawing.ScaleMain, 200);
    // Closing asks its question because of this change; without it the box awaited below would not
    // come up.
    EXPECT_TRUE(project->IsDataModified());

    // The real question box: grabbed, then answered いいえ.
    realMessageBoxes = true;
    QString question;
    // Set before close(), which does not return while the question is open. The half second gives
    // the box time to be painted before the picture is taken.
    QTimer::singleShot(500, &w, [&question] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_GT(Colours(GrabFromScreen(*box, QStringLiteral("pelmarin_4_save_question.png"))), 3);
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral("いいえ"))) {
                // Read before the click, because the click closes the box. With no label found the
                // text stays empty and the last check fails.
                question = box->findChildren<QLabel*>().isEmpty() ? QString() : QStringLiteral("shown");
                b->click();
            }
    });
    // いいえ gives up the change and lets the window close, hence true.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(question, QStringLiteral("shown"));
}

// At the program's default size each input window opens from the toolbar whole: its window inside the MDI
// area with its buttons, no box or list squeezed below its height on any tab, a maximise box only on the
// sizable deck window. The deck window keeps its size when the main window grows.
TEST_F(Screenshot, EachInputWindowFromTheToolbarShowsWholeAtTheDefaultSize)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    InputForms realForms;
    // The window is put together here and not by the fixture's Main, because it must have the real
    // input windows from the start. The fixture itself answers the dialogs.
    ShellServices services;
    services.forms = &realForms;
    services.dialogs = this;
    main = std::make_unique<frmMain>(*env, *project, *settings, *temp, services);
    frmMain& w = *main;
    w.Form_Load(Example("closed_sheet_pile"));
    w.ShowMain();
    // Positions and heights mean something once the window is on screen with its layout done, so
    // this comes before any measuring.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget* area = w.MdiArea()->viewport();
    // Maps the control's top left corner into the MDI area and asks for its whole rectangle there,
    // so a button cut off at an edge counts as outside.
    const auto inArea = [area](QWidget* control) {
        return area->rect().contains(QRect(control->mapTo(area, QPoint(0, 0)), control->size()));
    };
    // Returns the names of visible fields lower than their minimum height, so a failure says which
    // they are. Fields on a tab that is not in front are not visible and are passed over, which is
    // why the loop below brings the tabs forward.
    const auto squeezed = [](QWidget* form) {
        QStringList found;
        for (QWidget* c : form->findChildren<QWidget*>())
            if ((qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractSpinBox*>(c)) &&
                c->isVisible() && c->height() < c->minimumSizeHint().height())
                found << c->objectName();
        return found;
    };
    for (const QString& key : {kShokiTag, kHeiHariTag, kDanHariTag, kHiuchiTag, kBuzaiTag, kFukkoTag}) {
        SCOPED_TRACE(key.toStdString());
        w.InputButton(key)->trigger();
        platform::WaitWithEvents(0.3);
        common::InputFormBase* form = w.FindInputForm(key);
        ASSERT_NE(form, nullptr);
        // The form's parent is the window inside the MDI area, which carries the frame, the size
        // and the maximise box.
        QWidget* window = form->parentWidget();
        EXPECT_TRUE(inArea(window)) << "window " << window->y() << "+" << window->height() << " in " << area->height();
        for (QPushButton* button : {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()})
            EXPECT_TRUE(inArea(button)) << button->text().toStdString();
        EXPECT_EQ(bool(window->windowFlags() & Qt::WindowMaximizeButtonHint), key == kFukkoTag);
        QTabWidget* tabs = form->findChild<QTabWidget*>();
        // A form without tabs still gets one pass. A disabled tab is not brought forward, and its
        // pass measures the tab already in front.
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs && tabs->isTabEnabled(tab))
                tabs->setCurrentIndex(tab);
            platform::WaitWithEvents(0.1);
            EXPECT_EQ(squeezed(form), QStringList()) << "tab " << tab;
            suite_testing::GrabFromScreen(w, QStringLiteral("pelmarin_input_%1_%2.png").arg(key).arg(tab));
        }
    }
    // The deck window comes last in the loop and is still open. Its size is taken before the main
    // window grows by 200 x 100 and must be the same afterwards.
    common::InputFormBase* deck = w.FindInputForm(kFukkoTag);
    const QSize deckSize = deck->parentWidget()->size();
    w.resize(w.size() + QSize(200, 100));
    platform::WaitWithEvents(0.3);
    EXPECT_EQ(deck->parentWidget()->size(), deckSize);
    EXPECT_EQ(squeezed(deck), QStringList());
}

// Dovrane calculates its SMW example and keeps the results; Pelmarin imports them into example 1: the
// summary, the list of members its table lacks, the window after the import.
TEST_F(Screenshot, ImportADovraneCalculation)
{
    // Works on a copy in the test's folder, and the results go to a second file, which is the one
    // imported.
    const QString example = suite_testing::CopyOfExample(QStringLiteral("braced_smw.qd2"), QDir(dir.path()));
    const QString results = dir.filePath(QStringLiteral("smw_results.qd2"));
    // Everything below imports this file, so a calculation that fails ends the test here.
    ASSERT_EQ(suite_testing::RunBuilt(QStringLiteral("dovrane-batch"),
                                      {QStringLiteral("calc"), example, QStringLiteral("--save-results"), results})
                  .exitCode,
              0);

    frmMain& w = Main(Example("closed_sheet_pile"));
    DovraneImportWindows import;
    w.Services().import = &import;
    w.setGeometry(20, 40, 1000, 680);
    w.show();
    platform::WaitWithEvents(0.5);

    realMessageBoxes = true;
    dialogAnswers = {results};
    QStringList seen;
    // Answers the windows of the import one after the other. It has a name so that it can put
    // itself on a timer again, once for each window to come and whenever none is open yet.
    std::function<void()> answer = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) {
            QTimer::singleShot(200, &w, answer);
            return;
        }
        if (auto* summary = qobject_cast<frmImportForm1*>(box)) {
            seen << summary->lblKind->text();
            EXPECT_GT(Colours(GrabFromScreen(*summary, QStringLiteral("pelmarin_import_1_summary.png"))), 3);
            // Set before the click, because the import may open its next box while the click is
            // still running, and nothing after the click would then be reached.
            QTimer::singleShot(300, &w, answer);
            summary->cmdImport->click();
            return;
        }
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            // The message on members missing from the table is known by the word 親杭 in its text,
            // so another box would not add to seen.
            if (label->text().contains(QStringLiteral("親杭"))) {
                seen << QStringLiteral("unmatched");
            }
        }
        EXPECT_GT(Colours(GrabFromScreen(*box, QStringLiteral("pelmarin_import_2_unmatched.png"))), 3);
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            b->click();
        }
    };
    // Set before the menu command, which does not return while the import waits in its windows.
    QTimer::singleShot(700, &w, answer);
    w.Menu(QStringLiteral("mnuFileImport"))->trigger();
    platform::WaitWithEvents(0.3);
    // The order counts as well: first the summary with its wall kind, then the message on the
    // members.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("ＳＭＷ"), QStringLiteral("unmatched")}));
    EXPECT_EQ(project->records.data.Yaita, 3);
    EXPECT_EQ(project->records.data.DanCount, 2);
    EXPECT_GT(Colours(GrabFromScreen(w, QStringLiteral("pelmarin_import_3_imported.png"))), 5);
}

}  // namespace
}  // namespace pelmarin::testing
