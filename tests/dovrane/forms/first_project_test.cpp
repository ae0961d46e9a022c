// A new user's first project: from 新規作成, with only the geometry, the supports and the ground typed, the
// calculation runs to its end. The member choice, the standard and the surcharge come from the template.

#include "forms_fixture.h"
#include "support/grid_typing.h"

#include "common/ui/grid_cell_editor.h"
#include "dovrane/app/command_table.h"
#include "dovrane/forms/frm_calc_status.h"
#include "dovrane/forms/frm_inp_dosou.h"
#include "dovrane/forms/frm_inp_kiribari.h"
#include "dovrane/forms/frm_inp_kouzo.h"
#include "dovrane/forms/frm_inp_shiho.h"
#include "dovrane/forms/frm_inp_yaita.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"

#include <QCheckBox>

namespace dovrane::testing {
namespace {

// Drives input windows by the object names of their controls. Fill ends by calling Ok, so a filled
// window is also checked, stored and closed. An ASSERT inside these helpers leaves only the
// helper, which is why the test wraps each call in ASSERT_NO_FATAL_FAILURE.
class FirstProjectTest : public FormsFixture {
protected:
    // "name=text" types into a box, "+name" ticks a check box.
    void Fill(common::InputFormBase* form, const QStringList& actions)
    {
        ASSERT_NE(form, nullptr);
        for (const QString& action : actions) {
            SCOPED_TRACE(action.toStdString());
            if (action.startsWith(QLatin1Char('+'))) {
                auto* check = Child<QCheckBox>(form, action.mid(1));
                ASSERT_NE(check, nullptr);
                // A click toggles, so a box the template has already ticked must be left alone.
                // The click goes near the left edge, where the box itself is drawn, as the middle
                // of a wide check box may lie beyond its text.
                if (!check->isChecked())
                    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
                EXPECT_TRUE(check->isChecked());
            } else {
                auto* box = Child<QWidget>(form, action.section(QLatin1Char('='), 0, 0));
                ASSERT_NE(box, nullptr);
                // Takes everything after the first equals sign: "nmbDepth=6.5" types "6.5" into
                // nmbDepth.
                Type(box, action.section(QLatin1Char('='), 1));
            }
        }
        Ok(form);
    }
    void Ok(common::InputFormBase* form)
    {
        // Copied before the click, because a successful OK closes the window and form may not be
        // used afterwards.
        const QString tag = form->Tag();
        QTest::mouseClick(form->cmdOK(), Qt::LeftButton);
        // The message is built only when the window is still open, so form is valid there. It
        // names the tip and the focused control, which point to the refused value.
        ASSERT_FALSE(IsOpen(tag)) << tag.toStdString() << ": " << form->ErrorTip()->Text().toStdString() << " at "
                                  << (form->focusWidget() ? form->focusWidget()->objectName().toStdString() : "");
    }
};

TEST_F(FirstProjectTest, GeometryAndGroundAloneCalculate)
{
    OpenExample();
    // The example only brings the main window up; the new file then takes its place.
    ASSERT_TRUE(main->FileNew());

    ASSERT_NO_FATAL_FAILURE(Fill(OpenByMenu<frmInpKouzo>(kKouzoTag), {"nmbDepth=6.5"}));
    auto* struts = OpenByMenu<frmInpKiribari>(kKiribariTag);
    ASSERT_NE(struts, nullptr);
    suite_testing::TypeGridRows(*struts->CellEditor(), *struts->vfaKiribari(), 1, {{"1", "0.5"}, {"3.8", "0.5"}});
    ASSERT_NO_FATAL_FAILURE(Ok(struts));
    ASSERT_NO_FATAL_FAILURE(
        Fill(OpenByMenu<frmInpShiho>(kShihoTag), {"+chkHrCase0", "+chkHrNF0", "nmbHrW0=2", "nmbHrL0=4", "+chkKrCase0",
                                                  "nmbKrLi0=8", "nmbKrLo0=4", "nmbKrW0=4"}));
    auto* soil = OpenByMenu<frmInpDosou>(QStringLiteral("DosouShudou"));
    ASSERT_NE(soil, nullptr);
    suite_testing::TypeGridRows(*soil->CellEditor(0), *soil->vfaDosou(0), kSoilThickness,
                                {{"2", "18", "30", "0"}, {"5", "19", "32", "0"}, {"10", "17", "0", "50"}});
    // Brings up the other side of the same window, so soil stays in use. The layers typed on grid
    // 0 are copied first, and the three kSoilEo values are then typed into the copied rows of grid
    // 1.
    main->Menu(QStringLiteral("mnuDataDosouJudou"))->trigger();
    QApplication::processEvents();
    QTest::mouseClick(Child<QPushButton>(soil, QStringLiteral("cmdDosoCopy")), Qt::LeftButton);
    suite_testing::TypeGridRows(*soil->CellEditor(1), *soil->vfaDosou(1), kSoilEo, {{"22400"}, {"42000"}, {"16800"}});
    ASSERT_NO_FATAL_FAILURE(Ok(soil));
    // The ground's reaction: its deformation modulus with the loading width and the correction it was
    // measured for.
    ASSERT_NO_FATAL_FAILURE(Fill(OpenByMenu<frmInpYaita>(kYaitaTag), {"nmbKhEo=28000", "nmbKhB=10", "nmbKhAlpha=1"}));

    QStringList checked;
    checkWatch.step = [&](frmMain& m, int position) {
        // Collects the windows whose check passed. A tag missing from the list either failed or
        // was not reached.
        if (!m.State().checkFailed)
            checked << InputWindow(position).tag;
    };
    bool finished = false;
    runWatch.ended = [&](frmCalcStatus& run) {
        finished = run.Finished();
        // The click is queued, so it reaches the run window after this callback has returned and
        // not from inside it.
        QTimer::singleShot(0, run.cmdCalcCancel(), &QPushButton::click);
    };
    main->Menu(QStringLiteral("mnuToolCalculate"))->trigger();
    // Both callbacks refer to locals of this test, so they are removed before those go out of
    // scope.
    checkWatch.step = nullptr;
    runWatch.ended = nullptr;

    EXPECT_TRUE(checked.contains(kBuzaiTag)) << "passed: " << checked.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(IsOpen(kBuzaiTag)) << "the member window was not opened to show an error";
    EXPECT_TRUE(finished) << prompts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(project->values.DesignStandard, 6);
}

}  // namespace
}  // namespace dovrane::testing
