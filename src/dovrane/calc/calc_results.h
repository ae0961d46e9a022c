#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace dovrane {

// Every value of a run that the report and the result tables print, in the order of its fields.
// Per-stage arrays are indexed stage − 1.

inline constexpr double kNotFound = 99;     // a depth or length a search did not find (over 98.9)
inline constexpr double kNoTipDepth = 999;  // a required tip depth that a check did not find
inline constexpr double kSentinelDepth = 999999;

struct PressureRow {
    double BottomDepth = 0;
    double Thickness = 0;
    std::int16_t Layer = 0;  // 1-based
    double ActiveOverburden = 0;
    double ActiveTop = 0;
    double ActiveBottom = 0;
    double ActiveLoadedLength = 0;
    double PassiveOverburden = 0;
    double PassiveTop = 0;
    double PassiveBottom = 0;
    double SurchargeTop = 0;
    double SurchargeBottom = 0;
    double SurchargeLoadedLength = 0;
    double WaterPressure = 0;
    double TensionTop = 0;
    double TensionBottom = 0;
    double ReversedPassiveTop = 0;
    double ReversedPassiveBottom = 0;
    double ReversedActiveTop = 0;
    double ReversedActiveBottom = 0;
    double ReversedActiveLoadedLength = 0;
    double ActiveSoilClass = -1;
    double PassiveSoilClass = -1;
    double ActiveNValue = 0;
    double PassiveNValue = 0;
    double ActiveWidth = 0;
    double PassiveWidth = 0;
    // Self-supporting method: the surcharge pressure where the active pressure of a row begins inside it,
    // for the report's label there.
    double SurchargeAtActiveStart = 0;

    double TopDepth() const { return BottomDepth - Thickness; }
};

struct DiagramPoint {
    double Depth = 0;
    double ActiveAbove = 0;
    double ActiveBelow = 0;
    double PassiveAbove = 0;
    double PassiveBelow = 0;
    double SurchargeAbove = 0;
    double SurchargeBelow = 0;
    double WaterAbove = 0;
    double WaterBelow = 0;
    double TotalAbove = 0;
    double TotalBelow = 0;
    double LoadingAbove = 0;
    double LoadingBelow = 0;
    double Moment = 0;
    double Shear = 0;
    std::int16_t Kinds = 0;
    double ActiveWidthAbove = 0;
    double ActiveWidthBelow = 0;
    double PassiveWidthAbove = 0;
    double PassiveWidthBelow = 0;
};

struct StageResult {
    double StrutDepth = 0;
    double StageExcavationDepth = 0;
    double BalanceDepth = 0;
    double ComputedSupportDepth = 0;
    double RequiredEmbedment = 0;
    double VirtualSupportDepth = 0;
    QString SupportNote;

    bool HasBalance() const { return BalanceDepth <= 98.9; }
};

// First moments (about the stage's lowest strut in the braced method) and forces of the four pressures.
struct PressureResultants {
    double ActiveMoment = 0;
    double PassiveMoment = 0;
    double WaterMoment = 0;
    double SurchargeMoment = 0;
    double ActiveForce = 0;
    double PassiveForce = 0;
    double WaterForce = 0;
    double SurchargeForce = 0;
};

struct PressureExtremes {
    double UnitWeight = 0;
    double K = 0;
    std::int16_t DiagramKind = 0;
    double MaxActiveTotal = 0;
    double MaxPassive = 0;
    double Alpha = 0;
    double ClayFraction = 0;
    double Intensity = 0;
};

// The braced method keeps the strut reaction in Resultant and the virtual-support reaction in MaxShear.
struct SectionForces {
    double Resultant = 0;
    double MaxShear = 0;
    double MaxMoment = 0;
    double MaxMomentDepth = 0;
    double ResultantHeight = 0;
};

struct EmbedmentResult {
    std::int16_t GoverningCase = 0;
    double WallLength = 0;
    std::int16_t SecondCase = 0;
    double SecondLength = 0;
    double VerticalScale = 0;
    double VerticalScaleSurcharge = 0;
    double SecondVerticalScale = 0;
    double PressureScale = 0;
    double DesignPressureScale = 0;
    double MomentScale = 0;
    double ShearScale = 0;
    double MaxActivePressure = 0;
    double MaxPassivePressure = 0;
    double MaxWaterPressure = 0;
    double MaxDesignPressure = 0;
    double MaxDesignPassive = 0;
    double MaxMoment = 0;
    double MaxShear = 0;
    double InsertableCoreLength = 0;
    double CoreWeight = 0;
    double MaxSurchargeHeight = 0;
};

