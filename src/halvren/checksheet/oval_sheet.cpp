/*
 * Builds the check sheet of the oval shaft, whose straight sides are carried by vertical beams.
 * The blocks feed each other through cell addresses: the frame solves side and arc under a unit
 * load and yields the largest support reaction Rmax, the vertical beam takes pressure times Rmax
 * as its line load, and its reactions load the wales, the struts and the foundation concrete. Each
 * formula is stored together with the program's value. Where a span's load bends inside, program
 * values are put over the formulas afterwards; merges, borders and hidden rows come last.
 */
#include "halvren/calc/bracing.h"
#include "halvren/checksheet/check_sheet.h"
#include "halvren/checksheet/sheet_formulas.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace halvren {

namespace {

// Ring rows of this sheet; 0 marks a quantity that has no row here. frameMoment is row 60 and has
// to agree with kMaxMoment, the 29th row counted from kFixedEnd = 32.
const RingRows kOvalRings{
    .radius = 26,
    .modulus = 15,
    .thickness = 16,
    .plateI = 17,
    .plateA = 18,
    .plateZ = 19,
    .reinfName = 20,
    .pitch = 21,
    .memberI = 22,
    .memberA = 23,
    .memberZ = 24,
    .ringDepth = 25,
    .earthDry = 28,
    .earthWet = 29,
    .water = 30,
    .pressure = 31,
    .reinfI = 61,
    .reinfA = 62,
    .reinfZ = 63,
    .totalI = 64,
    .critical = 0,
    .allowBuckling = 65,
    .moment = 66,
    .axial = 67,
    .plateMoment = 68,
    .plateAxial = 69,
    .plateStress = 70,
    .reinfMoment = 71,
    .reinfAxial = 72,
    .reinfStress = 73,
    .frameMoment = 60,
};

const SheetFormulas::SoilCells kOvalSoil{.k = 10, .omega = 11, .gamma = 12, .hw = 13, .gammaW = 14};

// Rows of the oval frame (one value each, merged across the zone columns).
enum FrameRow {
    // The rows below count on from 32, so an inserted row shifts all that follow. Trim merges the
    // block from kFixedEnd to kMaxMoment, and the MAX over kReactA to kReactD needs these four
    // rows side by side.
    kFixedEnd = 32,
    kRotA,
    kRotB,
    kRotC,
    kArcEnd,
    kMA1,
    kMB1,
    kMB2,
    kMC2,
    kMC3,
    kMD3,
    kThrust,
    kCrown,
    kShearA1,
    kShearB2,
    kShearC3,
    kReactA,
    kReactB,
    kReactC,
    kReactD,
    kMaxReaction,
    kSpan1,
    kPos1,
    kSpan2,
    kPos2,
    kSpan3,
    kPos3,
    kMaxSupport,
    kMaxMoment,
};

// Rows of the vertical beam, the wales, the struts and the foundation concrete.
enum BeamRow {
    kBeamHead = 78,
    kLevelDepth,
    kSpan,
    kEarthLoad,
    kWaterLoad,
    kLoad,
    kTopLoad,
    kBottomLoad,
    kReaction,
    kReactionAbove,
    kSlope,
    kZeroShear,
    kSpanMoment,
    kBeamMoment,
    kBeamName,
    kBeamZ,
    kBeamStress,
    kBeamLength,
    kBeamWidth,
    kBeamSlenderness,
    kBeamAllowable,
};
enum WaleRow {
    kWaleHead = 103,
    kWaleDepth,
    kRatioA,
    kRatioB,
    kRatioC,
    kRatioD,
    kEndCoef,
    kMidCoef,
    kWaleReaction,
    kWaleMoment,
    kWaleName,
    kWaleZ,
    kWaleStress,
    kWaleLength,
    kWaleWidth,
    kWaleSlenderness,
    kWaleAllowable,
};
enum StrutRow {
    kStrutHead = 124,
    kStrutForce,
    kTempForce,
    kStrutName,
    kStrutA,
    kStrutR,
    kLiningThickness,
    kBeamDepth,
    kWaleDepthCm,
    kStrutLength,
    kStrutSlenderness,
    kStrutAllowable,
    kStrutAxial,
    kStrutStress,
};
enum ConcreteRow {
    kConcreteHead = 142,
    kConcreteThickness,
    kConcreteAllowable,
    kLambda,
    kConcreteForce,
    kConcreteArea,
    kConcreteStress
};

// One empty row is kept below the last block: the struts end at row 137, the concrete at row 148.
constexpr int kLastRowWithoutConcrete = 138;
constexpr int kLastRowWithConcrete = 149;
constexpr double kLevelTolerance = 1e-4;

// Condensed stiffness k1 and rotation ratios k2, k3 of the straight side, as formula constants.
struct SideConstants {
    const char* k1;
    const char* k2;
    const char* k3;
};

// Joints are solved from the middle of the side outwards, with symmetry at the middle. For three
// spans joint b gives 4φb + 2φa + 2φb = 0, so φb = -φa/3, and joint a then sees 4 - 2/3 = 10/3.
// For four spans the middle support does not turn: 8φb = -2φa gives -1/4, and 4 - 1/2 = 7/2. Any
// count not listed takes the six-span values.
SideConstants SideConstantsFor(int spans)
{
    switch (spans) {
    case 1: return {"2", "0", "0"};
    case 2: return {"4", "0", "0"};
    case 3: return {"10/3", "-1/3", "0"};
    case 4: return {"7/2", "-1/4", "0"};
    case 5: return {"38/11", "-3/11", "1/11"};
    default: return {"52/15", "-4/15", "1/15"};
    }
}

// The level j whose span from the level above crosses `depth` (the level above lies more than 0.1 mm
// above it, level j more than 0.1 mm below); 0 when there is none.
int SpanCrossing(const PlateCalcResults& r, double depth)
{
    // With levels at 1.5 and 3.0 m, a depth of 2.0 lies in span 2, while 3.0 or 3.00005 lies in no
    // span: the load then bends at a support and both neighbouring spans keep a plain trapezoid.
    // The first span is taken to start at depth 0.
    for (int j = 1; j <= r.LevelSlotCount; ++j) {
        const double upper = j == 1 ? 0.0 : r.Levels[static_cast<std::size_t>(j - 1)].Depth;
        const double lower = r.Levels[static_cast<std::size_t>(j)].Depth;
        if (upper < depth - kLevelTolerance && lower > depth + kLevelTolerance)
            return j;
    }
    return 0;
}

// Carries one sheet from empty to finished, for a single Build call, which moves the sheet out.
// Shared values stand in column E and are read by absolute address, while level j of the beam,
// wale and strut blocks has column 4 + j and is read by relative address. The builder keeps
// references to the input and must not outlive it.
class OvalSheetBuilder {
public:
    explicit OvalSheetBuilder(const CheckSheetInput& input)
        : in_(input), d_(input.shaft), r_(input.results), f_(input, kOvalSoil)
    {}

