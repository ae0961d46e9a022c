/*
 * Exercises the page setup dialog from loading to OK, Cancel and saving defaults, using a small
 * page check and a template writer supplied by the tests. The Dialog struct wires these into a
 * PageSetupProgram together with a record that has several bad values on purpose. On OK the edited
 * values go through CheckPages; a failing item number is turned by controlOf into the control that
 * gets the error tip, and accepted values reach both the record and the stored list. The host's
 * held keys and queued answers must be set before the click that reads them.
 */
#include "report/ui/frm_page_setup.h"

#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/key_state.h"
#include "platform/widgets/number_box.h"
#include "report_ui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace report {
namespace {

using test::FakeHost;

// A program's page check in miniature: the top margin, then the page-number font.
int CheckPages(const common::PageSetupValues& v, QString& message)
{
    // Returns 0 when the page is fine, otherwise the number of the first failing item, so a bad
    // margin hides a bad font. NmbRng is a key rather than display text: the tip shows the full
    // range message in its place.
    if (v.PRTopMgn < 5 || v.PRTopMgn > 30) {
        message = QStringLiteral("NmbRng");
        return 5;
    }
    if (v.PNFontName != QStringLiteral("ＭＳ Ｐゴシック")) {
        message = QStringLiteral("指定されたフォントが見つかりません。");
        return 10;
    }
    return 0;
}

common::PageSetupValues StoredValues()
{
    common::PageSetupValues v = common::NewProjectPageSetup();
    v.Border = 7;       // out of range: becomes a box
    v.PNStartNumb = 0;  // shown as 1
    v.HFLocate = 9;     // out of range: the item's default
    v.HFFontName = QStringLiteral("存在しないフォント");
    v.HFFontSize = 8;
    v.UserHdrFtr = QStringLiteral("社内用");
    v.USLocate = 1;
    v.USFontName = QStringLiteral("ＭＳ 明朝");
    v.USFontSize = 10;
    return v;
}

// The callbacks capture this and the program keeps the address of optionsModified, so a Dialog
// must stay where it was built and must not be copied while the form is in use.
struct Dialog {
    FakeHost host;
    common::PageSetupValues record = StoredValues();
    bool optionsModified = false;
    std::vector<common::PageSetupValues> stored;
    frmPageSetup* form = nullptr;