struct DisplacementResult {
    double q = 0;
    double L = 0;
    double Delta = 0;
    double Delta1 = 0;
    double TwoDelta2 = 0;
    double Unused6 = 0;
    double CandidateI = 0;
    double I = 0;
    double B = 0;
    double WidthFactor = 0;
    double Kh = 0;
    double Eo = 0;
    double Beta = 0;
    double BetaE = 0;
    double EtaBeforeCap = 0;
    double Eta = 0;
    std::array<double, 8> SelfStanding{};  // fields 17–24
};

// Row 1: the first excavation; row k + 1: stage k (meanings of the seven values differ, see the writer).
struct SequentialDisplacementRow {
    std::array<double, 7> Values{};
};

struct StressCheckResult {
    double M = 0;
    double Q = 0;
    double Sigma = 0;
    double Tau = 0;
    double SigmaA = 0;
    double TauA = 0;
    double Rz = 0;
};

struct SectionCheckFlags {
    std::int16_t MomentStage = 0;
    std::int16_t ShearStage = 0;
    std::int16_t MomentRow = 0;
    std::int16_t ShearRow = 0;
    bool StressSelectionFailed = false;
    bool DisplacementSelectionFailed = false;
};

struct SoilCementResult {
    double Tau1 = 0;
    double Tau2 = 0;
    double Sigma = 0;
    double Outcome = 0;  // 0 pass, 2 shear over, 1 compression over
    // What the chapter prints: the lateral load ω (kN/m), the clear spans ℓ2 and ℓ3 and the effective
    // thicknesses (mm), the shear forces and the compression force (N).
    double Omega = 0;
    double L2 = 0;
    double L3 = 0;
    double De1 = 0;
    double De2 = 0;
    double Q1 = 0;
    double Q2 = 0;
    double N = 0;
};

struct LaggingRow {
    double Loc = 0;
    double W = 0;
    double T = 0;
    double Tm = 0;
    double Ts = 0;
};

inline constexpr std::int16_t kNotFoundIndex = 999;  // a member search that found no section

// The allowables and working stresses of one member (N/mm²). Standard 5 fills SigmaCay, LambdaY and
// the ones digit of RangeCode; SigmaCal then holds σcao and SigmaEay2 holds σeaz.
struct MemberCheckResult {
    double SigmaCal = 0;
    double SigmaCay = 0;
    double SigmaCaz = 0;
    double SigmaBa = 0;
    double SigmaEay = 0;
    double SigmaEay2 = 0;
    double SigmaC = 0;
    double SigmaBcy = 0;
    double LambdaY = 0;
    double LambdaZ = 0;
    double FlangeRatio = 0;
    std::int16_t RangeCode = 0;
};

// The working values of the member a support search chose, or of the last one it evaluated.
struct SupportMemberCheck {
    std::int16_t Candidate = 0;  // 1-based index into the member kind's list, 0 when none was evaluated
    std::int16_t Count = 0;
    double W = 0;          // reaction per section, kN/m
    double TempForce = 0;  // ΔN per section, kN
    double N = 0;          // axial force per section, kN
    double M = 0;          // kN·m
    double Q = 0;          // kN
    double Aw = 0;         // web area, mm²
    double Tau = 0;
    MemberCheckResult Allow;
    bool Rejected = false;  // σc at an Euler stress or no allowable bending stress
    double InPlane = 0;
    double OutOfPlane = 0;
    bool Passed = false;
    // Wale bearing under the strut flange.
    bool BearingChecked = false;
    double BearingForce = 0;
    double BearingWidth = 0;  // the strut's flange width, mm
    double BearingStress = 0;
};

struct StageSupportMembers {
    double Reaction = 0;
    double ShareEndDepth = 0;
    std::array<std::int16_t, 2> WaleMember{};
    std::array<std::int16_t, 2> WaleCount{};
    std::array<std::int16_t, 2> StrutMember{};
    std::array<std::int16_t, 2> StrutCount{};
    std::int16_t CornerMember = 0;
    std::int16_t CornerCount = 0;
    // Total strut axial force of the level per strut case, all members together, kN.
    std::array<double, 2> StrutAxialForce{};
    std::array<SupportMemberCheck, 2> Wales;
    std::array<SupportMemberCheck, 2> Struts;
    SupportMemberCheck Corner;
};

