/*
 * Checks the behaviour that the input forms share: when an edit enables 更新 and raises the area's
 * modified flag, what each way of closing keeps, where an error tip lands, and how units,
 * spinners, focus and status hints react. Text typed in a form reaches project->shaft through 更新
 * or OK, which run the form's checks first, and a refusal shows as the text and target of
 * ErrorTip. The tests read the stored record beside the shown text, since the two differ in
 * rounding and unit. OpenExample must come first, because the helpers work on the main window it
 * creates. Many steps build on values stored earlier in the same test, so their order matters.
 */
#include "input_forms_fixture.h"

#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/up_down.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>

namespace halvren::testing {
namespace {

class InputPatternTest : public InputFormsFixture {
protected:
    frmInpShoki* Shoki() { return OpenByMenu<frmInpShoki>("mnuDataShoki", kShokiTag); }
    frmInpKaju* Kaju() { return OpenByMenu<frmInpKaju>("mnuDataKaju", kKajuTag); }
    // A real click, so a disabled button ignores it, which a direct call of its handler would not
    // show.
    static void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Pending events run first, so the lookup sees the state after whatever the last click or key
    // has queued.
    bool IsOpen(const QString& tag) const
    {
        QApplication::processEvents();
        return main->FindInputForm(tag) != nullptr;
    }
};

// Follows one project through the ways of leaving a form. The steps share state: depth 12 is
// stored first, Shift+Ctrl OK later replaces it with 40, and each cancelled edit in between must
// leave the last stored value in place.
TEST_F(InputPatternTest, EdgeCasesOfTheFormPattern)
{
    OpenExample();
    // Copied before the first edit, to show later that a cancelled top space never reached the
    // record.
    const ShaftInputData stored = project->shaft;

    // Opening raises no flag and leaves 更新 off.
    frmInpShoki* form = Shoki();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(project->flags[kAreaInitialData]);
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());

    // キャンセル after 更新 keeps what 更新 stored.
    Type(Child(form, QStringLiteral("nmbDepth")), QStringLiteral("12"));
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    EXPECT_TRUE(project->flags[kAreaInitialData]);
    // From here 12 is the stored depth. The 13 typed next is pending only, and キャンセル drops it.
    Press(form->cmdUpdate());
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_EQ(project->shaft.Dpth, 12);
    Type(Child(form, QStringLiteral("nmbDepth")), QStringLiteral("13"));
    Press(form->cmdCancel());
    EXPECT_FALSE(IsOpen(kShokiTag));
    EXPECT_EQ(project->shaft.Dpth, 12);
    EXPECT_TRUE(project->flags[kAreaInitialData]) << "what 更新 stored stays marked for saving";

    // キャンセル keeps a flag that was raised before the form opened.
    form = Shoki();
    Type(Child(form, QStringLiteral("nmbTopSpace")), QStringLiteral("0.3"));
    // The flag is still up from the stored depth 12. Cancelling must not lower it, or that change
    // could be missed when the project is saved.
    Press(form->cmdCancel());
    EXPECT_TRUE(project->flags[kAreaInitialData]);
    EXPECT_EQ(project->shaft.TpSpc, stored.TpSpc);
    // …and clears one that the form raised itself.
    project->ClearModifiedFlags();
    form = Shoki();
    Type(Child(form, QStringLiteral("nmbTopSpace")), QStringLiteral("0.3"));
    // With the flags cleared beforehand, this edit is what raises the flag, so キャンセル has to lower
    // it again.
    EXPECT_TRUE(project->flags[kAreaInitialData]);
    Press(form->cmdCancel());
    EXPECT_FALSE(project->flags[kAreaInitialData]);

    // 999 with no pending edit does nothing; with an invalid edit it refuses and shows the message.
    form = Shoki();
    // The loads form stays open beside the initial data on purpose: it is the form without pending
    // edits below, and it has to survive when the other one closes.
    frmInpKaju* loads = Kaju();
    // Form_QueryUnload returns true to refuse closing and false to let it go on.
    EXPECT_FALSE(form->Form_QueryUnload(common::kUnloadCommit));
    Type(Child(form, QStringLiteral("nmbDepth")), QStringLiteral("40"));
    EXPECT_TRUE(form->Form_QueryUnload(common::kUnloadCommit));
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("数値の許容範囲を外れています。\n 1 ≦ V ≦ 30 "));
    EXPECT_FALSE(main->CanCloseAllInputForms()) << "the shell's save stops at the refusing form";
    EXPECT_EQ(project->shaft.Dpth, 12);

