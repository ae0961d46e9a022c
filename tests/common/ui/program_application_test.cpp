// The programs' application object: an error that escapes an event handler is shown once the event is
// left, the program goes on, and the main window tells the user and ends drawing mode.

#include "common/ui/program_application.h"

#include "common/ui/command_table.h"
#include "common/ui/main_drawing_mode.h"
#include "common/ui/mdi_main_window.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/window_services.h"
#include "support/recording_dialogs.h"

#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace common {
namespace {

// Fails in its handler of user events, as a paint on a value out of range does.
class FailingObject : public QObject {
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw platform::VbError(platform::kErrOverflow, QStringLiteral("オーバーフローしました。"));
        if (e->type() == QEvent::Type(QEvent::User + 1))
            throw std::runtime_error("out of range");
        return QObject::event(e);
    }
};

class DrawingModeOn : public MainDrawingMode {
public:
    bool IsOn() const override { return on; }
    bool WindowActive() const override { return on; }
    void EndSubModes() override {}
    void Leave() override { on = false; }
    void Undo() override {}
    void Copy() override {}
    void Redraw() override {}
    bool on = true;
};

void Settle()
{
    for (int i = 0; i < 3; ++i)
        platform::WaitWithEvents(0.01);
}

TEST(ProgramApplicationTest, AnErrorThatEscapesAHandlerIsReportedAfterItAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<ProgramApplication*>(qApp), nullptr);
    QStringList reported;
    SetUnhandledErrorReporter([&reported](const QString& message) { reported << message; });
    FailingObject failing;
    // A second failure while the first one waits (a repaint behind the message) is not shown again.
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    Settle();
    EXPECT_EQ(reported, QStringList{QStringLiteral("オーバーフローしました。")});
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::Type(QEvent::User + 1)));
    Settle();
    EXPECT_EQ(reported, (QStringList{QStringLiteral("オーバーフローしました。"), QStringLiteral("out of range")}));
    SetUnhandledErrorReporter({});
}

TEST(ProgramApplicationTest, TheMainWindowShowsTheErrorAndEndsDrawingMode)
{
    suite_testing::RecordingDialogs dialogs;
    DrawingModeOn drawing;
    {
        MdiMainWindow main(CommandTable{}, &dialogs);
        main.SetDrawingMode(&drawing);
        QTimer::singleShot(0, &main, [] {
            throw platform::VbError(platform::kErrOverflow, QStringLiteral("オーバーフローしました。"));
        });
        Settle();
        EXPECT_EQ(dialogs.prompts, QStringList{QStringLiteral("オーバーフローしました。")});
        ASSERT_EQ(dialogs.styles.size(), 1);
        EXPECT_EQ(dialogs.styles[0], kMsgCritical);
        EXPECT_FALSE(drawing.on);
        main.SetDrawingMode(nullptr);
    }
    // Without a main window the message goes to the error output, and nothing waits for a window.
    FailingObject failing;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    Settle();
    EXPECT_EQ(dialogs.prompts.size(), 1);
}

}  // namespace
}  // namespace common
