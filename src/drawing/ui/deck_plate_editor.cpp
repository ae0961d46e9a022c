/*
 * Lets the user edit the span widths of a deck in a grid and the plates laid in each span on a
 * plan sketch. A span edit goes from the grid text through SpanWidths, in mm, to ArrangeAllFukko,
 * which lays the plates in layout_ again, and then to a plan redraw through the throttle.
 * DrawPlates stores the rectangle of each plate it draws; the pop-up finds the clicked plate from
 * these and remembers its span and position, on which FukkoOnOff and FukkoTypeChange then act. In
 * layout_ a 0 ends the plates of a span, and values below kDeckPlateOff are installed plates.
 */
#include "drawing/ui/deck_plate_editor.h"

#include "common/core/grid_ops.h"
#include "common/core/level_grid.h"
#include "common/ui/flex_grid_cells.h"
#include "common/ui/grid_cell_editor.h"
#include "common/ui/grid_cell_error.h"
#include "common/ui/input_form.h"
#include "common/ui/input_form_host.h"
#include "common/ui/redraw_throttle.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/sketch_canvas.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

const QColor kBad = QColor::fromRgb(common::kGridCellErrorRgb);
// A disabled grid shows its bad spans in dark red.
const QColor kDisabledBad(119, 0, 0);
const QString kSpanFormat = QStringLiteral("0.000");

QString PlateLabel(const DeckPlateKind& p)
{
    return QStringLiteral("%1*%2").arg(p.length).arg(p.breadth);
}

}  // namespace

QString DeckBoxText(double value, bool shown)
{
    return shown ? platform::Format(value, kSpanFormat) : QString();
}

DeckKinds DeckKindsOf(const common::DeckPlateTable& table, int highest)
{
    DeckKinds kinds;
    // Rows with RowNumber 0 are skipped but the others keep their table number, so kind numbers
    // may have gaps. The first number outside the table ends the loop.
    for (int k = 1; k <= highest && table.InRange(k); ++k)
        if (table(k).RowNumber != 0)
            kinds.Add(k, table(k).Length, table(k).Breadth, table(k).Thickness);
    return kinds;
}

std::optional<DeckPlanFrame> FitDeckPlan(double L, double W, double SH, double SV, double shiftH, double shiftV,
                                         double canvasWidth, double canvasHeight)
{
    // The L by W rectangle is centred on the origin and the SH by SV deck starts L/2 + shiftH left
    // of it; each side takes whichever reaches further. L = 6, SH = 8, shiftH = 1 give left max(3,
    // 4) = 4 and right max(3, 4) = 4.
    const double left = std::max(L / 2, L / 2 + shiftH);
    const double right = std::max(L / 2, SH - L / 2 - shiftH);
    const double top = std::max(W / 2, W / 2 + shiftV);
    const double bottom = std::max(W / 2, SV - W / 2 - shiftV);
    // Written as a negated comparison so that a NaN extent also gives nothing.
    if (!(left + right > 0) || !(top + bottom > 0) || canvasWidth <= 0 || canvasHeight <= 0)
        return std::nullopt;
    DeckPlanFrame f;
    // One scale serves both directions, the tighter one deciding, and a tenth of the canvas stays
    // free there. With 8 m across a canvas 1000 wide, k is 112.5, the drawing takes 900 and 50
    // remain on each side.
    f.k = 0.9 * std::min(canvasWidth / (left + right), canvasHeight / (top + bottom));
    f.origin = QPointF(left * f.k + (canvasWidth - (left + right) * f.k) / 2,
                       top * f.k + (canvasHeight - (top + bottom) * f.k) / 2);
    // Relative to the origin, not to the canvas corner, as are the rectangles that DrawPlates
    // derives from it.
    f.deckCorner = QPointF(-(L / 2 + shiftH) * f.k, -(W / 2 + shiftV) * f.k);
    return f;
}

double GirderStart(double c, double across, double k, double g)
{
    // The outer girders stay inside the deck and the others are centred on their line. With across
    // = 6, k = 100 and g = 25, c = 0 starts at 0, c = 3 at 287.5 and c = 6 at 575, ending flush at
    // 600. The tolerance takes up the rounding of summed span widths.
    if (c == 0)
        return 0;
    return std::abs(c - across) < 1e-5 ? across * k - g : c * k - g / 2;
}

