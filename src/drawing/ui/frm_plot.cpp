/*
 * Shows the drawing sheet with a panel of part check boxes, and turns mouse and key input into
 * zooming, panning and moving of parts. The control reports mouse events in page units; the
 * handlers act by the current mode, held in zoomState_, moveMode_ and dragPart_. A change to a
 * part goes to the host's record and to the plot, then RedrawPlot shows it and the host is told
 * that positions were modified. The window opens in a waiting state that PictureShow ends, and
 * Unload takes its commands out of the main window again.
 */
#include "drawing/ui/frm_plot.h"

#include "common/ui/mdi_main_window.h"
#include "drawing/core/part_moves.h"
#include "drawing/core/plot_position.h"
#include "drawing/core/plot_sub.h"
#include "drawing/ui/drawing_control.h"
#include "drawing/ui/frm_zahyo_daialog.h"
#include "drawing/ui/wait_animation.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/window_services.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include <optional>

namespace drawing {

namespace {

constexpr int kPanelWidth = 84;
// How long double-clicks are ignored after a part is dropped; ControlMouseUp can lift it sooner.
constexpr auto kPickBlock = std::chrono::seconds(2);

const char* const kDrawingButtons[] = {"ZoomOff", "ZoomIn", "ZoomOut",  "ZoomRange", "cboZoom",
                                       "ZEP",     "DXF",    "PlotSpc1", "PlotSpc2"};
const char* const kDrawingMenus[] = {"mnuViewZoomOff",   "mnuViewZoomIn", "mnuViewZoomOut",
                                     "mnuViewZoomRange", "mnuFileZEP",    "mnuFileDXF"};

// Accepts null, so a menu or button the main window does not have is passed over.
void Enable(QAction* action, bool on)
{
    if (action)
        action->setEnabled(on);
}

}  // namespace

frmPlot::frmPlot(PlotHost& host, PlotWindowProfile profile, QWidget* parent)
    : QWidget(parent), host_(host), profile_(std::move(profile))
{
    setObjectName(QStringLiteral("frmPlot"));
    picMainPlot_ = new QFrame(this);
    picMainPlot_->setObjectName(QStringLiteral("PicMainPlot"));
    picMainPlot_->setFocusPolicy(Qt::StrongFocus);
    auto* panelLayout = new QVBoxLayout(picMainPlot_);
    panelLayout->setContentsMargins(6, 8, 10, 8);
    for (std::size_t i = 0; i < profile_.partBoxes.size(); ++i) {
        auto* box = new QCheckBox(profile_.partBoxes[i].caption, picMainPlot_);
        box->setObjectName(QStringLiteral("chkPart(%1)").arg(i));
        // The index is captured by value and is the same in boxes_ and profile_.partBoxes, so both
        // lists must keep one order.
        connect(box, &QCheckBox::clicked, this, [this, i] { chkPart_Click(static_cast<int>(i)); });
        panelLayout->addWidget(box);
        boxes_.push_back(box);
    }
    panelLayout->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* line = new QFrame(picMainPlot_);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setStyleSheet(i == 1 ? QStringLiteral("color: white") : QStringLiteral("color: gray"));
        lines_.push_back(line);
    }
    control_ = new DrawingControl(this);
    aniPlot_ = new WaitAnimation(this);
    aniPlot_->setObjectName(QStringLiteral("aniPlot"));

    connect(control_, &DrawingControl::MouseDown, this, &frmPlot::ControlMouseDown);
    connect(control_, &DrawingControl::MouseMove, this, &frmPlot::ControlMouseMove);
    connect(control_, &DrawingControl::MouseUp, this, &frmPlot::ControlMouseUp);
    connect(control_, &DrawingControl::DoubleClick, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF page) { ControlDoubleClick(button, page); });
    // Scrolling ends a zoom selection or a drag, but passes false to keep move mode, since panning
    // itself scrolls the view.
    connect(control_, &DrawingControl::ViewScrolled, this, [this] { AllModeOff(false); });
    connect(control_, &DrawingControl::ViewChanged, this, &frmPlot::UpdateZoomBox);
    control_->installEventFilter(this);

    // Load: the waiting state until the picture is shown.
    picMainPlot_->hide();
    control_->hide();
    FormResize();
    aniPlot_->move((width() - aniPlot_->width()) / 2, height() / 3);
    aniPlot_->raise();
    aniPlot_->show();
    aniPlot_->Play();
    SetPartBoxesEnabled();
    control_->Clear();
    loading_ = false;
    undo_ = {};
}

