#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QPrinter;

namespace common {
class MdiMainWindow;
}

namespace drawing {

class PlotSub;

// One part box of the drawing window: its caption and the part kind it shows (segment id and row of
// the program's drawing positions).
struct PartBox {
    QString caption;
    int kind = 0;
};

// A part's row of the drawing positions: shown, and its origin on the sheet.
struct PartPlace {
    bool flg = false;
    double XOgn = 0.0;
    double YOgn = 0.0;
};

// A part's place read from and written to a program's 1-based position table (rows with flg, XOgn and
// YOgn); kinds outside the table read as hidden at the origin and are not written.
template <class Positions>
PartPlace PartPlaceIn(const Positions& positions, int kind)
{
    if (!Positions::InRange(kind))
        return {};
    const auto& p = positions[kind];
    return {static_cast<bool>(p.flg), p.XOgn, p.YOgn};
}
template <class Positions>
void SetPartPlaceIn(Positions& positions, int kind, const PartPlace& place)
{
    if (Positions::InRange(kind))
        positions[kind] = {place.flg, place.XOgn, place.YOgn};
}

// The paper of the drawing options and the drawing area on it (mm).
struct SheetLayout {
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double areaWidth = 0.0;
    double areaHeight = 0.0;
};

// What differs between the programs' drawing windows.
struct PlotWindowProfile {
    std::vector<PartBox> partBoxes;
    // Main-window menu items disabled while the drawing commands show and enabled when they are hidden.
    QStringList menusOffWhileShown;
    // The right-click dialog clears the status text first.
    bool coordDialogClearsStatus = true;
};

// What the drawing window needs of its program: the main window with its commands, the sheet, the
// drawing positions of the project and a few options and settings.
class PlotHost {
public:
    virtual ~PlotHost() = default;

    virtual common::MdiMainWindow& MainWindow() = 0;
    virtual QComboBox* ZoomBox() = 0;
    virtual QAction* ZoomBoxAction() = 0;

    virtual PlotSub& Plot() = 0;
    virtual SheetLayout Sheet() const = 0;

    virtual PartPlace PartPosition(int kind) const = 0;
    virtual void SetPartPosition(int kind, const PartPlace& place) = 0;
    // A part moved or was shown or hidden: the project counts as modified.
    virtual void PositionsModified() = 0;
    // Whether the box of a part kind can be used for this project.
    virtual bool PartBoxEnabled(int kind) const = 0;

    // Colour printing of the options.
    virtual bool ColourPrinting() const = 0;
    // The grid steps of the settings (GridW, GridH); the grid menu says whether it is shown.
    virtual QSizeF GridSteps() const = 0;
    // Prints the sheet on the program's current printer: paint sets the page up on the printer and paints it
    // (false when it could not begin). A printer that cannot start is the program's to deal with.
    virtual void PrintSheet(const std::function<bool(QPrinter&)>& paint) = 0;
};

}  // namespace drawing
