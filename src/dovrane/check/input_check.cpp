/*
 * Checks a project's stored input against the rules of its input windows and returns the first
 * fault found. InputCheckSubjectOf gathers the tables, values, options and member lists into one
 * subject, and the checks then work on that subject alone. CheckProjectInput tests the conversion
 * factor, then runs one check function per window in the order PreCheckWindows gives, stopping at
 * the first that fails. The window checks rebuild what each window would show: which boxes are
 * enabled, what stands in for a null, and what the grids hold. InputFaultText turns the resulting
 * fault into one message.
 */
#include "dovrane/check/input_check.h"

#include "common/core/conversion_factor.h"
#include "common/core/grid_ops.h"
#include "dovrane/calc/calc_input.h"
#include "dovrane/calc/min_embedment.h"
#include "dovrane/data/field_rules.h"
#include "dovrane/check/initial_rules.h"
#include "dovrane/check/member_rules.h"
#include "dovrane/check/pre_check.h"
#include "dovrane/check/soil_rules.h"
#include "dovrane/check/stability_rules.h"
#include "dovrane/check/structure_rules.h"
#include "dovrane/check/strut_rules.h"
#include "dovrane/check/wall_rules.h"
#include "dovrane/data/input_tables.h"
#include "dovrane/data/project.h"
#include "platform/db/database.h"
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

#include <cmath>
#include <functional>

