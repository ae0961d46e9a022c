/*
 * Parses, validates, formats and converts the text cells of an active and a passive soil-layer
 * grid. Stored rows enter through FillSoilGrids, which also returns the unrounded values behind
 * the unit-bearing cells; that list has to accompany the grids from then on. Unit switching,
 * cohesion re-formatting and SoilRowsFromGrids compare each such cell with its unrounded value and
 * prefer the latter while the two still agree, so display rounding does not reach the stored data.
 * Edits pass through CheckSoilBlock, which rewrites cells and derives thickness or depth, while
 * CheckSoilGrids only reads both grids and stops at a failure.
 */
#include "dovrane/check/soil_rules.h"

#include "common/core/unit_conversion.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dovrane {

namespace {

using common::GridCells;

const QString kNotNumeric = QStringLiteral("数値が入力されていません。");
const QString kNotListed = QStringLiteral("入力項目は選択りストに|有りません。 ");

// Callers must go by the result and not by value: a number that parses but is not finite has
// already been written to value when false is returned.
bool Numeric(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !platform::IsNumeric(t))
        return false;
    value = platform::CDbl(t);
    return std::isfinite(value);
}

// The value of a cell as the runtime's Val reads it (0 for anything that is no number).
double CellValue(const GridCells& g, int row, int col)
{
    double v = 0;
    return Numeric(g.Text(row, col), v) ? v : 0;
}

bool Blank(const GridCells& g, int row, int col)
{
    return g.Text(row, col).trimmed().isEmpty();
}

// The limits are inclusive and in the shown units, so a cohesion of 3000 passes in SI while 300 is
// the most that old units accept.
double CellMaximum(int col, bool oldUnits)
{
    switch (col) {
    case kSoilGamma: return oldUnits ? 5 : 50;
    case kSoilPhi: return 45;
    case kSoilCohesion: return oldUnits ? 300 : 3000;
    case kSoilN: return 100;
    case kSoilEo: return oldUnits ? 9999 : 999999;
    default: return 9999;
    }
}

// What CheckSoilBlock finds wrong in one shown cell of the block: a soil type not in the list (also empty),
// a number cell that is not a number, a negative one, or 0 in columns 1 to 3. Empty optional cells pass.
enum class CellFault { None, NotListed, NotNumeric, Numeric };

CellFault BlockCellFault(int col, const QString& text)
{
    const QString t = text.trimmed();
    if (col == kSoilKind)
        return SoilKinds().contains(t) ? CellFault::None : CellFault::NotListed;
    // The comparison with kSoilGamma relies on thickness, depth and gamma being columns 1 to 3;
    // renumbering the enum would change which cells are mandatory. Upper limits are not tested
    // here but in SoilCellMessage.
    if (t.isEmpty())
        return col <= kSoilGamma ? CellFault::NotNumeric : CellFault::None;
    double v = 0;
    if (!Numeric(t, v))
        return CellFault::NotNumeric;
    if (v < 0 || (col <= kSoilGamma && v == 0))
        return CellFault::Numeric;
    return CellFault::None;
}

// Returns 0 when all columns from 1 up are hidden, which makes the cell loop in CheckSoilGrids run
// zero times.
int LastVisibleCol(const GridCells& g)
{
    for (int c = g.Cols() - 1; c >= 1; --c)
        if (g.ColWidth(c) > 0)
            return c;
    return 0;
}

// A thickness or depth worked out from other cells, as its cell shows it: none when stored thicknesses add
// up beyond any number (each such thickness then fails its own range first).
QString WorkedOutText(double value, const QString& format)
{
    return std::isfinite(value) ? platform::Format(value, format) : QString();
}

SoilExactValue& ExactOf(SoilExactRow& row, int index)
{
    return row[static_cast<std::size_t>(index)];
}

}  // namespace

// The order matters: stored numbers are the index plus 1, and the full check and the row export
// compare cell text with entries 0 and 1 by position.
const QStringList& SoilKinds()
{
    static const QStringList kinds{QStringLiteral("砂質土"), QStringLiteral("粘性土")};
    return kinds;
}

QString SoilKindText(double number)
{
    return SoilKinds().at(number == 2 ? 1 : 0);
}

