#pragma once

// The rules of the strut-position window on its grid cells alone: the stage count, the full check, the cell
// colours, the per-cell check, the rows to store and the sketch of the excavation with its struts.

#include "common/core/grid_ops.h"
#include "common/core/level_grid.h"
#include "dovrane/data/records.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <vector>

namespace dovrane {

inline constexpr int kStrutGridRows = 9;  // header and stages 1 to 8
inline constexpr int kStrutGridCols = 4;  // stage numbers and columns 1 to 3
inline constexpr int kStrutPositionCol = common::kLevelDepthCol;
inline constexpr int kStrutIntervalCol = common::kLevelIntervalCol;
inline constexpr int kStrutSpaceCol = 3;
// Cells filled from the table: a zero shows as one blank, a Null as an empty cell.
inline const QString kStrutLoadFormat = QStringLiteral("0.000;-0.000; ");

// The grid's cells from the stored rows (at most the grid's stages).
void FillStrutGrid(common::GridCells& grid, const QList<StrutPositionRow>& rows);
// The lowest row whose position or over-excavation cell is not empty; 0 when none.
int StrutStageCount(const common::GridCells& grid);
// The rows to store: one per stage; a cell that holds no number stores Null, the zero picture stores 0.
QList<StrutPositionRow> StrutRowsOfGrid(const common::GridCells& grid);

// The first failing cell of the check on OK and 更新 (intervals recomputed first); no message when all pass.
struct StrutGridFault {
    int row = 1;
    int col = 1;
    QString message;
};
StrutGridFault CheckStrutGrid(common::GridCells& grid, double excavationDepth);

// Whether a cell is painted red: text that is no number, a value not above 0 or beyond the excavation depth.
bool StrutCellInError(const QString& text, double excavationDepth);

// The per-cell rules of an edited block: every column holds numbers above 0 and not beyond the depth.
common::LevelBlockRules StrutBlockRules(double excavationDepth);

// The status hint of a column; "" leaves the status text as it is.
QString StrutColumnHint(int row, int col);

// One shape of the sketch, in twips from the picture's top left.
struct StrutSketchShape {
    enum class Kind { Line, Box };
    Kind kind = Kind::Line;
    QPointF a;      // Line: one end; Box: top left
    QPointF b;      // Line: the other end; Box: bottom right
    QColor colour;  // pen, and the fill of a box
    int width = 1;  // line width in pixels
};

// The sketch of a picture width × height twips: ground, excavation bottom, hatches, both walls and a strut
// at each position, in drawing order. Without an excavation depth the struts are left out.
std::vector<StrutSketchShape> StrutSketch(double width, double height, const std::vector<double>& positions,
                                          double excavationDepth);
// The positions of the stages whose position cell holds a number.
std::vector<double> StrutSketchPositions(const common::GridCells& grid);

}  // namespace dovrane