    CheckSheet Build()
    {
        sheet_.name = QStringLiteral("小判型");
        sheet_.Text(1, 2, QStringLiteral("小判型ライナープレート計算チェック用シート"), CellStyle::Title);
        // The blocks refer to one another through cell addresses, so their order matters little,
        // with one exception: NonTrapezoidSpans must follow VerticalBeam, as the last write to a
        // cell stays.
        Inputs();
        // For a positive TpSpc the two terms with $E$7 cancel and the depth stays z; for -0.5 they
        // give z - 0.5. As the formula reads the cell, it follows a changed input.
        FillRingColumns(sheet_, in_, f_, kOvalRings,
                        [](const QString& depth) { return QStringLiteral("(%1-MAX($E$7,0)+$E$7)").arg(depth); });
        Frame();
        VerticalBeam();
        Wales();
        Struts();
        Concrete();
        NonTrapezoidSpans();
        Trim();
        return std::move(sheet_);
    }

private:
    static QString A(int row, int col = 5) { return SheetFormulas::Abs(row, col); }
    static QString At(int row, int col) { return CellAddress(row, col); }
    QString Rnd(const QString& e, int n) const { return f_.Round(e, n); }
    // Slots are the supports of the vertical beam, levels the braced ones among them; a slot past
    // the last level is the foundation. The clamps limit columns and loop counts whatever the
    // input holds.
    int Slots() const { return std::clamp<int>(r_.LevelSlotCount, 1, kMaxLevels + 1); }
    int Levels() const { return std::clamp<int>(d_.LevelCount, 0, kMaxLevels); }
    const LevelResult& Level(int j) const { return r_.Levels[static_cast<std::size_t>(j)]; }
    double Sigma() const { return in_.steelAllowable; }
    QString SigmaText() const { return SheetFormulas::Number(Sigma()); }

    void Inputs()
    {
        sheet_.RowLabel(3, QStringLiteral("項目"), {}, QStringLiteral("単位"));
        sheet_.RowLabels({
            {4, "短径", "D", "m"},
            {5, "長径", "L", "m"},
            {6, "掘削深さ", "H", "m"},
            {7, "天端離れ", "h0", "m"},
            {8, "張出し長", "oh", "m"},
            {9, "縦梁本数", "n", "本"},
            {27, "縦梁間隔", "λ", "m"},
            {kFixedEnd, "荷重項", "C", "m²"},
            {kRotA, "節点回転角 a", "φa", "m³"},
            {kRotB, "節点回転角 b", "φb", "m³"},
            {kRotC, "節点回転角 c", "φc", "m³"},
            {kArcEnd, "円弧部端モーメント", "M0", "m²"},
            {kMA1, "節点モーメント", "Ma1", "m²"},
            {kMB1, "節点モーメント", "Mb1", "m²"},
            {kMB2, "節点モーメント", "Mb2", "m²"},
            {kMC2, "節点モーメント", "Mc2", "m²"},
            {kMC3, "節点モーメント", "Mc3", "m²"},
            {kMD3, "節点モーメント", "Md3", "m²"},
            {kThrust, "円弧部水平力", "H", "m"},
            {kCrown, "円弧頂部モーメント", "Mc", "m²"},
            {kShearA1, "せん断力", "Sa1", "m"},
            {kShearB2, "せん断力", "Sb2", "m"},
            {kShearC3, "せん断力", "Sc3", "m"},
            {kReactA, "支点反力", "Ra", "m"},
            {kReactB, "支点反力", "Rb", "m"},
            {kReactC, "支点反力", "Rc", "m"},
            {kReactD, "支点反力", "Rd", "m"},
            {kMaxReaction, "最大支点反力", "Rmax", "m"},
            {kSpan1, "支間最大モーメント", "M1", "m²"},
            {kPos1, "位置", "x1", "m"},
            {kSpan2, "支間最大モーメント", "M2", "m²"},
            {kPos2, "位置", "x2", "m"},
            {kSpan3, "支間最大モーメント", "M3", "m²"},
            {kPos3, "位置", "x3", "m"},
            {kMaxSupport, "最大支点モーメント", "Ms", "m²"},
            {kMaxMoment, "最大モーメント", "Mmax", "m²"},
            {kBeamHead, "縦梁", "", ""},
            {kLevelDepth, "支点深度", "z", "m"},
            {kSpan, "支間長", "l", "m"},
            {kEarthLoad, "土圧荷重", "we", "kN/m"},
            {kWaterLoad, "水圧荷重", "ww", "kN/m"},
            {kLoad, "荷重", "w", "kN/m"},
            {kTopLoad, "支間上端荷重", "w1", "kN/m"},
            {kBottomLoad, "支間下端荷重", "w2", "kN/m"},
            {kReaction, "支点反力", "R", "kN"},
            {kReactionAbove, "上側支間からの反力", "Ru", "kN"},
            {kSlope, "荷重勾配", "k", "kN/m²"},
            {kZeroShear, "せん断力０の位置（下端から）", "d", "m"},
            {kSpanMoment, "支間最大モーメント", "M", "kN･m"},
            {kBeamMoment, "最大曲げモーメント", "Mmax", "kN･m"},
            {kBeamName, "使用部材", "", ""},
            {kBeamZ, "断面係数", "Z", "cm³"},
            {kBeamStress, "曲げ応力度", "σ", "N/mm²"},
            {kBeamLength, "固定点間距離", "l", "cm"},
            {kBeamWidth, "フランジ幅", "b", "cm"},
            {kBeamSlenderness, "l/b", "", ""},
            {kBeamAllowable, "許容曲げ圧縮応力度", "σba", "N/mm²"},
            {kWaleHead, "腹起し", "", ""},
            {kWaleDepth, "支点深度", "z", "m"},
            {kRatioA, "反力比 a", "ra", ""},
            {kRatioB, "反力比 b", "rb", ""},
            {kRatioC, "反力比 c", "rc", ""},
            {kRatioD, "反力比 d", "rd", ""},
            {kEndCoef, "端部反力係数", "l", ""},
            {kMidCoef, "曲げモーメント係数", "m", "m"},
            {kWaleReaction, "縦梁反力", "R", "kN"},
            {kWaleMoment, "曲げモーメント", "M", "kN･m"},
            {kWaleName, "使用部材", "", ""},
            {kWaleZ, "断面係数", "Z", "cm³"},
            {kWaleStress, "曲げ応力度", "σ", "N/mm²"},
            {kWaleLength, "腹起し長", "l", "cm"},
            {kWaleWidth, "フランジ幅", "b", "cm"},
            {kWaleSlenderness, "l/b", "", ""},
            {kWaleAllowable, "許容曲げ圧縮応力度", "σba", "N/mm²"},
            {kStrutHead, "切梁", "", ""},
            {kStrutForce, "切梁反力", "N", "kN"},
            {kTempForce, "温度応力", "T", "kN"},
            {kStrutName, "使用部材", "", ""},
            {kStrutA, "断面積", "A", "cm²"},
            {kStrutR, "断面二次半径", "r", "cm"},
            {kLiningThickness, "外枠厚", "t", "cm"},
            {kBeamDepth, "縦梁せい", "hb", "cm"},
            {kWaleDepthCm, "腹起しせい", "hw", "cm"},
            {kStrutLength, "座屈長", "l", "cm"},
            {kStrutSlenderness, "細長比", "l/r", ""},
            {kStrutAllowable, "許容軸方向圧縮応力度", "σca", "N/mm²"},
            {kStrutAxial, "軸力", "N+T", "kN"},
            {kStrutStress, "圧縮応力度", "σc", "N/mm²"},
        });
        LabelRingRows(sheet_, kOvalRings);

        sheet_.Number(4, 5, d_.Tnki, 3);
        sheet_.Number(5, 5, d_.Chki, 3);
        sheet_.Number(6, 5, d_.Dpth, 3);
        sheet_.Number(7, 5, d_.TpSpc, 3);
        sheet_.Number(8, 5, d_.HariL, 3);
        sheet_.Number(9, 5, d_.NTBr, 0);
        WriteSoilInputs(sheet_, d_, kOvalSoil, 15);
    }