    // 888 runs the update even with 更新 off.
    loads->ErrorTip()->HideTip();
    ASSERT_FALSE(loads->cmdUpdate()->isEnabled());
    // Reset so that the check after the next call speaks for that call alone and not for the
    // refusal before it.
    main->SetErrorShown(false);
    EXPECT_FALSE(loads->Form_QueryUnload(common::kUnloadApply));
    EXPECT_FALSE(main->ErrorShown()) << "the stored loads are valid";

    // Shift+Ctrl OK stores the invalid depth without a message and closes only that form.
    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    Press(form->cmdOK());
    // The form takes the held keys from this variable, not from the click. Left set, they would
    // also let the plain OK at the end of the test pass its invalid value.
    heldKeys = Qt::NoModifier;
    EXPECT_FALSE(IsOpen(kShokiTag));
    EXPECT_TRUE(IsOpen(kKajuTag));
    // 40 is outside the range of 1 to 30, so its presence in the record proves that the checks
    // were skipped.
    EXPECT_EQ(project->shaft.Dpth, 40);

    // Esc is キャンセル; Enter moves to the next control.
    form = Shoki();
    auto* depth = Child(form, QStringLiteral("nmbDepth"));
    depth->setFocus();
    QTest::keyClick(depth, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Child(form, QStringLiteral("nmbKisoCon")));
    Type(depth, QStringLiteral("7"));
    // The 7 typed just before is a pending edit. Esc drops it, and the depth stays at the stored
    // 40.
    QTest::keyClick(depth, Qt::Key_Escape);
    EXPECT_FALSE(IsOpen(kShokiTag));
    EXPECT_EQ(project->shaft.Dpth, 40);

    // A plain OK with the invalid value keeps the form open.
    form = Shoki();
    Type(Child(form, QStringLiteral("nmbDepth")), QStringLiteral("0"));
    Press(form->cmdOK());
    EXPECT_TRUE(IsOpen(kShokiTag));
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    EXPECT_EQ(form->ErrorTip()->Target(), Child(form, QStringLiteral("nmbDepth")));
}

// Each case puts one bad value in one box, presses 更新 and expects the tip at that box with its own
// wording.
TEST_F(InputPatternTest, ChecksRouteTheirItemToTheControl)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    struct Case {
        const char* box;
        QString value;
        const char* target;
        QString message;
    };
    // The short diameter is 3.0, so 2.8 fails as not longer than it, while 4.6 is longer but
    // cannot be divided into sections, and the message suggests 4.570. The two 0.0001 cases fall
    // below the smallest accepted 0.001, where the text advises leaving the box blank instead.
    const QList<Case> cases = {
        {"nmbChokei", QStringLiteral("2.8"), "nmbChokei", QStringLiteral("長径が短径以下になっています。")},
        {"nmbChokei", QStringLiteral("4.6"), "nmbChokei",
         QStringLiteral("入力された長径ではセクション割が\nできません。　　　　　推定 L=4.570 m")},
        {"nmbHaridashi", QStringLiteral("0.0001"), "nmbHaridashi",
         QStringLiteral("データが許容値未満です。\nｖ ≧ 0.001\n張出しがない場合は空白として下さい。")},
        {"nmbKisoCon", QStringLiteral("0.0001"), "nmbKisoCon",
         QStringLiteral("データが許容値未満です。\nｖ ≧ 0.001\n使用しない場合は空白として下さい。")},
        {"nmbGLHeight", QStringLiteral("4000"), "nmbGLHeight",
         QStringLiteral("数値の許容範囲を外れています。\n -200 ≦ V ≦ 3000 ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = Child(form, QString::fromLatin1(c.box));
        const QString before = box->text();
        Type(box, c.value);
        Press(form->cmdUpdate());
        EXPECT_EQ(form->ErrorTip()->Target(), Child<QWidget>(form, QString::fromLatin1(c.target)));
        EXPECT_EQ(form->ErrorTip()->Text(), c.message);
        EXPECT_TRUE(form->cmdUpdate()->isEnabled());
        // Puts the valid text back, so that the next case can fail only on its own box.
        Type(box, before);
    }
}

// Follows a change of shape through three open forms. Choosing the circle changes the initial data
// form alone; the other forms and the menu follow once 更新 has stored it.
TEST_F(InputPatternTest, ShapeCascades)
{
    OpenExample();
    frmInpShiho* bracing = OpenByMenu<frmInpShiho>("mnuDataShiho", kShihoTag);
    ASSERT_NE(bracing, nullptr);
    frmInpKaju* loads = Kaju();
    frmInpShoki* form = Shoki();
    // The starting point with the oval: the box is on here, so finding it off later is due to the
    // stored circle.
    EXPECT_TRUE(Child<QWidget>(loads, QStringLiteral("nmbOndo"))->isEnabled());

    // 円形 relabels and greys the oval-only controls; their values stay.
    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optHalvType1")), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblTankei"))->text(), QStringLiteral("直径"));
    for (const char* name : {"nmbChokei", "cmdChokei", "nmbTateHonsu", "updTatehonsu", "optTbIChi0", "optTbIChi1",
                             "nmbHaridashi", "updHaridashi"})
        EXPECT_FALSE(Child<QWidget>(form, QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_EQ(Child(form, QStringLiteral("nmbChokei"))->text(), QStringLiteral("4.570"));
    EXPECT_TRUE(IsOpen(kShihoTag)) << "nothing happens before the store";

    // Storing the circle closes the bracing form, disables its menu item and reshapes the loads form.
    Type(Child(form, QStringLiteral("nmbTankei")), QStringLiteral("3.5"));
    Press(form->cmdUpdate());
    // 更新 turning off shows that the store succeeded. The checks that follow mean nothing if it was
    // refused, so the test stops here with the tip's text.
    ASSERT_FALSE(form->cmdUpdate()->isEnabled()) << form->ErrorTip()->Text().toStdString();
    EXPECT_FALSE(IsOpen(kShihoTag));
    EXPECT_FALSE(main->Menu(QStringLiteral("mnuDataShiho"))->isEnabled());
    EXPECT_FALSE(main->InputButton(kShihoTag)->isEnabled());
    EXPECT_FALSE(Child<QWidget>(loads, QStringLiteral("nmbOndo"))->isEnabled());
    EXPECT_FALSE(Child<QWidget>(loads, QStringLiteral("chkConSiji"))->isEnabled());
    // The circle does not use the long diameter, yet the value is kept, so going back to the oval
    // finds it again.
    EXPECT_EQ(project->shaft.Chki, 4.57) << "stored as it stands";

    // An overhang selects 曲直境中心合せ and locks the position; clearing it unlocks them.
    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optHalvType0")), Qt::LeftButton);
    Type(Child(form, QStringLiteral("nmbHaridashi")), QString());
    EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("optTbIChi1"))->isEnabled());
    // Selects the other position first, so that the overhang typed next has a selection to move
    // back.
    QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optTbIChi1")), Qt::LeftButton);
    Type(Child(form, QStringLiteral("nmbHaridashi")), QStringLiteral("0.3"));
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optTbIChi0"))->isChecked());
    EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("optTbIChi1"))->isEnabled());
}

