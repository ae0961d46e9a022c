/*
 * Drives real modal message boxes from timers and checks how keys, clicks and close requests turn
 * into return codes, and how the form lays out its text and buttons. MsgBox does not return until
 * the box ends, so each action is queued before the call and then runs inside the box's own event
 * loop. The layout tests build the form directly and do not show it, so they rely on geometry
 * being set by construction.
 */
#include "common/ui/prg_msg_box.h"
#include "common/ui/frm_splash.h"
#include "common/ui/user_dialogs.h"
#include "platform/widgets/window_services.h"
#include "support/recording_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/qstring_print.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Shows a real box and lets act drive it once it is up; a box still open after two seconds is ended so
// that a fault cannot hang the test.
int RunBox(const QString& prompt, int style, const std::function<void(Prg_MsgBoxForm&)>& act)
{
    // act is captured by copy because it runs later; if no Prg_MsgBoxForm is the active modal
    // widget by then, it is skipped.
    QTimer::singleShot(50, [act] {
        if (auto* form = qobject_cast<Prg_MsgBoxForm*>(QApplication::activeModalWidget()))
            act(*form);
    });
    QTimer::singleShot(2000, [] {
        if (auto* form = qobject_cast<Prg_MsgBoxForm*>(QApplication::activeModalWidget()))
            form->done(0);
    });
    DesktopDialogs desktop;
    return desktop.MsgBox(prompt, style, QStringLiteral("ライナープレート"), nullptr);
}

void Key(QWidget& target, int key)
{
    // sendEvent delivers at once and straight to the target, whichever child has the focus, so the
    // effect is in place when Key returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
}

TEST(PrgMsgBox, EscapePressesCancelWhereThereIsOne)
{
    EXPECT_EQ(RunBox(QStringLiteral("a"), 51, [](Prg_MsgBoxForm& f) { Key(f, Qt::Key_Escape); }), kMsgCancel);
    EXPECT_EQ(RunBox(QStringLiteral("a"), 1, [](Prg_MsgBoxForm& f) { Key(f, Qt::Key_Escape); }), kMsgCancel);
}

TEST(PrgMsgBox, YesNoBoxIgnoresEscapeAndItsCloseCommand)
{
    const int code = RunBox(QStringLiteral("a"), 4, [](Prg_MsgBoxForm& f) {
        Key(f, Qt::Key_Escape);
        f.close();
        EXPECT_TRUE(f.isVisible()) << "only a button closes the box";
        f.Command1(1)->click();
    });
    EXPECT_EQ(code, kMsgNo);
}

TEST(PrgMsgBox, EnterPressesTheDefaultButton)
{
    struct Case {
        int style;
        int expected;
    };
    // Adding 256 or 512 to the style moves the default to the second or third button: 292 is 256 +
    // 36 and gives No, 512 + 2 gives Ignore. Without such a part the first button is the default,
    // so 51 gives Yes.
    const Case cases[] = {{0, kMsgOk}, {51, kMsgYes}, {292, kMsgNo}, {512 + 2, kMsgIgnore}, {256 + 5, kMsgCancel}};
    for (const Case& c : cases) {
        const int code = RunBox(QStringLiteral("a"), c.style, [](Prg_MsgBoxForm& f) { Key(f, Qt::Key_Return); });
        EXPECT_EQ(code, c.expected) << "style " << c.style;
    }
}

TEST(PrgMsgBox, EachButtonReturnsItsCode)
{
    for (int index = 0; index < 3; ++index) {
        const int code = RunBox(QStringLiteral("a"), 2, [index](Prg_MsgBoxForm& f) { f.Command1(index)->click(); });
        EXPECT_EQ(code, kMsgAbort + index);
    }
}

TEST(PrgMsgBox, LaysOutLinesAndCentresButtons)
{
    Prg_MsgBoxForm form(QStringLiteral("一行目||三行目"), 3 + 48, QStringLiteral("題"), nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("題"));
    // Each | becomes a line break, so two in a row leave an empty line.
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("一行目\n\n三行目"));
    ASSERT_EQ(form.ButtonCount(), 3);
    const int left = form.Command1(0)->x();
    // QRect::right() is x + width - 1, so this margin comes out one pixel too large; the tolerance
    // of 6 absorbs it.
    const int right = form.width() - form.Command1(2)->geometry().right();
    EXPECT_NEAR(left, right, 6) << "the button row is centred";
    EXPECT_TRUE(form.Command1(0)->isDefault());
    EXPECT_GE(form.Command1(0)->y(), form.Label1()->geometry().bottom());
}

TEST(PrgMsgBox, AMessageDuringStartUpIsNotHiddenBehindTheSplash)
{
    frmSplash splash(QStringLiteral("Halvren"), QStringLiteral("ライナープレート"), 2, 0, 0);
    splash.show();
    struct : suite_testing::RecordingDialogs {
        const QWidget* splash = nullptr;
        bool splashUp = true;
        int AnswerMsgBox(const QString& prompt, int style, const QString& title, QWidget* owner) override
        {
            // Visibility is sampled at the moment the message would appear; a check after MsgBox
            // returns could not tell whether the splash went away in time.
            splashUp = splash->isVisible();
            return RecordingDialogs::AnswerMsgBox(prompt, style, title, owner);
        }
    } dialogs;
    dialogs.splash = &splash;
    dialogs.MsgBox(QStringLiteral("ファイルが見つかりません。"), kMsgCritical, QStringLiteral("ライナープレート"),
                   nullptr);
    EXPECT_FALSE(dialogs.splashUp);
}

TEST(PrgMsgBox, ALongCaptionIsNotCut)
{
    const QString title = QStringLiteral("ライナープレート設計計算 － ページ設定の既定値の保存の確認");
    Prg_MsgBoxForm form(QStringLiteral("はい"), kMsgOkOnly, title, nullptr);
    EXPECT_GE(form.width(), platform::CaptionWidth(title));
}

}  // namespace
}  // namespace common
