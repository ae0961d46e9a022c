// Damaged and hostile inputs, each through pelmarin-batch check and draw and through the program's own open
// and 作図開始: every one gets its exit status and its message, the window refuses what the batch refuses
// at the same item and never ends, the input never changes and nothing is written for a refused drawing.

#include "common/ui/input_form.h"
#include "pelmarin/app/frm_options.h"
#include "pelmarin/app/plot_window_services.h"
#include "pelmarin/app/shell_fixture.h"
#include "pelmarin/forms/input_forms.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/window_services.h"
#include "support/batch_run.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace pelmarin::testing {
namespace {

using suite_testing::BatchRun;

// Changes the copy of an example at path; returns the input to give (the copy, or what replaced it).
using Damage = std::function<QString(const QString& path)>;

// ---- the builders of hostile inputs ----------------------------------------------------------------------------

Damage Sql(const QString& sql)
{
    // The text is captured by value because the returned function runs long after this call. db
    // closes when the lambda returns, so the change is finished before a program is started on the
    // file.
    return [sql](const QString& path) {
        platform::Database db = platform::Database::Open(path, QString::fromLatin1(kDefaultDataFilePassword));
        db.ExecuteScript(sql);
        return path;
    };
}

Damage Sql(const char* sql)
{
    // The table names in the scripts are Japanese, so the literal has to be decoded as UTF-8
    // before it becomes SQL.
    return Sql(QString::fromUtf8(sql));
}

Damage Unchanged()
{
    return [](const QString& path) { return path; };
}

Damage ReadOnly()
{
    return [](const QString& path) {
        // Takes away the permission to write. The case expects success everywhere, so neither the
        // commands nor the window may need to write to their input.
        QFile::setPermissions(path, QFile::ReadOwner);
        return path;
    };
}

// A pipe in place of the file: nothing ever writes into it.
Damage Pipe()
{
    return [](const QString& path) {
        // mkfifo fails when the path exists, so the copy has to go first. A plain open of a pipe
        // for reading waits until a writer comes; a program that opened it without looking at its
        // kind would hang here instead of giving its message.
        QFile::remove(path);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    };
}

Damage Device()
{
    // Ignores the copy and names a path outside the case's folder. This is why a Damage returns
    // the input to use instead of changing the file in place only.
    return [](const QString&) { return QStringLiteral("/dev/null"); };
}

Damage KeyedWithAnotherPassword()
{
    return [](const QString& path) {
        // The copy is removed so that the path can be created anew under a different password. The
        // result is a proper database that the program's own password does not open.
        QFile::remove(path);
        platform::Database db = platform::Database::Open(path, QStringLiteral("999ZZZZ"),
                                                         platform::Database::Create | platform::Database::Exclusive);
        // A table with a row gives the engine something to write, so that the file does not stay
        // empty.
        db.ExecuteScript(QStringLiteral("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);"));
        return path;
    };
}

// A text of n times the character, made by the engine.
QString Repeated(int n, const char* character)
{
    // hex turns n zero bytes into n pairs '00', and replace puts the character in place of each
    // pair: for n = 3, '000000' becomes three characters. A text of 100,000 characters thus needs
    // only a short script. The character goes between quotes in the SQL, so it must not be a
    // single quote itself.
    return QStringLiteral("replace(hex(zeroblob(%1)), '00', '%2')").arg(n).arg(QString::fromUtf8(character));
}

// The bytes of a regular file; nothing for a pipe or a device (reading them could wait for ever).
std::optional<QByteArray> Contents(const QString& path)
{
    struct stat node {};
    // The kind of the file is asked before it is opened, since opening a pipe would already block.
    // A path that does not exist gives nothing as well.
    if (::stat(QFile::encodeName(path).constData(), &node) != 0 || !S_ISREG(node.st_mode))
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// Hidden files that a writer left beside its target.
QStringList PendingFiles(const QString& folder)
{
    // The pattern wants a leading dot, some name, another dot and exactly six characters, as in
    // ".sheet.dxf.Ab12Cd". QDir::Hidden is needed because names with a leading dot are otherwise
    // left out of the list.
    return QDir(folder).entryList({QStringLiteral(".*.??????")}, QDir::Files | QDir::Hidden);
}

// The item the batch names: "項目 N" of its check line.
int BatchItem(const QByteArray& out)
{
    // Takes the first field of the form "項目 N" between two tabs: "frmInpShoki\t項目 6\t行 0" gives 6.
    // Without such a field the result is 0, the same value that ShowingForms holds when no failure
    // was handed over.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\t項目 (\\d+)\t")).match(QString::fromUtf8(out));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The program's own input forms, noting the failure the shell hands them and the tip the form then shows.
class ShowingForms : public InputForms {
public:
    // Notes the item, lets the real form handling run, then reads the tip from the form that has
    // become active. The test therefore sees what a user would see and not only what the check
    // returned.
    void ShowCheckFailure(frmMain& main, const CheckFailure& failure) override
    {
        item = failure.item;
        InputForms::ShowCheckFailure(main, failure);
        // The tip is read only after the pending events have been handled, so that showing it has
        // had its chance to take effect.
        QApplication::processEvents();
        common::InputFormBase* form = main.ActiveInputForm();
        // A missing form and a tip that is not visible both give an empty text, which the test
        // treats as a failure for Window::Check.
        tip = form && form->ErrorTip()->isVisible() ? form->ErrorTip()->Text() : QString();
    }
    // 0 means that no check failure arrived. The fixture sets it back before each file, and its
    // verdict relies on that.
    int item = 0;
    QString tip;
};

// What the program does with the file.
enum class Window {
    Drawn,    // the drawing is shown
    Open,     // refused at open (the message box)
    Check,    // refused by the check before the drawing: the form of the failing item is shown
    Options,  // refused by the check of the drawing options: the options dialog is shown
    Refused,  // the drawing cannot be made: the message box, drawing mode off
};

// Adds to the shell fixture one complete pass of a file through the main window: open, start the
// drawing, sort the outcome into a Window value. The test compares that verdict with what the two
// batch commands did with the same file.
class BatchHostileInputTest : public Shell {
protected:
    struct WindowVerdict {
        Window window = Window::Drawn;
        QString shown;  // the message boxes
        int item = 0;   // the item of a form's failure
        QString tip;    // and what its window's tip says
    };

    // Builds a new project and main window for the path, opens it and clicks the drawing button.
    // The outcome is read from the state the program is left in, tested in a fixed order: drawing
    // mode on, a check failure noted, an options dialog present, and otherwise Refused.
    WindowVerdict OpenAndDrawAsTheProgram(const QString& path)
    {
        // One fixture serves the whole table of cases, so the messages, item and tip of the
        // previous file have to be cleared or they would count for this one.
        prompts.clear();
        realForms.item = 0;
        realForms.tip.clear();
        // The old window goes before the next line replaces, and thereby destroys, the old
        // project.
        main.reset();
        project = std::make_unique<Project>(*env, *temp);
        MainWithDrawingWindow(plotWindows, nullptr, &realForms);
        WindowVerdict v;
        // On a refused open the prompts are kept, as they hold the message that the test looks
        // for.
        if (!main->OpenDataFile(path, false)) {
            v.window = Window::Open;
        } else {
            // Messages from a successful open are dropped, so that v.shown holds only what the
            // drawing caused.
            prompts.clear();
            main->mnuToolPlot_Click();
            // Runs the event loop for a moment, so that the drawing window can appear and handle
            // its first events before the state is read.
            platform::WaitWithEvents(0.2);
            if (main->PlotMode()) {
                EXPECT_TRUE(plotWindows.Window() && plotWindows.Window()->isVisible());
                // The same button leaves drawing mode again, which is what the expectation after
                // the branches needs.
                main->mnuToolPlot_Click();
            } else if (realForms.item != 0) {
                // Asked before the options dialog is looked for: a noted item means that an input
                // form took the failure.
                v.window = Window::Check;
                v.item = realForms.item;
                v.tip = realForms.tip;
            } else if (auto* options = main->findChild<frmOptions*>()) {
                v.window = Window::Options;
                // The dialog is a child of main and would go with it; deleting it here closes it
                // before the remaining checks.
                delete options;
            } else {
                v.window = Window::Refused;
            }
            // Holds for all four outcomes: a refusal must not leave drawing mode on, and a drawing
            // was switched off above.
            EXPECT_FALSE(main->PlotMode());
        }
        v.shown = prompts.join(u'\n');
        // plotWindows and realForms belong to this derived class and are destroyed before the
        // members of Shell. Dropping the window here keeps it from outliving the realForms it was
        // given a pointer to.
        main.reset();
        return v;
    }

    PlotWindowServices plotWindows;
    ShowingForms realForms;
};

TEST_F(BatchHostileInputTest, EachInputGivesItsStatusAndMessageThroughBothCommandsAndTheProgram)
{
    // 2 stands for an input that could not be opened as a project, 4 for a project that opened but
    // was refused by the check or by the drawing.
    enum Exit { kOk = 0, kRefusedFile = 2, kRefusedProject = 4 };
    const char* const closed = "closed_sheet_pile";
    const char* const continuous = "continuous_sheet_pile";
    const char* const soldier = "closed_soldier_pile";
    const struct Case {
        const char* name;
        const char* example;
        Damage damage;
        int check;        // exit status of check
        // Differs from check where only the drawing judges the value. The member table at -10000.5
        // mm lies half a millimetre beyond ten metres: check gives 0, draw gives 4. A paper size
        // that is refused gives 4 in both.
        int draw;         // and of draw (which also checks)
        Window window;    // what the program does
        // For Open and Refused only the first line is looked for in the message box; the commands
        // must print the whole of it.
        QString message;  // a part of what the commands print and, unless a form shows it, the program says
    } cases[] = {
        {"read-only input", closed, ReadOnly(), kOk, kOk, Window::Drawn, {}},
        {"unchanged continuous trench", continuous, Unchanged(), kOk, kOk, Window::Drawn, {}},
        // Places and sizes that reached the drawing and overflowed in the window.
        {"plan placed 1e12 mm away", closed, Sql("UPDATE 作図位置 SET XOgn = 1e12 WHERE rowid = 3"), kOk,
         kRefusedProject, Window::Refused, QStringLiteral("平面図 の作図位置")},
        {"title placed 1e308 mm up", closed, Sql("UPDATE 作図位置 SET YOgn = 1e308 WHERE rowid = 2"), kOk,
         kRefusedProject, Window::Refused, QStringLiteral("タイトル の作図位置")},
        {"member table just beyond ten metres", closed, Sql("UPDATE 作図位置 SET XOgn = -10000.5 WHERE rowid = 7"), kOk,
         kRefusedProject, Window::Refused, QStringLiteral("部材表 の作図位置")},
        {"paper 1e308 mm high", closed, Sql("UPDATE オプション設定 SET PSHeight = 1e308"), kRefusedProject,
         kRefusedProject, Window::Options, QStringLiteral("図面用紙の寸法が不正です。")},
        {"paper 1e6 mm wide", closed, Sql("UPDATE オプション設定 SET PSWidth = 1e6"), kRefusedProject, kRefusedProject,
         Window::Options, QStringLiteral("図面用紙の寸法が不正です。")},
        {"negative margin", closed, Sql("UPDATE オプション設定 SET PSLFtMgn = -5"), kRefusedProject, kRefusedProject,
         Window::Options, QStringLiteral("図面用紙の寸法が不正です。")},
        {"margins cover the paper", closed, Sql("UPDATE オプション設定 SET PSTopMgn = 300, PSBtmMgn = 300"),
         kRefusedProject, kRefusedProject, Window::Options, QStringLiteral("図面用紙の寸法が不正です。")},
        {"foundation width 1e308 without a foundation", closed, Sql("UPDATE 覆工データ SET FkKsW = 1e308"),
         kRefusedProject, kRefusedProject, Window::Check,
         QStringLiteral("FkKisoW の入力値が範囲外です。(0.001 ～ 10)")},
        {"foundation width 1e308 under the girders", closed,
         Sql("UPDATE 覆工データ SET FkKsKind = 2, FkKsW = 1e308, FkKsCnT = 0.1"), kRefusedProject, kRefusedProject,
         Window::Check, QStringLiteral("FkKisoW の入力値が範囲外です。")},
        {"strut spacing 1 mm", continuous, Sql("UPDATE 初期データ SET KiriSpn = 0.001"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("KiriSpn の入力値が範囲外です。(0.5 ～ 10)")},
        {"strut spacing 2^31 m", continuous, Sql("UPDATE 初期データ SET KiriSpn = 2147483648"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("KiriSpn の入力値が範囲外です。")},
        {"title of 100,000 characters", closed,
         Sql(QStringLiteral("UPDATE 初期データ SET TITL = ") + Repeated(100000, "題")), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("工事件名は50文字以内で入力して下さい。")},
        {"title of 51 characters", closed, Sql(QStringLiteral("UPDATE 初期データ SET TITL = ") + Repeated(51, "a")),
         kRefusedProject, kRefusedProject, Window::Check, QStringLiteral("工事件名は50文字以内で入力して下さい。")},
        // Member kinds that are no section letter, refused with the member named.
        {"vertical strut kind of 5,000 letters", closed,
         Sql(QStringLiteral("UPDATE 支保工段データ SET KT_Tp = ") + Repeated(5000, "H") +
             QStringLiteral(" WHERE rowid = 1")),
         kRefusedProject, kRefusedProject, Window::Check,
         QStringLiteral("縦切梁の入力項目は選択リストに 有りません。")},
        {"wale kind '123'", closed, Sql("UPDATE 支保工段データ SET HR_Tp = '123' WHERE rowid = 2"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("腹起しの入力項目は選択リストに 有りません。")},
        {"horizontal strut kind a blob", closed, Sql("UPDATE 支保工段データ SET KY_Tp = x'00ff4810' WHERE rowid = 1"),
         kRefusedProject, kRefusedProject, Window::Check,
         QStringLiteral("横切梁の入力項目は選択リストに 有りません。")},
        {"end corner strut kind of 100,000 characters", closed,
         Sql(QStringLiteral("UPDATE 支保工段データ SET HN_Tp = ") + Repeated(100000, "Ｈ") +
             QStringLiteral(" WHERE rowid = 2")),
         kRefusedProject, kRefusedProject, Window::Check,
         QStringLiteral("端部火打の入力項目は選択リストに 有りません。")},
        {"corner strut kind '123' in the trench", continuous, Sql("UPDATE 支保工段データ SET HT_Tp = '123'"),
         kRefusedProject, kRefusedProject, Window::Check, QStringLiteral("火打の入力項目は選択リストに 有りません。")},
        {"horizontal corner strut kind '123'", closed,
         Sql("UPDATE 火打データ SET Umu3 = 1, Szh3 = 1, SzV3 = 1, YokoUmu = '10000000'; "
             "UPDATE 支保工段データ SET HY_Tp = '123', HY_H = HN_H, HY_B = HN_B, HY_Wt = HN_Wt, HY_FT = HN_FT, HY_Nh = "
             "HN_Nh"),
         kRefusedProject, kRefusedProject, Window::Check,
         QStringLiteral("横切梁火打の入力項目は選択リストに 有りません。")},
        {"soldier pile kind a blob", soldier, Sql("UPDATE 矢板データ SET OY_Tp = x'48484848'"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("親杭部材が選択されていません。")},
        {"main girder kind '123'", closed, Sql("UPDATE 覆工データ SET FkSG_Tp = '123'"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("主桁部材が選択されていません。")},
        {"girder support kind of 100,000 characters", soldier,
         Sql(QStringLiteral("UPDATE 覆工データ SET FkKUH_Tp = ") + Repeated(100000, "H")), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("桁受部材が選択されていません。")},
        {"end girder support kind a blob", closed, Sql("UPDATE 覆工データ SET FkTUK_Tp = zeroblob(9)"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("端部受桁部材が選択されていません。")},
        {"one-letter kinds of any case",
         closed,
         Sql("UPDATE 支保工段データ SET HR_Tp = 'h', KT_Tp = NULL, KY_Tp = ''"),
         kOk,
         kOk,
         Window::Drawn,
         {}},
        // The trench draws its sheet piles too.
        {"trench without its sheet pile", continuous, Sql("UPDATE 矢板データ SET YtNm = ''"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("矢板種別が入力されていません。")},
        {"trench whose sheet pile is a number", continuous, Sql("UPDATE 矢板データ SET YtNm = 123"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("矢板種別が不正です。")},
        // Places that are not drawn are not judged.
        {"hidden plan placed 1e308 mm away",
         closed,
         Sql("UPDATE 作図位置 SET flg = 0, XOgn = 1e308, YOgn = -1e308 WHERE rowid = 3"),
         kOk,
         kOk,
         Window::Drawn,
         {}},
        {"frame row placed 1e12 mm away",
         closed,
         Sql("UPDATE 作図位置 SET XOgn = 1e12 WHERE rowid = 1"),
         kOk,
         kOk,
         Window::Drawn,
         {}},
        // Lengths that overflowed the millimetre arithmetic of the checks.
        {"vertical strut span 1e308", closed, Sql("UPDATE 平面縦切梁データ SET Span = 1e308 WHERE rowid = 1"),
         kRefusedProject, kRefusedProject, Window::Check, QStringLiteral("掘削長を超えています。")},
        {"every vertical strut span 1e308", closed, Sql("UPDATE 平面縦切梁データ SET Span = 1e308"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("掘削長を超えています。")},
        {"horizontal strut span 2^31", closed, Sql("UPDATE 平面横切梁データ SET Span = 2147483648"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("掘削幅を超えています。")},
        {"stage depth 1e308", closed, Sql("UPDATE 支保工段データ SET Depth = 1e308 WHERE rowid = 2"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("掘削深さを超えています。")},
        {"girder spacing 1e308", closed, Sql("UPDATE 覆工主桁間隔 SET Span = 1e308 WHERE rowid = 1"), kRefusedProject,
         kRefusedProject, Window::Check, QStringLiteral("このスパンに設置できる覆工板は有りません。")},
        {"excavation depth 1e308", closed, Sql("UPDATE 初期データ SET Dpth = 1e308"), kRefusedProject, kRefusedProject,
         Window::Check, QStringLiteral("Depth の入力値が範囲外です。(1 ～ 30)")},
        {"deck size 2^31", closed, Sql("UPDATE 覆工データ SET FkSizeH = 2147483648"), kRefusedProject, kRefusedProject,
         Window::Check, QStringLiteral("FukkoSizeH の入力値が範囲外です。")},
        // Inputs that are no data file of the program.
        {"pipe as the input", closed, Pipe(), kRefusedFile, kRefusedFile, Window::Open,
         QStringLiteral("を開くことができません。")},
        {"device as the input", closed, Device(), kRefusedFile, kRefusedFile, Window::Open,
         QStringLiteral("を開くことができません。")},
        {"keyed with another password", closed, KeyedWithAnotherPassword(), kRefusedFile, kRefusedFile, Window::Open,
         QStringLiteral("を開くことができません。\nパスワードが正しくありません。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, removed at the end of the round, so outputs of one case
        // cannot be taken for those of the next.
        QTemporaryDir caseDir(dir.filePath(QStringLiteral("case-XXXXXX")));
        const QString copy = caseDir.filePath(QStringLiteral("input.ksd"));
        ASSERT_TRUE(QFile::copy(Example(c.example), copy));
        // QFile::copy carries the permissions of the source over, so a read-only example would
        // give a copy that SQL cannot change. This comes before the damage, because ReadOnly takes
        // the permission away again.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        const QString input = c.damage(copy);
        // Taken after the damage and before the first program runs, so the comparison at the end
        // covers both commands and the window.
        const std::optional<QByteArray> original = Contents(input);

        const BatchRun check =
            suite_testing::RunBuilt(QStringLiteral("pelmarin-batch"), {QStringLiteral("check"), input});
        const QString dxf = caseDir.filePath(QStringLiteral("sheet.dxf"));
        const QString zep = caseDir.filePath(QStringLiteral("sheet.jpm"));
        const QString png = caseDir.filePath(QStringLiteral("sheet.png"));
        // All three outputs are asked for at once, so a refusal has to hold back every format.
        const BatchRun draw = suite_testing::RunBuilt(QStringLiteral("pelmarin-batch"),
                                                      {QStringLiteral("draw"), input, QStringLiteral("--dxf"), dxf,
                                                       QStringLiteral("--zep"), zep, QStringLiteral("--png"), png});
        EXPECT_EQ(check.exitCode, c.check) << check.out.toStdString() << check.err.toStdString();
        EXPECT_EQ(draw.exitCode, c.draw) << draw.out.toStdString() << draw.err.toStdString();
        // Both streams are joined, because a failing item and an unreadable file are reported on
        // different ones.
        const QString checkSays = QString::fromUtf8(check.out) + check.err;
        const QString drawSays = QString::fromUtf8(draw.out) + draw.err;
        if (c.check != kOk) {
            EXPECT_TRUE(checkSays.contains(c.message)) << checkSays.toStdString();
        }
        if (c.draw != kOk) {
            EXPECT_TRUE(drawSays.contains(c.message)) << drawSays.toStdString();
        }
        // These texts must not appear whatever the case is, so they are looked for in successful
        // runs too.
        for (const QString& said : {checkSays, drawSays}) {
            EXPECT_FALSE(said.contains(u'|')) << "lines are broken, not marked: " << said.toStdString();
            EXPECT_FALSE(said.contains(QStringLiteral("session-"))) << "the private copy is never named";
            EXPECT_FALSE(said.contains(QStringLiteral("エラー 6"))) << said.toStdString();
        }
        // Works in both directions: a drawing that is accepted leaves all three files, a refused
        // one leaves none of them.
        for (const QString& output : {dxf, zep, png})
            EXPECT_EQ(QFile::exists(output), c.draw == kOk) << output.toStdString();
        EXPECT_TRUE(PendingFiles(caseDir.path()).isEmpty()) << PendingFiles(caseDir.path()).join(u' ').toStdString();

        // The window gets the very input the commands had, after them, so a change made by a
        // command would reach it too.
        const WindowVerdict shell = OpenAndDrawAsTheProgram(input);
        EXPECT_EQ(shell.window, c.window) << shell.shown.toStdString();
        if (c.window == Window::Open || c.window == Window::Refused) {
            // Only the first line of the message is compared here. For the file keyed with another
            // password that is "を開くことができません。", without the sentence on the password that the
            // commands must print as well.
            EXPECT_TRUE(shell.shown.contains(c.message.section(u'\n', 0, 0))) << shell.shown.toStdString();
        } else {
            // Drawn, Check and Options come without a message box: a form or dialog that shows the
            // failure must not be doubled by a prompt.
            EXPECT_TRUE(shell.shown.isEmpty()) << "nothing but the failing window: " << shell.shown.toStdString();
        }
        EXPECT_FALSE(shell.shown.contains(QStringLiteral("オーバーフロー"))) << "no error escaped a handler";
        // The window names the item the batch names.
        if (c.window == Window::Check) {
            // Both sides are compared with each other and not with a number in the table, so a
            // case needs no item of its own. An item missing from the batch output would be 0 and
            // could not match a noted one.
            EXPECT_EQ(shell.item, BatchItem(check.out)) << check.out.toStdString();
            EXPECT_FALSE(shell.tip.isEmpty()) << "the window shows why";
            // For range failures the table holds the wording of the commands, with names such as
            // FkKisoW. The tip is then only required to be there, not to have the same text.
            if (!c.message.contains(QStringLiteral("の入力値が範囲外です。"))) {
                // The tip may break a line where the message has a blank, so line breaks are
                // turned into blanks first. The copy is needed because replace changes its object
                // and shell is const.
                EXPECT_TRUE(QString(shell.tip).replace(u'\n', u' ').contains(c.message)) << shell.tip.toStdString();
            }
        }

        // For the pipe and the device both sides hold nothing and compare equal, so this line says
        // something only about regular files.
        EXPECT_EQ(Contents(input), original) << "the input never changes";
    }
}

}  // namespace
}  // namespace pelmarin::testing
