#pragma once

// The rules of the soil-layer grids, on grid cells without widgets: columns and formats, the cell rule,
// the check of an edited block with its thickness/depth recomputation, the full check of both grids, the
// passive grid built from the active one, and the rows a store writes.

#include "common/core/grid_ops.h"
#include "dovrane/data/records.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

namespace dovrane {

// Columns of both grids; the passive grid alone has kSoilEo.
enum SoilColumn {
    kSoilThickness = 1,
    kSoilDepth = 2,
    kSoilGamma = 3,
    kSoilPhi = 4,
    kSoilCohesion = 5,
    kSoilKind = 6,
    kSoilN = 7,
    kSoilEo = 8,
};
inline constexpr int kSoilGridRows = kMaxSoilLayers + 1;
inline constexpr int kActiveSoilCols = kSoilN + 1;
inline constexpr int kPassiveSoilCols = kSoilEo + 1;

// The entries of the soil-type list, in their order: 1 砂質土, 2 粘性土.
const QStringList& SoilKinds();
// The list text of a stored or typed number: 粘性土 for 2, 砂質土 for any other.
QString SoilKindText(double number);

// Column widths in twips (0 hides the column) for the keys of the project.
struct SoilGridKeys {
    int standard = 1;
    int method = 1;
    int wallKind = 1;
    bool smallScale = false;
    int khKind = 1;
};
int SoilColumnTwips(int col, const SoilGridKeys& keys);
// The column's marker for the grid commands (common/core/grid_ops.h). Only the passive side's thickness and
// depth, copies of the active side's, are locked; a hidden column is not: its values belong to their layer
// and move with it. The depth follows the thicknesses and is no data column.
int SoilColumnData(int col, bool passive);

// How the cells show: old units, and cohesion with one decimal (option NnckRnd).
struct SoilDisplay {
    bool oldUnits = false;
    bool cohesionOneDecimal = false;
};
QString SoilCellFormat(int col, const SoilDisplay& display);
// A typed or stored text as the column shows it: numbers in the column's format (the soil type as its list
// text), other text as it is.
QString FormatSoilCell(int col, const QString& text, const SoilDisplay& display);

// The message of one cell by the cell rule; empty when it passes. Empty cells of columns 1 to 3 and the soil
// type fail only when emptyAllowed is false.
QString SoilCellMessage(int col, const QString& text, bool oldUnits, bool emptyAllowed);

// The lowest row with text in a visible column; 0 when there is none.
int SoilLayerCount(const common::GridCells& grid);

// The check of a block after a cell edit or a grid command. value, when given, is first written into the
// anchor cell. Cells are re-formatted, the thickness or depth columns that depend on the block recomputed
// (active grid only), and the first error gives the message by the anchor's column; a found error without a
// message of its own (possible in blocks) shows nothing.
struct SoilBlockCheck {
    QList<QPoint> bad;  // (col, row) of every cell found in error
    int row = 0;        // the first error cell, 0 when none
    int col = 0;
    QString message;
};
SoilBlockCheck CheckSoilBlock(common::GridCells& grid, const common::GridSelection& block, const QString* value,
                              bool passive, const SoilDisplay& display);

// Every depth of the active grid as the running sum of the thicknesses; a row without a numeric thickness
// keeps its depth.
void RecomputeSoilDepths(common::GridCells& active);
// The passive grid's thickness and depth from the active grid, for its rows 1 to layers.
void MirrorSoilThickness(const common::GridCells& active, common::GridCells& passive, int layers);
// 主働側データをコピー: the active cells of columns 3 to the active grid's last column into the passive grid.
void CopyActiveSoilSide(const common::GridCells& active, common::GridCells& passive, int layers);

// The full check of both grids on OK and 更新(&U); grid 0 is the active grid, 1 the passive one.
struct SoilCheckContext {
    int standard = 1;
    int method = 1;
    int wallKind = 1;
    double excavationDepth = 0;
    bool water = false;
    double waterDepth = 0;
    double waterWeight = 0;  // γw in the shown units
    bool oldUnits = false;
};
struct SoilFailure {
    int grid = -1;  // -1: passed
    int row = 0;
    int col = 0;
    QString message;
};
// The context of the project's kept values, with γw in the shown units (siFactor: the old-unit factor).
SoilCheckContext SoilCheckContextOf(const ProgramValues& v, bool oldUnits, double siFactor);
SoilFailure CheckSoilGrids(const common::GridCells& active, const common::GridCells& passive, bool activeFirst,
                           const SoilCheckContext& context);

// The unit-bearing cells of a row: active γ and c, passive γ, c and Eo. Each keeps the unrounded value in
// the shown units and, while old units show, the SI value it came from, so that switching back returns it
// exactly and a store writes it while the cell still shows it.
struct SoilExactValue {
    double exact = 0;
    double si = 0;
};
using SoilExactRow = std::array<SoilExactValue, 5>;
struct SoilUnitCell {
    bool passive;
    int col;
    int power;  // old = SI × factor / 10^(power + 1)
};
const std::array<SoilUnitCell, 5>& SoilUnitCells();

// Rows 1 to layers of both grids as the rows of 土層データ (cells in SI).
QList<SoilLayerRow> SoilRowsFromGrids(const common::GridCells& active, const common::GridCells& passive, int layers,
                                      const QList<SoilExactRow>& exact, const SoilDisplay& display);
// The stored rows into both grids (SI display); the exact values of rows 1 to 15.
QList<SoilExactRow> FillSoilGrids(const QList<SoilLayerRow>& rows, common::GridCells& active,
                                  common::GridCells& passive, const SoilDisplay& display);
// Converts the unit-bearing cells of rows 1 to 15 between SI and old units (rows beyond a grid are skipped).
void ConvertSoilUnits(common::GridCells& active, common::GridCells& passive, QList<SoilExactRow>& exact, bool toSI,
                      double siFactor, bool cohesionOneDecimal);
// A value written into a unit-bearing cell replaces its exact value (shown units; its SI value by the
// factor when old units show). Cells that are not unit-bearing or hold no number are passed over.
void TakeSoilCellValue(QList<SoilExactRow>& exact, const common::GridCells& grid, bool passive, int row, int col,
                       bool oldUnits, double siFactor);
// Re-formats the cohesion cells after the cohesion option changed; a cell still showing its exact value
// takes it.
void ReformatSoilCohesion(common::GridCells& grid, bool passive, const QList<SoilExactRow>& exact,
                          const SoilDisplay& before, const SoilDisplay& after);

}  // namespace dovrane
