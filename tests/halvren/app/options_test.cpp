/*
 * Tests the options dialog: which controls it enables with and without a project, and how OK,
 * Update, Cancel and the set-default button carry its values to the user's settings, the project
 * and the blank template. The dialog is mostly built directly on the main window and driven
 * through its controls and click handlers. Results are read outside the dialog, from Setting,
 * project->options and the kAreaOptions flag, and later dialogs or new projects show that the
 * values come back.
 */
#include "shell_fixture.h"
#include "support/conversion_factor_box.h"

#include "halvren/app/frm_options.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

namespace halvren::testing {
namespace {

// Adds nothing to the fixture; it only gives these tests a group name of their own.
class OptionsTest : public ShellFixture {};

// Without a project only the user's settings can be edited. They are stored by OK, and a second
// dialog has to read the same values back.
TEST_F(OptionsTest, WithoutAProjectOnlyUserSettingsAndFlase)
{
    frmMain& w = Main();
    {
        frmOptions options(w);
        EXPECT_EQ(options.windowTitle(), QStringLiteral("ｵﾌﾟｼｮﾝ"));
        // Fixed in size, and with its frame within a 1366 × 768 screen.
        EXPECT_EQ(options.minimumSize(), options.maximumSize());
        // height() does not count the window frame, so 60 pixels are kept for what lies around the
        // dialog: the limit is 708.
        EXPECT_LE(options.height(), 768 - 60);
        EXPECT_TRUE(options.chkGrid->isChecked());
        EXPECT_EQ(options.nmbGridW->Number(), QStringLiteral("10"));
        EXPECT_FALSE(options.chkAutoPreview->isChecked());
        EXPECT_TRUE(options.txtDefoultFolder->isEnabled());
        EXPECT_TRUE(options.chkAutoPreview->isEnabled());
        EXPECT_FALSE(options.chkCalRound->isEnabled());
        EXPECT_FALSE(options.lstYoshi->isEnabled());
        EXPECT_FALSE(options.cmdUpdate->isEnabled());

        options.chkGrid->setChecked(false);
        EXPECT_FALSE(options.nmbGridW->isEnabled()) << "the grid sizes follow the check box";
        // The height is set while the grid is off, and is still stored: switching the grid off
        // must not lose its sizes.
        options.nmbGridH->SetNumber(QStringLiteral("25"));
        options.txtDefoultFolder->setText(dir.path());
        options.chkAutoPreview->setChecked(true);
        EXPECT_TRUE(options.cmdUpdate->isEnabled());
        options.cmdOK_Click();
        EXPECT_EQ(options.result(), QDialog::Accepted) << "project options of zero are ignored without a project";
    }
    // The settings hold this spelling for off. A check against the usual word would no longer
    // match what is stored.
    EXPECT_EQ(Setting(QStringLiteral("GridMode")), QStringLiteral("Flase"));
    EXPECT_EQ(Setting(QStringLiteral("GridH")), QStringLiteral("25"));
    EXPECT_EQ(Setting(QStringLiteral("AutoPreview")), QStringLiteral("True"));
    EXPECT_EQ(Setting(QStringLiteral("DefaultPath")), dir.path());
    // Not touched by the test: OK writes the settings that were left alone as well.
    EXPECT_EQ(Setting(QStringLiteral("GridShade")), QStringLiteral("1"));
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuViewGrid"))->isChecked());

    frmOptions reopened(w);
    EXPECT_FALSE(reopened.chkGrid->isChecked()) << "Flase reads back as off";
    EXPECT_EQ(reopened.nmbGridH->Number(), QStringLiteral("25"));
    EXPECT_TRUE(reopened.chkAutoPreview->isChecked());
}

// One value out of range has to hold back the whole set: OK with a scale of 0 stores nothing, and
// the same dialog with 50 stores the earlier edits too.
TEST_F(OptionsTest, ProjectOptionsRoundTripAndRangeFailure)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    const OptionSettings before = project->options;
    {
        frmOptions options(w);
        EXPECT_TRUE(options.lstYoshi->isEnabled());
        ASSERT_GT(options.lstYoshi->count(), 0);
        EXPECT_EQ(options.lstYoshi->currentItem() ? options.lstYoshi->currentItem()->text() : QString(),
                  before.DrawingPaper.Name);
        // Filling the controls can raise the same change signals as typing, so this checks that
        // opening the dialog alone does not mark the project as modified.
        EXPECT_FALSE(project->flags[kAreaOptions]) << "filling the dialog marks nothing";

        options.cmbSIConvert->setEditText(QStringLiteral("9.81"));
        options.chkCalRound->setChecked(!before.CalRound);
        EXPECT_TRUE(project->flags[kAreaOptions]);
        options.nmbScale[0]->SetNumber(QStringLiteral("0"));
        options.cmdOK_Click();
        EXPECT_NE(options.result(), QDialog::Accepted) << "the dialog stays open";
        EXPECT_EQ(options.tbsOptions->currentIndex(), 2);
        // The dialog is never shown in this test, so the tip need not count as visible; its target
        // is what the next line insists on.
        EXPECT_TRUE(options.errorTip->isVisible() || options.errorTip->Target() == options.nmbScale[0]);
        EXPECT_EQ(options.errorTip->Target(), options.nmbScale[0]);
        EXPECT_EQ(project->options.ScaleMain, before.ScaleMain) << "no project option is stored";

        options.nmbScale[0]->SetNumber(QStringLiteral("50"));
        options.cmdUpdate_Click();
        EXPECT_FALSE(options.cmdUpdate->isEnabled());
    }
    EXPECT_EQ(project->options.ScaleMain, 50);
    EXPECT_DOUBLE_EQ(project->options.SICnvrt, 9.81);
    EXPECT_EQ(project->options.CalRound, !before.CalRound);
    // The factor in use has to follow the stored option, or the units shown would differ from the
    // chosen ones.
    EXPECT_DOUBLE_EQ(project->SiFactor, 9.81);
}

// The unit weights of the calculation follow the conversion factor: opened through its menu, the dialog
// takes 0 (no old units) and gravity as it is on earth, and refuses any other factor at its box on the first
// tab, storing nothing.
TEST_F(OptionsTest, TheConversionFactorIsZeroOrGravityOnEarth)
{
    // The steps are in a shared helper, which gets the menu action, the dialog's tip and a
    // function for the stored factor. A function is passed rather than a number so that the value
    // can be read afresh after each entry.
    frmMain& w = Main();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    w.show();
    suite_testing::ExpectTheConversionFactorIsZeroOrGravityOnEarth<frmOptions>(
        w.Menu(QStringLiteral("mnuToolOption")), &frmOptions::errorTip, [this] { return project->options.SICnvrt; });
}

// Update stores at once, and an empty box counts as 0. Cancel afterwards lowers the modified flag
// but does not bring back the earlier factor.
TEST_F(OptionsTest, CancelAfterUpdateKeepsStoredOptionsButClearsTheFlag)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    frmOptions options(w);
    options.cmbSIConvert->setEditText(QString());
    options.cmdUpdate_Click();
    EXPECT_DOUBLE_EQ(project->options.SICnvrt, 0);
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuViewOldUnit"))->isEnabled()) << "0 switches the old units off";
    options.cmdCancel_Click();
    EXPECT_FALSE(project->flags[kAreaOptions]);
    EXPECT_DOUBLE_EQ(project->options.SICnvrt, 0);
}