    void Frame()
    {
        // n beams leave s = n - 1 spans along the side. By symmetry joints a to d reach at most
        // the middle, which covers up to six spans; the branches below depend on whether the
        // middle is a span (s odd) or a support (s even).
        const int s = d_.NTBr - 1;
        const SideConstants k = SideConstantsFor(s);
        const QString lam = A(27);
        const QString R = A(26);
        const QString c0 = A(kFixedEnd);
        auto put = [&](int row, const QString& formula, double cached) { sheet_.Formula(row, 5, formula, cached, 4); };
        auto r4 = [&](const QString& e) { return Rnd(e, 4); };
        auto none = [&](int row) { sheet_.Number(row, 5, 0, 4, CellStyle::Formula); };

        put(27, r4(QStringLiteral("($E$5-$E$4)/($E$9-1)")), r_.BeamSpacing);
        // The frame is worked out for a unit line load, so moments come in m² and forces in m;
        // multiplying by the pressure gives the real values. -λ²/12 is the fixed-end moment of a
        // span under that load.
        put(kFixedEnd, r4(QStringLiteral("-(%1*%1)/12").arg(lam)), r_.FixedEndMoment);
        const QString arc = QStringLiteral("10.558/(PI()*%1)").arg(R);
        // Balance of joint a: the side resists with k1/λ, the arc with its own stiffness, and
        // together they take up the fixed-end moment. With λ = 1, R = 1 and three spans, 0.0833 /
        // (3.3333 + 3.3607) gives φa = 0.0124; the arc end moment is then 0.0417 and Ma1 is
        // -0.0419, equal and opposite but for the rounding of each step.
        put(kRotA, r4(QStringLiteral("-%1/(%2/%3+%4)").arg(c0, QLatin1String(k.k1), lam, arc)), r_.RotationA);
        put(kRotB, r4(QStringLiteral("(%1)*%2").arg(QLatin1String(k.k2), A(kRotA))), r_.RotationB);
        put(kRotC, r4(QStringLiteral("(%1)*%2").arg(QLatin1String(k.k3), A(kRotA))), r_.RotationC);
        put(kArcEnd, r4(QStringLiteral("%1*%2").arg(arc, A(kRotA))), r_.ArcEndMoment);

        const QString ta = A(kRotA), tb = A(kRotB), tc = A(kRotC);
        // Slope deflection of one span: the near end counts four times, the far end twice, and the
        // fixed-end moment enters as c0 at the left end and -c0 at the right. Both ends use one
        // sign of rotation, so the moments a support gets from its two spans have opposite signs.
        auto left = [&](const QString& tl, const QString& tr) {
            return r4(QStringLiteral("4*%1/%3+2*%2/%3+%4").arg(tl, tr, lam, c0));
        };
        auto right = [&](const QString& tl, const QString& tr) {
            return r4(QStringLiteral("4*%2/%3+2*%1/%3-%4").arg(tl, tr, lam, c0));
        };
        // Shortcut for the spans at the middle. In a middle span the ends turn by opposite angles,
        // so 4φ - 2φ leaves 2φ; next to a middle support, which does not turn, the near end keeps
        // 4φ and the support end gets 2φ.
        auto middle = [&](const QString& t, int four, const char* sign) {
            return r4(QStringLiteral("%1*%2/%3%4%5").arg(four).arg(t, lam, QLatin1String(sign), c0));
        };
        switch (s) {
        case 1: put(kMA1, middle(ta, 2, "+"), r_.MomentA1); break;
        case 2:
            put(kMA1, middle(ta, 4, "+"), r_.MomentA1);
            put(kMB1, middle(ta, 2, "-"), r_.MomentB1);
            break;
        default:
            put(kMA1, left(ta, tb), r_.MomentA1);
            put(kMB1, right(ta, tb), r_.MomentB1);
            if (s == 3)
                put(kMB2, middle(tb, 2, "+"), r_.MomentB2);
            if (s == 4) {
                put(kMB2, middle(tb, 4, "+"), r_.MomentB2);
                put(kMC2, middle(tb, 2, "-"), r_.MomentC2);
            }
            if (s >= 5) {
                put(kMB2, left(tb, tc), r_.MomentB2);
                put(kMC2, right(tb, tc), r_.MomentC2);
            }
            if (s == 5)
                put(kMC3, middle(tc, 2, "+"), r_.MomentC3);
            if (s == 6) {
                put(kMC3, middle(tc, 4, "+"), r_.MomentC3);
                put(kMD3, middle(tc, 2, "-"), r_.MomentD3);
            }
            break;
        }
        // Only the moments this span count left out are touched. They read 0, so the MAX over the
        // supports can list all six rows every time.
        for (int row : {kMA1, kMB1, kMB2, kMC2, kMC3, kMD3}) {
            if (!sheet_.At(row, 5))
                none(row);
        }
        // With M0 = 0.0417 and R = 1 the thrust is 4 × 0.0417 / π = 0.0531 and the crown moment
        // 0.0531 - 0.0417 = 0.0114.
        put(kThrust, r4(QStringLiteral("4*%1/(PI()*%2)").arg(A(kArcEnd), R)), r_.ArcThrust);
        put(kCrown, r4(QStringLiteral("%1*%2-%3").arg(A(kThrust), R, A(kArcEnd))), r_.CrownMoment);

        // Shears: the left ends stand in rows, the right ends inside the reactions.
        auto leftShear = [&](int ml, int mr) { return r4(QStringLiteral("0.5*%1-(%2+%3)/%1").arg(lam, A(ml), A(mr))); };
        // The end moments shift the shear from λ/2 by (Ml + Mr)/λ, subtracted at the left end and
        // added at the right, so the two shears of a span add up to its load λ.
        auto rightShear = [&](int ml, int mr) {
            return r4(QStringLiteral("0.5*%1+(%2+%3)/%1").arg(lam, A(ml), A(mr)));
        };
        const QString half = r4(QStringLiteral("0.5*%1").arg(lam));
        put(kShearA1, s == 1 ? half : leftShear(kMA1, kMB1), r_.ShearA1);
        if (s >= 3)
            put(kShearB2, s == 3 ? half : leftShear(kMB2, kMC2), r_.ShearB2);
        else
            none(kShearB2);
        if (s >= 5)
            put(kShearC3, s == 5 ? half : leftShear(kMC3, kMD3), r_.ShearC3);
        else
            none(kShearC3);

        put(kReactA, r4(QStringLiteral("%1+%2").arg(A(kThrust), A(kShearA1))), r_.ReactionA);
        // An inner support adds the shears of its two spans. A support on the axis of symmetry has
        // two equal ones, hence twice the right shear of the span before it.
        if (s == 2)
            put(kReactB, r4(QStringLiteral("2*%1").arg(rightShear(kMA1, kMB1))), r_.ReactionB);
        else if (s >= 3)
            put(kReactB, r4(QStringLiteral("%1+%2").arg(rightShear(kMA1, kMB1), A(kShearB2))), r_.ReactionB);
        else
            none(kReactB);
        if (s == 4)
            put(kReactC, r4(QStringLiteral("2*%1").arg(rightShear(kMB2, kMC2))), r_.ReactionC);
        else if (s >= 5)
            put(kReactC, r4(QStringLiteral("%1+%2").arg(rightShear(kMB2, kMC2), A(kShearC3))), r_.ReactionC);
        else
            none(kReactC);
        if (s == 6)
            put(kReactD, r4(QStringLiteral("2*%1").arg(rightShear(kMC3, kMD3))), r_.ReactionD);
        else
            none(kReactD);
        // Rmax is the load width of the most heavily loaded beam; the vertical beam block is
        // worked out for that beam, and the others follow through their ratio to it.
        put(kMaxReaction, QStringLiteral("MAX(%1:%2)").arg(A(kReactA), A(kReactD)), r_.MaxReaction);

        // Under a unit load the shear falls to zero at x = S from the left end, where the moment
        // is S²/2 plus the end moment. The middle span has its peak at the centre, λ²/8 plus the
        // end moment, and its position is shown as 0.
        auto spanMoment = [&](int row, int posRow, bool symmetric, int moment, int shear, double value, double pos) {
            if (symmetric) {
                put(row, r4(QStringLiteral("0.125*%1^2+%2").arg(lam, A(moment))), value);
                put(posRow, QStringLiteral("0"), pos);
            } else {
                put(row, r4(QStringLiteral("0.5*%1^2+%2").arg(A(shear), A(moment))), value);
                put(posRow, A(shear), pos);
            }
        };
        if (s == 1) {
            put(kSpan1, r4(QStringLiteral("0.25*%1*%2+%3").arg(A(kShearA1), lam, A(kMA1))), r_.SpanMoment1);
            put(kPos1, QStringLiteral("0"), r_.SpanMomentPos1);
        } else {
            spanMoment(kSpan1, kPos1, false, kMA1, kShearA1, r_.SpanMoment1, r_.SpanMomentPos1);
        }
        if (s >= 3)
            spanMoment(kSpan2, kPos2, s == 3, kMB2, kShearB2, r_.SpanMoment2, r_.SpanMomentPos2);
        else {
            none(kSpan2);
            none(kPos2);
        }
        if (s >= 5)
            spanMoment(kSpan3, kPos3, s == 5, kMC3, kShearC3, r_.SpanMoment3, r_.SpanMomentPos3);
        else {
            none(kSpan3);
            none(kPos3);
        }

        QStringList supports{QStringLiteral("ABS(%1)").arg(A(kArcEnd))};
        for (int row : {kMA1, kMB1, kMB2, kMC2, kMC3, kMD3})
            supports << QStringLiteral("ABS(%1)").arg(A(row));
        put(kMaxSupport, QStringLiteral("MAX(%1)").arg(supports.join(QLatin1Char(','))), r_.MaxSupportMoment);
        put(kMaxMoment,
            QStringLiteral("MAX(%1,ABS(%2),ABS(%3),ABS(%4),ABS(%5))")
                .arg(A(kMaxSupport), A(kCrown), A(kSpan1), A(kSpan2), A(kSpan3)),
            r_.MaxMoment);
    }