// Width 0 does more than hide a column once applied to a grid: the cell checks and SoilLayerCount
// skip it.
int SoilColumnTwips(int col, const SoilGridKeys& k)
{
    switch (col) {
    case kSoilThickness:
    case kSoilDepth: return 1150;
    case kSoilKind: return k.standard == 2 || k.standard == 4 ? 1000 : 0;
    // These are the same keys under which CheckSoilGrids demands an N value, so the two conditions
    // must change together or a hidden cell could be reported as missing. Standard 2 with method 1
    // and wall kind 2 gives 850; method 2 gives 0.
    case kSoilN: return k.standard == 4 || (k.standard == 2 && k.method == 1 && k.wallKind == 2) ? 850 : 0;
    case kSoilEo: return k.smallScale || k.khKind == 1 ? 0 : 1000;
    default: return 1000;
    }
}

int SoilColumnData(int col, bool passive)
{
    // Tested first so that the passive depth is locked with -1 instead of getting the 0 of the
    // active depth.
    if (passive && col <= kSoilDepth)
        return -1;
    return col == kSoilDepth ? 0 : 1;
}

// Trailing spaces belong to the formats. SoilRowsFromGrids and ReformatSoilCohesion compare whole
// strings, so a cell must have been written with the same format it is later compared with.
QString SoilCellFormat(int col, const SoilDisplay& d)
{
    switch (col) {
    case kSoilThickness:
    case kSoilDepth: return QStringLiteral("0.000;-0.000");
    case kSoilGamma: return d.oldUnits ? QStringLiteral("0.00 ;-0.00 ;") : QStringLiteral("0.0 ;-0.0 ;");
    case kSoilPhi: return QStringLiteral("0.0 ;-0.0 ;;");
    case kSoilCohesion:
        if (d.oldUnits)
            return d.cohesionOneDecimal ? QStringLiteral("0.00 ;-0.00 ;;") : QStringLiteral("0.0 ;-0.0 ;;");
        return d.cohesionOneDecimal ? QStringLiteral("0.0 ;-0.0 ;;") : QStringLiteral("0 ;-0 ;;");
    case kSoilN: return QStringLiteral("0   ;-0   ;;");
    case kSoilEo: return d.oldUnits ? QStringLiteral("0.00 ;-0.00 ") : QStringLiteral("0 ;-0 ");
    default: return QString();
    }
}

// Applying this again to a soil type is harmless: a typed 2 becomes the second list text, which is
// not numeric and comes back unchanged the next time.
QString FormatSoilCell(int col, const QString& text, const SoilDisplay& display)
{
    double v = 0;
    if (!Numeric(text, v))
        return text;
    return col == kSoilKind ? SoilKindText(v) : platform::Format(v, SoilCellFormat(col, display));
}

QString SoilCellMessage(int col, const QString& text, bool oldUnits, bool emptyAllowed)
{
    const QString t = text.trimmed();
    if (col == kSoilKind) {
        if (t.isEmpty())
            return emptyAllowed ? QString() : QStringLiteral("土質が選択されていません。");
        return SoilKinds().contains(t) ? QString() : kNotListed;
    }
    if (t.isEmpty())
        return col <= kSoilGamma && !emptyAllowed ? kNotNumeric : QString();
    double v = 0;
    if (!Numeric(t, v))
        return kNotNumeric;
    // Columns 1 to 3 must be above 0; the remaining number columns may be exactly 0 and are then
    // held against their maximum.
    if (col <= kSoilGamma && v <= 0)
        return QStringLiteral("数値の許容範囲を外れています。| V > 0 ");
    if (v < 0)
        return QStringLiteral("数値の許容範囲を外れています。| V ≧ 0 ");
    const double max = CellMaximum(col, oldUnits);
    if (v > max)
        return QStringLiteral("数値の許容範囲を外れています。| V ≦ ") + platform::CStr(max);
    return QString();
}

// Scans upwards from the bottom, so gaps count: text in rows 1 and 4 gives 4, and the full check
// then reports the blank rows between them. Text left in a hidden column does not extend the
// count.
int SoilLayerCount(const GridCells& g)
{
    for (int r = g.Rows() - 1; r >= 1; --r)
        for (int c = 1; c < g.Cols(); ++c)
            if (g.ColWidth(c) > 0 && !Blank(g, r, c))
                return r;
    return 0;
}