TEST_F(OptionsTest, CurrentOptionsBecomeTheTemplateDefaults)
{
    frmMain& w = Main();
    ASSERT_TRUE(w.OpenDataFile(Example(QStringLiteral("oval.hvd")), false));
    const QString blank = QDir(programFolder).filePath(kBlankTemplateFileName);
    // The template is made read-only to show that the defaults are written all the same and that
    // the protection is put back afterwards.
    QFile::setPermissions(blank, QFile::ReadOwner);
    {
        frmOptions options(w);
        options.nmbScale[1]->SetNumber(QStringLiteral("77"));
        options.cmdSetDefault_Click();
    }
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('/')).toStdString();
    EXPECT_FALSE(QFile::permissions(blank) & QFile::WriteOwner) << "a read-only template stays read-only";
    // The edited options may leave the project modified; No lets the new project go ahead without
    // saving.
    answers << common::kMsgNo;
    ASSERT_TRUE(w.FileNew());
    EXPECT_EQ(project->options.ScaleSub, 77) << "a new project inherits the defaults";

    // Made writable first, as some systems do not delete a read-only file. The old prompts are
    // cleared so that the message found below must come from the missing template.
    QFile::setPermissions(blank, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(blank);
    prompts.clear();
    frmOptions options(w);
    options.cmdSetDefault_Click();
    EXPECT_TRUE(prompts.contains(QStringLiteral("環境が壊れています。実行できません。")));
}

}  // namespace
}  // namespace halvren::testing