namespace dovrane {

namespace {

// The values are positions: CheckProjectInput indexes its table of check functions with them and
// InputWindowTitle its titles, so all three must keep the same order. kMembers is 7, which leaves
// 8 free for kOptionsWindow.
enum Window { kInitial, kStructure, kWall, kStability, kSupports, kStruts, kSoil, kMembers };

// A box of a window with the value it shows, checked while it is shown and enabled.
struct ShownBox {
    const char* control;
    OptNumber value;
    bool active = true;
};

// Boxes are tested in list order, so the order of the list decides which of several faults is
// reported. An inactive box is passed over whatever its value is. A control name without a rule
// gives an empty message and therefore passes, so the names must match those in the field rules
// exactly.
InputFault FirstBoxFault(int window, std::initializer_list<ShownBox> boxes)
{
    for (const ShownBox& box : boxes) {
        if (!box.active)
            continue;
        const NumberFieldRule* rule = NumberFieldRuleOf(QString::fromLatin1(box.control));
        const QString message = rule ? NumberFieldMessage(*rule, box.value) : QString();
        if (!message.isEmpty())
            return {window, QString::fromUtf8(rule->caption), message};
    }
    return {};
}

// Replaces null only: a stored zero stays zero and is checked as such.
OptNumber Or(const OptNumber& v, double whenNull)
{
    return v ? v : OptNumber(whenNull);
}

// Turns a stored choice counted from 1 into an index counted from 0. Null takes whenNull, but a
// number outside 1 to count gives index 0 and not whenNull. With count 4 and whenNull 2, null
// gives 1, a stored 4 gives 3 and a stored 5 gives 0.
int Position(const OptWhole& stored, int count, int whenNull = 1)
{
    const int value = stored.value_or(static_cast<std::int16_t>(whenNull));
    return value >= 1 && value <= count ? value - 1 : 0;
}

// Asks the calculation's own test, IsShoukibo, so that the checks and the calculation agree. Only
// the standard, the method and the depth are filled in; the rest of the CalcInput keeps its
// defaults.
bool SmallScale(const InputCheckSubject& s)
{
    CalcInput in;
    in.DesignStandard = s.values.DesignStandard;
    in.CalcMethod = s.values.CalcMethod;
    in.Structure.Depth = s.values.ExcavationDepth;
    return IsShoukibo(in, s.options);
}

InputFault CheckInitial(const InputCheckSubject& s)
{
    // The date is compared with the day held in the subject, not with the clock, so a subject
    // gives the same answer whenever it is checked.
    const QString message = InputDateError(s.tables.initial.InpDate, s.today);
    return message.isEmpty() ? InputFault{} : InputFault{kInitial, QStringLiteral("作成日"), message};
}

InputFault CheckStructure(const InputCheckSubject& s)
{
    const StructureData& r = s.tables.structure;
    const bool water = r.SuiiFlag.value_or(false);
    // A null load type reads as 2, which is index 1, the case with the single box
    // nmbJousaiStandard. Index 0, which an out-of-range type also gives, has no load box, so none
    // of the load values is checked then.
    const int load = Position(r.JousaiType, 4, 2);
    // A stored minimum is calculated with even when the option hides its box (the run asks about it).
    const bool minimumUsed = s.options.NirInp || (r.MinNeire && *r.MinNeire >= 0);
    // The two defaults, 9 and 10, stand in for null so that an untouched box is judged by the
    // value it shows. The other fields go in as stored, null included.
    InputFault fault = FirstBoxFault(kStructure, {
                                                     {"nmbDepth", r.Depth},
                                                     {"nmbMinNeire", r.MinNeire, minimumUsed},
                                                     {"nmbWaterDepth", r.SuiiH, water},
                                                     {"nmbWaterWeight", Or(r.SuiGamma1, 9), water},
                                                     {"nmbJousaiStandard", Or(r.JousaiW, 10), load == 1},
                                                     {"nmbJousaiJuki0", r.JousaiT, load == 2},
                                                     {"nmbJousaiJuki1", r.SecchiA, load == 2},
                                                     {"nmbJousaiJuki2", r.SecchiB, load == 2},
                                                     {"nmbJousaiFuka0", r.FukaW, load == 3},
                                                     {"nmbJousaiFuka1", r.FukaL1, load == 3},
                                                     {"nmbJousaiFuka2", r.FukaL2, load == 3},
                                                     {"nmbJousaiFuka3", r.FukaL3, load == 3},
                                                     {"nmbJousaiFuka4", r.FukaL4, load == 3},
                                                 });
    if (!fault.Passed())
        return fault;
    // This rule compares two fields, so it runs only after each has passed its own box rule. The
    // fault is reported on the water depth box, whose rule must exist because the pointer is used
    // without a test.
    const QString message = WaterLevelError(water, r.SuiiH.value_or(0), r.Depth.value_or(0), s.values.WallKind);
    if (!message.isEmpty())
        return {kStructure, QString::fromUtf8(NumberFieldRuleOf(QStringLiteral("nmbWaterDepth"))->caption), message};
    return {};
}

InputFault CheckWall(const InputCheckSubject& s)
{
    const WallSpecData& r = s.tables.wall;
    const ProgramValues& v = s.values;
    // The layout decides which groups of boxes the wall window shows for this method, wall kind,
    // standard and scale. The conditions in the list below follow it, so a value left over from
    // another wall kind is not checked.
    const WallLayout l = LayoutForWall(v.CalcMethod, v.WallKind, v.DesignStandard, SmallScale(s), false);
    const bool khOn = !l.smallScaleOff;
    // Null reads as 2, index 1, so a project without a stored KhKind has its Eo, BB and Alpha
    // boxes checked and not Kh. A stored 1, or a number out of range, selects the Kh box instead.
    const bool direct = Position(r.KhKind, 2, 2) == 0;
    // One stored value serves two boxes, nmbSgmU0 and nmbSgmU1, and tauU likewise. stressFrame has
    // a single value, so at most one box of each pair is active.
    const OptNumber sgmU = Or(r.SgmU, 270);
    const OptNumber tauU = Or(r.TauU, 120);
    InputFault fault =
        FirstBoxFault(kWall, {
                                 {"nmbDrN", r.Nchi, l.groundFrame == 1 && !l.smallScaleOff},
                                 {"nmbDbK0", Or(r.DbK0, 0.25), l.groundFrame == 2},
                                 {"nmbDbK1", Or(r.DbK1, 0.3), l.groundFrame == 2},
                                 {"nmbDbK2", Or(r.DbK2, 0.45), l.groundFrame == 2},
                                 {"nmbRz", Or(r.rz, 60), l.sheetPile},
                                 {"nmbRi", Or(r.Ri, DefaultRi(v.DesignStandard)), l.sheetPile},
                                 {"nmbKuiPich", r.KuiPich, l.soldierPile},
                                 {"nmbShdHb", Or(r.ShdKHb, 100), l.soldierPile && l.widthFactors},
                                 {"nmbJudHb", Or(r.JudKHb, 100), l.soldierPile && l.widthFactors},
                                 {"nmbYkyitSgm", Or(r.YkyitSgm, DefaultLaggingSigma(v.DesignStandard)), l.soldierPile},
                                 {"nmbYkyitTau", Or(r.YkyitTau, 1.05), l.soldierPile && l.lagShear},
                                 {"nmbSoilSgm", Or(r.SoilSgm, 0.5), l.smw},
                                 {"nmbSoilTau", Or(r.SoilTau, 0.17), l.smw},
                                 {"nmbSgmU0", sgmU, l.stressFrame == 0},
                                 {"nmbTauU0", tauU, l.stressFrame == 0},
                                 {"nmbSgmU1", sgmU, l.stressFrame == 1},
                                 {"nmbSgmS", Or(r.SgmS, 210), l.stressFrame == 1},
                                 {"nmbTauU1", tauU, l.stressFrame == 1},
                                 {"nmbTauS", Or(r.TauS, 120), l.stressFrame == 1},
                                 {"nmbHeni0", Or(r.Heni0, 30), l.displacementFrame == 0 && !l.smallScaleOff},
                                 {"nmbHeni1", Or(r.Heni1, 3), l.displacementFrame == 1},
                                 {"nmbKh", r.Kh, khOn && direct},
                                 {"nmbKhEo", r.Eo, khOn && !direct},
                                 {"nmbKhB", r.BB, khOn && !direct},
                                 {"nmbKhAlpha", r.Alpha, khOn && !direct},
                             });
    if (!fault.Passed())
        return fault;
    // The coefficients must get the same defaults here as in the box list above, or null would be
    // judged as 0.25 there and as 0 here. The box number returned completes the control name: box
    // 1 leads to the caption of nmbDbK1, and a negative number means no fault.
    const ZeroApparentK zeroK = ZeroApparentCoefficient(
        v.CalcMethod, v.DesignStandard, s.tables.soilLayers,
        {Or(r.DbK0, 0.25).value_or(0), Or(r.DbK1, 0.3).value_or(0), Or(r.DbK2, 0.45).value_or(0)});
    if (zeroK.box >= 0)
        return {kWall, QString::fromUtf8(NumberFieldRuleOf(QStringLiteral("nmbDbK%1").arg(zeroK.box))->caption),
                zeroK.message};
    // The window asks about stepwise displacements with Kh typed in only for a combination made since it
    // loaded or stored the row (KhQuestion): a stored combination was accepted when it was stored.
    if (v.WallKind == 3 && !(r.SMWSakkouKei && s.augerDiameters.contains(*r.SMWSakkouKei)))
        return {kWall, QStringLiteral("削孔径"), QStringLiteral("削孔径が選択されていません。")};
    return {};
}

InputFault CheckStability(const InputCheckSubject& s)
{
    const StabilityData& r = s.tables.stability;
    const ProgramValues& v = s.values;
    // Wall kind 2 has no heaving check, whatever is stored. For the other kinds null or a stored 1
    // gives 0, no method; a stored 2 gives 1 and a stored 3 gives 2, the case that uses HvA and
    // HvB.
    const int heaving = v.WallKind == 2 ? 0 : Position(r.HEAV, 3);
    const bool method = heaving != 0;
    const bool shuto = heaving == 2;
    const bool stabilityNumber = r.HvAntiF.value_or(true);
    // The cohesion box counts only when three choices agree: the stability number is on (null
    // reads as on), the first heaving method is chosen, and HvNenCKd holds 2.
    const bool ownCohesion = stabilityNumber && heaving == 1 && Position(r.HvNenCKd, 2) == 1;
    // Without ground water, or with wall kind 2, the boiling choice is ignored and its boxes are
    // inactive. Otherwise a stored 2 becomes 1, the Terzaghi case, and a stored 4 becomes 3, the
    // two-layer case.
    const int boiling = v.SuiiFlag && v.WallKind != 2 ? Position(r.BoilID, 4) : 0;
    const bool terzaghi = boiling == 1;
    // DefaultShapeConsidered is told whether BiFs is null, so it needs the raw field and not the
    // default that the box list puts in its place.
    const bool shape = DefaultShapeConsidered(v.DesignStandard, !r.BiFs, r.KijoOn.value_or(false));
    // Breadth and length are needed only by the Terzaghi case, and there either because the
    // standard is 2 or because the shape is considered.
    const bool lengths = terzaghi && (v.DesignStandard == 2 || shape);
    const bool twoLayer = boiling == 3;
    InputFault fault =
        FirstBoxFault(kStability, {
                                      {"nmbHvFs", Or(r.HvFs, 1.2), method},
                                      {"nmbHvNenC", r.HvNenC, !shuto && ownCohesion},
                                      {"nmbHvA", Or(r.HvA, 2), shuto},
                                      {"nmbHvB", Or(r.HvB, 0), shuto},
                                      {"nmbBiFs", Or(r.BiFs, DefaultBoilingFs(v.DesignStandard)), boiling != 0},
                                      {"nmbBiGw", Or(r.BiGw, 10), boiling != 0 && !twoLayer},
                                      {"nmbBreadth", r.BiBreadth, lengths},
                                      {"nmbLength", r.BiLength, lengths},
                                      {"nmbBiH1", r.BiH1, twoLayer},
                                      {"nmbBiG1", r.BiG1, twoLayer},
                                      {"nmbBiG2", r.BiG2, twoLayer},
                                      {"nmbBiK1", r.BiK1, twoLayer},
                                  });
    if (!fault.Passed())
        return fault;
    // K2 is left out of the box list because its lower bound is not fixed: K2BoundFor derives it
    // from K1. K1 has already passed its own rule at this point. The bound goes to
    // NumberFieldMessage as text with up to 12 significant digits, together with the message that
    // belongs to it.
    if (twoLayer) {
        const K2Bound bound = K2BoundFor(true, r.BiK1.has_value(), r.BiK1.value_or(0));
        const NumberFieldRule& k2 = *NumberFieldRuleOf(QStringLiteral("nmbBiK2"));
        const QString message = NumberFieldMessage(k2, r.BiK2, QString::number(bound.min, 'g', 12), bound.message);
        if (!message.isEmpty())
            return {kStability, QString::fromUtf8(k2.caption), message};
    }
    // Rules that join several fields come last, when the single boxes are known to pass. The first
    // argument tells whether both lengths are stored, so that the zeros put in for null are not
    // mistaken for entered values.
    const StabilityFailure failure =
        StabilityRuleFailure(r.BiBreadth && r.BiLength, r.BiBreadth.value_or(0), r.BiLength.value_or(0), v.CalcMethod,
                             heaving == 1, stabilityNumber);
    if (failure.target.isEmpty())
        return {};
    // The target may be a control that is not a number box. It then has no field rule, and the
    // fixed caption of the stability number option is used.
    const NumberFieldRule* rule = NumberFieldRuleOf(failure.target);
    return {kStability, rule ? QString::fromUtf8(rule->caption) : QStringLiteral("安定数をﾁｪｯｸする"), failure.message};
}

// The second wale or strut case counts only while the first is on, so a flag left set in Hrcase2
// or Krcase2 has no effect by itself. Null flags read as off. The control names count from 0 and
// the fields from 1: nmbHrW0 shows HrW1 and nmbHrW1 shows HrW2.
InputFault CheckSupports(const InputCheckSubject& s)
{
    const SupportData& r = s.tables.support;
    const bool wale1 = r.Hrcase1.value_or(false);
    const bool wale2 = wale1 && r.Hrcase2.value_or(false);
    const bool strut1 = r.Krcase1.value_or(false);
    const bool strut2 = strut1 && r.Krcase2.value_or(false);
    const bool brace = r.Hiuchi.value_or(false);
    return FirstBoxFault(kSupports, {
                                        {"nmbHrW0", r.HrW1, wale1 && r.HrNF1.value_or(false)},
                                        {"nmbHrL0", r.HrL1, wale1},
                                        {"nmbKrLi0", r.KrLi1, strut1},
                                        {"nmbKrLo0", r.KrLo1, strut1},
                                        {"nmbKrW0", r.KrW1, strut1},
                                        {"nmbHrW1", r.HrW2, wale2 && r.HrNF2.value_or(false)},
                                        {"nmbHrL1", r.HrL2, wale2},
                                        {"nmbKrLi1", r.KrLi2, strut2},
                                        {"nmbKrLo1", r.KrLo2, strut2},
                                        {"nmbKrW1", r.KrW2, strut2},
                                        {"nmbHiW", r.HiW, brace},
                                        {"nmbHiL", r.HiL, brace},
                                        {"nmbHiA", Or(r.HiA, 45), brace},
                                    });
}

InputFault CheckStruts(const InputCheckSubject& s)
{
    const QList<StrutPositionRow>& rows = s.tables.strutPositions;
    // Row 0 of the grid is its heading, so one stage fewer than the grid has rows can be held.
    const int stages = kStrutGridRows - 1;
    // This must come before the grid is filled, since the grid has no row for the surplus. The
    // item names the first stage that does not fit, and the fault is marked as one that no window
    // can show.
    if (rows.size() > stages)
        return {kStruts, QStringLiteral("%1段目").arg(stages + 1),
                QStringLiteral("切梁は%1段までしか入力できません。").arg(stages), true};
    // The stored rows are put into a grid like the window's, so that CheckStrutGrid can apply the
    // same rules to both. Its fault gives a grid row, which equals the stage number, and a column
    // that indexes kColumns.
    common::GridCellModel grid(kStrutGridRows, kStrutGridCols);
    FillStrutGrid(grid, rows);
    const StrutGridFault fault = CheckStrutGrid(grid, s.values.ExcavationDepth);
    if (fault.message.isEmpty())
        return {};
    static const char* const kColumns[] = {"", "切梁位置", "間隔", "余掘り"};
    return {kStruts, QStringLiteral("%1段目 %2").arg(fault.row).arg(QString::fromUtf8(kColumns[fault.col])),
            fault.message};
}

// Indexed by the column number of either soil grid. Index 0 is blank because the data columns
// count from 1.
const char* const kSoilColumnNames[] = {"",         "層厚", "層深さ", "湿潤単位体積重量γ", "内部摩擦角φ",
                                        "粘着力Ｃ", "土質", "N値",    "地盤の変形係数Ｅo"};

// Grid 1 is the passive side and any other number the active side. Row and column are grid
// positions counted from 1, so callers holding a list index must add 1 first.
QString SoilCellName(int grid, int row, int col)
{
    return QStringLiteral("%1 %2 行目 %3")
        .arg(grid == 1 ? QStringLiteral("受働側") : QStringLiteral("主働側"))
        .arg(row)
        .arg(QString::fromUtf8(kSoilColumnNames[col]));
}

// Values no calculation can take although the grid passes them: an angle of friction of 90° or more makes
// the earth-pressure coefficients infinite, and no cell of the grid is meant to hold eight digits.
InputFault SoilLimits(const QList<SoilLayerRow>& rows)
{
    // The bound is inclusive and applies to the size without the sign: 9999999 passes, while
    // 10000000 and -10000000 are refused.
    constexpr double kLargest = 9999999;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SoilLayerRow& r = rows[i];
        const int row = static_cast<int>(i) + 1;
        // Grid 0 reads the S fields and grid 1 the J fields of the same layer. Thickness is common
        // to both, so a thickness that is too large is reported on the active side, which is
        // tested first.
        for (int grid = 0; grid < 2; ++grid) {
            const OptNumber phi = grid == 0 ? r.SfrictAng : r.JfrictAng;
            if (phi && *phi >= 90)
                return {kSoil, SoilCellName(grid, row, kSoilPhi),
                        QStringLiteral("数値の許容範囲を外れています。| V < 90 "), true};
            // Each value is paired with its column so that the fault can name the cell. Eo is null
            // for grid 0, since only the passive side has it, and null values are skipped below.
            const std::pair<int, OptNumber> cells[] = {
                {kSoilThickness, r.Thickness},
                {kSoilGamma, grid == 0 ? r.SGamma : r.JGamma},
                {kSoilCohesion, grid == 0 ? r.SAdhesive : r.JAdhesive},
                {kSoilN, grid == 0 ? OptNumber(r.SNValue ? OptNumber(*r.SNValue) : std::nullopt)
                                   : OptNumber(r.JNValue ? OptNumber(*r.JNValue) : std::nullopt)},
                {kSoilEo, grid == 0 ? OptNumber() : r.JEo},
            };
            // The comparison is negated on purpose: a NaN is not less than or equal to anything,
            // so it is refused here, whereas a plain "greater than" would let it pass.
            for (const auto& [col, value] : cells)
                if (value && !(std::fabs(*value) <= kLargest))
                    return {kSoil, SoilCellName(grid, row, col),
                            QStringLiteral("数値の許容範囲を外れています。| V ≦ ") + platform::CStr(kLargest) + u' ',
                            true};
        }
    }
    return {};
}

// Rebuilds both soil grids as the window would hold them and runs the window's grid rules on them,
// then the limits of SoilLimits. A layer count beyond the grids is refused first, because the
// surplus rows could not be placed.
InputFault CheckSoil(const InputCheckSubject& s)
{
    const QList<SoilLayerRow>& rows = s.tables.soilLayers;
    if (rows.size() > kMaxSoilLayers)
        return {kSoil, QStringLiteral("%1 行目").arg(kMaxSoilLayers + 1),
                QStringLiteral("土層は%1層までしか入力できません。").arg(kMaxSoilLayers), true};
    const ProgramValues& v = s.values;
    const SoilGridKeys keys{v.DesignStandard, v.CalcMethod, v.WallKind, SmallScale(s), v.KhKind};
    common::GridCellModel active(kSoilGridRows, kActiveSoilCols);
    common::GridCellModel passive(kSoilGridRows, kPassiveSoilCols);
    for (common::GridCellModel* grid : {&active, &passive})
        for (int c = 1; c < grid->Cols(); ++c) {
            // CheckSoilGrids receives only the grids and a context, so the width and data of each
            // column have to be set on the grids before it runs. Both follow from the column
            // number, the width also from the keys.
            const int twips = SoilColumnTwips(c, keys);
            grid->SetColWidth(c, twips);
            grid->SetColData(c, SoilColumnData(c, grid == &passive));
        }
    const SoilDisplay display{false, s.options.NnckRnd};
    // The order matters: the rows go in first, then the depths of the active grid are worked out
    // from them, then the thicknesses are copied to the passive grid. The copy needs the layer
    // count, which is taken from the filled active grid.
    FillSoilGrids(rows, active, passive, display);
    RecomputeSoilDepths(active);
    MirrorSoilThickness(active, passive, SoilLayerCount(active));
    const SoilCheckContext context = SoilCheckContextOf(v, false, s.options.SICnvrt);
    const SoilFailure f = CheckSoilGrids(active, passive, true, context);
    // A negative grid number means that the grid rules found nothing. SoilLimits runs after them,
    // so where both would object the message of the grid rules is given.
    if (f.grid >= 0)
        return {kSoil, SoilCellName(f.grid, f.row, f.col), f.message};
    return SoilLimits(rows);
}

InputFault CheckMembers(const InputCheckSubject& s)
{
    const ProgramValues& v = s.values;
    const bool braced = v.CalcMethod != 2;
    // The wall tab is checked in any case. The other tabs count only for a braced wall, that is a
    // method other than 2, and only if the project has wales, struts or corner braces. The arrays
    // below use the same tab order.
    const bool used[kMemberTabCount] = {true, braced && v.HasWales, braced && v.HasStruts, braced && v.HasCornerBraces};
    const MemberGroup* groups[kMemberTabCount] = {&s.tables.members.Dd, &s.tables.members.Hr, &s.tables.members.Kr,
                                                  &s.tables.members.Hi};
    // The wall caption is padded with spaces for the tab; trimming removes the outer ones,
    // full-width ones included, and leaves those between the characters.
    const QString tabs[kMemberTabCount] = {WallTabCaption(v.WallKind).trimmed(), QStringLiteral("腹起し"),
                                           QStringLiteral("切梁"), QStringLiteral("火打ち")};
    // The window cannot open without the member database: the check stops there, as it does in the window.
    if (!s.membersFailure.isEmpty())
        return {kMembers, QStringLiteral("部材テーブル"), s.membersFailure + QStringLiteral("|処理を継続できません。")};
    for (int t = 0; t < kMemberTabCount; ++t) {
        if (!used[t])
            continue;
        const MemberTabRecord record = RecordFromGroup(*groups[t]);
        MemberTabContext c;
        c.tab = t;
        c.wallKind = v.WallKind;
        c.calcMethod = v.CalcMethod;
        c.lspOk = s.options.LspOk;
        // The wall tab is not treated as leased even if its group stores material 2, since the
        // lease choice belongs to the support tabs.
        c.lease = t != 0 && record.material == 2;
        // Passed leaves only the switch, so the loop goes on to the next tab in use.
        switch (CheckMemberTab(record, c, s.members)) {
        case MemberCheck::Passed: break;
        case MemberCheck::NoSeries: return {kMembers, tabs[t], QStringLiteral("選択する部材が有りません")};
        case MemberCheck::NoMembers: return {kMembers, tabs[t], QStringLiteral("選択された部材が有りません")};
        }
    }
    return {};
}

}  // namespace