// Works in three stages: format and test the block's cells, derive thickness and depth on the
// active side, then turn the first fault into a message. The block must start at row 1 or higher,
// because only its lower end is clamped to the grid and row 0 in the result means no error.
SoilBlockCheck CheckSoilBlock(GridCells& g, const common::GridSelection& block, const QString* value, bool passive,
                              const SoilDisplay& display)
{
    SoilBlockCheck out;
    if (value)
        g.SetText(block.row, block.col, FormatSoilCell(block.col, *value, display));
    CellFault firstFault = CellFault::None;
    // Only the first fault sets row, col and firstFault; later ones just extend bad. The same cell
    // can be added twice, since the derivation below may report a depth that the first pass has
    // already reported.
    const auto fail = [&](int row, int col, CellFault fault) {
        out.bad.append(QPoint(col, row));
        if (out.row == 0) {
            out.row = row;
            out.col = col;
            firstFault = fault;
        }
    };
    // Thickness and depth are skipped on the passive side, where they are copies of the active
    // cells.
    const int firstCol = passive ? kSoilGamma : kSoilThickness;
    const int top = block.Top();
    const int bottom = std::min(block.Bottom(), g.Rows() - 1);
    const int left = std::max(block.Left(), firstCol);
    const int right = std::min(block.Right(), g.Cols() - 1);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            if (g.ColWidth(c) <= 0)
                continue;
            const QString text = g.Text(r, c);
            const QString shown = FormatSoilCell(c, text, display);
            if (shown != text)
                g.SetText(r, c, shown);
            const CellFault fault = BlockCellFault(c, shown);
            if (fault != CellFault::None)
                fail(r, c, fault);
        }

    // The depth column is derived from the thicknesses, and a typed depth gives its own layer's thickness.
    if (!passive && firstFault != CellFault::NotNumeric && block.Left() <= kSoilDepth) {
        // Not reached when the first fault is a missing or invalid number, so such an entry does
        // not spread into the derived cells.
        const QString format = SoilCellFormat(kSoilThickness, display);
        // Reads the depth from the cell above, so both loops below must run from top to bottom;
        // each row builds on the one just written.
        const auto depthAbove = [&g](int r) { return r == 1 ? 0.0 : CellValue(g, r - 1, kSoilDepth); };
        if (block.Left() == kSoilDepth && block.Right() == kSoilDepth && !Blank(g, block.row, block.col))
            for (int r = top; r <= bottom; ++r) {
                // With 2.000 above, a typed depth of 5 gives a thickness of 3.000; a typed 1.5
                // gives -0.500, and the thickness cell is the one reported.
                const double t = CellValue(g, r, kSoilDepth) - depthAbove(r);
                g.SetText(r, kSoilThickness, WorkedOutText(t, format));
                if (t <= 0)
                    fail(r, kSoilThickness, CellFault::Numeric);
            }
        // Counted after the thicknesses are written so that a newly filled layer is included. The
        // loop runs past the block's bottom to the last layer because a changed thickness shifts
        // the depths below it.
        const int last = SoilLayerCount(g);
        for (int r = top; r <= last; ++r) {
            // The typed depth is the source of its own thickness here and must not be overwritten
            // by the sum.
            if (r == block.row && block.col == kSoilDepth)
                continue;
            double t = 0;
            if (!Numeric(g.Text(r, kSoilThickness), t))
                continue;
            const double depth = t + depthAbove(r);
            g.SetText(r, kSoilDepth, WorkedOutText(depth, format));
            if (depth <= 0)
                fail(r, kSoilDepth, CellFault::Numeric);
        }
    }

    if (out.row == 0)
        return out;
    // The text is read again because the derivation may have rewritten the cell since the fault
    // was recorded. The limit is chosen by the anchor's column, not by the column of the faulty
    // cell.
    const QString text = g.Text(out.row, out.col).trimmed();
    double v = 0;
    if (firstFault == CellFault::NotListed) {
        if (!text.isEmpty())
            out.message = kNotListed;
    } else if (!Numeric(text, v)) {
        out.message = QStringLiteral("数値を入力して下さい。");
    } else if (block.col <= kSoilGamma && v <= 0) {
        out.message = QStringLiteral("数値の許容範囲を外れています。| V ＞ 0 ");
    } else if (v < 0) {
        out.message = QStringLiteral("数値の許容範囲を外れています。| V ≧ 0 ");
    }
    return out;
}

