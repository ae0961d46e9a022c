// Runs on a real X server (ctest starts it under xvfb-run): the user's path through example 1 (open,
// 名前を付けて保存, an option changed, closing with the save question), a picture saved per step as an
// artefact and checked for the caption and for being more than a few colours.

#include "shell_fixture.h"

#include "drawing/ui/drawing_options_page.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/window_services.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace pelmarin::testing {
namespace {

QImage Grab(QWidget& window, const QString& name)
{
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QImage shot =
        window.screen()->grabWindow(0, origin.x(), origin.y(), window.width(), window.height()).toImage();
    const QString folder = QStringLiteral(SUITE_TEST_DATA_DIR) + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + name));
    return shot;
}

int Colours(const QImage& shot)
{
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    return colours.size();
}

using Screenshot = Shell;

TEST_F(Screenshot, OpenSaveAsChangeAnOptionAndClose)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    frmMain& w = Main(Example("closed_sheet_pile"));
    w.setGeometry(20, 40, 1000, 680);
    w.show();
    platform::WaitWithEvents(0.5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("closed_sheet_pile.ksd - 仮設立坑図"));
    EXPECT_GT(Colours(Grab(w, QStringLiteral("pelmarin_1_opened.png"))), 5);

    const QString target = dir.filePath(QStringLiteral("発進立坑.ksd"));
    dialogAnswers = {target};
    w.Menu(QStringLiteral("mnuFileSaveAs"))->trigger();
    platform::WaitWithEvents(0.3);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("発進立坑.ksd - 仮設立坑図"));
    EXPECT_GT(Colours(Grab(w, QStringLiteral("pelmarin_2_saved_as.png"))), 5);

    frmOptions options(w);
    options.show();
    options.SelectTab(1);
    options.drawingPage->nmbScale[0]->SetNumber(200.0);
    platform::WaitWithEvents(0.3);
    EXPECT_GT(Colours(Grab(options, QStringLiteral("pelmarin_3_options.png"))), 5);
    options.cmdOK_Click();
    EXPECT_EQ(project->records.options.drawing.ScaleMain, 200);
    EXPECT_TRUE(project->IsDataModified());

    // The real question box: grabbed, then answered いいえ.
    realMessageBoxes = true;
    QString question;
    QTimer::singleShot(500, &w, [&question] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_GT(Colours(Grab(*box, QStringLiteral("pelmarin_4_save_question.png"))), 3);
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text().contains(QStringLiteral("いいえ"))) {
                question = box->findChildren<QLabel*>().isEmpty() ? QString() : QStringLiteral("shown");
                b->click();
            }
    });
    EXPECT_TRUE(w.close());
    EXPECT_EQ(question, QStringLiteral("shown"));
}

}  // namespace
}  // namespace pelmarin::testing