InputCheckSubject InputCheckSubjectOf(Project& project, const QString& memberDatabasePath)
{
    InputCheckSubject s;
    // ReadInputTables fills this list, but it is not handed on to the caller.
    QStringList notes;
    s.tables = ReadInputTables(project.Db(), notes);
    s.values = project.values;
    s.options = project.options;
    s.today = QDate::currentDate();
    // The diameters and the catalogue are read in separate blocks, so a failure in the first does
    // not prevent the second. If no diameter could be read the list stays empty, and CheckWall
    // then refuses wall kind 3 whatever diameter is stored.
    try {
        platform::Database members = platform::Database::Open(memberDatabasePath, {}, platform::Database::ReadOnly);
        for (const platform::DbRecord& row : members.ReadRows(QStringLiteral("SMW削孔径")))
            s.augerDiameters << row.Value(QStringLiteral("SakkouKei")).toInt();
    } catch (const platform::VbError&) {
        // The window then lists no diameter either.
    }
    try {
        s.members = ReadMemberCatalogue(memberDatabasePath);
    } catch (const platform::VbError& e) {
        // The failure is kept as text and not thrown, so faults in windows visited before the
        // member window are still found. CheckMembers reports it when its turn comes.
        s.membersFailure = e.description();
    }
    return s;
}

