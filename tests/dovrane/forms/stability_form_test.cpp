/*
 * Checks how the stability window turns project values and its stored row into preselected
 * options, enabled or visible inputs and refusals. Values that shape the opening state are set
 * before the menu opens the window; the tests then work its controls and read the widgets, the
 * error tip or the row written back. CheckAnteijouken(2) returns true when it refuses the input,
 * so EXPECT_TRUE on it means an expected error. Project values changed while the window is open
 * are picked up by the next check, or by calling EstablishByHeaving.
 */
#include "forms_fixture.h"

#include "dovrane/data/input_tables.h"
#include "dovrane/forms/frm_inp_antei.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"

#include <QCheckBox>
#include <QRadioButton>

namespace dovrane::testing {
namespace {

class StabilityFormTest : public FormsFixture {
protected:
    frmInpAntei* Antei() { return OpenByMenu<frmInpAntei>(kAnteiTag); }
    // Reads the table afresh on each call, so an expectation sees what the window has written; the
    // reader's notes are dropped.
    StabilityData Stored()
    {
        QStringList notes;
        return ReadStabilityData(project->Db(), notes);
    }
    static platform::NumberBox* Box(QWidget* form, const char* name)
    {
        return Child<platform::NumberBox>(form, QString::fromLatin1(name));
    }
    static QRadioButton* Option(QWidget* form, const char* name)
    {
        return Child<QRadioButton>(form, QString::fromLatin1(name));
    }
    static QWidget* W(QWidget* form, const char* name) { return Child<QWidget>(form, QString::fromLatin1(name)); }
};

TEST_F(StabilityFormTest, NewRowsTakeTheDefaultsOfTheirStandard)
{
    for (int standard : {2, 3}) {
        SCOPED_TRACE(standard);
        OpenExample();
        project->values.DesignStandard = static_cast<std::int16_t>(standard);
        // A default-constructed row stands for new data, so the standard decides what appears: 2
        // gives nmbBiFs 1.20 with chkKeijo on, 3 gives 1.50 with it off, and the heaving values
        // are the same for both.
        WriteStabilityData(project->Db(), StabilityData{});
        frmInpAntei* form = Antei();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("安定条件の入力"));
        EXPECT_EQ(Box(form, "nmbBiFs")->text(), standard == 2 ? QStringLiteral("1.20") : QStringLiteral("1.50"));
        EXPECT_EQ(Child<QCheckBox>(form, QStringLiteral("chkKeijo"))->isChecked(), standard == 2);
        EXPECT_EQ(Box(form, "nmbHvFs")->text(), QStringLiteral("1.20"));
        EXPECT_EQ(Box(form, "nmbBiGw")->text(), QStringLiteral("10.0"));
        EXPECT_EQ(Box(form, "nmbHvA")->text(), QStringLiteral("2.0"));
        EXPECT_TRUE(Option(form, "optHeav0")->isChecked());
        EXPECT_TRUE(Option(form, "optBoil0")->isChecked());
        EXPECT_TRUE(Child<QCheckBox>(form, QStringLiteral("chkHvAnteisu"))->isChecked());
        main->CloseAllInputWindow(false);
        // The main window goes before the next pass, so no form opened under standard 2 is left to
        // answer under standard 3.
        main.reset();
    }
}

TEST_F(StabilityFormTest, BoilingNeedsAWaterLevelAndTheMethodShapesItsInputs)
{
    OpenExample();
    project->values.SuiiFlag = false;
    StabilityData r = Stored();
    // Id 2 asks for a method that needs water. Without a water level the window falls back to
    // optBoil0, and OK writes that back as id 1.
    r.BoilID = 2;
    WriteStabilityData(project->Db(), r);
    frmInpAntei* form = Antei();
    EXPECT_TRUE(Option(form, "optBoil0")->isChecked()) << "forced without a water level";
    EXPECT_FALSE(Option(form, "optBoil1")->isEnabled());
    Box(form, "nmbHvFs")->setFocus();
    Press(form->cmdOK());
    EXPECT_EQ(Stored().BoilID, 1);

    project->values.SuiiFlag = true;
    project->values.DesignStandard = 2;
    form = Antei();
    Option(form, "optBoil1")->click();
    EXPECT_FALSE(Child<QCheckBox>(form, QStringLiteral("chkKeijo"))->isVisible())
        << "standard 2 hides the shape switch";
    EXPECT_TRUE(Box(form, "nmbBreadth")->isEnabled());
    Type(Box(form, "nmbBreadth"), QStringLiteral("6"));
    Type(Box(form, "nmbLength"), QStringLiteral("5"));
    EXPECT_TRUE(form->CheckAnteijouken(2));
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("長辺が短辺より小さくなっています。"));
    Option(form, "optBoil3")->click();
    EXPECT_TRUE(W(form, "fraBoil1")->isVisible());
    EXPECT_FALSE(W(form, "fraBoil0")->isVisible());
    EXPECT_TRUE(form->CheckAnteijouken(2)) << "Ｌ < Ｂ is refused while the boxes are hidden";
    // 7 against a breadth of 6 satisfies the side rule, which would otherwise still refuse; the
    // next refusal is then about the layers.
    Box(form, "nmbLength")->SetNumber(7.0);
    Type(Box(form, "nmbBiH1"), QStringLiteral("2"));
    Type(Box(form, "nmbBiG1"), QStringLiteral("9"));
    Type(Box(form, "nmbBiG2"), QStringLiteral("9"));
    Type(Box(form, "nmbBiK1"), QStringLiteral("0.001"));
    Type(Box(form, "nmbBiK2"), QStringLiteral("0.001"));
    // Equal permeabilities of 0.001 are refused too: the lower layer has to be strictly more
    // permeable, so 0.00101 passes.
    EXPECT_TRUE(form->CheckAnteijouken(2));
    EXPECT_EQ(form->ErrorTip()->Target(), Box(form, "nmbBiK2"));
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("下層の透水係数が上層の透水係数\n以下になっています。"));
    Type(Box(form, "nmbBiK2"), QStringLiteral("0.00101"));
    EXPECT_FALSE(form->CheckAnteijouken(2)) << form->ErrorTip()->Text().toStdString();
}

