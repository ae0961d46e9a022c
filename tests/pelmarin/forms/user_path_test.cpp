/*
 * Plays a whole session as a user would: a new project is typed in form by form, saved to a file
 * and read back. The order matters, because the stored shaft length and depth bound the strut
 * positions and levels, and the corner strut form can be opened only when there are stages. Each
 * form is closed with OK before the next one opens, so later forms work on stored data. The final
 * checks read the records after loading, which covers both the forms and the file.
 */
#include "forms_fixture.h"

#include "common/ui/grid_cell_editor.h"
#include "pelmarin/forms/frm_hei_hari_span.h"
#include "pelmarin/forms/frm_inp_danmen_hari.h"
#include "pelmarin/forms/frm_inp_heimen_hari.h"
#include "pelmarin/forms/frm_inp_hiuchi.h"
#include "pelmarin/forms/frm_inp_shoki.h"
#include "platform/widgets/flex_grid.h"
#include "support/grid_typing.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

namespace pelmarin::testing {
namespace {

using suite_testing::PlayGridKeys;

class UserPathTest : public FormsFixture {};

// A new project typed by hand from its initial data to its corner struts, saved and read back.
TEST_F(UserPathTest, NewProjectByHand)
{
    OpenExample();
    // Queued beforehand, so that a question about the open example gets its reply while FileNew
    // runs.
    answers = {common::kMsgNo};
    ASSERT_TRUE(main->FileNew());
    auto* initial = dynamic_cast<frmInpShoki*>(main->FindInputForm(kShokiTag));
    ASSERT_NE(initial, nullptr) << "a new project opens with its initial data";
    // Waits until the window is on screen, so that the typing below reaches a form that is
    // showing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(initial));
    Type(Child<QLineEdit>(initial, QStringLiteral("txtTitle")), QStringLiteral("No.2 shaft"));
    Type(Child(initial, QStringLiteral("nmbKussakuHaba")), QStringLiteral("5"));
    Type(Child(initial, QStringLiteral("nmbKussakuCho")), QStringLiteral("10"));
    Type(Child(initial, QStringLiteral("nmbDepth")), QStringLiteral("7.5"));
    QTest::mouseClick(Child<QRadioButton>(initial, QStringLiteral("optYaitaType(1)")), Qt::LeftButton);
    QTest::mouseClick(initial->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(main->FindInputForm(kShokiTag), nullptr);
    EXPECT_EQ(project->values.WallType, kWallSoldierPile);

    // Three vertical struts at equal spacings, one horizontal strut typed.
    auto* struts = OpenByMenu<frmInpHeimenHari>("mnuDataHeiHari", kHeiHariTag);
    // The form opens on the tab shown last, so the tab for the vertical struts is clicked and not
    // taken for granted.
    QTest::mouseClick(struts->tabHeiHari(), Qt::LeftButton, Qt::NoModifier, struts->tabHeiHari()->tabRect(0).center());
    // The click on cmdEqual does not return until the modal dialog closes. The timer is therefore
    // set before the click, and its lambda runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmHeiHariSpan*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Type(dialog->nmbKiribariSu(), QStringLiteral("3"));
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    });
    QTest::mouseClick(struts->cmdEqual(), Qt::LeftButton);
    // Three struts in 10 m leave four gaps of 2.5, so the last strut stands at 7.5 and row 4 stays
    // empty.
    suite_testing::ExpectGridCells(*struts->vfaHeiHari(0), {"1,1=2.500", "3,2=7.500", "4,1="});
    QTest::mouseClick(struts->tabHeiHari(), Qt::LeftButton, Qt::NoModifier, struts->tabHeiHari()->tabRect(1).center());
    // The value goes into the position column, and the spacing read back at the end, also 2.5, is
    // worked out from it.
    PlayGridKeys(*struts->Editor(1), *struts->vfaHeiHari(1), 1, 2, {QStringLiteral("2.5"), int(Qt::Key_Return)});
    QTest::mouseClick(struts->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(main->FindInputForm(kHeiHariTag), nullptr);

    // Two levels, the second as a spacing.
    auto* levels = OpenByMenu<frmInpDanmenHari>("mnuDataDanHari", kDanHariTag);
    PlayGridKeys(*levels->Editor(), *levels->vfaDanHari(), 1, 1, {QStringLiteral("1.2"), int(Qt::Key_Return)});
    // Typed as a spacing, this becomes a depth of 1.2 + 3 = 4.2, the value expected after loading.
    PlayGridKeys(*levels->Editor(), *levels->vfaDanHari(), 2, 2, {QStringLiteral("3"), int(Qt::Key_Return)});
    QTest::mouseClick(levels->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(main->FindInputForm(kDanHariTag), nullptr);
    EXPECT_EQ(project->values.StageCount, 2);

    // Corner struts where the vertical struts meet the wales; a new project has them everywhere, the middle
    // strut is switched off.
    auto* corners = OpenByMenu<frmInpHiuchi>("mnuDataHiuchiSize", kHiuchiTag);
    // These controls count from 0 and the records from 1, so control 1 is read back as Hiuchi[2].
    QTest::mouseClick(Child<QCheckBox>(corners, QStringLiteral("chkHiuchi(1)")), Qt::LeftButton);
    Type(Child(corners, QStringLiteral("nmbHiuchiH(1)")), QStringLiteral("0.8"));
    Type(Child(corners, QStringLiteral("nmbHiuchiV(1)")), QStringLiteral("0.8"));
    main->Menu(QStringLiteral("mnuDataHiuchiUmu"))->trigger();
    // Switches off the second of the three vertical struts, which the last checks expect in
    // TateUmu[2], while TateUmu[1] stays on.
    corners->imgHiuchi_Click(2);
    QTest::mouseClick(corners->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(main->FindInputForm(kHiuchiTag), nullptr);

    const QString saved = dir.filePath(QStringLiteral("typed.ksd"));
    // Stands ready for the file dialog, since a new project has no file name yet.
    dialogAnswers = {saved};
    ASSERT_TRUE(main->FileSave());
    answers = {common::kMsgNo};
    // Another project is loaded in between, so the values checked below must come from the saved
    // file and not from what was still in memory.
    ASSERT_TRUE(main->OpenDataFile(Example("closed_sheet_pile"), false));
    ASSERT_TRUE(main->OpenDataFile(saved, false));
    const ShaftDrawingData& d = project->records.data;
    EXPECT_EQ(d.TITL, QStringLiteral("No.2 shaft"));
    EXPECT_EQ(d.Haba, 5);
    EXPECT_EQ(d.Naga, 10);
    EXPECT_EQ(d.Dpth, 7.5);
    EXPECT_EQ(d.Yaita, kWallSoldierPile);
    EXPECT_EQ(d.TateKiriCount, 3);
    EXPECT_EQ(d.TateSpan[3].Value(), 2.5);
    EXPECT_EQ(d.YokoKiriCount, 1);
    EXPECT_EQ(d.YokoSpan[1].Value(), 2.5);
    EXPECT_EQ(d.DanCount, 2);
    EXPECT_EQ(d.DanDepth[2].Value(), 4.2);
    EXPECT_TRUE(d.Hiuchi[2].Umu);
    EXPECT_EQ(d.Hiuchi[2].Szh, 0.8);
    EXPECT_FALSE(d.TateUmu[2]);
    EXPECT_TRUE(d.TateUmu[1]);
}

}  // namespace
}  // namespace pelmarin::testing