frmPlot::~frmPlot() = default;

QCheckBox* frmPlot::chkPart(int index) const
{
    // Gives null for an index outside the boxes instead of reading past them.
    return index >= 0 && index < static_cast<int>(boxes_.size()) ? boxes_[static_cast<std::size_t>(index)] : nullptr;
}

void frmPlot::SetStatusText(const QString& text)
{
    host_.MainWindow().SetStatusText(text);
}

// ---- layout ------------------------------------------------------------------------------------------------

void frmPlot::FormResize()
{
    common::MdiMainWindow& main = host_.MainWindow();
    QWidget* frame = parentWidget() ? parentWidget() : this;
    // The MDI frame is made to fill the area and put behind its siblings. Installing the filter
    // again on a later call does not double it, as Qt keeps one entry per filter object.
    if (QMdiArea* area = main.MdiArea(); area && frame != this) {
        frame->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
        frame->lower();
        frame->installEventFilter(this);
    }
    // Lays out the children even when the frame's size did not change; the null event tells
    // resizeEvent to leave out the base class call.
    if (!loading_)
        resizeEvent(nullptr);
}

void frmPlot::resizeEvent(QResizeEvent* event)
{
    if (event)
        QWidget::resizeEvent(event);
    if (loading_)
        return;
    picMainPlot_->setGeometry(0, 0, kPanelWidth, height());
    const int width = this->width() - kPanelWidth;
    // Narrower than the panel, the window has no room for the control, which then keeps its former
    // geometry.
    if (width < 0 || picMainPlot_->height() < 0)
        return;
    control_->setGeometry(kPanelWidth, 0, width, picMainPlot_->height());
    const SheetLayout sheet = host_.Sheet();
    control_->SetPageSize(QSizeF(sheet.paperWidth, sheet.paperHeight));
    // Distances back from the panel's right edge: with a width of 84 the lines stand at x = 83, 82
    // and 77.
    const int offsets[] = {1, 2, 7};
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i]->setGeometry(kPanelWidth - offsets[i], 0, 1, picMainPlot_->height());
    UpdateZoomBox();
}

void frmPlot::PictureShow()
{
    // Ends the waiting state the constructor set up: the animation goes, and panel and control
    // appear.
    picMainPlot_->show();
    aniPlot_->Stop();
    aniPlot_->hide();
    control_->show();
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    control_->setFocus();
    // The focus reaches the control only once the main window is active; the commands are needed now.
    ControlGotFocus();
    // The sheet shows whole, as ZoomOff leaves it: the bar keeps no text of the window it came from (the
    // print preview's page and zoom).
    SetStatusText(QString());
}

void frmPlot::ControlGotFocus()
{
    // The undo items follow the record kept here, so a move made earlier can still be undone when
    // the focus returns.
    SetUndoMenu(undo_.available);
    SetPlotCommandsVisible(true, true);
}

void frmPlot::UpdateZoomBox()
{
    if (QComboBox* box = host_.ZoomBox())
        box->setEditText(QString::number(platform::CLng(control_->Zoom())) + QStringLiteral("%"));
}

// ---- zoom ------------------------------------------------------------------------------------------------

void frmPlot::ZoomStart()
{
    // The command is a toggle: called during a selection, it ends that selection. zoomState_ is 0
    // when idle, 1 while the first corner is awaited and 2 while the second is.
    if (zoomState_ != 0) {
        ZoomFinish();
        return;
    }
    // A drag and a zoom selection both wait for clicks, so the drag is dropped before the
    // selection starts.
    EndDrag();
    common::MdiMainWindow& main = host_.MainWindow();
    for (QAction* action :
         {main.MainButton(QStringLiteral("ZoomRange")), main.Menu(QStringLiteral("mnuViewZoomRange"))}) {
        if (!action)
            continue;
        action->setCheckable(true);
        action->setChecked(true);
    }
    SetStatusText(QStringLiteral("拡大：1点目を指定"));
    zoomState_ = 1;
}

