/*
 * Runs the widgets and their helpers as a user or program would: number boxes, their pairing with
 * up-down controls, file dialog texts, the grid, tab stops, unit conversion and modal windows.
 * Several tests show real windows and let Qt's event loop run, so they need a QApplication and a
 * platform that can activate and minimise windows. Where time matters, timers started before
 * exec() act on the dialog while it is running.
 */
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/key_state.h"
#include "platform/widgets/modal_windows.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/option_tab_stops.h"
#include "platform/widgets/qt_translations.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/up_down.h"
#include "platform/widgets/window_services.h"

#include "common/qstring_print.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NumberBox, RangeErrors)
{
    NumberBox box;
    box.SetMinNumber(QStringLiteral("1.5"));
    box.SetMaxNumber(QStringLiteral("10"));
    QString message;
    struct Case {
        const char* text;
        bool empty;
        bool error;
    };
    // Both bounds belong to the range: 1.5 and 10 pass, 1.49 and 10.01 fail. Whether an empty box
    // is an error depends on the permission, and a lone minus sign is an error as it is no number.
    const Case cases[] = {
        {"", false, true},     {"", true, false},      {"1.5", false, false}, {"10", false, false},
        {"1.49", false, true}, {"10.01", false, true}, {"-", false, true},
    };
    for (const Case& c : cases) {
        box.SetPermissionEmpty(c.empty);
        box.SetNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(box.NumberRangeError(message), c.error) << c.text;
        // The same string serves all cases, so a call that finds no error must also clear what the
        // last one left.
        EXPECT_EQ(message.isEmpty(), !c.error) << c.text;
    }
    box.SetNumber(QStringLiteral("11"));
    // Called for its message, which must show both bounds as they were given.
    box.NumberRangeError(message);
    EXPECT_EQ(message, QStringLiteral("数値の許容範囲を外れています。| 1.5 ≦ V ≦ 10 "));
    // Bounds are texts, so an empty one can mean that this side is open.
    box.SetMinNumber(QString());
    box.SetNumber(QStringLiteral("-1000"));
    EXPECT_FALSE(box.NumberRangeError(message)) << "no lower bound";
}

TEST(NumberBox, Formats)
{
    EXPECT_EQ(NumberBox::FormatNumber(2.5, QStringLiteral("0.000")), QStringLiteral("2.500"));
    // The format rounds the half away from zero and gives 3, where Round(2.5, 0) goes to the even
    // 2.
    EXPECT_EQ(NumberBox::FormatNumber(2.5, QStringLiteral("0")), QStringLiteral("3"));
    EXPECT_EQ(NumberBox::FormatNumber(2.5, QStringLiteral("#0.###")), QStringLiteral("2.5"));
    EXPECT_EQ(NumberBox::FormatNumber(0.25, QString()), QStringLiteral("0.25"));
}

