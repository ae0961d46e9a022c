/*
 * Tests the wall input window: its default texts, the frames and boxes it shows for the project's
 * conditions, the question it asks before storing, and its handling of old units. Tests set
 * project values, options or the stored row first and then open the window, or change values while
 * it is open and call EstablishByShokijoukenn to apply them. Messages are not shown to anyone: the
 * fixture takes replies from answers and records the texts in prompts. The last test runs the
 * check that precedes a calculation and watches it through callbacks.
 */
#include "forms_fixture.h"

#include "dovrane/data/input_tables.h"
#include "dovrane/forms/frm_calc_status.h"
#include "dovrane/forms/frm_inp_yaita.h"
#include "platform/db/database.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

namespace dovrane::testing {
namespace {

class WallFormTest : public FormsFixture {
protected:
    frmInpYaita* Yaita() { return OpenByMenu<frmInpYaita>(kYaitaTag); }
    WallSpecData Stored()
    {
        QStringList notes;
        return ReadWallSpecData(project->Db(), notes);
    }
    static QString Text(QWidget* form, const char* name)
    {
        return Child<platform::NumberBox>(form, QString::fromLatin1(name))->text();
    }
    // isVisible() is true only when the parents are shown too, so this needs the window to be open
    // and says nothing useful about a closed one.
    static bool Shown(QWidget* form, const char* name)
    {
        return Child<QWidget>(form, QString::fromLatin1(name))->isVisible();
    }
    static bool Enabled(QWidget* form, const char* name)
    {
        return Child<QWidget>(form, QString::fromLatin1(name))->isEnabled();
    }
};

TEST_F(WallFormTest, NewRowOpensWithTheDefaultsOfItsStandard)
{
    OpenExample();
    // A default-constructed row stands for a wall nobody has edited, so the texts below come from
    // the window's defaults and not from the example.
    WriteWallSpecData(project->Db(), WallSpecData{});
    frmInpYaita* form = Yaita();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("矢板諸元の入力"));
    // Texts are compared, not numbers, so the count of decimals is part of the expectation: 270.0
    // and 13.50 must keep their trailing zeros.
    const struct {
        const char* box;
        const char* text;
    } cases[] = {{"nmbRz", "60"},        {"nmbRi", "45"},         {"nmbSgmU0", "270.0"}, {"nmbTauU0", "120.0"},
                 {"nmbSgmS", "210.0"},   {"nmbTauS", "120.0"},    {"nmbHeni0", "30"},    {"nmbHeni1", "3"},
                 {"nmbDbK0", "0.25"},    {"nmbDbK1", "0.30"},     {"nmbDbK2", "0.45"},   {"nmbSoilSgm", "0.50"},
                 {"nmbSoilTau", "0.17"}, {"nmbYkyitSgm", "13.50"}};
    for (const auto& c : cases)
        EXPECT_EQ(Text(form, c.box), QString::fromLatin1(c.text)) << c.box;
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optKh1"))->isChecked()) << "内部計算";
    EXPECT_FALSE(Enabled(form, "nmbKh"));
    EXPECT_TRUE(Enabled(form, "nmbKhEo"));
}

TEST_F(WallFormTest, FramesFollowTheInitialConditions)
{
    OpenExample();
    frmInpYaita* form = Yaita();
    EXPECT_TRUE(Shown(form, "fraJiban1")) << "standard 2";
    EXPECT_TRUE(Shown(form, "fraTeikouRitsu"));
    EXPECT_TRUE(Shown(form, "fraKyoyouOuryoku0"));
    EXPECT_FALSE(Shown(form, "fraKyoyouOuryoku1"));

    // The values are changed under an open window, so nothing moves until EstablishByShokijoukenn
    // reads them again.
    project->values.CalcMethod = 2;
    form->EstablishByShokijoukenn();
    for (const char* frame : {"fraJiban0", "fraJiban1", "fraJiban2", "fraKyoyouOuryoku0", "fraKyoyouHeni0"})
        EXPECT_FALSE(Shown(form, frame)) << frame;
    for (const char* frame : {"fraTeikouRitsu", "fraKyoyouOuryoku1", "fraKyoyouHeni1"})
        EXPECT_TRUE(Shown(form, frame)) << frame;

    project->values.CalcMethod = 1;
    // With wall kind 2 the two boxes swap: standard 2 leaves nmbShdHb off and nmbYkyitTau on, and
    // standard 3 turns both round.
    project->values.WallKind = 2;
    form->EstablishByShokijoukenn();
    EXPECT_FALSE(Enabled(form, "nmbShdHb"));
    EXPECT_TRUE(Enabled(form, "nmbYkyitTau"));
    project->values.DesignStandard = 3;
    form->EstablishByShokijoukenn();
    EXPECT_TRUE(Enabled(form, "nmbShdHb"));
    EXPECT_FALSE(Enabled(form, "nmbYkyitTau"));

    // The small-scale case of the road standard.
    project->values.DesignStandard = 2;
    project->values.WallKind = 1;
    project->values.ExcavationDepth = 3;
    project->options.CalChukibo = false;
    form->EstablishByShokijoukenn();
    for (const char* name : {"nmbHeni0", "chkHeni", "nmbDrN", "optDrJbn0", "optKh0", "optKh1", "nmbKh", "nmbKhEo"})
        EXPECT_FALSE(Enabled(form, name)) << name;
}

TEST_F(WallFormTest, SoilMixingWallNeedsAListedDiameter)
{
    OpenExample();
    project->values.WallKind = 3;
    WallSpecData r = Stored();
    // 123 is not among the listed diameters, so the list opens without a selection. The spacing
    // label stays hidden and the check refuses until an entry is picked.
    r.SMWSakkouKei = 123;
    WriteWallSpecData(project->Db(), r);
    frmInpYaita* form = Yaita();
    auto* list = Child<QComboBox>(form, QStringLiteral("cboSMWSakkoukei"));
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(Shown(form, "lblShinzaiKankaku"));
    EXPECT_TRUE(form->CheckYaitajouken(2));
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("削孔径が選択されていません。"));
    list->setCurrentIndex(0);
    EXPECT_TRUE(Shown(form, "lblShinzaiKankaku"));
    EXPECT_TRUE(list->currentText().endsWith(QStringLiteral(" ㎜")));
    EXPECT_FALSE(form->CheckYaitajouken(2));
}

