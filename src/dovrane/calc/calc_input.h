/*
 * Gathers everything one calculation run works from into a single aggregate of plain structs,
 * CalcInput, with no behaviour beyond a few counting helpers. CalcMethod, WallKind and
 * DesignStandard decide which nested parts carry data; the others keep their defaults, so a zero
 * or sentinel there can mean that the part does not apply. The candidate lists sit beside the
 * member choices, whose Count has to agree with the length of the matching list.
 */
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace dovrane {

// The input of one calculation run as the readers leave it. Lengths m, unit weights kN/m³, pressures and
// cohesions kN/m², stresses N/mm², angles degrees. Plain values, so that tests build them in code.

inline constexpr std::int16_t kMethodBraced = 1;
inline constexpr std::int16_t kMethodSelfStanding = 2;
inline constexpr std::int16_t kWallSheetPile = 1;
inline constexpr std::int16_t kWallSoldierPile = 2;
inline constexpr std::int16_t kWallSmw = 3;
// The readers put this in place of null and negative values, so 0 remains a genuine minimum.
inline constexpr double kNoUserMinimum = -999;
// At 999 m the excavation depth and ordinary layer bottoms compare as lying above the water, so
// depths can be compared without testing SuiiFlag first.
inline constexpr double kNoWaterLevel = 999;

struct StructureConditions {
    double Depth = 0;
    double MinNeire = kNoUserMinimum;
    bool SuiiFlag = false;
    double SuiiH = kNoWaterLevel;
    bool WaterAboveBottom = false;
    double WaterPressureGamma = 10;
    double SuiGamma1 = 0;
};

struct SurchargeInput {
    std::int16_t SurchargeKind = 0;  // 0 none, 1 uniform, 2 heavy vehicle, 3 fill strip
    double JousaiW = 0;
    double SurchargeLoad = 0;
    // Element 1 sits at index 0. Kind 2 fills the first two distances, kind 3 all four, and the
    // other kinds leave them at 0.
    std::array<double, 4> SurchargeDist{};  // SurchargeDist(1..4)
};

struct SoilLayer {
    double Thickness = 0;
    double SGamma = 0;
    double SAdhesive = 0;
    double SfrictAng = 0;
    double JGamma = 0;
    double JAdhesive = 0;
    double JfrictAng = 0;
    // Running sum of Thickness, so splitting a layer must adjust both: layers of 3 m and 5 m end
    // at 3 and 8.
    double BottomDepth = 0;
    std::int16_t SKindNumb = 1;
    std::int16_t SNValue = 0;
    std::int16_t JKindNumb = 1;
    std::int16_t JNValue = 0;
    double JEo = 0;
    // Unit weight after the water deduction; equals SGamma for a layer that ends at or above the
    // water level.
    double SGammaEff = 0;
    double JGammaEff = 0;
};

struct StrutLevel {
    double Depth = 0;
    double Space = 0;
};

struct WaleCase {
    bool HrNF = false;
    double HrW = 0;
    double HrL = 0;
};

struct StrutCase {
    // Stays 0 for an unused first case even when StrutCaseCount is 2 because of the second.
    std::int16_t Used = 0;
    double KrLi = 0;
    double KrLo = 0;
    double KrW = 0;
};

struct CornerBraceInput {
    bool Hiuchi = false;
    double HiW = 0;
    double HiL = 0;
    double HiA = 0;
};

struct ApparentPressureInput {
    std::int16_t Nchi = 0;
    std::int16_t GroundClass = 0;
    double DbK0 = 0;
    double DbK1 = 0;
    double DbK2 = 0;
    std::array<double, 3> DbGamma{};  // DbGamma(1..3)
    bool WaterSeparate = false;
    bool DbDoatsu = false;
};

struct WallInput {
    double rz = 0;
    double Ri = 0;
    double SgmU = 0;
    double TauU = 0;
    double AllowableDisp = 0;
    bool ChikHeni = false;
    // 1 takes Kh as entered, 2 fills Eo, BB and Alpha instead; other values leave all four at 0.
    std::int16_t KhKind = 0;
    double Kh = 0;
    double Eo = 0;
    double BB = 0;
    double Alpha = 0;
    double SgmS = 0;
    double TauS = 0;
};

struct SoldierPileInput {
    double KuiPich = 0;
    double ShdKHb = 0;
    double JudKHb = 0;
    bool SokTeiko = false;
    double YkyitSgm = 0;
    double YkyitTau = 0;
};

struct SmwInput {
    double SMWSakkouKei = 0;
    double HoleSpan = 0;
    double CoreSpacing = 0;
    std::int16_t SMWWari = 0;
    std::int16_t SMWJiban = 0;
    std::int16_t SMWSounyu = 0;
    double SoilSgm = 0;
    double SoilTau = 0;
};

struct HeavingInput {
    // One less than the stored choice, so a stored 1 reads as 0.
    std::int16_t HeavMethod = 0;
    double HvA = 0;
    double HvB = 0;
    double HvFs = 0;
    bool HvAntiF = false;
    std::int16_t HvNenCKd = 0;
    double HvNenC = 0;
};

struct BoilingInput {
    std::int16_t BoilMethod = 0;
    double BiH1 = 0;
    double BiGw = 0;
    double BiG1 = 0;
    double BiG2 = 0;
    double BiK1 = 0;
    double BiK2 = 0;
    double BiFs = 0;
    double BiBreadth = 0;
    double BiLength = 0;
    bool KijoOn = false;
};

struct YaitaSection {
    QString Name;
    // A tenth of the table's figure, or -1 when the table has none.
    std::int16_t T = 0;
    std::int16_t W = 0;
    std::int16_t H = 0;
    double A = 0;
    double I = 0;
    double Z = 0;
    QString kind;  // F, N or L
};

struct HBeamSection {
    std::int16_t ID = 0;
    std::int16_t h = 0;
    std::int16_t b = 0;
    double WT = 0;
    double FT = 0;
    double iy = 0;
    double iz = 0;
    double ry = 0;
    double rz = 0;
    double zy = 0;
    double zz = 0;
    double A = 0;
    double w = 0;
    QString kind;
    QString Type;
};

struct MemberChoiceGroup {
    // Rows the member query returned, not kinds ticked; 0 for a group that was not read.
    std::int16_t Count = 0;
    std::int16_t SelType = 1;  // 1 automatic among kinds, 2 among listed members
    std::array<std::int16_t, 3> Kind{};
    std::int16_t Material = 1;  // supports only: 1 new, 2 lease
};

struct MemberChoice {
    MemberChoiceGroup Wall;
    MemberChoiceGroup Wale;
    MemberChoiceGroup Strut;
    MemberChoiceGroup CornerBrace;
};

struct WallCandidates {
    std::vector<YaitaSection> SheetPiles;  // wall kind 1
    std::vector<HBeamSection> HBeams;      // wall kinds 2 and 3
};

struct SupportCandidates {
    std::vector<HBeamSection> Wales;
    std::vector<HBeamSection> Struts;
    std::vector<HBeamSection> CornerBraces;
};

struct InsertableCore {
    std::int16_t ID = 0;
    double MaxLength = 0;
};

struct CalcInput {
    QString ReportTitle;
    std::int16_t CalcMethod = kMethodBraced;
    std::int16_t WallKind = kWallSheetPile;
    std::int16_t DesignStandard = 1;
    StructureConditions Structure;
    SurchargeInput Surcharge;
    std::vector<SoilLayer> SoilLayers;    // after the split at the water level
    std::vector<StrutLevel> StrutLevels;  // braced method: one per stage
    std::array<WaleCase, 2> WaleCases{};
    // Highest case in use rather than how many are on: with only the second on it is 2 and
    // WaleCases[0] stays zero.
    std::int16_t WaleCaseCount = 0;
    std::array<StrutCase, 2> StrutCases{};
    std::int16_t StrutCaseCount = 0;
    CornerBraceInput CornerBrace;
    ApparentPressureInput Apparent;
    WallInput Wall;
    SoldierPileInput SoldierPile;
    SmwInput Smw;
    HeavingInput Heaving;
    BoilingInput Boiling;
    MemberChoice Members;
    WallCandidates Candidates;
    SupportCandidates Supports;
    // Starts with one zero entry, and the loader also returns at least one, so the first element
    // always exists after reading.
    std::vector<InsertableCore> InsertableCores{InsertableCore{}};

    std::int16_t StageCount() const
    {
        return CalcMethod == kMethodBraced ? static_cast<std::int16_t>(StrutLevels.size()) : 0;
    }
    std::int16_t SoilLayerCount() const { return static_cast<std::int16_t>(SoilLayers.size()); }
    // Returns the stored count, not the size of Candidates, so an input built by hand must set
    // Members.Wall.Count too.
    std::int16_t WallCandidateCount() const { return Members.Wall.Count; }
};

}  // namespace dovrane