TEST(UpDownPairing, BothDirections)
{
    NumberBox box;
    UpDown upDown;
    upDown.SetRange(0, 500);
    // A step of the up-down writes the box, with 25 shown as 2.5 under the factor 10. The guard is
    // asked first so that a change coming from the box is not written back over what was typed.
    QObject::connect(&upDown, &UpDown::Change, [&] {
        if (!UpDownSyncGuard())
            SyncNumberBoxFromUpDown(&box, &upDown, 10);
    });
    upDown.SetValue(25);
    EXPECT_EQ(box.Number(), QStringLiteral("2.5"));

    box.SetNumber(QStringLiteral("2.57"));
    // 2.57 × 10 = 25.7 is cut to 25, a value that would read 2.5 if it were written back to the
    // box.
    SyncUpDownFromNumberBox(&box, &upDown, 10);
    EXPECT_EQ(upDown.Value(), 25);
    EXPECT_EQ(box.Number(), QStringLiteral("2.57")) << "the guard keeps the box as typed";
    EXPECT_TRUE(upDown.isEnabled());

    box.SetNumber(QStringLiteral("40000"));
    SyncUpDownFromNumberBox(&box, &upDown, 1);
    EXPECT_EQ(upDown.Value(), 25) << "above 32767 the up-down stays";
    // Goes from 25 to 26, and the handler above shows it as 2.6, replacing the 40000 that was
    // refused.
    upDown.StepUp();
    EXPECT_EQ(box.Number(), QStringLiteral("2.6")) << "and keeps working";

    box.SetNumber(QStringLiteral("99"));
    // 99 × 10 = 990 lies above the range set at the start.
    SyncUpDownFromNumberBox(&box, &upDown, 10);
    EXPECT_EQ(upDown.Value(), 500) << "clamped to Max";

    upDown.SetIncrement(5);
    // 234.5 / 5 = 46.9 is cut to 46, and 46 × 5 = 230.
    box.SetNumber(QStringLiteral("2.345"));
    SyncUpDownFromNumberBox(&box, &upDown, 100);
    EXPECT_EQ(upDown.Value(), 230) << "floor(234.5 / 5) × 5";
    upDown.SetIncrement(1);

    // With a list the up-down holds the position in it, counted from 0: "2.5" is found at 2, and
    // position 1 leads back to "2".
    const QStringList sizes{QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("2.5")};
    box.SetNumber(QStringLiteral("2.5"));
    SyncUpDownFromNumberBox(&box, &upDown, 1, sizes);
    EXPECT_EQ(upDown.Value(), 2);
    // The change first runs the handler, which knows only the factor 10; the call that follows
    // puts the list's entry into the box.
    upDown.SetValue(1);
    SyncNumberBoxFromUpDown(&box, &upDown, 1, sizes);
    EXPECT_EQ(box.Number(), QStringLiteral("2"));
}

TEST(FileDialogs, FilterSyntaxAndFolderAccess)
{
    // A description that shows its patterns is not given them twice.
    EXPECT_EQ(ConvertFileFilter(QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀﾌｧｲﾙ(*.hvd)|*.hvd")),
              QStringList{QStringLiteral("ﾗｲﾅｰﾌﾟﾚｰﾄﾃﾞｰﾀﾌｧｲﾙ(*.hvd)")});
    // The filter is a chain of description and pattern pairs split by bars. A description without
    // its patterns gets them in brackets, with blanks in place of the semicolons.
    EXPECT_EQ(ConvertFileFilter(QStringLiteral("PDFﾌｧｲﾙ (*.pdf)|*.pdf|x|*.a;*.b")),
              (QStringList{QStringLiteral("PDFﾌｧｲﾙ (*.pdf)"), QStringLiteral("x (*.a *.b)")}));
    EXPECT_EQ(ConvertFileFilter(QStringLiteral("a|*.x;*.y|b|*.*")),
              (QStringList{QStringLiteral("a (*.x *.y)"), QStringLiteral("b (*.*)")}));
    // An empty text means that the folder can be used.
    QTemporaryDir dir;
    EXPECT_TRUE(FolderAccessProblem(dir.path()).isEmpty());
    EXPECT_FALSE(FolderAccessProblem(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

// The list of the file dialog names folders and files by their Japanese type and sizes in KB and MB.
TEST(FileDialogs, SizeAndTypeColumnsInJapanese)
{
    // One decimal is shown for small counts such as 1.0 and 3.0 but not for larger ones: 15660
    // bytes are 15.29 KB and read "15 KB".
    const struct {
        qint64 bytes;
        const char* text;
    } sizes[] = {{0, "0 バイト"},
                 {1023, "1023 バイト"},
                 {1024, "1.0 KB"},
                 {15 * 1024 + 300, "15 KB"},
                 {3 * 1024 * 1024, "3.0 MB"}};
    for (const auto& c : sizes)
        EXPECT_EQ(FileSizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;

    QTemporaryDir dir;
    // Returns the path only; the QFile closes when the lambda ends, so the content is on disk
    // before the type is looked up.
    const auto file = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    EXPECT_EQ(FileTypeText(dir.path()), QStringLiteral("フォルダー"));
    // The type database's own Japanese name ("PDF ドキュメント" on Debian 12), not its English one.
    const QString pdf = FileTypeText(file("report.pdf", "%PDF-1.4\n"));
    // Looks for any character from the Japanese punctuation, kana and common kanji ranges rather
    // than an exact name, since the wording depends on the installed type database.
    EXPECT_TRUE(pdf.startsWith(QStringLiteral("PDF ")) &&
                pdf.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}]"))))
        << pdf.toStdString();
    // Binary content under an unknown extension falls back to the general word for a file.
    EXPECT_EQ(FileTypeText(file("data.qd2", QByteArray("\x01\x02\x03\xff", 4))), QStringLiteral("ファイル"));
}

TEST(FlexGrid, HeaderCellsAndSelection)
{
    // Row 0 and column 0 are the headers. They count in Rows and Cols and are reached through
    // TextMatrix like the other cells.
    FlexGrid grid;
    grid.SetRows(6);
    grid.SetCols(4);
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.Cols(), 4);
    grid.SetTextMatrix(0, 1, QStringLiteral("深さ"));
    grid.SetTextMatrix(1, 0, QStringLiteral("1"));
    grid.SetTextMatrix(2, 3, QStringLiteral("x"));
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("深さ"));
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("x"));
    // The selection keeps the corners as given: it may run up and to the left without being put in
    // order.
    grid.Select(4, 3, 2, 1);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 1);
    grid.SetColData(2, -1);
    EXPECT_EQ(grid.ColData(2), -1);
    // Qt's own column numbers leave out the header column, so Qt's column 0 is the grid's column
    // 1.
    grid.setColumnHidden(0, true);
    EXPECT_EQ(grid.ColWidth(1), 0);
}

