// Drawing mode of the main window: the shared drawing window on the braced-shaft sheet, its part boxes
// and the exports.

#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_control.h"
#include "drawing/ui/frm_plot.h"
#include "pelmarin/app/plot_window_services.h"
#include "platform/widgets/window_services.h"
#include "shell_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>

namespace pelmarin::testing {
namespace {

class DrawingMode : public Shell {
protected:
    frmMain& DrawingMain()
    {
        ShellServices services = plotWindows.Register();
        services.forms = &forms;
        services.dialogs = this;
        main = std::make_unique<frmMain>(*env, *project, *settings, *temp, services);
        main->Form_Load();
        main->resize(1100, 760);
        main->show();
        return *main;
    }

    // 作図開始; true once the picture is shown.
    bool StartDrawing(frmMain& w)
    {
        w.mnuToolPlot_Click();
        for (int i = 0; i < 100; ++i) {
            platform::WaitWithEvents(0.02);
            if (plotWindows.Window() && plotWindows.Window()->drwMainPlot()->isVisible())
                return true;
        }
        return false;
    }

    PlotWindowServices plotWindows;
};

TEST_F(DrawingMode, TheDrawingWindowShowsTheSheetWithSixPartBoxes)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
    ASSERT_TRUE(StartDrawing(w));
    EXPECT_TRUE(w.PlotMode());
    drawing::frmPlot& plot = *plotWindows.Window();
    ASSERT_GE(plotWindows.Plot().SegmentCount(), 3);
    EXPECT_EQ(plotWindows.Plot().Segment(1).Id, 1);
    const QStringList captions = {"タイトル", "平面図", "断面①", "断面②", "覆工平面", "部材表"};
    for (int i = 0; i < captions.size(); ++i) {
        ASSERT_NE(plot.chkPart(i), nullptr) << i;
        EXPECT_EQ(plot.chkPart(i)->text(), captions[i]);
        EXPECT_TRUE(plot.chkPart(i)->isEnabled()) << i;  // a closed shaft with a deck
    }
    EXPECT_EQ(plot.chkPart(6), nullptr);
    // The input-data menu rests while the drawing is shown; the drawing commands are there.
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuData"))->isEnabled());
    for (const char* key : {"ZoomOff", "ZoomIn", "ZoomOut", "ZoomRange", "ZEP", "DXF"})
        EXPECT_TRUE(w.MainButton(QString::fromLatin1(key))->isVisible()) << key;
    EXPECT_TRUE(w.cboZoomAction()->isVisible());

    w.mnuToolPlot_Click();
    EXPECT_FALSE(w.PlotMode());
    EXPECT_TRUE(w.Menu(QStringLiteral("mnuData"))->isEnabled());
    EXPECT_FALSE(w.MainButton(QStringLiteral("DXF"))->isVisible());
}

TEST_F(DrawingMode, SectionAAndDeckPlanBoxesFollowTheShapeAndTheDeck)
{
    const struct {
        const char* example;
        const char* sql;
        bool sectionA;
        bool deckPlan;
    } cases[] = {
        {"closed_sheet_pile", nullptr, true, true},
        {"closed_sheet_pile", "UPDATE 覆工データ SET FkUmu = 0;", true, false},
        {"continuous_sheet_pile", "UPDATE 覆工データ SET FkUmu = 1;", false, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(project->OpenDataFile(Example(c.example, c.sql), false).isEmpty());
        for (int kind : {2, 3, 5, 7})
            EXPECT_TRUE(PlotWindowServices::PartBoxEnabledFor(*project, kind)) << c.example << kind;
        EXPECT_EQ(PlotWindowServices::PartBoxEnabledFor(*project, 4), c.sectionA) << c.example;
        EXPECT_EQ(PlotWindowServices::PartBoxEnabledFor(*project, 6), c.deckPlan) << c.example;
    }
}

TEST_F(DrawingMode, TogglingAPartBoxHidesThePartAndMarksTheProjectModified)
{
    frmMain& w = DrawingMain();
    ASSERT_TRUE(w.OpenDataFile(Example("closed_sheet_pile"), false));
    ASSERT_TRUE(StartDrawing(w));
    EXPECT_FALSE(project->flags[kAreaPlotPositions]);
    QCheckBox* plan = plotWindows.Window()->chkPart(1);
    ASSERT_TRUE(plan->isChecked());
    plan->click();
    EXPECT_FALSE(project->records.plotPositions[3].flg);
    EXPECT_TRUE(project->flags[kAreaPlotPositions]);
    EXPECT_TRUE(project->IsDataModified());
    for (const drawing::PlotSegment& s : plotWindows.Plot().Segments()) {
        if (s.Id == 3) {
            EXPECT_FALSE(s.Visible);
        }
    }
}

TEST_F(DrawingMode, ExportsStartInTheProgramFolderWheneverNoFileIsRemembered)
{
    frmMain& w = DrawingMain();
    const QString file = Example("closed_sheet_pile");
    ASSERT_TRUE(w.OpenDataFile(file, false));
    ASSERT_TRUE(StartDrawing(w));
    const QString out = dir.filePath(QStringLiteral("sheet.dxf"));
    dialogAnswers << out;
    w.Menu(QStringLiteral("mnuFileDXF"))->trigger();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(QFileInfo(dialogs[0].initDir).canonicalFilePath(), QFileInfo(programFolder).canonicalFilePath());
    EXPECT_EQ(dialogs[0].fileName, QStringLiteral("closed_sheet_pile"));
    EXPECT_TRUE(QFileInfo::exists(out));
    EXPECT_FALSE(w.Menu(QStringLiteral("mnuData"))->isEnabled()) << "the progress window gave the Data menu back";

    // Opening a file forgets the last export; the next one starts in the program folder again.
    ASSERT_TRUE(w.OpenDataFile(file, false));
    ASSERT_TRUE(StartDrawing(w));
    w.Menu(QStringLiteral("mnuFileDXF"))->trigger();
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(QFileInfo(dialogs[1].initDir).canonicalFilePath(), QFileInfo(programFolder).canonicalFilePath());
}

}  // namespace
}  // namespace pelmarin::testing