// The editor is a child of the form, which deletes it. It holds references to grid and plan, so
// both must live as long as it is used. allowed_ and rects_ are computed from kinds_ and layout_,
// which therefore have to be declared before them in the class.
DeckPlateEditor::DeckPlateEditor(common::InputFormBase& form, platform::FlexGrid& grid, platform::SketchCanvas& plan,
                                 DeckLayout layout, DeckKinds kinds, Hooks hooks)
    : QObject(&form), form_(form), grid_(grid), plan_(plan), layout_(std::move(layout)), kinds_(std::move(kinds)),
      allowed_(AllowedIntervals(kinds_)), hooks_(std::move(hooks)),
      rects_(static_cast<std::size_t>(layout_.Bays() * layout_.Positions()))
{
    common::GridCellEditor::Rules rules;
    rules.listEntries = [this](int col) {
        QStringList entries;
        // Only the width column offers a list: the allowed intervals, kept in mm and shown in
        // metres with three decimals.
        if (col == 1)
            for (int mm : allowed_)
                entries << platform::Format(mm / 1000.0, kSpanFormat);
        return entries;
    };
    rules.commit = [this](int row, int col, const QString& text, bool changed) {
        // Text that is not a number stays as typed, so the check can judge what the user entered.
        grid_.SetTextMatrix(row, col,
                            platform::IsNumeric(text) ? platform::Format(platform::CDbl(text), kSpanFormat) : text);
        SetCellColor();
        if (changed)
            hooks_.changed();
        // The plates are laid again even when the text did not change; only the changed hook
        // depends on that.
        ArrangeAllFukko();
        RequestPlan();
        // Without this option a span that does not fit is only coloured, by SetCellColor above,
        // and no tip appears.
        if (!hooks_.unfitSpanTip)
            return;
        if (const QString message = CheckSpanCell(row); !message.isEmpty())
            ShowSpanCheckError(row, message);
    };
    rules.hint = [this](int, int) { hooks_.hint(); };
    rules.listStart = common::GridCellEditor::Rules::ListStart::Initial;
    rules.listTakesTyping = true;
    // Enter steps down the width column and goes from the last row back to row 1.
    rules.enterTarget = [](int row, int) { return row >= kSpanRows - 1 ? QPoint(1, 1) : QPoint(1, row + 1); };
    rules.ended = [this] {
        // Row 1 as the current row after an edit in the last row means the entry has wrapped, so
        // the focus leaves the grid for the given widget.
        if (hooks_.wrapFocus && grid_.Row() == 1 && editor_->EditRow() == kSpanRows - 1)
            hooks_.wrapFocus->setFocus();
    };
    editor_ = new common::GridCellEditor(form, grid, rules);
    editor_->TextEditor()->setObjectName(QStringLiteral("txtKetaSpan"));
    editor_->ListEditor()->setObjectName(QStringLiteral("cboKetaSpan"));
    throttle_ = new common::RedrawThrottle(
        100, [this] { hooks_.drawPlan(); }, this);
    form.installEventFilter(this);
    connect(&plan, &platform::SketchCanvas::Pressed, this,
            [this](QPointF at, Qt::MouseButton, QPoint global) { ShowPlatePopup(at, global); });
}

bool DeckPlateEditor::eventFilter(QObject* watched, QEvent* event)
{
    // A resize counts only once the form is loaded, while a show draws at once. The event is
    // passed on in either case.
    if (watched == &form_ && (event->type() == QEvent::Show || (event->type() == QEvent::Resize && form_.Loaded())))
        throttle_->DrawNow();
    return QObject::eventFilter(watched, event);
}

void DeckPlateEditor::RequestPlan()
{
    throttle_->Request();
}

void DeckPlateEditor::DrawPlanNow()
{
    throttle_->DrawNow();
}

// ---- span grid --------------------------------------------------------------------------------------------