    // Line load at the depth expression z: (earth + water) × Rmax, 2 decimals.
    QString LoadAt(const QString& z) const { return f_.LineLoad(z, A(kMaxReaction)); }
    // Works the load out in numbers the way LoadAt writes it as text, for the cached results of
    // the end loads.
    double LoadValue(double z) const
    {
        double earth = 0;
        double water = 0;
        return f_.RoundValue(f_.Pressure(z, earth, water) * r_.MaxReaction, 2);
    }
    double TopDepth() const { return Level(0).Depth; }
    QString TopDepthFormula() const { return Rnd(QStringLiteral("MAX($E$7,0)"), 2); }

    void VerticalBeam()
    {
        const int slotCount = Slots();
        const QString hw = A(13);
        const QString rmax = A(kMaxReaction);
        const int lastCol = 4 + slotCount;
        // Load at the water level itself, K(γ·hw + ω)·Rmax without water pressure. It counts only
        // when the water cell holds a number and the lowest support, capped at 15 m, lies below
        // it; otherwise it is 0. The soil rows 10 to 12 are named directly here and must move
        // together with kOvalSoil.
        const QString wll =
            QStringLiteral("IF(AND(ISNUMBER(%1),MIN(%2,15)>%1),%3,0)")
                .arg(hw, A(kLevelDepth, lastCol), Rnd(QStringLiteral("$E$10*($E$12*%1+$E$11)*%2").arg(hw, rmax), 2));
        for (int j = 1; j <= slotCount; ++j) {
            const int c = 4 + j;
            const LevelResult& lv = Level(j);
            auto at = [c](int row) { return At(row, c); };
            auto prev = [c](int row) { return At(row, c - 1); };
            sheet_.Text(kBeamHead, c, j <= Levels() ? QStringLiteral("%1段").arg(j) : QStringLiteral("基礎"),
                        CellStyle::Header);
            sheet_.Number(kLevelDepth, c, lv.Depth, 3);
            const QString upper = j == 1 ? TopDepthFormula() : prev(kLevelDepth);
            const double upperValue = j == 1 ? TopDepth() : Level(j - 1).Depth;
            sheet_.Formula(kSpan, c, Rnd(QStringLiteral("%1-%2").arg(at(kLevelDepth), upper), 2), lv.Span, 2);

            // The load at a support is taken at no more than 15 m depth, so a support at 17 m gets
            // the load of 15 m.
            const QString capped = QStringLiteral("MIN(%1,15)").arg(at(kLevelDepth));
            sheet_.Formula(kEarthLoad, c, Rnd(QStringLiteral("%1*%2").arg(f_.Earth(capped), rmax), 2), lv.EarthLoad, 2);
            sheet_.Formula(kWaterLoad, c, Rnd(QStringLiteral("%1*%2").arg(f_.Water(capped), rmax), 2), lv.WaterLoad, 2);
            sheet_.Formula(kLoad, c, LoadAt(capped), lv.Load, 2);
            sheet_.Formula(kTopLoad, c, LoadAt(upper), LoadValue(upperValue), 2);
            sheet_.Formula(kBottomLoad, c, LoadAt(at(kLevelDepth)), LoadValue(lv.Depth), 2);

            const QString span = at(kSpan), w1 = at(kTopLoad), w2 = at(kBottomLoad), ru = at(kReactionAbove);
            if (j == 1) {
                // The top span hands its whole load to level 1; the load bends at the water level.
                const QString top = TopDepthFormula();
                const QString l0 = LoadAt(QStringLiteral("MIN(%1,15)").arg(top));
                const QString below = QStringLiteral("(%1-%2)").arg(at(kLevelDepth), hw);
                // Say the load starts at depth 0, water stands at 1.5 m and level 1 at 2.0 m, with
                // 10, 25 and 35 kN/m at these depths: (10 + 25)/2 × 1.5 + (25 + 35)/2 × 0.5 =
                // 26.25 + 15 = 41.25 kN. Without water above the level the load is one trapezoid.
                sheet_.Formula(
                    kReactionAbove, c,
                    QStringLiteral("IF(AND(ISNUMBER(%1),%2>%1),%3,%4)")
                        .arg(hw, at(kLevelDepth),
                             Rnd(QStringLiteral("(%1+%2)/2*(%3-%4)+(%2+%5)/2*%4").arg(l0, wll, span, below, at(kLoad)),
                                 2),
                             Rnd(QStringLiteral("(%1+%2)/2*%3").arg(l0, at(kLoad), span), 2)),
                    lv.ReactionAbove, 2);
                // Above level 1 the beam is a cantilever with its largest moment at the support,
                // so the slope and the zero-shear position are not needed and are written as 0.
                sheet_.Number(kSlope, c, 0, 3, CellStyle::Formula);
                sheet_.Number(kZeroShear, c, 0, 3, CellStyle::Formula);
                // The cantilever moment about level 1, in two parts where the water level lies inside.
                const QString wh = LoadAt(hw);
                const QString upperPart = QStringLiteral("(%1-%2)").arg(hw, top);
                // A trapezoid of height h from w1 to w2 has the moment h²(2w1 + w2)/6 about its
                // lower end: h = 2 m with 10 and 40 kN/m gives 40 kN·m. With water inside, the
                // upper part acts as its resultant times the height below plus its own moment, and
                // the lower part is added.
                const QString split = QStringLiteral("%1*(%2+%3)/2*%4+%1^2*(2*%2+%3)/6+%4^2*(2*%3+%5)/6")
                                          .arg(upperPart, w1, wh, below, w2);
                sheet_.Formula(kSpanMoment, c,
                               QStringLiteral("IF(AND(ISNUMBER(%1),%2<=%1,%1<%3),%4,%5)")
                                   .arg(hw, top, at(kLevelDepth), Rnd(split, 2),
                                        Rnd(QStringLiteral("%1^2*(2*%2+%3)/6").arg(span, w1, w2), 2)),
                               lv.SpanMoment, 2);
            } else {
                // A simple beam under a trapezoidal load; its largest moment in closed form.
                sheet_.Formula(kReactionAbove, c, Rnd(QStringLiteral("%1*(%2+2*%3)/6").arg(span, w1, w2), 2),
                               lv.ReactionAbove, 2);
                // Worked out from the rounded end loads, as the cell formula does, so that the
                // cached result and a recalculation agree.
                const double slope = f_.RoundValue((LoadValue(lv.Depth) - LoadValue(upperValue)) / lv.Span, 3);
                sheet_.Formula(kSlope, c, Rnd(QStringLiteral("(%1-%2)/%3").arg(w2, w1, span), 3), slope, 3);
                const QString k = at(kSlope);
                // Going up from the lower support, the shear vanishes where Ru = w2·d - k·d²/2,
                // and the root with the minus sign is the one inside the span. With Ru = 18 kN, w2
                // = 26 and k = 4, d = (26 - √(676 - 144))/4 = 0.734 m. An even load has k = 0 and
                // would divide by zero, so it uses Ru/w2.
                sheet_.Formula(kZeroShear, c,
                               QStringLiteral("IF(%1=0,IF(%2=0,0,%3),%4)")
                                   .arg(k, w2, Rnd(QStringLiteral("%1/%2").arg(ru, w2), 3),
                                        Rnd(QStringLiteral("(%1-SQRT(%1^2-2*%2*%3))/%2").arg(w2, k, ru), 3)),
                               lv.Span - lv.SpanMomentPos, 3);
                const QString dd = at(kZeroShear);
                // Moment of the reaction less that of the load over d: with Ru = 18, w2 = 26, k =
                // 4 and d = 0.734 this is 13.21 - 7.00 + 0.26 = 6.47 kN·m.
                sheet_.Formula(kSpanMoment, c, Rnd(QStringLiteral("%1*%2-%3*%2^2/2+%4*%2^3/6").arg(ru, dd, w2, k), 2),
                               lv.SpanMoment, 2);
            }
            // The reaction adds the part of the span below, taken from the next column.
            if (j < slotCount) {
                // A span below level 1 gives its lower support l(w1 + 2w2)/6 and its upper one
                // l(2w1 + w2)/6. For l = 1.5 m with 20 and 26 kN/m these are 18 and 16.5 kN,
                // together the whole load of 34.5 kN. The last support has no span below and keeps
                // Ru alone.
                const int n = c + 1;
                sheet_.Formula(
                    kReaction, c,
                    Rnd(QStringLiteral("%1+%2").arg(
                            ru,
                            Rnd(QStringLiteral("%1*(2*%2+%3)/6").arg(At(kSpan, n), At(kTopLoad, n), At(kBottomLoad, n)),
                                2)),
                        2),
                    lv.Reaction, 2);
            } else {
                sheet_.Formula(kReaction, c, Rnd(ru, 2), lv.Reaction, 2);
            }
        }

        // The largest span moment below level 1 (level 1 alone when it is the only support).
        const QString from = slotCount >= 2 ? At(kSpanMoment, 6) : At(kSpanMoment, 5);
        sheet_.Formula(kBeamMoment, 5, QStringLiteral("MAX(%1:%2)").arg(from, At(kSpanMoment, lastCol)), r_.BeamMoment,
                       2);
        sheet_.Text(kBeamName, 5, SheetMemberName(r_.BeamMember));
        sheet_.Number(kBeamZ, 5, r_.BeamZ, 1);
        // kN·m × 1000 / cm³ gives N/mm²: 6.47 kN·m on 100 cm³ is 64.7 N/mm².
        sheet_.Formula(kBeamStress, 5, Rnd(QStringLiteral("E%1*1000/E%2").arg(kBeamMoment).arg(kBeamZ), 2),
                       r_.BeamStress, 2);
        // With the reduction on, the allowable stress follows from the governing level's span and
        // the flange width, both turned into cm; otherwise the plain steel value stands in the
        // last row.
        if (in_.options.SgaDown) {
            sheet_.Number(kBeamLength, 5, Level(r_.GoverningLevel).Span * 100, 1);
            sheet_.Number(kBeamWidth, 5, r_.BeamMember.B / 10.0, 1);
            sheet_.Formula(kBeamSlenderness, 5, Rnd(QStringLiteral("E%1/E%2").arg(kBeamLength).arg(kBeamWidth), 2),
                           r_.BeamSlenderness, 2);
            sheet_.Formula(kBeamAllowable, 5, ReducedAllowable(QStringLiteral("E%1").arg(kBeamSlenderness)),
                           r_.BeamAllowable, 2);
        } else {
            sheet_.Number(kBeamAllowable, 5, Sigma(), 1);
        }
        for (int row = kBeamMoment; row <= kBeamAllowable; ++row)
            sheet_.Merge(row, 5, lastCol);
    }

