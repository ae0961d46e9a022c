#pragma once

// What the deck windows of both shaft programs share: the grid of girder spans (ten rows, each span chosen
// from the sides of the plate kinds), the plates laid on each span, their picture on the plan with the deck
// outline and the main girders, and the main window's deck pop-up that switches a plate on or off or gives
// it another kind. The programs differ in the number of plate positions per span and in the shaft drawn
// under the deck.

#include "common/data/catalogue.h"
#include "drawing/core/deck_layout.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace platform {
class FlexGrid;
class SketchCanvas;
}  // namespace platform

namespace common {
class GridCellEditor;
class InputFormBase;
class RedrawThrottle;
}  // namespace common

namespace drawing {

// A size or shift box's text: three decimals, or empty where no value is shown.
QString DeckBoxText(double value, bool shown);

// The plate kinds of a deck-plate table (rows whose FkID no row has stay empty slots).
DeckKinds DeckKindsOf(const common::DeckPlateTable& table, int highest);

// Where the plan of a shaft and its deck lies on a sketch: k twips per m; the shaft's centre is the origin;
// deckCorner is the deck's upper left corner.
struct DeckPlanFrame {
    double k = 0;
    QPointF origin;  // twips from the sketch's top-left corner
    QPointF deckCorner;
};

// The frame that shows the shaft (length L across, width W down, m) and the deck (SH × SV m, its upper left
// corner shiftH, shiftV from the shaft's) whole and centred, with a tenth of the tighter direction free.
// Nothing when there is no extent to show.
std::optional<DeckPlanFrame> FitDeckPlan(double L, double W, double SH, double SV, double shiftH, double shiftV,
                                         double canvasWidth, double canvasHeight);

// Where a main girder of width g (twips) stands across the deck (extent across, m) at girder line c (m):
// at the edge for the first, flush inside the far edge when the line meets it, else centred on the line.
double GirderStart(double c, double across, double k, double g);

class DeckPlateEditor : public QObject {
    Q_OBJECT
public:
    static constexpr int kSpanRows = 11;  // header and ten spans

    struct Hooks {
        // The deck's size along the main girders in mm.
        std::function<int()> deckLength;
        // The form's change routine.
        std::function<void()> changed;
        // Paints the plan: the shaft, then the deck through DrawDeck and DrawPlates.
        std::function<void()> drawPlan;
        // The status hint of the span grid.
        std::function<void()> hint;
        // Enter in the last span returns to the first and gives the focus to this control.
        QWidget* wrapFocus = nullptr;
        // A typed span no plate fits shows its reason at once; otherwise only its red tells, until the check.
        bool unfitSpanTip = false;
    };

    // The plan is painted at once when the form shows or, once loaded, is resized; a press on a plate opens
    // the main window's deck pop-up.
    DeckPlateEditor(common::InputFormBase& form, platform::FlexGrid& grid, platform::SketchCanvas& plan,
                    DeckLayout layout, DeckKinds kinds, Hooks hooks);

    const DeckKinds& Kinds() const { return kinds_; }
    const std::vector<int>& AllowedSpans() const { return allowed_; }
    common::GridCellEditor* CellEditor() const { return editor_; }
    const DeckLayout& Layout() const { return layout_; }

    // The span grid: a number column and one column of spans (m) in ten rows.
    void SetUpKetaSpanGrid();
    // The grid and the plan greyed (false) or in their normal colours.
    void EnableKetaSpanGrid(bool enabled);
    // Spans that no plate kind fits in red.
    void SetCellColor();
    // The check message of a span cell; empty when valid or blank.
    QString CheckSpanCell(int row) const;
    // A failed span cell of the form's check: selected, red, and held until the cursor moves; returns where
    // its tip goes in the grid's viewport.
    QRect MarkSpanCellError(int row);
    // Whether the event is an Enter that belongs to the span grid (the grid or its cell editor has it), so
    // that it does not move the focus on.
    bool OwnsEnter(QObject* watched, QEvent* event) const;
    // A failed check shown where it lies: a span cell of the grid, or a plate (span, position) on the plan
    // painted at once.
    void ShowSpanCheckError(int row, const QString& message);
    void ShowPlateCheckError(int span, int position, const QString& message);
    // After the grid was edited: colours, the plates laid again, the plan and the change routine.
    void SpansEdited();

    // The plan's redraw, throttled while a spinner is held; and at once.
    void RequestPlan();
    void DrawPlanNow();
    // The spans 1..n in mm, n the last row holding a value (0 for a cell that is not a number).
    std::vector<int> SpanWidths() const;

    // Lays the plates of every span again, keeping those that still fit.
    void ArrangeAllFukko();
    // The same after the deck's size, shift or girder direction changed, with the plan redrawn.
    void RelayPlates();
    // Clears every position and lays the plates anew (覆工板配置初期化).
    void cmdArrangeInit_Click();
    // The pop-up's commands on the selected plate.
    void FukkoOnOff(bool on);
    void FukkoTypeChange(int kind);

    // The pop-up's kind items: one per kind of the table, captioned with its sizes.
    void SetUpFukkoTypes(QMenu* popup);
    // A press on the plan (twips from its origin): on a plate, selects it, outlines it and opens the
    // pop-up with the kinds that fit its span; the plan is redrawn when the pop-up closes. False when no
    // plate lies there.
    bool ShowPlatePopup(QPointF at, QPoint globalPosition, QMenu* popup);
    // The same with the main window's deck pop-up, after clearing the form's error tips.
    void ShowPlatePopup(QPointF at, QPoint globalPosition);
    int SelectedSpan() const { return selectedSpan_; }
    int SelectedPos() const { return selectedPos_; }

    // The deck outline and the main girders (girder flange width in mm; the girders stand at 0.25 m when it
    // is below 1).
    void DrawDeck(const DeckPlanFrame& f, double SH, double SV, bool girdersAlongY, double girderWidthMm);
    // The plates of the spans in use with their size labels; remembers where each was drawn.
    void DrawPlates(const DeckPlanFrame& f, bool girdersAlongY, const QColor& labelText);
    // Forgets the places of the plates (the plan was cleared).
    void ClearPlateRects();
    // Where a plate was last drawn (twips from the plan's origin); null when it was not.
    QRectF PlateRect(int bay, int position) const;
    // The same place in pixels of the plan.
    QRect PlatePixels(int bay, int position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QAction* KindItem(QMenu* popup, int kind);
    QRectF& RectOf(int bay, int position);

    common::InputFormBase& form_;
    platform::FlexGrid& grid_;
    platform::SketchCanvas& plan_;
    DeckLayout layout_;
    DeckKinds kinds_;
    std::vector<int> allowed_;
    Hooks hooks_;
    common::GridCellEditor* editor_;
    common::RedrawThrottle* throttle_;
    std::vector<QRectF> rects_;
    int selectedSpan_ = 0;
    int selectedPos_ = 0;
};

}  // namespace drawing