void frmPlot::ZoomFinish()
{
    // The rubber rectangle is drawn only in state 2, so only then is there one to remove.
    if (zoomState_ == 2)
        control_->SetZoomRectangle(std::nullopt);
    common::MdiMainWindow& main = host_.MainWindow();
    for (QAction* action :
         {main.MainButton(QStringLiteral("ZoomRange")), main.Menu(QStringLiteral("mnuViewZoomRange"))})
        if (action)
            action->setChecked(false);
    zoomState_ = 0;
    SetStatusText(QString());
    picMainPlot_->setFocus();
    UpdateZoomBox();
}

void frmPlot::ZoomOff()
{
    AllModeOff(true);
    control_->SetDrawArea();
    SetStatusText(QString());
    UpdateZoomBox();
}

void frmPlot::ZoomInOut(int kd)
{
    const double z0 = control_->Zoom();
    const double z = kd > 0 ? ZoomStepIn(z0) : ZoomStepOut(z0);
    const QSizeF view = control_->WindowSize();
    // Zooms about the middle of the window, so what is shown there stays in place.
    control_->ZoomAround(z, QPointF(view.width() / 2.0, view.height() / 2.0));
    SetStatusText(QString());
    UpdateZoomBox();
}

bool frmPlot::ZoomSpecify(int scl)
{
    // The two fit codes are tested before the percentage range. 1 and 600 are accepted; 0 or 601,
    // unless a fit code, returns false and leaves zoom, focus and status text as they were.
    if (scl == kZoomPageWidth || scl == kZoomWholePage)
        control_->FitZoom(scl);
    else if (scl >= 1 && scl <= 600)
        control_->SetZoom(scl);
    else
        return false;
    control_->setFocus();
    SetStatusText(QString());
    UpdateZoomBox();
    return true;
}

bool frmPlot::WholePageShown() const
{
    const ViewMapping& m = control_->Mapping();
    const QSizeF z = m.ZoomedPage();
    // The half unit absorbs rounding: a page 800.4 wide in a view 800 wide still counts as shown
    // whole, one 800.6 wide does not.
    return z.width() <= m.view.width() + 0.5 && z.height() <= m.view.height() + 0.5;
}

// ---- modes -----------------------------------------------------------------------------------------------

void frmPlot::SetMoveMode(bool on)
{
    moveMode_ = on;
    // The panning itself is the control's work; this window only switches it on and keeps cursor
    // and status text in step.
    control_->SetMousePanning(on);
    if (on) {
        control_->viewport()->setCursor(Qt::OpenHandCursor);
        SetStatusText(QStringLiteral("マウスの左ボタンを押したまま移動して下さい。"));
    } else {
        control_->viewport()->unsetCursor();
        SetStatusText(QString());
    }
}

void frmPlot::AllModeOff(bool movF)
{
    // Each mode is ended only if it is active, so a call with nothing going on leaves cursor,
    // focus and status text alone. movF false spares move mode.
    if (zoomState_ != 0)
        ZoomFinish();
    if (movF && moveMode_)
        SetMoveMode(false);
    EndDrag();
}

void frmPlot::StartDrag(const SegmentHit& hit)
{
    dragPart_ = hit.id;
    dragHit_ = hit;
    dragPlace_ = host_.PartPosition(hit.id);
    dropPending_ = false;
    control_->viewport()->setCursor(Qt::SizeAllCursor);
    MarkBox(hit.id, true);
    // Offsets are measured from the last press, so the part keeps its distance to the cursor. The
    // band is first drawn with a zero offset, right on the part's present place.
    grabPoint_ = lastDown_;
    DrawBand(QPointF());
}

