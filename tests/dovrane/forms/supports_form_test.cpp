/*
 * Drives the supports input window through its named child widgets and checks which inputs its
 * switches enable, the Tab order, and the values it refuses or stores. A test loads the example
 * project, opens the window by its menu tag and works it with clicks and typed text, while results
 * that must survive the window are read back from the project database. Where a test needs other
 * starting data it writes the record before opening the window, since the boxes are then filled
 * from it.
 */
#include "forms_fixture.h"

#include "dovrane/data/input_tables.h"
#include "dovrane/forms/frm_inp_shiho.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"

#include <QCheckBox>

namespace dovrane::testing {
namespace {

class SupportsFormTest : public FormsFixture {
protected:
    frmInpShiho* Shiho() { return OpenByMenu<frmInpShiho>(kShihoTag); }
    SupportData Stored()
    {
        QStringList notes;
        return ReadSupportData(project->Db(), notes);
    }
    static QWidget* W(QWidget* form, const char* name) { return Child<QWidget>(form, QString::fromLatin1(name)); }
    static QCheckBox* Check(QWidget* form, const char* name)
    {
        return Child<QCheckBox>(form, QString::fromLatin1(name));
    }
    static platform::NumberBox* Box(QWidget* form, const char* name)
    {
        return Child<platform::NumberBox>(form, QString::fromLatin1(name));
    }
    // Goes through click() and not setChecked(), so the window's handlers run as they do for a
    // user. Qt ignores a click on a disabled button, so a box that is switched off by another one
    // keeps its state here.
    static void Set(QCheckBox* check, bool on)
    {
        if (check->isChecked() != on)
            check->click();
    }
};

TEST_F(SupportsFormTest, CaseSwitchesEnableTheirInputs)
{
    OpenExample();
    frmInpShiho* form = Shiho();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("支保工条件の入力"));
    struct Case {
        bool hr1, hr2, nf1, nf2;
        QStringList enabled;
        QStringList disabled;
    };
    const Case cases[] = {
        {false,
         true,
         true,
         true,
         {},
         {"chkHrNF0", "nmbHrL0", "chkHrCase1", "chkHrNF1", "nmbHrL1", "nmbHrW0", "nmbHrW1"}},
        {true,
         false,
         false,
         true,
         {"chkHrNF0", "nmbHrL0", "chkHrCase1"},
         {"nmbHrW0", "chkHrNF1", "nmbHrL1", "nmbHrW1"}},
        {true, true, true, false, {"nmbHrW0", "chkHrNF1", "nmbHrL1"}, {"nmbHrW1"}},
        {true, true, true, true, {"nmbHrW0", "nmbHrW1"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hr1 << c.hr2 << c.nf1 << c.nf2);
        // The first case goes on before the rest, because the dependent boxes are disabled without
        // it and would ignore the click. Its wanted state is set last: in the first row Case1 is
        // checked while it can be, and switching Case0 off then has to clear it again.
        Set(Check(form, "chkHrCase0"), true);
        Set(Check(form, "chkHrCase1"), c.hr2);
        Set(Check(form, "chkHrNF0"), c.nf1);
        Set(Check(form, "chkHrNF1"), c.nf2);
        Set(Check(form, "chkHrCase0"), c.hr1);
        if (!c.hr1) {
            EXPECT_FALSE(Check(form, "chkHrCase1")->isChecked()) << "Case2 goes with Case1";
        }
        for (const QString& name : c.enabled)
            EXPECT_TRUE(Child<QWidget>(form, name)->isEnabled()) << name.toStdString();
        for (const QString& name : c.disabled)
            EXPECT_FALSE(Child<QWidget>(form, name)->isEnabled()) << name.toStdString();
    }
    Set(Check(form, "chkKrCase0"), false);
    for (const char* name : {"nmbKrLi0", "nmbKrLo0", "nmbKrW0", "chkKrCase1", "nmbKrLi1"})
        EXPECT_FALSE(W(form, name)->isEnabled()) << name;
    Set(Check(form, "chkHiuchi"), true);
    EXPECT_TRUE(W(form, "nmbHiA")->isEnabled()) << "corner braces do not depend on the struts";
}

// Tab goes through the window in reading order: both wale cases, both strut cases, then the corner braces.
TEST_F(SupportsFormTest, TabGoesInReadingOrder)
{
    OpenExample();
    frmInpShiho* form = Shiho();
    ASSERT_NE(form, nullptr);
    // Tab skips disabled widgets, so all switches must be on for the full order to show.
    for (const char* name :
         {"chkHrCase0", "chkHrCase1", "chkHrNF0", "chkHrNF1", "chkKrCase0", "chkKrCase1", "chkHiuchi"})
        Set(Check(form, name), true);
    for (const char* name : {"nmbHiW", "nmbHiL"})
        Type(Box(form, name), QStringLiteral("1"));
    Check(form, "chkHrCase0")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // The starting box is already in the list, so 17 key presses give the 18 names compared below.
    for (int i = 0; i < 17; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"chkHrCase0", "chkHrNF0", "nmbHrW0", "nmbHrL0", "chkHrCase1", "chkHrNF1", "nmbHrW1",
                                  "nmbHrL1", "chkKrCase0", "nmbKrLi0", "nmbKrLo0", "nmbKrW0", "chkKrCase1", "nmbKrLi1",
                                  "nmbKrLo1", "nmbKrW1", "chkHiuchi", "nmbHiW"}));
}