    Dialog()
    {
        PageSetupProgram program;
        program.check = CheckPages;
        // These numbers must match what CheckPages returns: 5 for the top margin and 10 for the
        // page-number font.
        program.controlOf = [](int item) {
            return item == 5    ? PageSetupControl::TopMargin
                   : item == 10 ? PageSetupControl::PNFontName
                                : PageSetupControl::None;
        };
        program.stored = [this](const common::PageSetupValues& v) { stored.push_back(v); };
        program.optionsModified = &optionsModified;
        program.fonts = {QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAGothic")};
        program.templatePath = host.dir.filePath(QStringLiteral("blank.hvdb"));
        // Writes just the top margin as text, enough for a test to recognise the values. A file
        // that cannot be opened for writing is reported as false.
        program.writeTemplate = [](const QString& path, const common::PageSetupValues& v) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            f.write(QByteArray::number(v.PRTopMgn));
            return true;
        };
        form = new frmPageSetup(host, record, program, &host.main);
    }
};

TEST(frmPageSetup, LoadShowsTheStoredValuesAndRepairsWhatIsOutOfRange)
{
    Dialog d;
    // The record itself is repaired while loading, before any OK: border 7 becomes 3, shown by the
    // option button with index 2. Such repairs do not count as changes by the user, as the two
    // flags at the end confirm.
    EXPECT_EQ(d.record.Border, 3);
    EXPECT_TRUE(d.form->optPageBorder(2)->isChecked());
    EXPECT_EQ(d.form->nmbMargin(0)->Number(), QStringLiteral("24"));
    EXPECT_EQ(d.form->nmbMargin(0)->MinNumber(), QStringLiteral("5"));
    EXPECT_EQ(d.form->nmbStartPageNumb()->Number(), QStringLiteral("1"));
    EXPECT_EQ(d.form->cmbHeaderFooter(1)->currentIndex(), 3);
    EXPECT_EQ(d.form->cmbFontName(1)->currentText(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(d.form->cmbPageNumbFormat()->currentText(), QStringLiteral("- # -"));
    EXPECT_TRUE(d.form->chkBackGround()->isEnabled());
    EXPECT_FALSE(d.form->chkNoKenmei()->isEnabled());
    EXPECT_FALSE(d.optionsModified);
    EXPECT_FALSE(d.form->PageSetupChangedHere());
}

TEST(frmPageSetup, ItemControlsFollowThePositionAndTheUserText)
{
    Dialog d;
    // Index 0 of the position list switches the item off, which also greys out the settings that
    // belong to it, here the font, number format and start number.
    d.form->cmbHeaderFooter(0)->setCurrentIndex(0);
    EXPECT_FALSE(d.form->cmbFontName(0)->isEnabled());
    EXPECT_FALSE(d.form->cmbPageNumbFormat()->isEnabled());
    EXPECT_FALSE(d.form->nmbStartPageNumb()->isEnabled());
    EXPECT_TRUE(d.optionsModified);

    EXPECT_TRUE(d.form->cmbHeaderFooter(2)->isEnabled());
    // For the user text an empty string has the same effect, and it disables the position list as
    // well.
    d.form->txtHeaderFooter()->setText(QString());
    EXPECT_FALSE(d.form->cmbHeaderFooter(2)->isEnabled());
    EXPECT_FALSE(d.form->cmbFontName(2)->isEnabled());
    EXPECT_FALSE(d.form->chkFontBold(2)->isEnabled());

    d.form->chkNoHeadTitle()->setChecked(true);
    EXPECT_TRUE(d.form->chkNoKenmei()->isEnabled());
    EXPECT_FALSE(d.form->chkBackGround()->isEnabled());
}

TEST(frmPageSetup, AMarginOutOfRangeKeepsTheDialogOpenWithTheTipOnItsTab)
{
    Dialog d;
    d.form->nmbMargin(0)->setText(QStringLiteral("4"));
    d.form->cmdOK_Click();
    // A result of 0 means the dialog has been neither accepted nor rejected. The value 4 lies just
    // below the lower limit of 5, and the record keeps its 24.
    EXPECT_EQ(d.form->result(), 0);
    EXPECT_EQ(d.form->tbsPageSetup()->currentIndex(), 1);
    EXPECT_EQ(d.form->ErrorTipBox()->Target(), d.form->nmbMargin(0));
    EXPECT_TRUE(d.form->ErrorTipBox()->Text().startsWith(QStringLiteral("数値の許容範囲を外れています。")));
    EXPECT_TRUE(d.stored.empty());
    EXPECT_EQ(d.record.PRTopMgn, 24);

    // Shift and Ctrl store without the check.
    d.host.heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    d.form->cmdOK_Click();
    d.host.heldKeys = Qt::NoModifier;
    EXPECT_EQ(d.record.PRTopMgn, 4);
}

TEST(frmPageSetup, AFontErrorAtADisabledControlDoesNotStopOk)
{
    Dialog d;
    // IPAGothic is in the font list but CheckPages rejects it with item 10. Position 0 then
    // disables that font box, so the user could not correct the error there and OK must go
    // through. The margin of 15 shows that the other edits are stored.
    d.form->cmbFontName(0)->setCurrentText(QStringLiteral("IPAGothic"));
    d.form->cmbHeaderFooter(0)->setCurrentIndex(0);
    d.form->nmbMargin(2)->setText(QStringLiteral("15"));
    d.form->cmdOK_Click();
    EXPECT_EQ(d.form->result(), QDialog::Accepted);
    EXPECT_EQ(d.record.PNLocate, 0);
    EXPECT_EQ(d.record.PRLftMgn, 15);
    ASSERT_EQ(d.stored.size(), 1u);
    EXPECT_EQ(d.stored[0], d.record);
}

TEST(frmPageSetup, OkWithoutChangesStillDropsTheReportAndCancelKeepsTheChangeFlag)
{
    {
        Dialog d;
        d.form->cmdOK_Click();
        EXPECT_EQ(d.form->result(), QDialog::Accepted);
        ASSERT_FALSE(d.host.printEnabled.empty());
        // Even an unchanged setup makes the existing report stale, so printing must be switched
        // off last.
        EXPECT_FALSE(d.host.printEnabled.back());
        EXPECT_EQ(d.record.PNStartNumb, 1);
    }
    Dialog d;
    d.form->chkHatch()->setChecked(true);
    EXPECT_TRUE(d.optionsModified);
    d.form->cmdCancel_Click();
    // Cancel clears the change flag set by the tick and leaves the record as loaded.
    EXPECT_FALSE(d.optionsModified);
    EXPECT_FALSE(d.record.NoHatch);
}

TEST(frmPageSetup, DefaultsGoIntoTheTemplateAfterAQuestionAndItStaysReadOnly)
{
    Dialog d;
    const QString path = d.host.dir.filePath(QStringLiteral("blank.hvdb"));
    // No answer is queued yet and the dialog goes on past the question, failing because the
    // template file does not exist.
    d.form->cmdSetDefault_Click();
    ASSERT_EQ(d.host.messages.size(), 2u);  // the question, then: no template yet
    EXPECT_EQ(d.host.messages[0].style, common::kMsgYesNo | common::kMsgQuestion | common::kMsgDefaultButton2);
    EXPECT_EQ(d.host.messages[1].prompt, QStringLiteral("環境が壊れています。実行できません。"));
    EXPECT_EQ(d.host.messages[1].style, common::kMsgCritical);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The empty read-only file makes both outcomes visible: its size stays 0 after a No, and after
    // a Yes it must have been made writable for the write and then protected again.
    QFile::setPermissions(path, QFile::ReadOwner);
    d.form->nmbMargin(0)->setText(QStringLiteral("12"));
    d.host.answers = {common::kMsgNo};
    d.form->cmdSetDefault_Click();
    EXPECT_EQ(QFileInfo(path).size(), 0);  // refused: nothing written
    EXPECT_EQ(d.record.PRTopMgn, 24);

    d.host.answers = {common::kMsgYes};
    d.form->cmdSetDefault_Click();
    // Two messages from the first click and one question for each of the next two make four, so
    // the successful save adds no error message.
    EXPECT_EQ(d.host.messages.size(), 4u);
    EXPECT_FALSE(QFile::permissions(path) & QFile::WriteOwner);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("12"));
    EXPECT_EQ(d.record.PRTopMgn, 12);
    EXPECT_EQ(d.form->result(), 0);  // the dialog stays open
}

}  // namespace
}  // namespace report
