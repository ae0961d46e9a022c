/*
 * Exercises the structure and load window in both directions: fields read from the structure table
 * appear in its boxes, options and frames, and Update or OK writes them back and refreshes the
 * project values. Null fields, display units and blank boxes get the closest attention, because
 * there the text shown differs from what is stored. CheckKouzojouken(2) returns true for a refusal
 * and leaves an error tip whose target and text are compared. The last test reaches a refusal
 * through the main window's calculation command instead.
 */
#include "forms_fixture.h"

#include "dovrane/data/input_tables.h"
#include "dovrane/forms/frm_inp_kouzo.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QMdiArea>

namespace dovrane::testing {
namespace {

class StructureFormTest : public FormsFixture {
protected:
    frmInpKouzo* Kouzo() { return OpenByMenu<frmInpKouzo>(kKouzoTag); }
    // Each call goes back to the database, so it can be compared right after a button press. Tests
    // also change the returned row and write it back to set up a case.
    StructureData Stored()
    {
        QStringList notes;
        return ReadStructureData(project->Db(), notes);
    }
    static platform::NumberBox* Box(QWidget* form, const char* name)
    {
        return Child<platform::NumberBox>(form, QString::fromLatin1(name));
    }
};

TEST_F(StructureFormTest, NullFieldsShowTheirDefaults)
{
    OpenExample();
    StructureData r = Stored();
    // With these fields null the window falls back to a water weight of 9.0 and surcharge option 1
    // with 10.0. MinNeire has no such default and stays blank.
    r.SuiGamma1.reset();
    r.JousaiType.reset();
    r.JousaiW.reset();
    r.MinNeire.reset();
    WriteStructureData(project->Db(), r);
    frmInpKouzo* form = Kouzo();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("構造載荷条件の入力"));
    EXPECT_EQ(Box(form, "nmbDepth")->text(), QStringLiteral("6.500"));
    EXPECT_EQ(Box(form, "nmbMinNeire")->text(), QString());
    EXPECT_EQ(Box(form, "nmbWaterWeight")->text(), QStringLiteral("9.0"));
    EXPECT_EQ(Box(form, "nmbJousaiStandard")->text(), QStringLiteral("10.0"));
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optJousaiType1"))->isChecked());
    EXPECT_TRUE(Child<QGroupBox>(form, QStringLiteral("fraJousaiType0"))->isVisible());
    EXPECT_FALSE(Child<QGroupBox>(form, QStringLiteral("fraJousaiType1"))->isVisible());
    EXPECT_FALSE(Box(form, "nmbMinNeire")->isVisible()) << "the minimum embedment is an option";
    // Filling in defaults must not count as an edit, or the window would offer to store something
    // the user never typed.
    EXPECT_FALSE(form->cmdUpdate()->isEnabled());
}

TEST_F(StructureFormTest, ChecksRangesAndTheWaterLevelInOrder)
{
    // A null target marks input that must pass. An empty message means that just the tip's target
    // is compared, as for the blank depth.
    struct Case {
        const char* box;
        QString value;
        int kind;
        const char* target;
        QString message;
    };
    const QString range20 = QStringLiteral("数値の許容範囲を外れています。\n 0.1 ≦ V ≦ 20 ");
    // The example digs 6.5 m. A water level of 26.5 is refused and 26.499 passes, so the limit
    // itself is already too deep. A level of 2 lies above the bottom, which wall kind 2 refuses
    // and kind 1 allows.
    const QList<Case> cases = {
        {"nmbDepth", QStringLiteral("25"), 1, "nmbDepth", range20},
        {"nmbDepth", QString(), 1, "nmbDepth", {}},
        {"nmbWaterDepth", QStringLiteral("26.5"), 1, "nmbWaterDepth",
         QStringLiteral("水位の位置が低すぎます。\n水位を考慮しないようにして下さい。")},
        {"nmbWaterDepth", QStringLiteral("26.499"), 1, nullptr, {}},
        {"nmbWaterDepth", QStringLiteral("2"), 2, "nmbWaterDepth",
         QStringLiteral("親杭横矢板では水位は掘削深さ\n以深にしか設定できません。")},
        {"nmbWaterDepth", QStringLiteral("2"), 1, nullptr, {}},
    };
    OpenExample();
    frmInpKouzo* form = Kouzo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::string(" ") + c.value.toStdString());
        // The check reads the wall kind when it runs, so it can be changed while the window stays
        // open.
        project->values.WallKind = static_cast<std::int16_t>(c.kind);
        platform::NumberBox* box = Box(form, c.box);
        const QString before = box->text();
        Type(box, c.value);
        const bool refused = form->CheckKouzojouken(2);
        EXPECT_EQ(refused, c.target != nullptr);
        if (c.target) {
            EXPECT_EQ(form->ErrorTip()->Target(), Box(form, c.target));
            if (!c.message.isEmpty()) {
                EXPECT_EQ(form->ErrorTip()->Text(), c.message);
            }
        }
        // Puts the earlier text back; a bad value left in one box could be refused ahead of the
        // one the next case is about.
        Type(box, before);
    }
}