void frmPlot::EndDrag()
{
    // dragPart_ 0 means no drag, which makes repeated calls harmless; several paths call this
    // without asking first.
    if (dragPart_ == 0)
        return;
    control_->SetDragBand(std::nullopt);
    control_->viewport()->unsetCursor();
    SetStatusText(QString());
    MarkBox(dragPart_, false);
    dragPart_ = 0;
    dropPending_ = false;
}

void frmPlot::MarkBox(int kind, bool marked)
{
    // Finds the box by kind, as the index in the panel is not the kind. A part without a box is
    // simply not marked.
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (profile_.partBoxes[i].kind != kind)
            continue;
        QFont font = boxes_[i]->font();
        font.setBold(marked);
        boxes_[i]->setFont(font);
        boxes_[i]->setProperty("marked", marked);
    }
}

void frmPlot::DrawBand(QPointF offset)
{
    const DeviceMapping& m = host_.Plot().Mapping();
    const double ox = dragPlace_.XOgn;
    const double oy = dragPlace_.YOgn;
    // Page y grows downwards and sheet Y upwards, so the rectangle's top comes from maxY and its
    // bottom from minY.
    const QRectF box(QPointF(m.DeviceX(dragHit_.minX, ox), m.DeviceY(dragHit_.maxY, oy)) + offset,
                     QPointF(m.DeviceX(dragHit_.maxX, ox), m.DeviceY(dragHit_.minY, oy)) + offset);
    const QPointF reference = QPointF(m.DeviceX(dragHit_.shiftX, ox), m.DeviceY(dragHit_.shiftY, oy)) + offset;
    control_->SetDragBand(DragBand{box, reference});
    // Dividing by kBrt turns page units into millimetres. An offset of 2 * kBrt down lowers the
    // shown Y by 2, hence the minus sign.
    ShowReadout(QStringLiteral("基準点の座標"), ox + dragHit_.shiftX + offset.x() / kBrt,
                oy + dragHit_.shiftY - offset.y() / kBrt);
}

void frmPlot::ShowReadout(const QString& label, double x, double y)
{
    SetStatusText(label + QStringLiteral("  Ｘ＝") + platform::Format(x, QStringLiteral("0")) +
                  QStringLiteral(" , Ｙ＝") + platform::Format(y, QStringLiteral("0")));
}

QPointF frmPlot::SheetPosition(QPointF page) const
{
    // Whole millimetres from the drawing area's lower left corner. With a left margin of 10, page
    // x of 30.4 * kBrt gives 30 - 10 = 20; with an area height of 200 and a top margin of 10, page
    // y of 50 * kBrt gives 150 + 10 = 160.
    const SheetLayout sheet = host_.Sheet();
    return {platform::Round(page.x() / kBrt) - sheet.leftMargin,
            platform::Round(sheet.areaHeight - page.y() / kBrt) + sheet.topMargin};
}

QPointF frmPlot::WindowPointOf(QPointF page) const
{
    return control_->Mapping().PageToWindow(page);
}

// ---- mouse -----------------------------------------------------------------------------------------------

void frmPlot::ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF page)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    if (button == Qt::RightButton) {
        // Has to be read before AllModeOff clears both states. A right click during a zoom
        // selection or a drag only cancels it; otherwise it opens the coordinate dialog for the
        // part under the cursor.
        const bool busy = zoomState_ != 0 || dragPart_ != 0;
        AllModeOff(true);
        if (!busy)
            ShowPartCoordDialog(page);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (dragPart_ != 0) {
        // During a drag a press only notes the drop point; the release carries it out. Shift holds
        // the point to one axis through the grab point.
        lastDown_ = shift ? ConstrainToAxis(grabPoint_, page) : page;
        dropPending_ = true;
        return;
    }
    lastDown_ = page;
    if (zoomState_ == 1) {
        control_->viewport()->unsetCursor();
        // Kept in window coordinates, the form in which SetViewArea and the rubber rectangle take
        // it.
        zoomFirst_ = WindowPointOf(page);
        zoomState_ = 2;
        SetStatusText(QStringLiteral("拡大：２点目を指定"));
    } else if (zoomState_ == 2) {
        control_->SetZoomRectangle(std::nullopt);
        control_->SetViewArea(zoomFirst_, WindowPointOf(page));
        ZoomFinish();
    } else if (!shift && !WholePageShown()) {
        // Reached with no selection running: a plain press pans, but only when part of the page
        // lies outside the window.
        SetMoveMode(true);
    }
}