// A row without a numeric thickness restarts the sum at its own depth, or at 0 if that is blank.
// Thicknesses 2, blank, 1.5 with a depth of 5 in the second row give depths 2, 5 and 6.5.
void RecomputeSoilDepths(GridCells& g)
{
    // A default SoilDisplay is enough because the depth format does not depend on units or the
    // cohesion option.
    const QString format = SoilCellFormat(kSoilDepth, SoilDisplay{});
    double depth = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        double t = 0;
        if (Numeric(g.Text(r, kSoilThickness), t)) {
            depth += t;
            g.SetText(r, kSoilDepth, WorkedOutText(depth, format));
        } else {
            depth = CellValue(g, r, kSoilDepth);
        }
    }
}

// Copies cell text as it stands, so both grids show identical strings. CheckSoilGrids reads the
// passive grid's own depth cells, so this has to run before it whenever the active depths have
// changed.
void MirrorSoilThickness(const GridCells& active, GridCells& passive, int layers)
{
    for (int r = 1; r <= layers && r < passive.Rows(); ++r)
        for (int c : {kSoilThickness, kSoilDepth})
            passive.SetText(r, c, active.Text(r, c));
}

// Hidden columns are copied too. The loop ends at the active grid's last column, so an Eo column
// that only the passive grid has keeps its values. The list of unrounded values is not updated
// here.
void CopyActiveSoilSide(const GridCells& active, GridCells& passive, int layers)
{
    for (int r = 1; r <= layers && r < passive.Rows(); ++r)
        for (int c = kSoilGamma; c < active.Cols(); ++c)
            passive.SetText(r, c, active.Text(r, c));
}

SoilCheckContext SoilCheckContextOf(const ProgramValues& v, bool oldUnits, double siFactor)
{
    SoilCheckContext context;
    context.standard = v.DesignStandard;
    context.method = v.CalcMethod;
    context.wallKind = v.WallKind;
    context.excavationDepth = v.ExcavationDepth;
    context.water = v.SuiiFlag;
    context.waterDepth = v.SuiiH;
    // Uses power 1, the same as the gamma cells in SoilUnitCells, so that the water weight can be
    // subtracted from a shown gamma. A factor of 0 means no conversion.
    context.waterWeight = !oldUnits || siFactor == 0 ? v.SuiGamma1 : common::ToOldUnits(v.SuiGamma1, siFactor, 1);
    context.oldUnits = oldUnits;
    return context;
}