TEST_F(StructureFormTest, EmptyBoxesKeepTheirFieldButTheMinimumEmbedmentBecomesNull)
{
    OpenExample();
    // The minimum embedment box is hidden without this option, so it is set before the window
    // opens and the box can be typed into.
    project->options.NirInp = true;
    StructureData r = Stored();
    r.MinNeire = 3.5;
    WriteStructureData(project->Db(), r);
    frmInpKouzo* form = Kouzo();
    EXPECT_TRUE(Box(form, "nmbMinNeire")->isVisible());
    Type(Box(form, "nmbMinNeire"), QString());
    // The two blanks end differently: SuiiH keeps the 2.0 already in the table, whereas MinNeire
    // goes from 3.5 to null.
    Type(Box(form, "nmbWaterDepth"), QString());
    // Shift+Ctrl makes OK store without the check, so the blanks get as far as the table. The keys
    // are released straight after, because a later OK is meant to run normally.
    heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
    Press(form->cmdOK());
    heldKeys = Qt::NoModifier;
    const StructureData stored = Stored();
    EXPECT_FALSE(stored.MinNeire.has_value());
    EXPECT_EQ(stored.SuiiH, 2.0);

    // The standard value comes from the calculation's rule for the depth.
    form = Kouzo();
    QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("cmdMinNeire")), Qt::LeftButton);
    EXPECT_FALSE(Box(form, "nmbMinNeire")->IsEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Box(form, "nmbMinNeire"));

    // Turning the water off keeps its level and weight in the table.
    Child<QCheckBox>(form, QStringLiteral("chkSuiiFlag"))->click();
    EXPECT_FALSE(Box(form, "nmbWaterDepth")->isEnabled());
    Press(form->cmdOK());
    EXPECT_EQ(Stored().SuiiFlag, false);
    EXPECT_EQ(Stored().SuiiH, 2.0);
    EXPECT_EQ(Stored().SuiGamma1, 9.0);
    // The flag must reach the project values as well as the table, since other windows go by it:
    // the stability window locks its boiling methods on it.
    EXPECT_FALSE(project->values.SuiiFlag);
}

TEST_F(StructureFormTest, SurchargeChoiceShowsItsFrame)
{
    OpenExample();
    frmInpKouzo* form = Kouzo();
    // Options 0 and 1 share frame 0 and differ in whether the standard value can be edited;
    // options 2 and 3 have frames 1 and 2 to themselves.
    const struct {
        int option;
        int frame;
        bool standardEnabled;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 1, false}, {3, 2, false}};
    for (const auto& c : cases) {
        Child<QRadioButton>(form, QStringLiteral("optJousaiType%1").arg(c.option))->click();
        // Layout changes are handled as events, so the newly shown frame has its final size only
        // after this; the size checks below depend on it.
        QApplication::processEvents();
        for (int f = 0; f < 3; ++f) {
            auto* frame = Child<QGroupBox>(form, QStringLiteral("fraJousaiType%1").arg(f));
            EXPECT_EQ(frame->isVisible(), f == c.frame) << c.option;
            EXPECT_EQ(Child<QWidget>(form, QStringLiteral("picSaikaJouken%1").arg(f))->isVisible(), f == c.frame)
                << c.option;
            if (f == c.frame) {
                EXPECT_GE(frame->width(), frame->minimumSizeHint().width()) << "the shown frame is not squeezed";
                EXPECT_GE(frame->height(), frame->sizeHint().height()) << "the shown frame is not squeezed";
            }
        }
        EXPECT_EQ(Box(form, "nmbJousaiStandard")->isEnabled(), c.standardEnabled) << c.option;
    }
}