void frmPlot::ControlMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF page)
{
    if (zoomState_ == 2) {
        // Goes on from here, so the cursor position is still shown while the rectangle is being
        // drawn.
        control_->SetZoomRectangle(QRectF(zoomFirst_, WindowPointOf(page)).normalized());
    }
    if (dragPart_ != 0) {
        QPointF offset = page - grabPoint_;
        if (modifiers & Qt::ShiftModifier)
            offset = ConstrainOffset(offset);
        DrawBand(offset);
        return;
    }
    if (moveMode_ && (buttons & Qt::LeftButton))
        control_->viewport()->setCursor(Qt::ClosedHandCursor);
    const QPointF at = SheetPosition(page);
    const SheetLayout sheet = host_.Sheet();
    // There is no readout while panning or outside the drawing area; the area's edges themselves
    // still count as inside.
    if (moveMode_ || at.x() < 0 || at.y() < 0 || at.x() > sheet.areaWidth || at.y() > sheet.areaHeight) {
        SetStatusText(QString());
        return;
    }
    const QString prompt = zoomState_ == 1   ? QStringLiteral("拡大：１点目を指定   ")
                           : zoomState_ == 2 ? QStringLiteral("拡大：２点目を指定   ")
                                             : QString();
    ShowReadout(prompt + QStringLiteral("ﾏｳｽｶｰｿﾙ位置座標"), at.x(), at.y());
}

void frmPlot::ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPointF)
{
    if (moveMode_)
        SetMoveMode(false);
    if (button != Qt::LeftButton)
        return;
    // The click that follows a mouse-down.
    if (dragPart_ != 0) {
        // The drag starts inside a double-click, whose own release arrives here too. Only a
        // release after a further press, which sets dropPending_, may drop the part.
        if (dropPending_)
            DropPart();
    } else {
        // An ordinary click lifts the block. What stays blocked is the double-click whose first
        // click dropped the part; without that, the part would be picked up again at once.
        pickBlock_ = {};
    }
}

void frmPlot::ControlDoubleClick(Qt::MouseButton button, QPointF)
{
    if (button != Qt::LeftButton || std::chrono::steady_clock::now() < pickBlock_)
        return;
    const SheetLayout sheet = host_.Sheet();
    // Searches at the last press rather than at the double-click's own position, the same point
    // StartDrag takes as grab point.
    const SegmentHit hit = host_.Plot().SearchSegment(platform::CLng(lastDown_.x()), platform::CLng(lastDown_.y()),
                                                      sheet.leftMargin, sheet.topMargin);
    if (hit.id == -1)
        return;
    // The press before the double-click may have started move mode, so that is cleared first. It
    // must come before StartDrag, because AllModeOff also ends a drag.
    AllModeOff(true);
    StartDrag(hit);
}

void frmPlot::DropPart()
{
    pickBlock_ = std::chrono::steady_clock::now() + kPickBlock;
    // Copied before EndDrag, which resets dragPart_ to 0.
    const int kind = dragPart_;
    const SegmentHit hit = dragHit_;
    const PartPlace old = host_.PartPosition(kind);
    const QPointF drop = lastDown_;
    const QPointF grab = grabPoint_;
    EndDrag();
    PartPlace moved = old;
    // Dropped 5 * kBrt to the right of and 3 * kBrt below the grab point, an origin of (100, 50)
    // becomes (105, 47).
    moved.XOgn = old.XOgn + (drop.x() - grab.x()) / kBrt;
    moved.YOgn = old.YOgn + (grab.y() - drop.y()) / kBrt;
    const QAction* grid = host_.MainWindow().Menu(QStringLiteral("mnuViewGrid"));
    if (grid && grid->isChecked()) {
        const QSizeF step = host_.GridSteps();
        // Each axis snaps with its own grid step. The shift is passed along because the point the
        // user sees in the readout is origin plus shift, not the origin.
        moved.XOgn = SnapOrigin(moved.XOgn, hit.shiftX, step.width());
        moved.YOgn = SnapOrigin(moved.YOgn, hit.shiftY, step.height());
    }
    SetDragMoveUndo(kind, old.XOgn, old.YOgn);
    host_.SetPartPosition(kind, moved);
    // The host's record and the plot each hold the origin. Both must be set before the redraw,
    // which draws from the plot.
    host_.Plot().SetSegOrign(kind, moved.XOgn, moved.YOgn);
    RedrawPlot(true, false, true);
    host_.PositionsModified();
    picMainPlot_->setFocus();
}