// Returns a single failure, taken from the grid named by activeFirst before the other one is
// looked at. The layer count comes from the active grid and is applied to both, so a passive grid
// with fewer filled rows fails on its blank cells.
SoilFailure CheckSoilGrids(const GridCells& active, const GridCells& passive, bool activeFirst,
                           const SoilCheckContext& x)
{
    const int n = SoilLayerCount(active);
    const auto failure = [](int grid, int row, int col, const QString& message) {
        // The thickness and depth are edited on the active side only.
        return SoilFailure{col <= kSoilDepth ? 0 : grid, row, col, message};
    };
    const auto checkRows = [&](const GridCells& g, int grid) -> SoilFailure {
        if (n == 0)
            return failure(grid, 1, 1, QStringLiteral("データが入力されていません。"));
        const int last = LastVisibleCol(g);
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= last; ++c) {
                if (g.ColWidth(c) <= 0)
                    continue;
                // Runs over the visible cells of a row before the combined rules below, which can
                // therefore treat a 0 from CellValue as blank or zero and not as unreadable text
                // in a shown column.
                const QString message = SoilCellMessage(c, g.Text(r, c), x.oldUnits, false);
                if (!message.isEmpty())
                    return failure(grid, r, c, message);
            }
            // Either value alone is enough; the failure is placed on the cohesion cell.
            if (Blank(g, r, kSoilPhi) && Blank(g, r, kSoilCohesion))
                return failure(grid, r, kSoilCohesion,
                               QStringLiteral("内部摩擦角と粘着力のどちらも|入力されていません。"));
            // Only the last layer is compared, and it must end strictly below the excavation: with
            // an excavation depth of 8, a bottom at 8.000 fails and one at 8.001 passes.
            if (r == n && CellValue(g, r, kSoilDepth) <= x.excavationDepth)
                return failure(grid, r, kSoilDepth, QStringLiteral("床付けより下の土層データが|有りません。"));
            const QString soil = g.Text(r, kSoilKind).trimmed();
            const bool sandy = soil == SoilKinds().at(0);
            const bool cohesive = soil == SoilKinds().at(1);
            // The soil type and N rules apply only for keys under which SoilColumnTwips shows
            // those columns. For cohesive soil the friction angle limit depends on the side: 4.9
            // passes on the active side and 5 fails, while on the passive side anything above 0
            // fails.
            if (x.standard == 4) {
                if (sandy && CellValue(g, r, kSoilCohesion) > 0)
                    return failure(grid, r, kSoilCohesion, QStringLiteral("砂質土に粘着力が|入力されています。"));
                if (cohesive && Blank(g, r, kSoilN))
                    return failure(grid, r, kSoilN, QStringLiteral("粘性土にN値が入力|されていません。"));
                if (cohesive && grid == 0 && CellValue(g, r, kSoilPhi) >= 5)
                    return failure(grid, r, kSoilPhi,
                                   QStringLiteral("主働側粘性土の内部摩擦角は|５°未満として下さい。"));
                if (cohesive && grid == 1 && CellValue(g, r, kSoilPhi) > 0)
                    return failure(grid, r, kSoilPhi, QStringLiteral("受働側粘性土に内部摩擦角が|入力されています。"));
            } else if (x.standard == 2 && x.wallKind == 2 && x.method == 1) {
                if (sandy && Blank(g, r, kSoilN))
                    return failure(grid, r, kSoilN, QStringLiteral("砂質土にN値が入力|されていません。"));
            }
            // Applies to layers whose bottom lies below the water level, even if they start above
            // it. With a water weight of 10, a gamma of 10 fails and 10.1 passes; a layer ending
            // exactly at the water level is not tested.
            if (x.water && CellValue(g, r, kSoilDepth) > x.waterDepth &&
                CellValue(g, r, kSoilGamma) - x.waterWeight <= 0)
                return failure(
                    grid, r, kSoilGamma,
                    QStringLiteral("水中の単位体積重量γが|負数になります。 γ > ") +
                        platform::Format(x.waterWeight, x.oldUnits ? QStringLiteral("0.00") : QStringLiteral("0.0")));
        }
        return SoilFailure{};
    };
    const auto checkActive = [&]() -> SoilFailure {
        SoilFailure f = checkRows(active, 0);
        // A bottom that stored thicknesses put beyond any number shows no depth, and no water lies below it.
        double thickness = 0;
        const bool bottomless =
            n > 0 && Blank(active, n, kSoilDepth) && Numeric(active.Text(n, kSoilThickness), thickness);
        // Takes precedence over a failure already found in the active rows. It points to the first
        // row after the last layer, so 4 layers give row 5, and to the last row when the grid is
        // full.
        if (n > 0 && x.water && !bottomless && x.waterDepth > CellValue(active, n, kSoilDepth))
            f = failure(0, std::min(n + 1, kMaxSoilLayers), kSoilDepth,
                        QStringLiteral("水位（") + platform::Format(x.waterDepth, QStringLiteral("0.000")) +
                            QStringLiteral("m）以下のデータが|入力されていません。"));
        return f;
    };
    SoilFailure f = activeFirst ? checkActive() : checkRows(passive, 1);
    if (f.grid >= 0)
        return f;
    return activeFirst ? checkRows(passive, 1) : checkActive();
}

// The position in this array is the index into SoilExactRow. The values array in FillSoilGrids and
// the fixed cohesion indexes 1 and 3 in ReformatSoilCohesion depend on this order.
const std::array<SoilUnitCell, 5>& SoilUnitCells()
{
    static const std::array<SoilUnitCell, 5> cells{{
        {false, kSoilGamma, 1},
        {false, kSoilCohesion, 1},
        {true, kSoilGamma, 1},
        {true, kSoilCohesion, 1},
        {true, kSoilEo, 2},
    }};
    return cells;
}