TEST_F(InputPatternTest, UnitSwitchingConvertsAsGravityDoesAndReturnsTheExactSiValues)
{
    // 1 tf = g kN and 1 kgf/cm² = g / 100 N/mm², g being the project's factor.
    struct Case {
        double factor;
        const char* gamma;  // 18.123456789 kN/m³ in tf/m³
        const char* ondo;   // 50 kN/m² in tf/m²
        const char* sgca;   // 10 N/mm² in kgf/cm²
        const char* range;  // γ's 0.1 … 50 kN/m³ in tf/m³, rounded inwards
    };
    // With 9.80665 the density is 18.123 / 9.80665 = 1.848, shown as 1.85, and 10 N/mm² is 1000 /
    // 9.80665 = 101.97, shown as 102. The range is rounded inwards so that a shown bound is itself
    // valid: 0.1 / 9.80665 = 0.0102 goes up to 0.02, and 50 / 9.80665 = 5.0986 goes down to 5.09.
    const Case cases[] = {
        {10, "1.81", "5.0", "100", " 0.01 ≦ V ≦ 5.00 "},
        {9.80665, "1.85", "5.1", "102", " 0.02 ≦ V ≦ 5.09 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        OpenExample();
        // The factor and the values are set before the form opens, so that it loads them.
        project->SiFactor = c.factor;
        project->shaft.Gamma = 18.123456789;
        project->shaft.OndoN = 50;
        project->shaft.sgca = 10;
        frmInpKaju* form = Kaju();
        auto* gamma = Child(form, QStringLiteral("nmbGamma"));
        EXPECT_EQ(gamma->text(), QStringLiteral("18.1"));
        QAction* toggle = main->Menu(QStringLiteral("mnuViewOldUnit"));
        // Fourteen switches end in SI again. If the form converted the rounded text each time, the
        // error would grow, so the exact comparisons below show that it keeps the full value
        // behind the 18.1 in the box.
        for (int i = 0; i < 7; ++i) {
            toggle->trigger();
            toggle->trigger();
        }
        EXPECT_FALSE(form->cmdUpdate()->isEnabled()) << "switching raises no change";
        // A separate record receives the form's contents, so the exact values can be read without
        // storing anything in the project.
        ShaftInputData record;
        form->UpdateKajuData(record, false);
        EXPECT_EQ(record.Gamma, 18.123456789);
        EXPECT_EQ(record.OndoN, 50);
        EXPECT_EQ(record.sgca, 10);

        // One more switch leaves the form in old units for the rest of this turn.
        toggle->trigger();
        QApplication::processEvents();
        EXPECT_EQ(gamma->text(), QString::fromUtf8(c.gamma));
        EXPECT_EQ(Child(form, QStringLiteral("nmbOndo"))->text(), QString::fromUtf8(c.ondo));
        EXPECT_EQ(Child(form, QStringLiteral("nmbSgCa"))->text(), QString::fromUtf8(c.sgca));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblSgCa2"))->text(), QStringLiteral("kgf/cm²"));
        // A range message is worded in the unit shown; the check itself runs on SI values.
        Type(gamma, QStringLiteral("9"));
        // 9 tf/m³ is 90 kN/m³ with a factor of 10 and about 88.3 with 9.80665, both above the
        // limit of 50, so 更新 has to refuse.
        QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
        EXPECT_TRUE(form->ErrorTip()->isVisible());
        EXPECT_EQ(form->ErrorTip()->Text(),
                  QStringLiteral("数値の許容範囲を外れています。\n") + QString::fromUtf8(c.range));
        EXPECT_EQ(gamma->text(), QStringLiteral("9.00")) << "the old-unit display stays";
        // 更新 stores SI and shows old units again.
        Type(gamma, QStringLiteral("1.9"));
        QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
        EXPECT_FALSE(form->cmdUpdate()->isEnabled());
        // The stored value is SI: 1.9 × 9.80665 = 18.632635, or 19 with a factor of 10. The
        // tolerance only allows for floating-point rounding.
        EXPECT_NEAR(project->shaft.Gamma, 1.9 * c.factor, 1e-12) << "1.9 tf/m³";
        EXPECT_EQ(gamma->text(), QStringLiteral("1.90"));
        toggle->trigger();
        EXPECT_EQ(gamma->text(), QString::number(1.9 * c.factor, 'f', 1));
        // The window goes before the next turn changes the project. Otherwise OpenExample would
        // build the new window while the old one still existed, since the assignment destroys the
        // old object last.
        main.reset();
    }
}

// A spinner steps from the value its box shows, in the unit it shows, after any switch of units.
TEST_F(InputPatternTest, SpinnersStepFromTheShownValueInTheShownUnit)
{
    OpenExample();
    project->SiFactor = 9.80665;
    // 4.5 N/mm² is 450 / 9.80665 = 45.89 kgf/cm², shown as 46. This is deliberately no multiple of
    // the step, so stepping from the shown value can be told from adding 10.
    project->shaft.sgca = 4.5;
    frmInpKaju* form = Kaju();
    QAction* toggle = main->Menu(QStringLiteral("mnuViewOldUnit"));
    // Clicks the arrow button inside the spinner instead of calling StepUp, so the path from the
    // mouse is covered too.
    const auto click = [form](const char* spinner, Qt::ArrowType arrow) {
        for (auto* button : Child<platform::UpDown>(form, QString::fromLatin1(spinner))->findChildren<QToolButton*>())
            if (button->arrowType() == arrow)
                QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    };
    auto* sgca = Child(form, QStringLiteral("nmbSgCa"));
    auto* gamma = Child(form, QStringLiteral("nmbGamma"));
    // The box for this stress is off until the concrete support is chosen.
    QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("chkConSiji")), Qt::LeftButton);
    ASSERT_TRUE(sgca->isEnabled());

    // σca 4.5 N/mm² shows 46 kgf/cm²; a click steps 10 kgf/cm² (1 N/mm² in SI) to the step above.
    toggle->trigger();
    ASSERT_EQ(sgca->text(), QStringLiteral("46"));
    // From 46 the click goes to the next multiple of 10, which is 50, not to 56. Going down from
    // 50 then takes a full step to 40.
    click("updSgCa", Qt::UpArrow);
    EXPECT_EQ(sgca->text(), QStringLiteral("50"));
    click("updSgCa", Qt::DownArrow);
    EXPECT_EQ(sgca->text(), QStringLiteral("40"));
    click("updSgCa", Qt::UpArrow);
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_FALSE(form->ErrorTip()->isVisible());
    // 50 × 9.80665 / 100 = 4.903325 is stored. In SI that shows as 4.9, and the next click there
    // goes to the whole number above, 5.
    EXPECT_NEAR(project->shaft.sgca, 50 * 9.80665 / 100, 1e-12) << "50 kgf/cm²";
    toggle->trigger();
    EXPECT_EQ(sgca->text(), QStringLiteral("4.9"));
    click("updSgCa", Qt::UpArrow);
    EXPECT_EQ(sgca->text(), QStringLiteral("5"));

    // γ typed in old units, shown again in SI: a click steps 1 kN/m³ from 18.6.
    toggle->trigger();
    Type(gamma, QStringLiteral("1.9"));
    toggle->trigger();
    // 1.9 × 9.80665 = 18.63, shown as 18.6; the click goes up to the next whole number, 19.
    ASSERT_EQ(gamma->text(), QStringLiteral("18.6"));
    click("updGamma", Qt::UpArrow);
    EXPECT_EQ(gamma->text(), QStringLiteral("19"));
    // In old units a click steps 0.1 tf/m³, within the old bounds.
    toggle->trigger();
    // 19 / 9.80665 = 1.937, shown as 1.94, from which the click goes to the next tenth, 2.
    EXPECT_EQ(gamma->text(), QStringLiteral("1.94"));
    click("updGamma", Qt::UpArrow);
    EXPECT_EQ(gamma->text(), QStringLiteral("2"));
    Type(gamma, QStringLiteral("5.05"));
    click("updGamma", Qt::UpArrow);
    // The next tenth above 5.05 would be 5.1, which is 50.01 kN/m³ and over the limit. The spinner
    // stops at 5.09, which is 49.92 kN/m³, so the store below passes.
    EXPECT_EQ(gamma->text(), QStringLiteral("5.09")) << "the inward maximum, 50 kN/m³ at most";
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_FALSE(form->ErrorTip()->isVisible());
    EXPECT_LE(project->shaft.Gamma, 50);
}