    // The allowable bending compressive stress reduced by the slenderness in `lb`.
    QString ReducedAllowable(const QString& lb) const
    {
        // Full value up to l/b = 4.5, then a linear fall, and practically nothing beyond 30. For
        // 210 N/mm² and l/b = 10 the result is 210 - 5.5 × 3.6 = 190.2.
        return QStringLiteral("IF(%1<=4.5,%2,IF(%1<=30,%3,1E-20))")
            .arg(lb, SigmaText(), Rnd(QStringLiteral("%1-(%2-4.5)*3.6").arg(SigmaText(), lb), 2));
    }

    void Wales()
    {
        const int n = d_.NTBr;
        const QString lam = A(27), oh = A(8);
        auto put = [&](int row, const QString& formula, double cached) { sheet_.Formula(row, 5, formula, cached, 4); };
        const int reactionRows[] = {kReactA, kReactB, kReactC, kReactD};
        const double ratios[] = {r_.ReactionRatioA, r_.ReactionRatioB, r_.ReactionRatioC, r_.ReactionRatioD};
        for (int i = 0; i < 4; ++i) {
            // The beam block holds for the support with Rmax; a ratio scales its level reaction to
            // the beam at a, b, c or d.
            put(kRatioA + i, Rnd(QStringLiteral("%1/%2").arg(A(reactionRows[i]), A(kMaxReaction)), 4), ratios[i]);
        }
        const QString ra = A(kRatioA), rb = A(kRatioB), rc = A(kRatioC), rd = A(kRatioD), l = A(kEndCoef);
        QString end;
        QString mid;
        // The wale is a simple beam held at both ends, each oh outside the end beams. The end
        // coefficient is half the sum of all ratios, the middle one the moment at mid-length per
        // unit reaction. For four beams with ra = 0.9, rb = 1, λ = 1 and oh = 0.3, l = 1.9 and m =
        // 1 × 1 + 1.9 × 0.3 = 1.57.
        switch (n) {
        case 2:
            end = ra;
            mid = QStringLiteral("%1*%2").arg(ra, oh);
            break;
        case 3:
            end = Rnd(QStringLiteral("%1+%2/2").arg(ra, rb), 4);
            mid = QStringLiteral("%1/2*%2+%3*%4").arg(rb, lam, l, oh);
            break;
        case 4:
            end = QStringLiteral("%1+%2").arg(ra, rb);
            mid = QStringLiteral("%1*%2+%3*%4").arg(rb, lam, l, oh);
            break;
        case 5:
            end = Rnd(QStringLiteral("%1+%2+%3/2").arg(ra, rb, rc), 4);
            mid = QStringLiteral("(%1+%2)*%3+%4*%5").arg(rb, rc, lam, l, oh);
            break;
        case 6:
            end = QStringLiteral("%1+%2+%3").arg(ra, rb, rc);
            mid = QStringLiteral("(%1+2*%2)*%3+%4*%5").arg(rb, rc, lam, l, oh);
            break;
        default:
            end = QStringLiteral("%1+%2+%3+%4/2").arg(ra, rb, rc, rd);
            mid = QStringLiteral("(%1+2*%2+1.5*%3)*%4+%5*%6").arg(rb, rc, rd, lam, l, oh);
            break;
        }
        put(kEndCoef, end, r_.WaleEndCoef);
        put(kMidCoef, Rnd(mid, 4), MidCoefficient());
        const bool wales = WaleNeeded(d_);
        for (int j = 1; j <= Levels(); ++j) {
            const int c = 4 + j;
            const LevelResult& lv = Level(j);
            auto at = [c](int row) { return At(row, c); };
            sheet_.Text(kWaleHead, c, QStringLiteral("%1段").arg(j), CellStyle::Header);
            sheet_.Formula(kWaleDepth, c, At(kLevelDepth, c), lv.Depth, 3);
            // Written even when there is no wale, because the strut force reads this row; in that
            // case the block is merely hidden.
            sheet_.Formula(kWaleReaction, c, At(kReaction, c), lv.Reaction, 2);
            if (!wales)
                continue;  // two beams without overhang stand at the strut ends: no wale
            sheet_.Formula(kWaleMoment, c, Rnd(QStringLiteral("%1*%2").arg(A(kMidCoef), at(kWaleReaction)), 2),
                           lv.WaleMoment, 2);
            sheet_.Text(kWaleName, c, SheetMemberName(lv.WaleMember));
            sheet_.Number(kWaleZ, c, lv.WaleZ, 1);
            sheet_.Formula(kWaleStress, c, Rnd(QStringLiteral("%1*1000/%2").arg(at(kWaleMoment), at(kWaleZ)), 2),
                           lv.WaleStress, 2);
            if (in_.options.SgaDown) {
                sheet_.Number(kWaleWidth, c, lv.WaleMember.B / 10.0, 1);
                sheet_.Formula(kWaleSlenderness, c, Rnd(QStringLiteral("%1/%2").arg(A(kWaleLength), at(kWaleWidth)), 2),
                               lv.WaleSlenderness, 2);
                sheet_.Formula(kWaleAllowable, c, Rnd(ReducedAllowable(at(kWaleSlenderness)), 2), lv.WaleAllowable, 2);
            }
        }
        if (in_.options.SgaDown) {
            sheet_.Number(kWaleLength, 5, f_.RoundValue(r_.BeamSpacing * (d_.NTBr - 1) + 2 * d_.HariL, 3) * 100, 1);
        } else {
            sheet_.Number(kWaleAllowable, 5, Sigma(), 1);
        }
    }