// The display must be the one the cells were last written with, and the grids must be back in SI,
// because numbers are returned in the shown units without conversion.
QList<SoilLayerRow> SoilRowsFromGrids(const GridCells& active, const GridCells& passive, int layers,
                                      const QList<SoilExactRow>& exact, const SoilDisplay& display)
{
    // A cell that still shows its exact value stores it; otherwise the number it shows.
    const auto number = [&](const GridCells& g, bool isPassive, int r, int c) -> OptNumber {
        double v = 0;
        if (r >= g.Rows() || !Numeric(g.Text(r, c), v))
            return std::nullopt;
        const std::array<SoilUnitCell, 5>& cells = SoilUnitCells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].passive == isPassive && cells[i].col == c && r - 1 < exact.size()) {
                const double e = exact[r - 1][i].exact;
                // An unrounded gamma of 17.654 shows as 17.7 and is stored as 17.654; once the
                // cell is changed to 18.0 the strings differ and 18 is stored.
                if (platform::Format(e, SoilCellFormat(c, display)) == g.Text(r, c))
                    return e;
            }
        return v;
    };
    const auto whole = [&](const GridCells& g, int r, int c) -> OptWhole {
        // The side flag has no effect here, even for the passive grid, because N is not among the
        // unit-bearing cells.
        const OptNumber v = number(g, false, r, c);
        // Checked before CInt because the field holds 16 bits; a magnitude above 32767 is stored
        // as absent.
        if (!v || std::abs(*v) > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        return platform::CInt(*v);
    };
    const auto kind = [&](const GridCells& g, int r) -> OptWhole {
        if (r >= g.Rows() || Blank(g, r, kSoilKind))
            return std::nullopt;
        // Any text other than the second list entry is stored as 1; only a blank cell stays
        // absent.
        return static_cast<std::int16_t>(g.Text(r, kSoilKind).trimmed() == SoilKinds().at(1) ? 2 : 1);
    };
    QList<SoilLayerRow> rows;
    for (int r = 1; r <= layers; ++r) {
        SoilLayerRow row;
        // Read through Val and not through number, so a blank thickness is stored as a value while
        // other blank cells are stored as absent.
        row.Thickness = platform::Val(active.Text(r, kSoilThickness));
        row.SGamma = number(active, false, r, kSoilGamma);
        row.SfrictAng = number(active, false, r, kSoilPhi);
        row.SAdhesive = number(active, false, r, kSoilCohesion);
        row.SKindNumb = kind(active, r);
        row.SNValue = whole(active, r, kSoilN);
        row.JGamma = number(passive, true, r, kSoilGamma);
        row.JfrictAng = number(passive, true, r, kSoilPhi);
        row.JAdhesive = number(passive, true, r, kSoilCohesion);
        row.JKindNumb = kind(passive, r);
        row.JNValue = whole(passive, r, kSoilN);
        row.JEo = number(passive, true, r, kSoilEo);
        rows.append(row);
    }
    return rows;
}

QList<SoilExactRow> FillSoilGrids(const QList<SoilLayerRow>& rows, GridCells& active, GridCells& passive,
                                  const SoilDisplay& display)
{
    const auto put = [&display](GridCells& g, int r, int c, const OptNumber& v) {
        // An absent value clears the cell. Going through FormatSoilCell turns a stored soil type
        // number into its list text.
        if (r < g.Rows())
            g.SetText(r, c, v ? FormatSoilCell(c, platform::CStr(*v), display) : QString());
    };
    const auto whole = [](const OptWhole& v) { return v ? OptNumber(*v) : OptNumber(); };
    // Sized for all layers, not just the stored ones, so that later edits in empty rows find a
    // slot. The SI halves stay 0 until ConvertSoilUnits or TakeSoilCellValue sets them.
    QList<SoilExactRow> exact(kMaxSoilLayers);
    double depth = 0;
    for (int r = 1; r <= kMaxSoilLayers; ++r) {
        const bool stored = r <= rows.size();
        const SoilLayerRow row = stored ? rows[r - 1] : SoilLayerRow{};
        depth += row.Thickness.value_or(0);
        for (GridCells* g : {&active, &passive}) {
            put(*g, r, kSoilThickness, row.Thickness);
            // Without the test for stored rows, the last sum would be repeated down to the final
            // row and SoilLayerCount would take all of those rows for layers.
            put(*g, r, kSoilDepth, stored && std::isfinite(depth) ? OptNumber(depth) : OptNumber());
        }
        put(active, r, kSoilGamma, row.SGamma);
        put(active, r, kSoilPhi, row.SfrictAng);
        put(active, r, kSoilCohesion, row.SAdhesive);
        put(active, r, kSoilKind, whole(row.SKindNumb));
        put(active, r, kSoilN, whole(row.SNValue));
        put(passive, r, kSoilGamma, row.JGamma);
        put(passive, r, kSoilPhi, row.JfrictAng);
        put(passive, r, kSoilCohesion, row.JAdhesive);
        put(passive, r, kSoilKind, whole(row.JKindNumb));
        put(passive, r, kSoilN, whole(row.JNValue));
        put(passive, r, kSoilEo, row.JEo);
        // Must list the fields in the order of SoilUnitCells; absent values become 0, which is
        // also what a blank cell reads as.
        const OptNumber values[] = {row.SGamma, row.SAdhesive, row.JGamma, row.JAdhesive, row.JEo};
        for (std::size_t i = 0; i < 5; ++i)
            ExactOf(exact[r - 1], static_cast<int>(i)).exact = values[i].value_or(0);
    }
    return exact;
}