// ---- part boxes, undo and the coordinate dialog ----------------------------------------------------------

void frmPlot::SetPartBoxesEnabled()
{
    const bool wasLoading = loading_;
    // Holds off chkPart_Click and layout while the boxes are filled. The former value is put back,
    // not false, so a call during loading does not end it early.
    loading_ = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const int kind = profile_.partBoxes[i].kind;
        const bool enabled = host_.PartBoxEnabled(kind);
        boxes_[i]->setEnabled(enabled);
        // A disabled box shows as unchecked even if the record has the part switched on; the
        // record itself is not touched.
        boxes_[i]->setChecked(enabled && host_.PartPosition(kind).flg);
    }
    loading_ = wasLoading;
}

void frmPlot::chkPart_Click(int index)
{
    if (loading_)
        return;
    // Ends a running drag first, so the part being toggled cannot be hidden with its band still on
    // the sheet.
    AllModeOff(true);
    const int kind = profile_.partBoxes[static_cast<std::size_t>(index)].kind;
    PartPlace place = host_.PartPosition(kind);
    place.flg = !place.flg;
    // A hidden part may keep a place no sheet reaches, which the drawing did not judge: shown, it comes to
    // the paper's corner, to be moved from there.
    if (place.flg && !PartOriginInRange({place.flg, place.XOgn, place.YOgn})) {
        place.XOgn = 0;
        place.YOgn = 0;
        host_.Plot().SetSegOrign(kind, 0, 0);
    }
    host_.SetPartPosition(kind, place);
    host_.Plot().SetSegVisible(kind, place.flg);
    loading_ = true;
    // The check mark is set from the record just toggled, not from the click, so the two cannot
    // drift apart.
    boxes_[static_cast<std::size_t>(index)]->setChecked(place.flg);
    loading_ = false;
    RedrawPlot(true, false, true);
    host_.PositionsModified();
}

void frmPlot::SetUndoMenu(bool on)
{
    common::MdiMainWindow& main = host_.MainWindow();
    Enable(main.Menu(QStringLiteral("mnuEditUndo")), on);
    Enable(main.Menu(QStringLiteral("mnuPopupUndo")), on);
}

void frmPlot::SetDragMoveUndo(int nb, double x, double y)
{
    // There is one level of undo: a new move replaces the record of the one before.
    undo_ = {nb, x, y, true};
    SetUndoMenu(true);
}

void frmPlot::PlotDragMoveUndo()
{
    if (!undo_.available)
        return;
    // The record names its own part: whatever was toggled or redrawn since, only that part moves back.
    const PartPlace current = host_.PartPosition(undo_.kind);
    PartPlace restored = current;
    restored.XOgn = undo_.x;
    restored.YOgn = undo_.y;
    // The present place takes the restored one's seat in the record, so calling again redoes the
    // move. For a part moved from X 100 to 120, the first call sets 100 and keeps 120, the second
    // sets 120 and keeps 100.
    undo_.x = current.XOgn;
    undo_.y = current.YOgn;
    host_.SetPartPosition(undo_.kind, restored);
    host_.Plot().SetSegOrign(undo_.kind, restored.XOgn, restored.YOgn);
    RedrawPlot(true, false, true);
    // The positions differ from the file again.
    host_.PositionsModified();
}