// Old units as gravity converts them (1 tf = g kN): shown, typed and stored; switching never drifts.
TEST_F(StructureFormTest, OldUnitsConvertAsGravityDoesNeverDriftAndStoreSi)
{
    // The expected texts are the SI value over the factor, to two decimals: 9.123456789 / 10 =
    // 0.9123 shows 0.91, and / 9.80665 = 0.9303 shows 0.93. The surcharge gives 1.2346 and 1.2589,
    // hence 1.23 and 1.26.
    struct Case {
        double factor;
        const char* water;      // 9.123456789 kN/m³
        const char* surcharge;  // 12.345678 kN/m²
    };
    for (const Case& c : {Case{10, "0.91", "1.23"}, Case{9.80665, "0.93", "1.26"}}) {
        SCOPED_TRACE(c.factor);
        OpenExample();
        project->options.SICnvrt = c.factor;
        StructureData r = Stored();
        r.SuiGamma1 = 9.123456789;
        r.JousaiW = 12.345678;
        WriteStructureData(project->Db(), r);
        frmInpKouzo* form = Kouzo();
        QAction* toggle = main->Menu(QStringLiteral("mnuToolOldUnit"));
        // Seven round trips end in SI units again. A conversion that started from the rounded text
        // would lose digits here.
        for (int i = 0; i < 7; ++i) {
            toggle->trigger();
            toggle->trigger();
        }
        EXPECT_FALSE(form->cmdUpdate()->isEnabled()) << "switching raises no change";
        toggle->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblGw2"))->text(), QStringLiteral("tf/m³"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblOmega2"))->text(), QStringLiteral("tf/m²"));
        EXPECT_EQ(Box(form, "nmbWaterWeight")->text(), QString::fromLatin1(c.water));
        EXPECT_EQ(Box(form, "nmbJousaiStandard")->text(), QString::fromLatin1(c.surcharge));
        // An edit in another box enables Update, so the store runs in old units with weight and
        // surcharge untouched. Both must keep all their digits: storing the shown 0.91 at factor
        // 10 would give 9.1 instead of 9.123456789.
        Type(Box(form, "nmbDepth"), QStringLiteral("6.4"));
        Press(form->cmdUpdate());
        // The button going off again shows that the store went through, without which the values
        // below would prove nothing.
        ASSERT_FALSE(form->cmdUpdate()->isEnabled());
        EXPECT_EQ(Stored().SuiGamma1, 9.123456789);
        EXPECT_EQ(Stored().JousaiW, 12.345678);
        EXPECT_EQ(Stored().Depth, 6.4);
        EXPECT_EQ(project->values.ExcavationDepth, 6.4);
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblGw2"))->text(), QStringLiteral("tf/m³")) << "old units again";
        // A value typed in old units is stored as its SI value.
        Type(Box(form, "nmbWaterWeight"), QStringLiteral("1.02"));
        Press(form->cmdUpdate());
        ASSERT_FALSE(form->cmdUpdate()->isEnabled());
        EXPECT_NEAR(Stored().SuiGamma1.value_or(0), 1.02 * c.factor, 1e-12) << "1.02 tf/m³";
        // Back in SI the typed 1.02 reads 10.2 at factor 10, and 10.0 at 9.80665, where the stored
        // value is about 10.0028.
        toggle->trigger();
        EXPECT_EQ(Box(form, "nmbWaterWeight")->text(), QString::number(1.02 * c.factor, 'f', 1));
        main->CloseAllInputWindow(false);
        main.reset();
    }
}

// A refused calculation shows its message in the window, also where the user has scrolled the area so that
// the window's top lies under the toolbars: the window comes into view with the tip.
TEST_F(StructureFormTest, ARefusedCalculationBringsTheWindowWithItsTipIntoView)
{
    OpenExample();
    frmInpKouzo* form = Kouzo();
    ASSERT_NE(form, nullptr);
    // 25 lies outside the range of 0.1 to 20, which gives the calculation a reason to stop at this
    // window.
    Type(Box(form, "nmbDepth"), QStringLiteral("25"));
    // The low main window leaves the area too short for the form, so the scroll bar has a range to
    // move through.
    main->resize(main->width(), 420);
    QApplication::processEvents();
    QScrollBar* scroll = main->MdiArea()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    QApplication::processEvents();
    QWidget* area = main->MdiArea()->viewport();
    QWidget* window = form->parentWidget();
    // If the window were in view already, the check after the calculation would hold even when
    // nothing had scrolled.
    ASSERT_LT(window->y(), 0) << "the window's top is scrolled out of the area";

    main->mnuToolCalculate_Click();
    QApplication::processEvents();
    EXPECT_GE(window->y(), 0);
    auto* tip = form->findChild<platform::ErrorTipBox*>();
    ASSERT_TRUE(tip && tip->isVisible());
    // A widget scrolled out of the area still reports isVisible, so the tip's rectangle is mapped
    // into the viewport and has to lie wholly inside it.
    EXPECT_TRUE(area->rect().contains(QRect(tip->mapTo(area, QPoint(0, 0)), tip->size())))
        << tip->mapTo(area, QPoint(0, 0)).y();
}

}  // namespace
}  // namespace dovrane::testing