struct SurchargeTableRow {
    double Pressure = 0;
    double Depth = 0;
};

struct SurchargeTable {
    std::vector<SurchargeTableRow> Rows;
    double PeakSurcharge = 0;
    std::int16_t PeakSurchargeRow = 0;  // 1-based, 0 without a positive pressure
};

// The working widths of the wall candidate of the current pass, m.
struct CandidateWidths {
    double UpperWidth = 0;
    double LowerActiveWidth = 0;
    double LowerPassiveWidth = 0;
    double PileWidth = 0;
    double PileHeight = 0;
    double SideWidth = 0;
};

// Method 1: the slip circle centred at the lowest strut; method 2: cohesion growing with depth.
struct HeavingResult {
    double RequiredTipDepth = kNoTipDepth;  // 999 when the circle search missed the safety factor
    double Overburden = 0;                  // method 1 σ (kN/m²); method 2 the mean unit weight γ̄ (kN/m³)
    double Radius = 0;                      // method 1 the circle's radius; method 2 Xo
    double XoPrime = 0;                     // method 2 Xo, at most 5.0 when the virtual support was moved
    double SafetyFactor = 0;
    double SearchDepth = 0;  // method 1: the depth below the excavation level the search covered
    bool SupportMoved = false;
    double Nb = 9999;  // 9999 when the stability number is not checked
    double NbCohesion = 0;
    // Method 1 with a circle: the moments about the circle's centre the report prints, and the safety
    // factors of the circles reaching CurveStep apart below the excavation level (first just below it,
    // last at SearchDepth), which the report draws as a curve.
    double Weight = 0;           // kN
    double DrivingMoment = 0;    // kN·m, surcharge moments included
    double ResistingMoment = 0;  // kN·m
    double WheelMoment = 0;      // kN·m
    double StripMoment = 0;      // kN·m
    double CurveStep = 0;        // m
    std::vector<double> FsCurve;
};

// Methods 1 and 2 fill GammaSub; the plan-shape method the last nine values; the two-layer method the
// chart values.
struct BoilingResult {
    double GammaSub = 0;
    double RequiredTipDepth = kNoTipDepth;
    double Beta = 0;
    double BetaPrime = 0;
    double Alpha = 0;
    double AlphaPrime = 0;
    double Ha = 0;
    double HaPrime = 0;
    double Hb = 0;
    double HbPrime = 0;
    double Xi = 0;
    double FsTip = 0;
    double FsBoundary = 0;
    double Lambda12 = 0;
    double Lambda1 = 0;
    double Lambda1Unlimited = 0;
    double Lambda2 = 0;
    double WaterHeadPressure = 0;
    double U = 0;
    double W = 0;
};

// The pressure state of one stage as the report draws it.
struct StagePressure {
    std::vector<PressureRow> PressureTable;
    std::vector<DiagramPoint> Diagram;
};

// One pass of the candidate search: the candidate it began with and the one it ended on.
struct CandidatePass {
    std::int16_t StartCandidate = 0;
    std::int16_t EndCandidate = 0;
    bool CoreInsertable = true;
};

struct CalcResults {
    SurchargeTable Surcharge;
    CandidateWidths Widths;
    std::vector<PressureRow> PressureTable;
    std::vector<DiagramPoint> Diagram;
    std::vector<StageResult> Stages;
    std::vector<PressureResultants> Resultants;
    std::vector<PressureExtremes> Extremes;
    std::vector<SectionForces> Forces;
    std::vector<StageSupportMembers> SupportMembers;
    std::vector<SequentialDisplacementRow> SequentialRows;
    std::vector<StressCheckResult> StressChecks;
    std::vector<LaggingRow> Lagging;
    std::vector<LaggingRow> LaggingPrinted;  // the list before grouping, as the table shows it
    EmbedmentResult Embedment;
    DisplacementResult Displacement;
    SectionCheckFlags CheckFlags;
    SoilCementResult SoilCement;
    HeavingResult Heaving;
    BoilingResult Boiling;
    std::vector<CandidatePass> Passes;
    std::int16_t ChosenCandidate = 0;           // 1-based index into the wall candidates
    std::vector<StagePressure> StagePressures;  // per stage, as the report reads them
    StagePressure ReactionPass;                 // the final stage's reaction diagram
};

}  // namespace dovrane