void DeckPlateEditor::SetUpKetaSpanGrid()
{
    platform::FlexGrid* g = &grid_;
    const int dpi = g->logicalDpiX();
    // Row and column 0 of the FlexGrid calls are the headers, so kSpanRows includes the heading
    // and text cell (r, 1) is table item (r - 1, 0). The same shift by one recurs wherever items
    // are reached directly.
    g->SetRows(kSpanRows);
    g->SetCols(2);
    g->SetTextMatrix(0, 0, QStringLiteral("No"));
    g->SetTextMatrix(0, 1, QStringLiteral("間隔(m)"));
    g->SetColData(1, 1);
    for (int r = 1; r < kSpanRows; ++r) {
        g->SetTextMatrix(r, 0, QString::number(r));
        // Writing the empty text gives the cell an item, which the alignment call below
        // dereferences.
        if (!g->item(r - 1, 0))
            g->SetTextMatrix(r, 1, QString());
        g->item(r - 1, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->verticalHeaderItem(r - 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    g->setColumnWidth(0, std::max(platform::TwipsToPixels(900, dpi),
                                  g->fontMetrics().horizontalAdvance(QStringLiteral("間隔(m)")) + 12));
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bars are off, so the fixed size has to hold the headers, all rows and the frame;
    // a row outside it could not be reached with the mouse.
    g->setFixedSize(g->verticalHeader()->sizeHint().width() + g->horizontalHeader()->length() + 2 * g->frameWidth(),
                    g->horizontalHeader()->sizeHint().height() + g->verticalHeader()->length() + 2 * g->frameWidth() +
                        platform::TwipsToPixels(40, dpi));
}

void DeckPlateEditor::EnableKetaSpanGrid(bool enabled)
{
    const QPalette& own = form_.palette();
    QPalette p = grid_.palette();
    p.setColor(QPalette::Base, enabled ? own.color(QPalette::Base) : own.color(QPalette::Dark));
    grid_.setPalette(p);
    // The colour itself marks a bad cell: only cells in the other state's red are switched, and
    // cells in the normal colour stay as they are.
    const QColor from = enabled ? kDisabledBad : kBad;
    for (int r = 1; r < kSpanRows; ++r)
        if (QTableWidgetItem* item = grid_.item(r - 1, 0); item && item->foreground().color() == from)
            item->setForeground(enabled ? kBad : kDisabledBad);
    grid_.setEnabled(enabled);
    QPalette plan = plan_.palette();
    plan.setColor(QPalette::Window, enabled ? own.color(QPalette::Button) : own.color(QPalette::Dark));
    plan_.setPalette(plan);
}

QString DeckPlateEditor::CheckSpanCell(int row) const
{
    // An empty message means that the span fits; the colouring, the tip and DrawPlates all go by
    // this.
    return CheckKetaSpanCell(grid_.TextMatrix(row, 1), kinds_).message;
}

void DeckPlateEditor::SetCellColor()
{
    const QColor normal = form_.palette().color(QPalette::Text);
    for (int r = 1; r < kSpanRows; ++r)
        if (QTableWidgetItem* item = grid_.item(r - 1, 0)) {
            const QColor c = CheckSpanCell(r).isEmpty() ? normal : kBad;
            // Cells that already have the right colour are left alone, since a new foreground
            // makes the table emit itemChanged.
            if (item->foreground().color() != c)
                item->setForeground(c);
        }
}

QRect DeckPlateEditor::MarkSpanCellError(int row)
{
    // A row outside the grid marks the nearest span row instead of failing. The rectangle returned
    // is in viewport coordinates, as the tip's anchor needs it.
    row = std::clamp(row, 1, kSpanRows - 1);
    editor_->SetErrorCell(row, 1);
    grid_.Select(row, 1, row, 1);
    if (QTableWidgetItem* cell = grid_.item(row - 1, 0))
        cell->setForeground(kBad);
    return grid_.visualRect(grid_.model()->index(row - 1, 0));
}

bool DeckPlateEditor::OwnsEnter(QObject* watched, QEvent* event) const
{
    // Qt sends ShortcutOverride ahead of the key press, so both are answered; otherwise a shortcut
    // on Enter could take the key first. Widgets inside the grid count as the grid.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* w = qobject_cast<QWidget*>(watched);
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && w && (w == &grid_ || grid_.isAncestorOf(w));
}

void DeckPlateEditor::ShowSpanCheckError(int row, const QString& message)
{
    form_.Host().ShowErrorTip(2, &form_, grid_.viewport(), message, MarkSpanCellError(row), &grid_);
}

void DeckPlateEditor::ShowPlateCheckError(int span, int position, const QString& message)
{
    // PlatePixels reads the rectangles of the last drawing, so a pending redraw has to be done
    // before the tip is placed.
    DrawPlanNow();
    form_.Host().ShowErrorTip(2, &form_, &plan_, message, PlatePixels(span, position));
}

void DeckPlateEditor::SpansEdited()
{
    SetCellColor();
    ArrangeAllFukko();
    RequestPlan();
    hooks_.changed();
}

std::vector<int> DeckPlateEditor::SpanWidths() const
{
    std::vector<int> widths;
    const int n = common::GetLastUsedGridRow(common::FlexGridCells(grid_));
    for (int i = 1; i <= n; ++i) {
        double v = 0;
        // A cell that does not read as a number gives 0 rather than being left out, so that entry
        // i - 1 stays span i. The list ends at the last used row.
        widths.push_back(common::LevelCellNumber(grid_.TextMatrix(i, 1), v) ? DeckMm(v) : 0);
    }
    return widths;
}

// ---- laying -----------------------------------------------------------------------------------------------

void DeckPlateEditor::ArrangeAllFukko()
{
    // The qualified name reaches the free function; without it the call would resolve to this
    // method.
    drawing::ArrangeAllFukko(layout_, kinds_, hooks_.deckLength(), SpanWidths());
}

void DeckPlateEditor::RelayPlates()
{
    ArrangeAllFukko();
    RequestPlan();
}

void DeckPlateEditor::cmdArrangeInit_Click()
{
    // Clearing every position first drops the kinds and the on or off choices made by hand, so the
    // laying starts from an empty deck.
    for (int i = 1; i <= layout_.Bays(); ++i)
        std::fill_n(layout_.Row(i), layout_.Positions(), std::uint8_t{0});
    ArrangeAllFukko();
    RequestPlan();
    hooks_.changed();
}

void DeckPlateEditor::FukkoOnOff(bool on)
{
    // Nothing has been picked on the plan yet. The selection is set by ShowPlatePopup, which also
    // redraws the plan once its menu closes; that is why no redraw is requested here or in
    // FukkoTypeChange.
    if (selectedSpan_ < 1 || selectedPos_ < 1)
        return;
    std::uint8_t& cell = layout_(selectedSpan_, selectedPos_);
    cell = FukkoSwitched(cell, on);
    hooks_.changed();
}

void DeckPlateEditor::FukkoTypeChange(int kind)
{
    if (selectedSpan_ < 1 || selectedPos_ < 1)
        return;
    std::uint8_t& cell = layout_(selectedSpan_, selectedPos_);
    cell = FukkoOfKind(cell, kind);
    const std::vector<int> widths = SpanWidths();
    // Only the changed span is laid again, the other rows keep their plates. A span past the last
    // used grid row has no width to lay by and keeps just the new cell value.
    if (selectedSpan_ <= static_cast<int>(widths.size()))
        ArrangeFukkoRow(layout_, kinds_, selectedSpan_, hooks_.deckLength(),
                        widths[static_cast<std::size_t>(selectedSpan_ - 1)], false);
    hooks_.changed();
}

// ---- pop-up -----------------------------------------------------------------------------------------------

QAction* DeckPlateEditor::KindItem(QMenu* popup, int kind)
{
    // The item names count from 0 and the kinds from 1: kind 1 is item (0).
    return popup->findChild<QAction*>(QStringLiteral("mnuPopupFukkoType(%1)").arg(kind - 1));
}

// The menu has six kind items; a table with more kinds gets an item for each of them, so that every kind the
// layout may use can also be chosen.
void DeckPlateEditor::SetUpFukkoTypes(QMenu* popup)
{
    if (!popup)
        return;
    for (int k = 1; k <= kinds_.Highest(); ++k) {
        QAction* item = KindItem(popup, k);
        // Items are looked up by name first, so a second call updates those added before instead
        // of adding them twice.
        if (!item) {
            item = popup->addAction(QString());
            item->setObjectName(QStringLiteral("mnuPopupFukkoType(%1)").arg(k - 1));
        }
        const DeckPlateKind& p = kinds_.Kind(k);
        item->setText(QStringLiteral("%1*%2*%3").arg(p.length).arg(p.breadth).arg(p.thickness));
        item->setData(k);
        // A number without a kind still has its item, but hidden.
        item->setVisible(kinds_.Exists(k));
        item->setEnabled(true);
        item->setCheckable(true);
    }
}

void DeckPlateEditor::ShowPlatePopup(QPointF at, QPoint globalPosition)
{
    form_.ClearErrorTips();
    ShowPlatePopup(at, globalPosition, form_.Host().PopupMenu(QStringLiteral("mnuPopupFukko")));
}

bool DeckPlateEditor::ShowPlatePopup(QPointF at, QPoint globalPosition, QMenu* popup)
{
    // Finds the drawn plate under the point. Plates without a rectangle were not drawn and cannot
    // be hit; the edges count as inside, so on an edge shared by two plates the first in span and
    // position order wins.
    for (int i = 1; i <= layout_.Bays(); ++i)
        for (int j = 1; j <= layout_.Positions() && layout_(i, j) != 0; ++j) {
            const QRectF r = PlateRect(i, j);
            if (r.isNull() || at.x() < r.left() || at.x() > r.right() || at.y() < r.top() || at.y() > r.bottom())
                continue;
            // The selection is set before the menu opens because the menu's actions work on it,
            // and also when there is no menu.
            selectedSpan_ = i;
            selectedPos_ = j;
            if (!popup)
                return true;
            const std::vector<int> widths = SpanWidths();
            const int w = i <= static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(i - 1)] : 0;
            const int kind = GetFukkoType(layout_, kinds_, i, j);
            for (int k = 1; k <= kinds_.Highest(); ++k)
                if (QAction* item = KindItem(popup, k)) {
                    // Kinds that do not fit the span's width are shown but cannot be chosen.
                    item->setEnabled(kinds_.Fits(k, w));
                    item->setChecked(k == kind);
                }
            const auto check = [popup](const char* name, bool on) {
                if (QAction* item = popup->findChild<QAction*>(QString::fromLatin1(name))) {
                    item->setCheckable(true);
                    item->setChecked(on);
                }
            };
            check("mnuPopupFukkoOn", layout_(i, j) < kDeckPlateOff);
            check("mnuPopupFukkoOff", layout_(i, j) > kDeckPlateOff);
            // The outline marks the plate while exec waits for the menu to close; the redraw after
            // it wipes the outline and shows the choice.
            plan_.Rect(r.topLeft(), r.bottomRight(), QColor(0, 255, 255), QColor(), Qt::NoBrush, 2);
            popup->exec(globalPosition);
            DrawPlanNow();
            return true;
        }
    return false;
}

// ---- plan -------------------------------------------------------------------------------------------------

QRectF& DeckPlateEditor::RectOf(int bay, int position)
{
    // Spans lie one after the other, Positions() entries each: bay 2, position 1 is entry
    // Positions(). Nothing is checked here, so the caller must stay in range; PlateRect returns a
    // null rectangle instead.
    return rects_[static_cast<std::size_t>((bay - 1) * layout_.Positions() + position - 1)];
}

QRectF DeckPlateEditor::PlateRect(int bay, int position) const
{
    if (bay < 1 || bay > layout_.Bays() || position < 1 || position > layout_.Positions())
        return {};
    return rects_[static_cast<std::size_t>((bay - 1) * layout_.Positions() + position - 1)];
}

QRect DeckPlateEditor::PlatePixels(int bay, int position) const
{
    const QRectF r = PlateRect(bay, position);
    const double tpp = plan_.TwipsPerPixel();
    // The stored rectangles are relative to the plan's origin, so the origin is added before
    // dividing down to pixels.
    return QRectF((r.topLeft() + plan_.Origin()) / tpp, r.size() / tpp).toRect();
}

void DeckPlateEditor::ClearPlateRects()
{
    // DrawPlates writes only the plates it draws. Without clearing before a redraw, a plate that
    // is gone would keep its old rectangle and still answer clicks.
    std::fill(rects_.begin(), rects_.end(), QRectF());
}

void DeckPlateEditor::DrawDeck(const DeckPlanFrame& f, double SH, double SV, bool girdersAlongY, double girderWidthMm)
{
    platform::SketchCanvas& c = plan_;
    const double k = f.k;
    const double x0 = f.deckCorner.x();
    const double y0 = f.deckCorner.y();
    // The decked area, dash-dot.
    const QColor grey(160, 160, 160);
    const QPointF corners[4] = {{x0, y0}, {x0 + SH * k, y0}, {x0 + SH * k, y0 + SV * k}, {x0, y0 + SV * k}};
    for (int i = 0; i < 4; ++i)
        c.Line(corners[i], corners[(i + 1) % 4], grey, 1, Qt::DashDotLine);
    const std::vector<int> widths = SpanWidths();
    const int n = static_cast<int>(widths.size());
    if (n < 1)
        return;
    // A girder width below 1 mm counts as not given and is drawn as 0.25 m.
    const double g = (girderWidthMm >= 1 ? girderWidthMm / 1000.0 : 0.25) * k;
    const double across = girdersAlongY ? SH : SV;
    double p = 0;
    // n spans have n + 1 girders; p is the running distance in metres from the deck's edge to the
    // current one.
    for (int i = 0; i <= n; ++i) {
        if (i > 0)
            p += widths[static_cast<std::size_t>(i - 1)] / 1000.0;
        const double start = GirderStart(p, across, k, g);
        const QPointF a = girdersAlongY ? QPointF(x0 + start, y0) : QPointF(x0, y0 + start);
        const QPointF e = girdersAlongY ? QPointF(x0 + start + g, y0 + SV * k) : QPointF(x0 + SH * k, y0 + start + g);
        c.Rect(a, e, QColor(144, 0, 0), QColor(192, 176, 176));
    }
}

void DeckPlateEditor::DrawPlates(const DeckPlanFrame& f, bool girdersAlongY, const QColor& labelText)
{
    platform::SketchCanvas& c = plan_;
    const double k = f.k;
    const double x0 = f.deckCorner.x();
    const double y0 = f.deckCorner.y();
    const std::vector<int> widths = SpanWidths();
    const int n = static_cast<int>(widths.size());
    if (n < 1)
        return;
    // The label size that fits every kind used, measured on the whole plate; a kind that fits at no size
    // leaves the others' size.
    double fs = 0.1;
    bool found = false;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= layout_.Positions() && layout_(i, j) != 0; ++j) {
            const DeckPlateKind& p = kinds_.Kind(GetFukkoType(layout_, kinds_, i, j));
            const QString label = PlateLabel(p);
            for (int size = 16; size >= 1; --size) {
                // Point sizes are tried from 16 down, at 20 twips a point, until the label takes
                // no more than 0.8 of the plate's length and less than 0.8 of its breadth. The
                // smallest size found among the plates serves for all labels.
                const QSizeF t = c.TextSize(label, size * 20);
                if (t.width() <= 0.8 * p.length / 1000.0 * k && t.height() < 0.8 * p.breadth / 1000.0 * k) {
                    fs = found ? std::min(fs, double(size)) : double(size);
                    found = true;
                    break;
                }
            }
        }
    double o = 0;
    for (int i = 1; i <= n; ++i) {
        const int w = widths[static_cast<std::size_t>(i - 1)];
        // A span without a width or with one that fails the check shows no plates, but its width
        // still moves the following spans on.
        if (w > 0 && CheckSpanCell(i).isEmpty()) {
            double along = 0;
            for (int j = 1; j <= layout_.Positions() && layout_(i, j) != 0; ++j) {
                const DeckPlateKind& p = kinds_.Kind(GetFukkoType(layout_, kinds_, i, j));
                // A plate whose breadth matches the span within 0.1 mm lies with its breadth
                // across and its length along the span; any other lies with its length across. For
                // a 3000*1000 plate, a 1000 span gives 1 m across and 3 m along, a 3000 span 3 m
                // across and 1 m along.
                const bool breadthAcross = std::abs(w / 1000.0 - p.breadth / 1000.0) < 1e-4;
                const double acrossM = (breadthAcross ? p.breadth : p.length) / 1000.0;
                const double runM = (breadthAcross ? p.length : p.breadth) / 1000.0;
                const QRectF r = girdersAlongY ? QRectF(x0 + o * k, y0 + along * k, acrossM * k, runM * k)
                                               : QRectF(x0 + along * k, y0 + o * k, runM * k, acrossM * k);
                const bool installed = layout_(i, j) < kDeckPlateOff;
                if (installed) {
                    c.Rect(r.topLeft(), r.bottomRight(), Qt::black, Qt::black, Qt::DiagCrossPattern);
                } else {
                    const QColor g(128, 128, 128);
                    c.Rect(r.topLeft(), r.bottomRight(), g, QColor(), Qt::NoBrush, 1, Qt::DotLine);
                    c.Line(r.topLeft(), r.bottomRight(), g, 1, Qt::DotLine);
                    c.Line(r.topRight(), r.bottomLeft(), g, 1, Qt::DotLine);
                }
                // Kept for plates switched off too, so that the pop-up can switch them on again.
                RectOf(i, j) = r;
                // Drawn at 19 twips a point against the 20 measured, so the label comes out
                // slightly smaller than the size tested. On a plate taller than wide it is turned
                // to run along the longer side.
                c.Text(r.center(), PlateLabel(p), installed ? labelText : QColor(96, 96, 96), fs * 19,
                       r.height() > r.width() ? 90 : 0, installed ? QColor(Qt::white) : QColor(224, 224, 224));
                // A plate switched off keeps its room, so the next one starts behind it.
                along += runM;
            }
        }
        o += w / 1000.0;
    }
}

}  // namespace drawing