TEST(FlexGrid, TheRowNumberColumnIsWideEnoughForTheCornerCaption)
{
    FlexGrid grid;
    grid.SetRows(9);
    grid.SetCols(3);
    for (int r = 1; r <= 8; ++r)
        grid.SetTextMatrix(r, 0, QString::number(r));
    grid.SetTextMatrix(0, 0, QStringLiteral("  № "));
    grid.show();
    // Lets the pending show and layout events run; before that the label's width means little.
    QApplication::processEvents();
    const auto* corner = grid.findChild<QLabel*>();
    ASSERT_NE(corner, nullptr);
    // The blanks around the sign are part of the caption and have to fit as well, although the row
    // numbers alone would need less room.
    EXPECT_GE(corner->width(), corner->fontMetrics().horizontalAdvance(QStringLiteral("  № ")));
    EXPECT_GE(grid.FittedSize(0).width(), corner->sizeHint().width());
}

// Tab enters an option group on its checked option, from either side, also after the focus visited another
// option or the program changed the choice; Space there keeps the choice. A group without a choice is
// entered on its first option.
TEST(OptionTabStops, TabEntersAGroupOnItsCheckedOption)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* group = new QWidget(&window);
    auto* groupLayout = new QVBoxLayout(group);
    QRadioButton* options[3];
    // A reference to the pointer, so that each new button is stored in the array. Buttons with the
    // same parent exclude each other, which makes the three one group.
    for (QRadioButton*& option : options) {
        option = new QRadioButton(QStringLiteral("案"), group);
        groupLayout->addWidget(option);
    }
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(group);
    layout->addWidget(after);
    KeepTabStopOnCheckedOptions(&window);
    window.show();
    window.activateWindow();
    // Qt reports a focus widget only for the active window, so the rest would mean nothing without
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Puts the focus on one widget, presses Tab or Shift+Tab there and returns where the focus
    // went. Qt names the backward key Backtab, and a keyboard sends it with Shift held.
    const auto tabFrom = [](QWidget* from, bool back) {
        from->setFocus();
        QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return QApplication::focusWidget();
    };

    EXPECT_EQ(tabFrom(before, false), options[0]) << "no choice yet";
    options[1]->setChecked(true);
    EXPECT_EQ(tabFrom(before, false), options[1]);
    QTest::keyClick(options[1], Qt::Key_Space);
    EXPECT_TRUE(options[1]->isChecked()) << "Space keeps the choice";
    EXPECT_EQ(tabFrom(after, true), options[1]) << "Shift+Tab from below";
    // Taking the focus does not check a radio button, so the choice is still the second one.
    options[2]->setFocus();
    EXPECT_EQ(tabFrom(before, false), options[1]) << "after the focus visited another option";
    options[2]->setChecked(true);
    EXPECT_EQ(tabFrom(before, false), options[2]) << "the program changed the choice";
    EXPECT_EQ(tabFrom(options[2], false), after) << "the group is one stop";
}