// The grids must currently show the opposite units to those requested, since the source format is
// derived from toSI. Calling it twice in the same direction would convert values that are already
// converted.
void ConvertSoilUnits(GridCells& active, GridCells& passive, QList<SoilExactRow>& exact, bool toSI, double siFactor,
                      bool cohesionOneDecimal)
{
    const SoilDisplay from{toSI, cohesionOneDecimal};
    const SoilDisplay to{!toSI, cohesionOneDecimal};
    const std::array<SoilUnitCell, 5>& cells = SoilUnitCells();
    for (int r = 1; r <= kMaxSoilLayers && r - 1 < exact.size(); ++r)
        for (std::size_t i = 0; i < cells.size(); ++i) {
            GridCells& g = cells[i].passive ? passive : active;
            if (r >= g.Rows())
                continue;
            const int c = cells[i].col;
            SoilExactValue& e = exact[r - 1][i];
            const QString text = g.Text(r, c);
            const QString format = SoilCellFormat(c, from);
            const double shown = CellValue(g, r, c);
            // Both sides are formatted from numbers, so a blank cell, read as 0, matches an
            // unrounded value of 0 and counts as untouched.
            const bool untouched = platform::Format(e.exact, format) == platform::Format(shown, format);
            const common::UnitConversion unit{siFactor, 0, cells[i].power};
            double converted = unit.Convert(toSI, shown, e.exact, format);
            if (!toSI)
                e.si = untouched ? e.exact : shown;
            else if (untouched)
                converted = e.si;
            e.exact = converted;
            // A blank cell stays blank, though its unrounded value is still converted.
            if (!text.trimmed().isEmpty())
                g.SetText(r, c, platform::Format(converted, SoilCellFormat(c, to)));
        }
}

void TakeSoilCellValue(QList<SoilExactRow>& exact, const GridCells& g, bool passive, int row, int col, bool oldUnits,
                       double siFactor)
{
    double v = 0;
    // A cleared or invalid cell leaves the previous unrounded value in place; SoilRowsFromGrids
    // does not use it then, because it tests the cell text first.
    if (row < 1 || row - 1 >= exact.size() || !Numeric(g.Text(row, col), v))
        return;
    const std::array<SoilUnitCell, 5>& cells = SoilUnitCells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].passive == passive && cells[i].col == col) {
            SoilExactValue& e = exact[row - 1][i];
            e.exact = v;
            // With old units showing, the SI value is worked out from the entry at once, so a
            // later switch back to SI does not return the value from before the edit.
            e.si = oldUnits && siFactor != 0 ? common::ToSiUnits(v, siFactor, cells[i].power) : v;
        }
}

void ReformatSoilCohesion(GridCells& g, bool passive, const QList<SoilExactRow>& exact, const SoilDisplay& before,
                          const SoilDisplay& after)
{
    // Positions of the passive and active cohesion cells in SoilUnitCells.
    const std::size_t index = passive ? 3 : 1;
    for (int r = 1; r < g.Rows() && r - 1 < exact.size(); ++r) {
        const QString text = g.Text(r, kSoilCohesion);
        double v = 0;
        if (!Numeric(text, v))
            continue;
        const double e = exact[r - 1][index].exact;
        // With 12.34 behind a cell showing 12, switching the decimal on gives 12.3, where the cell
        // text alone would give 12.0. The unrounded list is only read, so the option can be
        // toggled without losing digits.
        if (platform::Format(e, SoilCellFormat(kSoilCohesion, before)) == text)
            v = e;
        g.SetText(r, kSoilCohesion, platform::Format(v, SoilCellFormat(kSoilCohesion, after)));
    }
}

}  // namespace dovrane