// Covers the dependent settings of the loads form: the water level with its check box, and the
// concrete support that needs a base concrete thickness.
TEST_F(InputPatternTest, LoadFormSetUps)
{
    OpenExample();
    // No base concrete from the start; the last check of this test depends on it.
    project->shaft.KsCnT = 0;
    frmInpKaju* form = Kaju();
    auto* water = Child<QCheckBox>(form, QStringLiteral("chkSuiiFlag"));
    ASSERT_TRUE(water->isChecked());
    Type(Child(form, QStringLiteral("nmbSuiiH")), QString());
    water->click();
    EXPECT_FALSE(water->isChecked());
    EXPECT_FALSE(Child<QWidget>(form, QStringLiteral("nmbSuiiH"))->isEnabled());
    ShaftInputData record;
    form->UpdateKajuData(record, false);
    // With the water switched off and its box blank, the level is stored as -999, the same value
    // that stands for a blank ground height.
    EXPECT_EQ(record.SuiiH, -999);

    water->click();
    Type(Child(form, QStringLiteral("nmbSuiiH")), QStringLiteral("11"));
    // The excavation is 10 m deep and the level has to be less than that, so 11 is refused. The 3
    // typed afterwards clears this error, which would otherwise stand in the way of the concrete
    // check.
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_EQ(form->ErrorTip()->Text(), QStringLiteral("水位の位置が掘削深さ以下になります。\nhw < 10.000"));
    Type(Child(form, QStringLiteral("nmbSuiiH")), QStringLiteral("3"));

    Child<QCheckBox>(form, QStringLiteral("chkConSiji"))->click();
    EXPECT_TRUE(Child<QWidget>(form, QStringLiteral("nmbSgCa"))->isEnabled());
    QTest::mouseClick(form->cmdUpdate(), Qt::LeftButton);
    EXPECT_TRUE(form->ErrorTip()->isVisible());
    // The tip points at the check box, because the choice is at fault here and not a value in one
    // of the boxes it enabled.
    EXPECT_EQ(form->ErrorTip()->Target(), Child<QWidget>(form, QStringLiteral("chkConSiji")));
    EXPECT_EQ(form->ErrorTip()->Text(),
              QStringLiteral("基礎コン厚が入力されていません。\n基礎コン支持は選択できません。"));
}