TEST(Twips, FifteenTwipsAPixel)
{
    // 330 / 15 is 22 exactly; 11000 / 15 is 733.33 and loses its fraction.
    EXPECT_EQ(TwipsToPixels(330), 22);
    EXPECT_EQ(TwipsToPixels(11000), 733);
    EXPECT_EQ(PixelsToTwips(22), 330);
}

TEST(QtTexts, StandardButtonsReadJapanese)
{
    ASSERT_TRUE(InstallJapaneseQtTexts(*qApp));
    const struct {
        QDialogButtonBox::StandardButton button;
        const char* text;
    } cases[] = {
        {QDialogButtonBox::Yes, "はい(&Y)"},      {QDialogButtonBox::No, "いいえ(&N)"},
        {QDialogButtonBox::Cancel, "キャンセル"}, {QDialogButtonBox::Open, "開く"},
        {QDialogButtonBox::Save, "保存"},
    };
    QDialogButtonBox box;
    for (const auto& c : cases)
        EXPECT_EQ(box.addButton(c.button)->text(), QString::fromUtf8(c.text));

    // The file dialogs' type column, which the system's translations leave in English.
    QTemporaryDir dir;
    // Asked through Qt's own icon provider, the source of the type column, and not through
    // FileTypeText.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(dir.path())), QStringLiteral("フォルダー"));
}

TEST(WindowServices, CloseCommandChangesKeepAModalDialogRunning)
{
    QDialog dialog;
    // Set only after exec() has returned, so the timer below can tell a dialog that still runs
    // from one whose loop has already ended.
    bool returned = false;
    bool runningLater = false;
    // Fires once exec() is handling events, hence on a visible dialog. QWidget::setWindowFlags
    // hides a visible window, and hiding a dialog ends its exec(), so the close command has to
    // change without that.
    QTimer::singleShot(0, &dialog, [&] {
        SetCloseCommandEnabled(&dialog, false);
        SetCloseCommandEnabled(&dialog, true);
    });
    QTimer::singleShot(50, &dialog, [&] {
        runningLater = dialog.isVisible() && !returned;
        // An unusual result: 7 proves that exec() ended here, since a dialog that is hidden or
        // rejected returns 0.
        dialog.done(7);
    });
    const int result = dialog.exec();
    returned = true;
    EXPECT_TRUE(runningLater);
    EXPECT_EQ(result, 7);
    // The widget and its native window each hold flags of their own, and both must show the close
    // button again.
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(dialog.windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint));
}

// A window manager may minimise a modal dialog through a box it draws anyway; the dialog comes back at once,
// while a window that is not modal stays minimised.
TEST(WindowServices, AMinimisedModalDialogIsRestored)
{
    KeepModalWindowsRestored();
    QWidget plain;
    plain.show();
    // The counterpart: minimised before the dialog opens, and expected to stay so to the end.
    plain.setWindowState(Qt::WindowMinimized);
    QDialog dialog;
    bool restored = false;
    QTimer::singleShot(0, &dialog, [&] { dialog.setWindowState(Qt::WindowMinimized); });
    // The delay gives the window system time to minimise the dialog and the helper time to restore
    // it. Without done() here exec() would not return.
    QTimer::singleShot(100, &dialog, [&] {
        restored = dialog.isVisible() && !dialog.isMinimized();
        dialog.done(0);
    });
    dialog.exec();
    EXPECT_TRUE(restored);
    EXPECT_TRUE(plain.isMinimized());
}

}  // namespace
}  // namespace platform
