#include "drawing/ui/drawing_mode_services.h"

#include "common/ui/mdi_main_window.h"
#include "common/ui/user_dialogs.h"
#include "drawing/ui/export_commands.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace drawing {

QSizeF DrawingArea(const common::PaperSize& paper)
{
    return {paper.Width - paper.LeftMargin - paper.RightMargin, paper.Height - paper.TopMargin - paper.BottomMargin};
}

DrawingModeServices::~DrawingModeServices()
{
    delete subWindow_.data();
}

// ---- drawing mode ----------------------------------------------------------------------------------------

void DrawingModeServices::OpenOn(common::MdiMainWindow& main)
{
    main_ = &main;
    Close();
    auto* window = new frmPlot(*this, WindowProfile());
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(window, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    subWindow_ = sub;
    window_ = window;
    sub->show();
    window->FormResize();
    area_ = DrawingArea(DrawingPaper());
    BuildSheet(plot_);
    window->RedrawPlot(true, true, true);
    window->PictureShow();
}

void DrawingModeServices::Close()
{
    if (window_)
        window_->Unload();
    delete subWindow_.data();
}

bool DrawingModeServices::IsActive() const
{
    if (!window_ || !main_)
        return false;
    const QMdiSubWindow* active = main_->MdiArea()->activeSubWindow();
    return active == subWindow_ || (active == nullptr && NoInputWindowOpen());
}

void DrawingModeServices::AllModeOff(bool movF)
{
    if (window_)
        window_->AllModeOff(movF);
}

void DrawingModeServices::ZoomOff()
{
    if (window_)
        window_->ZoomOff();
}

void DrawingModeServices::ZoomInOut(int direction)
{
    if (window_)
        window_->ZoomInOut(direction);
}

void DrawingModeServices::ZoomStart()
{
    if (window_)
        window_->ZoomStart();
}

bool DrawingModeServices::ZoomSpecify(int value)
{
    return window_ && window_->ZoomSpecify(value);
}

void DrawingModeServices::PlotDragMoveUndo()
{
    if (window_)
        window_->PlotDragMoveUndo();
}

void DrawingModeServices::PlotCopy()
{
    if (window_)
        window_->PlotCopy();
}

void DrawingModeServices::PrintDrawing()
{
    if (window_)
        window_->PlotPrint();
}

void DrawingModeServices::FitToClient()
{
    if (window_)
        window_->FormResize();
}

void DrawingModeServices::Redraw()
{
    if (window_)
        window_->RedrawPlot(true, true, true);
}

// ---- exports ---------------------------------------------------------------------------------------------

ExportContext DrawingModeServices::MakeExportContext() const
{
    ExportContext context;
    context.mainWindow = main_;
    context.dialogs = &main_->Dialogs();
    context.programTitle = main_->ProgramTitle();
    context.plot = &plot_;
    context.profile = DrawingExportProfile();
    context.dataFilePath = DataFilePath();
    context.programFolder = ProgramFolder();
    context.zepPageTitle = ProjectTitle();
    context.area = area_;
    return context;
}

void DrawingModeServices::Export(bool dxf)
{
    if (!main_)
        return;
    ExportContext context = MakeExportContext();
    context.defaultFolder =
        Setting(dxf ? QStringLiteral("DefaultDXFPath") : QStringLiteral("DefaultZEPPath"), QString());
    bool& exported = dxf ? dxfExported_ : zepExported_;
    QString& lastPath = LastExportPath(dxf);
    ExportMemory memory{lastPath, exported};
    if (dxf)
        ExportDXF(context, memory);
    else
        ExportZEP(context, memory);
    lastPath = memory.lastPath;
    exported = memory.done;
}

void DrawingModeServices::ExportDxf()
{
    Export(true);
}

void DrawingModeServices::ExportZep()
{
    Export(false);
}

// ---- what the drawing window reads -------------------------------------------------------------------------

SheetLayout DrawingModeServices::Sheet() const
{
    const common::PaperSize paper = DrawingPaper();
    const QSizeF area = DrawingArea(paper);
    return {paper.Width, paper.Height, paper.LeftMargin, paper.TopMargin, area.width(), area.height()};
}

QSizeF DrawingModeServices::GridSteps() const
{
    const auto step = [this](const char* name) {
        return platform::Val(Setting(QString::fromLatin1(name), QStringLiteral("10")));
    };
    return {step("GridW"), step("GridH")};
}

// ---- 作図開始 / 作図終了 -------------------------------------------------------------------------------------

namespace {

void ShowState(const DrawingModeToggle& t, bool on)
{
    t.item->setText(on ? QStringLiteral("作図終了(&P)") : QStringLiteral("作図開始(&P)"));
    t.button->setToolTip(on ? QStringLiteral("作図終了") : QStringLiteral("作図開始"));
    t.button->setChecked(on);
}

}  // namespace

void ToggleDrawingMode(const DrawingModeToggle& t, common::UserDialogs& dialogs)
{
    if (*t.drawingMode) {
        *t.drawingMode = false;
        t.close();
        ShowState(t, false);
        return;
    }
    if (!t.fileOpen) {
        t.button->setChecked(false);
        return;
    }
    const bool forced = dialogs.ShiftCtrlDown();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString failure;
    try {
        if (t.checkBeforeDrawing(forced)) {
            t.beforeOpening();
            ShowState(t, true);
            *t.drawingMode = true;
            t.open();
        } else {
            t.button->setChecked(false);
        }
    } catch (const platform::VbError& e) {
        failure = e.description();
    }
    QApplication::restoreOverrideCursor();
    if (failure.isEmpty())
        return;
    // A catalogue or sheet that cannot be read: drawing mode does not start, and says why.
    if (*t.drawingMode) {
        *t.drawingMode = false;
        t.close();
        ShowState(t, false);
    }
    t.button->setChecked(false);
    dialogs.MsgBox(failure, common::kMsgCritical, t.messageTitle, t.messageParent);
}

}  // namespace drawing