    // The wale's moment coefficient m of the calculation (the record keeps only its products).
    double MidCoefficient() const
    {
        // Repeats the formulas of the switch in Wales in numbers, for the cached result. Both must
        // be changed together, or a recalculation would show another value than the program's.
        const double ra = r_.ReactionRatioA, rb = r_.ReactionRatioB, rc = r_.ReactionRatioC, rd = r_.ReactionRatioD;
        const double lam = r_.BeamSpacing, oh = d_.HariL, l = r_.WaleEndCoef;
        double m = 0;
        switch (d_.NTBr) {
        case 2: m = ra * oh; break;
        case 3: m = rb / 2 * lam + l * oh; break;
        case 4: m = rb * lam + l * oh; break;
        case 5: m = (rb + rc) * lam + l * oh; break;
        case 6: m = (rb + 2 * rc) * lam + l * oh; break;
        case 7: m = (rb + 2 * rc + 1.5 * rd) * lam + l * oh; break;
        default: break;
        }
        return f_.RoundValue(m, 4);
    }

    void Struts()
    {
        const bool wales = WaleNeeded(d_);
        sheet_.Number(kTempForce, 5, d_.OndoN, 2);
        // The reinforcement size in mm becomes cm, but at least 5 cm: 125 mm gives 12.5, a size of
        // 0 gives 5.
        sheet_.Number(kLiningThickness, 5, std::max(r_.MinReinfSize / 10.0, 5.0), 1);
        sheet_.Number(kBeamDepth, 5, r_.BeamMember.H / 10.0, 1);
        // Short diameter less the lining and two vertical beams; with a wale, its depth is taken
        // off twice as well. For 2.5 m, a 10 cm lining and 15 cm beams and wales: 250 - 10 - 30 -
        // 30 = 180 cm.
        const QString base = Rnd(QStringLiteral("$E$4*100-%1-2*%2").arg(A(kLiningThickness), A(kBeamDepth)), 3);
        for (int j = 1; j <= Levels(); ++j) {
            const int c = 4 + j;
            const LevelResult& lv = Level(j);
            auto at = [c](int row) { return At(row, c); };
            sheet_.Text(kStrutHead, c, QStringLiteral("%1段").arg(j), CellStyle::Header);
            // Reads the level's reaction through the wale row, so a reaction replaced by the
            // program's value reaches the strut too.
            sheet_.Formula(kStrutForce, c, QStringLiteral("%1*%2").arg(A(kEndCoef), At(kWaleReaction, c)),
                           lv.StrutForce, 2);
            sheet_.Text(kStrutName, c, SheetMemberName(lv.StrutMember));
            sheet_.Number(kStrutA, c, lv.StrutA, 2);
            sheet_.Number(kStrutR, c, lv.StrutR, 2);
            if (wales) {
                sheet_.Number(kWaleDepthCm, c, lv.WaleMember.H / 10.0, 1);
                sheet_.Formula(kStrutLength, c, Rnd(QStringLiteral("%1-2*%2").arg(base, at(kWaleDepthCm)), 3),
                               lv.StrutLength, 3);
            } else {
                sheet_.Formula(kStrutLength, c, base, lv.StrutLength, 3);
            }
            sheet_.Formula(kStrutSlenderness, c, Rnd(QStringLiteral("%1/%2").arg(at(kStrutLength), at(kStrutR)), 2),
                           lv.StrutSlenderness, 2);
            const QString lr = at(kStrutSlenderness);
            // Three ranges of l/r: full value to 18, linear to 92, then the buckling curve. With
            // 210 N/mm², l/r = 50 gives 210 - 0.82 × 32 × 1.5 = 170.6, and l/r = 100 gives
            // 1200000/16700 × 1.5 = 107.8.
            sheet_.Formula(kStrutAllowable, c,
                           QStringLiteral("IF(%1<=18,%2,IF(%1<=92,%3,%4))")
                               .arg(lr, SigmaText(), Rnd(QStringLiteral("%1-0.82*(%2-18)*1.5").arg(SigmaText(), lr), 1),
                                    Rnd(QStringLiteral("1200000/(6700+%1^2)*1.5").arg(lr), 1)),
                           lv.StrutAllowable, 1);
            sheet_.Formula(kStrutAxial, c, QStringLiteral("%1+%2").arg(at(kStrutForce), A(kTempForce)),
                           lv.StrutForce + r_.TempForce, 2);
            sheet_.Formula(kStrutStress, c, Rnd(QStringLiteral("%1*10/%2").arg(at(kStrutAxial), at(kStrutA)), 1),
                           lv.StrutStress, 1);
        }
    }