TEST_F(WallFormTest, TheMemberDatabaseIsReadWhileAnotherProgramHoldsIt)
{
    OpenExample();
    // The connection is held in a local so that its exclusive hold lasts until the test ends; a
    // temporary would release it before the window opens.
    platform::Database other = platform::Database::Open(main->MemberDatabasePath(), {},
                                                        platform::Database::Exclusive | platform::Database::ReadOnly);
    frmInpYaita* form = Yaita();
    ASSERT_NE(form, nullptr);
    EXPECT_GT(Child<QComboBox>(form, QStringLiteral("cboSMWSakkoukei"))->count(), 0);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(QLatin1Char('|')).toStdString();
}

TEST_F(WallFormTest, TheKhQuestionIsAskedOnceForANewCombination)
{
    OpenExample();
    frmInpYaita* form = Yaita();
    Child<QCheckBox>(form, QStringLiteral("chkHeni"))->click();
    Child<QRadioButton>(form, QStringLiteral("optKh0"))->click();
    Type(Child<platform::NumberBox>(form, QStringLiteral("nmbKh")), QStringLiteral("20000"));
    // The first answer is No: nothing is stored, which shows in the update button staying enabled.
    // The same press with Yes then stores the row.
    answers = {common::kMsgNo};
    Press(form->cmdUpdate());
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("変位の逐次計算が選択されていて、")));
    EXPECT_TRUE(form->cmdUpdate()->isEnabled()) << "いいえ stops the store";
    answers = {common::kMsgYes};
    Press(form->cmdUpdate());
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_EQ(Stored().KhKind, 1);
    EXPECT_EQ(Stored().Kh, 20000.0);
    // A new Kh value under the same choices must not raise the question again, so the prompt count
    // stays at two.
    Type(Child<platform::NumberBox>(form, QStringLiteral("nmbKh")), QStringLiteral("21000"));
    Press(form->cmdUpdate());
    EXPECT_EQ(prompts.size(), 2) << "not asked again";
}

TEST_F(WallFormTest, OldUnitsShowKgfAndStoreSi)
{
    OpenExample();
    // With the factor 10, 270 N/mm² reads 270 × 100 / 10 = 2700 kgf/cm². The factor is set before
    // the window opens.
    project->options.SICnvrt = 10;
    frmInpYaita* form = Yaita();
    const WallSpecData before = Stored();
    main->ToggleOldUnitDisplay();
    EXPECT_EQ(Text(form, "nmbSgmU0"), QStringLiteral("2700"));
    // Back to SI and into old units once more, so that a loss in converting would show. The store
    // then happens in old units, and the values nobody typed must come back exactly equal.
    main->ToggleOldUnitDisplay();
    main->ToggleOldUnitDisplay();
    Type(Child<platform::NumberBox>(form, QStringLiteral("nmbRz")), QStringLiteral("61"));
    Press(form->cmdUpdate());
    EXPECT_EQ(Stored().SgmU, before.SgmU);
    EXPECT_EQ(Stored().BB, before.BB);
    EXPECT_EQ(Stored().rz, 61.0);
    main->ToggleOldUnitDisplay();
}

// A value at its SI limit may lie beyond it once shown in old units (300 N/mm² at the factor 9.7 is
// 3093 kgf/cm²). 計算 checks the windows in SI, as the stored-table check and the batch tool do, and leaves
// SI shown.
TEST_F(WallFormTest, TheCheckBeforeACalculationReadsTheWindowsInSi)
{
    OpenExample();
    project->options.SICnvrt = 9.7;
    project->Db().Execute(QStringLiteral("UPDATE \"矢板諸元データ\" SET SgmU = 300"));
    main->ToggleOldUnitDisplay();
    ASSERT_FALSE(main->State().siDisplay);
    // The starting values are the failing ones, so a check that never reaches the wall window
    // cannot pass the test.
    bool wallChecked = false;
    bool wallFailed = true;
    bool siDuringCheck = false;
    checkWatch.step = [&](frmMain& m, int position) {
        if (InputWindow(position).tag != kYaitaTag)
            return;
        wallChecked = true;
        wallFailed = m.State().checkFailed || m.State().checkCancelled;
        siDuringCheck = m.State().siDisplay;
    };
    // The click is queued with a zero timer, so it runs from the event loop after this callback
    // has returned.
    runWatch.ended = [](frmCalcStatus& run) { QTimer::singleShot(0, run.cmdCalcCancel(), &QPushButton::click); };
    main->mnuToolCalculate_Click();
    // The step callback refers to locals of this test and must not outlive them.
    checkWatch.step = nullptr;
    runWatch.ended = nullptr;
    ASSERT_TRUE(wallChecked);
    EXPECT_TRUE(siDuringCheck);
    EXPECT_FALSE(wallFailed) << prompts.join(u'\n').toStdString();
    EXPECT_TRUE(main->State().siDisplay);
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuToolOldUnit"))->isChecked());
}

}  // namespace
}  // namespace dovrane::testing