TEST_F(InputPatternTest, SpinnersAndTheLongDiameterList)
{
    OpenExample();
    frmInpShoki* form = Shoki();
    frmInpKaju* loads = Kaju();
    // Activating the forms in turn raises nothing.
    for (int i = 0; i < 3; ++i) {
        // Both forms are open already, so these calls switch between them. Activation must neither
        // raise a modified flag nor enable 更新.
        main->DataFormOpen(form);
        main->DataFormOpen(loads);
        QApplication::processEvents();
    }
    EXPECT_FALSE(project->IsDataModified());
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
    EXPECT_FALSE(loads->cmdUpdate()->isEnabled());
    main->DataFormOpen(form);

    struct Case {
        const char* spinner;
        const char* box;
        int steps;
        QString shown;
    };
    // In the notes beside the rows the first number divides the spinner's value and the second is
    // its increment, so 5 / 10 is 0.5 m a click. Two clicks down on the base concrete take off 2 ×
    // 0.05 = 0.1 m.
    const QList<Case> cases = {
        {"updDepth", "nmbDepth", 1, QStringLiteral("10.5")},         // 10, 5: 0.5 m a click
        {"updKisoCon", "nmbKisoCon", -2, QStringLiteral("0.2")},     // 100, 5: 0.05 m
        {"updHaridashi", "nmbHaridashi", 1, QStringLiteral("0.6")},  // 10, 1: 0.1 m
        {"updTatehonsu", "nmbTateHonsu", 1, QStringLiteral("5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spinner);
        auto* up = Child<platform::UpDown>(form, QString::fromLatin1(c.spinner));
        for (int i = 0; i < std::abs(c.steps); ++i)
            c.steps > 0 ? up->StepUp() : up->StepDown();
        EXPECT_EQ(Child(form, QString::fromLatin1(c.box))->text(), c.shown);
    }
    EXPECT_TRUE(form->cmdUpdate()->isEnabled());
    // A typed value moves the spinner to its step below.
    Type(Child(form, QStringLiteral("nmbDepth")), QStringLiteral("12.74"));
    // 12.74 is 127.4 in the spinner's tenths, and the step of 5 below that is 125.
    EXPECT_EQ(Child<platform::UpDown>(form, QStringLiteral("updDepth"))->Value(), 125);

    // The short diameter steps through the catalogue's sizes.
    auto* tankei = Child(form, QStringLiteral("nmbTankei"));
    auto* updTankei = Child<platform::UpDown>(form, QStringLiteral("updTankei"));
    const int at = updTankei->Value();
    updTankei->StepUp();
    // The next catalogue size is not spelled out, only that it is larger. Stepping down must
    // return to the same position and to exactly 3.0.
    EXPECT_GT(tankei->Value(), 3.0);
    updTankei->StepDown();
    EXPECT_EQ(updTankei->Value(), at);
    EXPECT_EQ(tankei->Value(), 3.0);

    // The long-diameter list offers the stored long diameters of this short diameter; Enter takes one.
    Type(Child(form, QStringLiteral("nmbTankei")), QStringLiteral("2.95"));
    // No long diameter is stored for 2.95, so the list holds one empty row, and Enter on it must
    // not blank the box.
    form->cmdChokei_Click();
    ASSERT_EQ(form->vfaChokei()->count(), 1);
    QTest::keyClick(form->vfaChokei(), Qt::Key_Return);
    EXPECT_EQ(Child(form, QStringLiteral("nmbChokei"))->text(), QStringLiteral("4.570"))
        << "the empty row writes nothing";
    Type(Child(form, QStringLiteral("nmbTankei")), QStringLiteral("3"));
    // Stores the project's own pair, 3 and 4.570, so the list is sure to have an entry for the
    // short diameter typed above.
    project->Tables().AddLongDiameterSize(project->shaft);
    form->cmdChokei_Click();
    QListWidget* list = form->vfaChokei();
    ASSERT_TRUE(list->isVisible());
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->currentItem() ? list->currentItem()->text() : QString(), QStringLiteral("4.570"));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Child(form, QStringLiteral("nmbChokei"))->text(), QStringLiteral("4.570"));
    // Esc closes the list, not the form.
    form->cmdChokei_Click();
    // The key goes to the list itself. The form also reacts to Esc, by cancelling, so the list has
    // to use up the key.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_NE(main->FindInputForm(kShokiTag), nullptr);

    // A press on a frame or on the bare form closes the list and returns to the box.
    auto* frame = Child<QGroupBox>(form, QStringLiteral("fraHeimen"));
    auto* section = Child<QGroupBox>(form, QStringLiteral("fraDanmen"));
    QWidget* body = frame->parentWidget();
    // Finds a point in the gap between the two frames: the middle between the top right corner of
    // one and the top left corner of the other, moved down by half a frame's height. It is worked
    // out in global coordinates and mapped to the parent, which receives the click.
    const QPoint between = body->mapFromGlobal(
        (frame->mapToGlobal(frame->rect().topRight()) + section->mapToGlobal(section->rect().topLeft())) / 2 +
        QPoint(0, frame->height() / 2));
    const struct {
        const char* where;
        QWidget* widget;
        QPoint at;
    } presses[] = {
        {"frame", frame, QPoint(frame->width() - 3, frame->height() - 3)},
        {"between the frames", body, between},
        {"form margin", form, QPoint(2, form->height() - 2)},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.where);
        // The click below is sent to the named widget whatever lies at the point, so this makes
        // sure that a real press there would reach the same widget.
        ASSERT_EQ(p.widget->childAt(p.at), nullptr) << "the press lands on the bare widget";
        form->cmdChokei_Click();
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(p.widget, Qt::LeftButton, {}, p.at);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Child(form, QStringLiteral("nmbChokei")));
    }
    // Elsewhere a press on the bare form leaves the focus where it was.
    auto* depth = Child(form, QStringLiteral("nmbDepth"));
    depth->setFocus();
    // With the list closed, the same press in the margin must not pull the focus to the long
    // diameter box.
    QTest::mouseClick(form, Qt::LeftButton, {}, QPoint(2, form->height() - 2));
    EXPECT_EQ(QApplication::focusWidget(), depth);
}