    void Concrete()
    {
        if (!d_.ConSjF)
            return;
        sheet_.RowLabel(kConcreteHead, QStringLiteral("基礎コンクリート"));
        sheet_.RowLabel(kConcreteThickness, QStringLiteral("コンクリート厚"), QStringLiteral("t"),
                        QStringLiteral("cm"));
        sheet_.RowLabel(kConcreteAllowable, QStringLiteral("許容軸方向圧縮応力度"), QStringLiteral("σca"),
                        QStringLiteral("N/mm²"));
        sheet_.RowLabel(kLambda, QStringLiteral("低減係数"), QStringLiteral("λ"));
        sheet_.RowLabel(kConcreteForce, QStringLiteral("最下段反力"), QStringLiteral("Nc"), QStringLiteral("kN"));
        sheet_.RowLabel(kConcreteArea, QStringLiteral("断面積"), QStringLiteral("Ac"), QStringLiteral("cm²"));
        sheet_.RowLabel(kConcreteStress, QStringLiteral("圧縮応力度"), QStringLiteral("σc"), QStringLiteral("N/mm²"));
        sheet_.Number(kConcreteThickness, 5, d_.KsCnT * 100, 1);
        sheet_.Number(kConcreteAllowable, 5, d_.sgca, 1);
        sheet_.Number(kLambda, 5, d_.Lambda, 2);
        const int bottom = 4 + Slots();
        sheet_.Formula(kConcreteForce, 5, At(kReaction, bottom), Level(Slots()).Reaction, 2);
        // Spacing in m × 100, times thickness in cm, times the reduction factor: 1.0 m, 20 cm and
        // 0.5 give 1000 cm².
        sheet_.Formula(kConcreteArea, 5,
                       Rnd(QStringLiteral("$E$27*E%1*E%2*100").arg(kConcreteThickness).arg(kLambda), 1),
                       r_.ConcreteArea, 1);
        sheet_.Formula(kConcreteStress, 5, Rnd(QStringLiteral("E%1*10/E%2").arg(kConcreteForce).arg(kConcreteArea), 2),
                       r_.ConcreteStress, 2);
    }

