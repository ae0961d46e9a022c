/*
 * Exercises the options window against a main window and its project: which controls work without
 * a file, when a change counts as pending, what applying, OK and Cancel do to the project and its
 * results, and how defaults reach new files. Most tests build the window on the stack and call its
 * handlers directly, so no modal loop runs. Each test calls Main first, passing an example file
 * where the project's own options are to be changed.
 */
#include "shell_fixture.h"
#include "support/conversion_factor_box.h"

#include "dovrane/app/command_table.h"
#include "dovrane/app/user_template.h"
#include "dovrane/app/frm_options.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

namespace dovrane::testing {
namespace {

class OptionsTest : public ShellFixture {};

TEST_F(OptionsTest, OpensThroughItsMenu)
{
    frmMain& w = Main();
    w.show();
    QString caption;
    Qt::WindowFlags flags;
    bool fixedSize = false;
    // trigger() below blocks while the modal window is open, so the inspection is queued first.
    // qWaitFor keeps processing events until the window is up, and the click on Cancel at the end
    // lets trigger() return.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget(); }));
        auto* options = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        // The expectations run after the window has been dismissed, so its properties are copied
        // into locals here.
        caption = options->windowTitle();
        flags = options->windowFlags();
        fixedSize = options->minimumSize() == options->maximumSize();
        options->cmdCancel->click();
    });
    w.Menu(QStringLiteral("mnuToolOption"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("ｵﾌﾟｼｮﾝ"));
    // A modal dialog: no minimise box, and a window manager offers no maximise for a fixed size.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(fixedSize);
}

// The unit weights of the calculation follow the conversion factor: opened through its menu, the window
// takes 0 (no old units) and gravity as it is on earth, and refuses any other factor at its box, storing
// nothing.
TEST_F(OptionsTest, TheConversionFactorIsZeroOrGravityOnEarth)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    w.show();
    // The factor is passed as a lambda so that the helper can read the project's current value
    // when it needs it, not the value at the time of this call.
    suite_testing::ExpectTheConversionFactorIsZeroOrGravityOnEarth<frmOptions>(
        w.Menu(QStringLiteral("mnuToolOption")), &frmOptions::ErrorTipBox, [this] { return project->options.SICnvrt; });
}

// With no file open only the user's settings can be changed; OK stores them.
TEST_F(OptionsTest, WithoutAFileOnlyTheSettingsItemsAreEnabled)
{
    frmMain& w = Main();
    frmOptions options(w, &w);
    for (QWidget* on : std::initializer_list<QWidget*>{options.txtDefoultFolder, options.txtDefoultPlanner,
                                                       options.cmdRefer, options.chkResultSave, options.chkAutoPreview,
                                                       options.cmdOK, options.cmdCancel, options.tbsOptions})
        EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
    for (QWidget* off : std::initializer_list<QWidget*>{
             options.cmbSIConvert, options.chkBothUnit, options.chkSaishoNeire, options.chkNenchakuRound,
             options.chkCalRound, options.cmbYaitaRound, options.optEoType[0], options.chkLSP,
             options.txtShihoFukuBuzai, options.cmdSEtDefault})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    options.txtDefoultPlanner->setText(QStringLiteral(" 山田 "));
    options.chkResultSave->setChecked(true);
    options.cmdOK_Click();
    // The planner is stored without its surrounding blanks, and a ticked box is stored as the text
    // TRUE.
    EXPECT_EQ(Setting(QStringLiteral("DefaultPlanner")), QStringLiteral("山田"));
    EXPECT_EQ(Setting(QStringLiteral("ResultSave")), QStringLiteral("TRUE"));
    // These values belong to the user's settings, so storing them must not mark the project as
    // changed.
    EXPECT_FALSE(project->flags.NeedsSave());
}