void frmPlot::ShowPartCoordDialog(QPointF page)
{
    if (profile_.coordDialogClearsStatus)
        SetStatusText(QString());
    const SheetLayout sheet = host_.Sheet();
    const SegmentHit hit = host_.Plot().SearchSegment(platform::CLng(page.x()), platform::CLng(page.y()),
                                                      sheet.leftMargin, sheet.topMargin);
    if (hit.id == -1)
        return;
    // Set for as long as the dialog runs and tested again afterwards; a 0 at that point discards
    // an accepted result.
    selectPartNumber_ = hit.id;
    QString caption;
    for (const PartBox& box : profile_.partBoxes)
        if (box.kind == hit.id)
            caption = box.caption;
    MarkBox(hit.id, true);
    const PartPlace old = host_.PartPosition(hit.id);
    const QSizeF grid = host_.GridSteps();
    // The dialog shows the reference point, origin plus shift, and the shift is taken off again on
    // return. Origin 100 with shift 15 is shown as 115; entering 130 stores an origin of 115.
    frmZahyoDaialog dialog(caption, QPointF(old.XOgn + hit.shiftX, old.YOgn + hit.shiftY),
                           QSizeF(sheet.areaWidth, sheet.areaHeight), grid, &host_.MainWindow());
    dialog.PlaceAt(QCursor::pos());
    if (dialog.exec() == QDialog::Accepted && selectPartNumber_ != 0) {
        SetDragMoveUndo(hit.id, old.XOgn, old.YOgn);
        PartPlace moved = old;
        moved.XOgn = dialog.Position().x() - hit.shiftX;
        moved.YOgn = dialog.Position().y() - hit.shiftY;
        host_.SetPartPosition(hit.id, moved);
        platform::YieldToEvents();
        host_.Plot().SetSegOrign(hit.id, moved.XOgn, moved.YOgn);
        RedrawPlot(true, false, true);
        host_.PositionsModified();
    }
    // Reached after accept and cancel alike, so the box does not stay bold.
    MarkBox(hit.id, false);
    selectPartNumber_ = 0;
}

// ---- redraw, print, copy ---------------------------------------------------------------------------------

void frmPlot::RedrawPlot(bool show, bool withArea, bool colour)
{
    // Restores the cursor in its destructor, so it also comes back when drawing throws. The
    // optional allows an earlier release, before events are processed at the end.
    struct WaitCursor {
        WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    };
    std::optional<WaitCursor> wait(std::in_place);
    const QAction* gridMenu = host_.MainWindow().Menu(QStringLiteral("mnuViewGrid"));
    // With the grid menu off or absent, both steps are passed as 0.
    const QSizeF grid = gridMenu && gridMenu->isChecked() ? host_.GridSteps() : QSizeF(0.0, 0.0);
    const SheetLayout sheet = host_.Sheet();
    // Without withArea both sizes stay 0, which skips the block below and leaves the display area
    // and the view unchanged.
    const double width = withArea ? sheet.areaWidth : 0.0;
    const double height = withArea ? sheet.areaHeight : 0.0;
    PlotSub& plot = host_.Plot();
    if (width + height > 0.0) {
        plot.SetDisplayArea(sheet.leftMargin, sheet.topMargin, width, height);
        control_->SetDrawArea();
    }
    if (show) {
        ShowSettings settings = ShowSettingsFor(plot, grid.width(), grid.height(), colour);
        // The margins are read from the sheet on each redraw, so a changed paper setting takes
        // effect here.
        settings.leftMargin = sheet.leftMargin;
        settings.topMargin = sheet.topMargin;
        settings.windowTextColour = palette().color(QPalette::WindowText);
        control_->Show(plot, settings);
        // Drawn here, so that a picture that cannot be drawn fails in the command that asked for it
        // rather than in a later paint.
        control_->ViewImage();
    } else {
        control_->SetDrawArea();
    }
    UpdateZoomBox();
    wait.reset();
    platform::YieldToEvents();
}

void frmPlot::PlotCopy()
{
    // Units per millimetre divided by units per pixel gives the image's pixels per millimetre.
    QApplication::clipboard()->setImage(control_->PageImage(kWindowUnitsPerMm / kWindowUnitsPerPixel));
}