TEST_F(StabilityFormTest, HeavingMethodsAndTheSelfSupportingRule)
{
    OpenExample();
    frmInpAntei* form = Antei();
    Option(form, "optHeav2")->click();
    EXPECT_TRUE(W(form, "picHvShuto")->isVisible());
    EXPECT_FALSE(W(form, "picHvGesui")->isVisible());
    Option(form, "optHeav1")->click();
    EXPECT_FALSE(W(form, "picHvShuto")->isVisible());
    EXPECT_FALSE(Option(form, "optHvNenC0")->isEnabled()) << "the stored row does not check the stability number";
    // This click switches the stability number on, which unlocks the optHvNenC choice; nmbHvNenC
    // needs optHvNenC1 as well. The second click further down has to lock both again.
    Child<QCheckBox>(form, QStringLiteral("chkHvAnteisu"))->click();
    EXPECT_TRUE(Option(form, "optHvNenC0")->isEnabled());
    Option(form, "optHvNenC1")->click();
    EXPECT_TRUE(Box(form, "nmbHvNenC")->isEnabled());
    Type(Box(form, "nmbHvNenC"), QStringLiteral("30"));
    Child<QCheckBox>(form, QStringLiteral("chkHvAnteisu"))->click();
    EXPECT_FALSE(Option(form, "optHvNenC0")->isEnabled());
    EXPECT_FALSE(Box(form, "nmbHvNenC")->isEnabled());
    // Method 2 demands the stability number, switched off just above, so the tip points at its
    // checkbox; method 1 accepts the same boxes.
    project->values.CalcMethod = 2;
    EXPECT_TRUE(form->CheckAnteijouken(2));
    EXPECT_EQ(form->ErrorTip()->Target(), W(form, "chkHvAnteisu"));
    project->values.CalcMethod = 1;
    EXPECT_FALSE(form->CheckAnteijouken(2));

    project->values.WallKind = 2;
    // The wall kind was changed behind the window's back, so the rule is applied by hand. Kind 2
    // moves the choice from optHeav1 to optHeav0 and locks the former.
    form->EstablishByHeaving();
    EXPECT_TRUE(Option(form, "optHeav0")->isChecked());
    EXPECT_FALSE(Option(form, "optHeav1")->isEnabled());
}

}  // namespace
}  // namespace dovrane::testing