    // Spans whose load bends inside (at the water level or at 15 m) get the program's values.
    void NonTrapezoidSpans()
    {
        // A set, because the water level and 15 m may fall into the same span, which is then
        // handled once; 0 stands for no crossing and is removed.
        std::set<int> spans;
        if (d_.SuiiF)
            spans.insert(SpanCrossing(r_, d_.SuiiH));
        // Below 15 m the earth pressure stops growing, with or without ground water.
        spans.insert(SpanCrossing(r_, 15.0));
        spans.erase(0);
        for (int j : spans) {
            const int c = 4 + j;
            // The replaced cells are the ones other formulas read, so beam moment, wales and
            // struts go on calculating from the new values.
            Override(kReaction, c, Level(j).Reaction, 2);
            AddSheetComment(sheet_, kLoad, c, j, 0);
            // Span 1 has no support above it, and its moment formula already splits the load at
            // the water level.
            if (j < 2)
                continue;
            // The support above also carries a part of span j, so its reaction is replaced too:
            // water between levels 2 and 3 changes columns F and G.
            Override(kReaction, c - 1, Level(j - 1).Reaction, 2);
            AddSheetComment(sheet_, kReaction, c - 1, j, 0);
            Override(kReactionAbove, c, Level(j).ReactionAbove, 2);
            AddSheetComment(sheet_, kReactionAbove, c, j, 0);
            sheet_.Text(kSlope, c, QStringLiteral("-         "), CellStyle::Override);
            AddSheetComment(sheet_, kSlope, c, j, 1);
            // The results keep the position from the upper end of the span, the sheet counts from
            // the lower end.
            Override(kZeroShear, c, Level(j).Span - Level(j).SpanMomentPos, 3);
            AddSheetComment(sheet_, kZeroShear, c, j, 2);
            Override(kSpanMoment, c, Level(j).SpanMoment, 2);
            AddSheetComment(sheet_, kSpanMoment, c, j, 2);
        }
    }

    void Override(int row, int col, double value, int decimals)
    {
        sheet_.Number(row, col, value, decimals, CellStyle::Override);
    }

    void Trim()
    {
        const int zones = std::clamp<int>(d_.PlateZoneCount, 1, kMaxPlateZones);
        const int lastZone = 4 + zones;
        const int lastSlot = 4 + Slots();
        const int lastLevel = 4 + std::max(Levels(), 1);
        sheet_.RightBorder(3, 73, lastZone);
        for (int row : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 26, 27})
            sheet_.Merge(row, 5, lastZone);
        for (int row = kFixedEnd; row <= kMaxMoment; ++row)
            sheet_.Merge(row, 5, lastZone);
        sheet_.RightBorder(kBeamHead, kBeamAllowable, lastSlot);

        for (int row = kRatioA; row <= kMidCoef; ++row)
            sheet_.Merge(row, 5, lastLevel);
        // Just one of the two wale rows holds a single value: the length when the allowable stress
        // is reduced, the allowable stress itself when it is not.
        sheet_.Merge(in_.options.SgaDown ? kWaleLength : kWaleAllowable, 5, lastLevel);
        sheet_.Merge(kTempForce, 5, lastLevel);
        sheet_.Merge(kLiningThickness, 5, lastLevel);
        sheet_.Merge(kBeamDepth, 5, lastLevel);
        sheet_.RightBorder(kWaleHead, kWaleAllowable, lastLevel);
        sheet_.RightBorder(kStrutHead, kStrutStress, lastLevel);
        if (d_.ConSjF)
            sheet_.RightBorder(kConcreteHead, kConcreteStress, 5);

        if (!WaleNeeded(d_))
            sheet_.HideRows(kWaleHead, kWaleAllowable);
        if (!in_.options.SgaDown) {
            // These rows are filled only with the reduction on; without it they hold labels alone.
            sheet_.HideRows(kBeamLength, kBeamSlenderness);
            sheet_.HideRows(kWaleLength, kWaleSlenderness);
        }
        sheet_.lastRow = d_.ConSjF ? kLastRowWithConcrete : kLastRowWithoutConcrete;
        sheet_.lastCol = 4 + std::max(zones, Slots());
    }

    const CheckSheetInput& in_;
    const ShaftInputData& d_;
    const PlateCalcResults& r_;
    SheetFormulas f_;
    CheckSheet sheet_;
};

}  // namespace

CheckSheet FillOvalSheet(const CheckSheetInput& input)
{
    return OvalSheetBuilder(input).Build();
}

// level is the number of the span, not of the column: when span 3 changes the reaction of level 2,
// that cell carries the text for span 3. A kind outside 0 to 2 is clamped to the nearest text.
void AddSheetComment(CheckSheet& sheet, int row, int col, int level, int kind)
{
    static const char* const tails[] = {"内部計算による値を代入", "計算不可", "内部近似計算による値を代入"};
    sheet.Comment(row, col,
                  QStringLiteral("第%1スパンの荷重が単純な台形形状とならないため").arg(level) +
                      QString::fromUtf8(tails[std::clamp(kind, 0, 2)]));
}

}  // namespace halvren