void frmPlot::PlotPrint()
{
    const bool colour = host_.ColourPrinting();
    const QSizeF paper = control_->PageSizeMm();
    const bool landscape = paper.width() > paper.height();
    // The size is given upright and the direction separately: a sheet of 420 x 297 goes in as 297
    // x 420 with Landscape.
    const QSizeF portrait = landscape ? paper.transposed() : paper;
    host_.PrintSheet([&](QPrinter& printer) {
        printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                                          landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        // Puts the origin at the paper's corner instead of the printable area's, so the page is
        // not shifted by the printer's margins.
        printer.setFullPage(true);
        // For printing without colour the window's own picture is redrawn that way first and drawn
        // in colour again below, even if the painter could not begin.
        if (!colour)
            RedrawPlot(true, false, false);
        QPainter painter;
        const bool begun = painter.begin(&printer);
        if (begun) {
            // Device dots per page unit: at 600 dpi a millimetre has 600 / 25.4, about 23.6 dots,
            // and it spans kBrt units.
            const double perUnit = printer.resolution() / 25.4 / kBrt;
            painter.scale(perUnit, perUnit);
            control_->RenderPage(painter, control_->Settings().colour);
            painter.end();
        }
        if (!colour)
            RedrawPlot(true, false, true);
        return begun;
    });
}

// ---- main-window commands ----------------------------------------------------------------------------------

void frmPlot::SetPlotCommandsVisible(bool visible, bool all)
{
    common::MdiMainWindow& main = host_.MainWindow();
    // With all false only the copy, print and profile menus further down are switched.
    if (all) {
        for (const char* key : kDrawingButtons)
            if (QAction* button = main.MainButton(QString::fromLatin1(key))) {
                button->setVisible(visible);
                button->setEnabled(visible);
            }
        for (const char* name : kDrawingMenus)
            Enable(main.Menu(QString::fromLatin1(name)), visible);
        if (QAction* box = host_.ZoomBoxAction())
            box->setVisible(visible);
        if (visible)
            main.FitMainToolbar();
    }
    // Print may also serve others: when the sheet goes, it stays enabled if the main window says
    // printing is possible.
    const bool print = visible || main.IsPrintEnabled();
    Enable(main.MainButton(QStringLiteral("Copy")), visible);
    Enable(main.Menu(QStringLiteral("mnuEditCopy")), visible);
    Enable(main.Menu(QStringLiteral("mnuPopupCopy")), visible);
    Enable(main.MainButton(QStringLiteral("Print")), print);
    Enable(main.Menu(QStringLiteral("mnuFilePrint")), print);
    // These menus run opposite to the rest: off while the sheet is shown, on again when it goes.
    for (const QString& name : profile_.menusOffWhileShown)
        Enable(main.Menu(name), !visible);
}

void frmPlot::Unload()
{
    // The modes end while the zoom commands are still in place, and the status text is cleared
    // last, after everything that may write to it.
    AllModeOff(true);
    SetPlotCommandsVisible(false, true);
    SetStatusText(QString());
}

// ---- keys and focus --------------------------------------------------------------------------------------

bool frmPlot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate) {
        // The sheet stays behind the input forms.
        if (!host_.MainWindow().InputForms().empty())
            parentWidget()->lower();
        // The activation is only observed; false lets the frame handle it as usual.
        return false;
    }
    if (watched != control_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        ControlGotFocus();
    } else if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
            AllModeOff(true);
            SetMoveMode(false);
            SetStatusText(QString());
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            ZoomInOut(static_cast<QKeyEvent*>(event)->key() == Qt::Key_PageUp ? 1 : -1);
            // The first corner is a window point, which lies over another spot of the page after a
            // zoom step, so a selection under way is given up.
            if (zoomState_ != 0)
                ZoomFinish();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // The modes go on; the band comes back at the next mouse move.
            control_->SetZoomRectangle(std::nullopt);
            control_->SetDragBand(std::nullopt);
            if (moveMode_)
                SetMoveMode(false);
            // Not consumed, so the arrow key still reaches the control; Esc and the page keys are
            // used up here.
            return false;
        default: return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace drawing