// Leaving a box checks its range, except towards OK and the controls that change its range or switch it
// off; the box then keeps the focus, and its own message stands at it.
TEST_F(InputPatternTest, LeavingABoxChecksItsRangeExceptTowardsTheControlsThatSkipIt)
{
    OpenExample();
    frmInpShoki* shoki = Shoki();
    frmInpKaju* kaju = Kaju();
    const QString depthRange = QStringLiteral("数値の許容範囲を外れています。\n 1 ≦ V ≦ 30 ");
    const QString gammaRange = QStringLiteral("数値の許容範囲を外れています。\n 0.1 ≦ V ≦ 50 ");
    // The loop puts no value back, so the order of the rows matters. Choosing optHalvType1 turns
    // off the boxes of the oval, among them nmbHaridashi, and so it comes last among the rows for
    // that form.
    const struct {
        common::InputFormBase* form;
        const char* box;
        QString value;
        const char* target;  // "" presses Tab
        QString tip;
    } cases[] = {
        {shoki, "nmbDepth", QStringLiteral("40"), "", depthRange},
        {shoki, "nmbDepth", QStringLiteral("40"), "nmbTopSpace", depthRange},
        {shoki, "nmbHaridashi", QStringLiteral("0.0001"), "nmbDepth",
         QStringLiteral("データが許容値未満です。\nｖ ≧ 0.001\n張出しがない場合は空白として下さい。")},
        {shoki, "nmbDepth", QStringLiteral("12"), "", QString()},
        {shoki, "nmbTankei", QStringLiteral("0.5"), "optHalvType0", QString()},
        {shoki, "nmbHaridashi", QStringLiteral("0.0001"), "optHalvType0", QString()},
        {shoki, "nmbChokei", QString(), "optHalvType1", QString()},
        {kaju, "nmbGamma", QStringLiteral("60"), "", gammaRange},
        {kaju, "nmbGamma", QStringLiteral("60"), "nmbJosai", gammaRange},
        {kaju, "nmbSgCa", QString(), "chkConSiji", QString()},
    };
    // The concrete support's boxes are on while it is chosen.
    if (auto* support = Child<QCheckBox>(kaju, QStringLiteral("chkConSiji")); !support->isChecked())
        support->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " -> " + c.target);
        auto* box = Child(c.form, QString::fromLatin1(c.box));
        ASSERT_TRUE(box->isEnabled());
        c.form->ErrorTip()->HideTip();
        Type(box, c.value);
        // An empty target string means leaving with Tab; otherwise a click on the named control
        // takes the focus away.
        if (*c.target)
            QTest::mouseClick(Child<QWidget>(c.form, QString::fromLatin1(c.target)), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(c.form->ErrorTip()->isVisible() ? c.form->ErrorTip()->Text() : QString(), c.tip);
        if (!c.tip.isEmpty()) {
            // A refused box has to be both the target of the tip and the holder of the focus, so
            // typing can go on in it. Without a message the focus must really have left.
            EXPECT_EQ(c.form->ErrorTip()->Target(), box);
            EXPECT_EQ(QApplication::focusWidget(), box) << "the box takes the focus back";
        } else {
            EXPECT_NE(QApplication::focusWidget(), box);
        }
    }
}