TEST_F(SupportsFormTest, RangesNullsAndSwitchedOffInputs)
{
    OpenExample();
    SupportData r = Stored();
    // Two nulls that show differently: the missing angle appears as 45, the missing HiW as an
    // empty box. Hiuchi is off as well, so the empty box must not stop the check.
    r.HiA.reset();
    r.Hiuchi = false;
    r.HiW.reset();
    WriteSupportData(project->Db(), r);
    frmInpShiho* form = Shiho();
    EXPECT_EQ(Box(form, "nmbHiA")->text(), QStringLiteral("45"));
    EXPECT_TRUE(Box(form, "nmbHiW")->IsEmpty());
    EXPECT_FALSE(form->CheckShihokoujouken(2)) << "an empty box of switched-off braces does not block";

    Set(Check(form, "chkHrCase0"), true);
    Set(Check(form, "chkHrNF0"), true);
    // The check returns true when it refuses. The length range excludes 0 and includes 30, so
    // 30.001 is the first refused value tried above it, while a width of 0 is accepted.
    const struct {
        const char* box;
        const char* value;
        bool refused;
    } cases[] = {
        {"nmbHrW0", "0", false}, {"nmbHrL0", "0", true}, {"nmbHrL0", "30", false}, {"nmbHrL0", "30.001", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.value);
        Type(Box(form, c.box), QString::fromLatin1(c.value));
        EXPECT_EQ(form->CheckShihokoujouken(2), c.refused);
        if (c.refused) {
            EXPECT_EQ(form->ErrorTip()->Target(), Box(form, c.box));
        }
    }
    // The loop ends on the refused 30.001, which would hide the result of the angle checks that
    // follow.
    Type(Box(form, "nmbHrL0"), QStringLiteral("4"));
    Set(Check(form, "chkHiuchi"), true);
    Type(Box(form, "nmbHiW"), QStringLiteral("1.5"));
    // Both ends of the angle range are refused; 89 is accepted below.
    for (const char* angle : {"0", "90"}) {
        Type(Box(form, "nmbHiA"), QString::fromLatin1(angle));
        EXPECT_TRUE(form->CheckShihokoujouken(2)) << angle;
    }
    Type(Box(form, "nmbHiA"), QStringLiteral("89"));
    Type(Box(form, "nmbHiL"), QStringLiteral("2"));
    // Switching the first strut case off has to store both strut cases as false and clear
    // HasStruts in the project values.
    Set(Check(form, "chkKrCase0"), false);
    Press(form->cmdOK());
    ASSERT_FALSE(IsOpen(kShihoTag)) << form->ErrorTip()->Text().toStdString();
    const SupportData stored = Stored();
    EXPECT_EQ(stored.HiA, 89.0);
    EXPECT_EQ(stored.Krcase1, false);
    EXPECT_EQ(stored.Krcase2, false);
    EXPECT_EQ(stored.HrW1, 0.0);
    EXPECT_FALSE(project->values.HasStruts);
    EXPECT_TRUE(project->values.HasCornerBraces);
}

}  // namespace
}  // namespace dovrane::testing