// Applying fires each dependent window's refresh once per change, and invalidates the results.
TEST_F(OptionsTest, ApplySideEffectsFireOnce)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")), true);
    w.OpenInputForm(kDosouTag);
    w.OpenInputForm(kBuzaiTag);
    FakeInputForm* soil = forms.last[kDosouTag];
    FakeInputForm* members = forms.last[kBuzaiTag];
    ASSERT_TRUE(soil && members);
    // Set by hand so that the check after applying proves the flag was cleared; otherwise it might
    // have been false all along.
    project->flags.ResultsSaved = true;

    frmOptions options(w, &w);
    // Filling the controls from the project must not count as a change.
    EXPECT_FALSE(options.cmdApply->isEnabled());
    options.chkNenchakuRound->click();
    options.chkLSP->click();
    EXPECT_TRUE(options.cmdApply->isEnabled());
    EXPECT_TRUE(project->flags[kAreaOptions]);
    ASSERT_TRUE(options.cmdApply_Click());
    EXPECT_FALSE(options.cmdApply->isEnabled());
    // The counts below cover both calls: if the second apply notified the windows again, they
    // would read 2 instead of 1.
    ASSERT_TRUE(options.cmdApply_Click()) << "a second apply without a change";
    EXPECT_EQ(soil->optionChanges[QStringLiteral("NnckRnd")], 1);
    EXPECT_EQ(members->optionChanges[QStringLiteral("LspOk")], 1);
    // The soil window hears only of NnckRnd; LspOk goes to the members window, so a second entry
    // here would mean a needless refresh.
    EXPECT_EQ(soil->optionChanges.size(), 1u);
    EXPECT_TRUE(project->options.NnckRnd);
    EXPECT_TRUE(project->options.LspOk);
    EXPECT_FALSE(project->flags.ResultsSaved) << "the results were deleted";

    QStringList notes;
    OptionSettings stored;
    // Read back from the database into a fresh object, because the project's options in memory
    // would not show whether the record was written.
    LoadOptionSettings(project->Db(), stored, notes);
    EXPECT_TRUE(stored.NnckRnd) << "the record is written into the working copy";
}

TEST_F(OptionsTest, OnlyTheResultSaveSwitchLeavesUpdateOffAndTheResultsValid)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    project->flags.ResultsSaved = true;
    frmOptions options(w, &w);
    options.chkResultSave->click();
    EXPECT_FALSE(options.cmdApply->isEnabled());
    options.cmdOK_Click();
    EXPECT_EQ(Setting(QStringLiteral("ResultSave")), QStringLiteral("TRUE"));
    EXPECT_TRUE(project->flags.ResultsSaved);
}

TEST_F(OptionsTest, CancelClearsTheOptionsFlagItRaised)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    frmOptions options(w, &w);
    options.chkCalRound->click();
    // The flag goes up with the click itself, before anything is applied, which is why Cancel has
    // to lower it again.
    EXPECT_TRUE(project->flags[kAreaOptions]);
    options.cmdCancel_Click();
    EXPECT_FALSE(project->flags[kAreaOptions]);
    EXPECT_FALSE(project->options.CalRound);
}

// The defaults go into the user's own template, which New uses from then on.
TEST_F(OptionsTest, SetDefaultWritesTheUserTemplateThatNewUses)
{
    frmMain& w = Main(Example(QStringLiteral("braced_sheet_pile.qd2")));
    // The program folder is made read-only to show that the defaults can be stored without writing
    // there.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner);
    frmOptions options(w, &w);
    options.chkSaishoNeire->click();
    options.txtShihoFukuBuzai->setValue(5);
    options.cmdSEtDefault_Click();
    // Write access returns before the first ASSERT, which could otherwise leave the test early
    // with the folder still locked.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('/')).toStdString();
    ASSERT_TRUE(QFileInfo::exists(UserTemplatePath()));

    answers = {common::kMsgNo};
    ASSERT_TRUE(w.FileNew());
    // Both values have travelled through the template: the 5 set in the window comes back as MaxNH
    // 5 in the new project.
    EXPECT_TRUE(project->options.NirInp);
    EXPECT_EQ(project->options.MaxNH, 5);
}

}  // namespace
}  // namespace dovrane::testing