// Resizing or restoring a form shows the hint of its focused control (the deck form only lays out and
// draws); minimising it clears the status text.
TEST_F(InputPatternTest, ResizeShowsTheFocusedControlsHintAndMinimisingClearsIt)
{
    OpenExample();
    const struct {
        const char* item;
        QString tag;
        const char* control;
        QString hint;
    } cases[] = {
        {"mnuDataShoki", kShokiTag, "nmbDepth", QStringLiteral("GLからの掘削深さを入力して下さい。")},
        {"mnuDataKaju", kKajuTag, "nmbGamma", QStringLiteral("土の単位体積重量を入力して下さい。")},
        {"mnuDataShiho", kShihoTag, "vfaShiho",
         QStringLiteral("ライナープレート天端からの深さを ｍ単位で入力して下さい。")},
        {"mnuDataPlateKind", kPlateTag, "vfaPlateKind",
         QStringLiteral("ライナープレート天端からの距離を ｍ単位で入力して下さい。")},
        {"mnuDataFukko", kFukkoTag, "nmbFukkoSizeH", QString()},
    };
    // A text that matches none of the hints, so a later change of the status line can be told from
    // one that never happened.
    const QString other = QStringLiteral("他の表示");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        main->Menu(QString::fromLatin1(c.item))->trigger();
        common::InputFormBase* form = main->FindInputForm(c.tag);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_NE(window, nullptr);
        auto* control = Child<QWidget>(form, QString::fromLatin1(c.control));
        // The hint expected for the grids speaks of the distance from the plate top, so a cell of
        // that first column is selected before the grid takes the focus.
        if (auto* grid = qobject_cast<platform::FlexGrid*>(control))
            grid->Select(1, 1, 1, 1);
        control->setFocus();
        QApplication::processEvents();

        // Taking the focus may already have shown the hint. Writing over it means that only the
        // resize can bring it back.
        main->SetStatusText(other);
        window->resize(window->size() + QSize(12, 8));
        QApplication::processEvents();
        // The deck form has no hint, so the other text has to survive the resize.
        EXPECT_EQ(main->StatusText(), c.hint.isEmpty() ? other : c.hint) << "resized";

        window->showMinimized();
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), QString()) << "minimised";

        // A form without a hint has nothing to show when restored; its minimising has been checked
        // by now.
        if (c.hint.isEmpty())
            continue;
        main->SetStatusText(other);
        window->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), c.hint) << "restored";
    }
}