InputFault CheckProjectInput(const InputCheckSubject& subject)
{
    // Tested ahead of all windows because the options window has no entry in the table of checks
    // below. It is refused as a fault beyond the windows.
    const QString factor = common::ConversionFactorRefusal(subject.options.SICnvrt);
    if (!factor.isEmpty())
        return {kOptionsWindow, QStringLiteral("換算係数"), factor, true};
    const ProgramValues& v = subject.values;
    // The order must be that of the Window enum. PreCheckWindows may give only positions 0 to 7,
    // as the index is not tested.
    const std::function<InputFault(const InputCheckSubject&)> checks[] = {
        CheckInitial, CheckStructure, CheckWall, CheckStability, CheckSupports, CheckStruts, CheckSoil, CheckMembers,
    };
    // Windows that PreCheckWindows leaves out for this method, wall kind and standard are not
    // checked, so faults in their stored data do not stop the project.
    for (int window : PreCheckWindows(v.CalcMethod, v.WallKind, v.DesignStandard)) {
        const InputFault fault = checks[window](subject);
        if (!fault.Passed())
            return fault;
    }
    return {};
}

QString InputWindowTitle(int position)
{
    static const char* const kTitles[] = {"初期条件",   "構造載荷条件", "矢板諸元", "安定条件",
                                          "支保工条件", "切梁位置",     "土層条件", "部材選択"};
    // This must precede the range test: kOptionsWindow is 8, just past the eight titles, and would
    // otherwise give an empty title. It also goes without the suffix the other titles get.
    if (position == kOptionsWindow)
        return QStringLiteral("ｵﾌﾟｼｮﾝ");
    if (position < 0 || position >= static_cast<int>(std::size(kTitles)))
        return {};
    return QString::fromUtf8(kTitles[position]) + QStringLiteral("の入力");
}

// For a date fault the text is 初期条件の入力：作成日 followed by "|" and the message, so the message starts
// on a line of its own.
QString InputFaultText(const InputFault& fault)
{
    if (fault.Passed())
        return {};
    return InputWindowTitle(fault.window) + QStringLiteral("：") + fault.item + u'|' + fault.message;
}

}  // namespace dovrane