// A window that opens with the focus in a text box shows the box's hint at once, the first window and one
// opened over it alike.
TEST_F(InputPatternTest, AWindowOpensWithTheHintOfItsFocusedControl)
{
    OpenExample();
    // The first window stays open when the second one is opened, which covers both situations with
    // one loop.
    const struct {
        const char* item;
        const QString& tag;
        QString hint;
    } cases[] = {{"mnuDataShoki", kShokiTag, QStringLiteral("件名を60文字以内で入力して下さい。")},
                 {"mnuDataKaju", kKajuTag, QStringLiteral("土の単位体積重量を入力して下さい。")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        main->SetStatusText(QStringLiteral("他の表示"));
        main->Menu(QString::fromLatin1(c.item))->trigger();
        common::InputFormBase* form = main->FindInputForm(c.tag);
        ASSERT_NE(form, nullptr);
        // The focus can arrive after the window shows, so the test waits until it is inside the
        // form and then lets pending events finish before it reads the status text.
        ASSERT_TRUE(QTest::qWaitFor([form] { return form->isAncestorOf(QApplication::focusWidget()); }));
        QApplication::processEvents();
        EXPECT_EQ(main->StatusText(), c.hint);
    }
}

// Typing goes to the form at once: it opens with the focus on a control of its own, never the button row.
TEST_F(InputPatternTest, FormsOpenWithTheFocusOnTheirFirstControl)
{
    OpenExample();
    const struct {
        const char* item;
        const QString& tag;
    } cases[] = {{"mnuDataShoki", kShokiTag},
                 {"mnuDataKaju", kKajuTag},
                 {"mnuDataShiho", kShihoTag},
                 {"mnuDataFukko", kFukkoTag}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        main->Menu(QString::fromLatin1(c.item))->trigger();
        common::InputFormBase* form = main->FindInputForm(c.tag);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([form] { return form->isAncestorOf(QApplication::focusWidget()); }));
        // The wait above accepts a focus anywhere inside the form, the button row included, so the
        // three buttons are ruled out one by one.
        for (QPushButton* button : {form->cmdOK(), form->cmdCancel(), form->cmdUpdate()})
            EXPECT_NE(QApplication::focusWidget(), button);
        // Closes the form so that the next one opens with no other input window in front of it or
        // holding the focus.
        main->CloseAllInputWindow(false);
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace halvren::testing
