#pragma once

#include "common/core/page_setup_values.h"
#include "common/data/change_flags.h"

#include "common/core/member_records.h"
#include "common/core/paper_size.h"
#include "common/data/blank_or_value.h"
#include "drawing/core/drawing_options.h"
#include "drawing/core/plot_position.h"
#include "platform/vb/bounded_array.h"

#include <QString>

#include <cstdint>

namespace halvren {

using common::BlankOrValue;
using common::MemberSpec;
using common::PaperSize;
using platform::BoundedArray;
using platform::OneBasedList;

// Straight and curved pitches of one lining plate of a ring.
struct PlatePitches {
    std::uint8_t Straight = 0;
    std::uint8_t Curve = 0;

    bool operator==(const PlatePitches&) const = default;
};

inline constexpr int kMaxPlateZones = 8;
inline constexpr int kMaxRingPlates = 30;
inline constexpr int kMaxLevels = 9;
inline constexpr int kMaxSpans = 10;
inline constexpr int kDeckSlots = 10;
inline constexpr int kPlotPartCount = 8;
inline constexpr int kEmptyFlagsUpper = 50;

inline constexpr double kStraightPitch = 0.157;
inline constexpr double kCurvePitch = 0.157079632679489;

// The project record. Lengths in m, unit weights kN/m³, pressures kN/m², forces kN, stresses N/mm².
struct ShaftInputData {
    // initial data
    QString TITL;
    std::int16_t Type = 0;  // 1 oval, 2 circular, 0 not chosen
    double Tnki = 0;
    double Chki = 0;
    double HariL = 0;
    std::int16_t NTBr = 0;
    std::int16_t TBIch = 0;
    double Dpth = 0;
    double KsCnT = 0;
    double KsIsT = 0;
    std::int16_t KsIsKd = 0;
    double TpSpc = 0;
    double GLHig = 0;  // -999 = not given

    // loads
    double Gamma = 0;
    double DoatK = 0;
    double JosiW = 0;
    double OndoN = 0;
    bool SuiiF = false;
    double SuiiH = 0;
    double SuiGm = 0;
    bool ConSjF = false;
    double sgca = 0;
    double Lambda = 0;

    // plates
    double PtTekkyo = 0;
    std::int16_t RngShift = 0;
    bool PtEndOmit = false;
    bool HkyEndOmit = false;
    std::int16_t PlateZoneCount = 0;
    BoundedArray<BlankOrValue, 1, kMaxPlateZones> PtLoc;
    BoundedArray<double, 1, kMaxPlateZones> ptt;  // -1 = typed, not in the list
    BoundedArray<MemberSpec, 1, kMaxPlateZones> Hky;
    BoundedArray<BlankOrValue, 1, kMaxPlateZones> Pich;
    BoundedArray<std::int16_t, 0, 1> RingLayoutCount;  // 0 = ring A, 1 = ring B
    BoundedArray<BoundedArray<PlatePitches, 1, kMaxRingPlates>, 0, 1> RingLayout;

    // bracing
    MemberSpec TB;
    std::int16_t HKBzKd = 0;  // 1 raw, 2 lease
    std::int16_t LevelCount = 0;
    BoundedArray<BlankOrValue, 1, kMaxLevels> Depth;
    BoundedArray<MemberSpec, 1, kMaxLevels> HR;
    BoundedArray<MemberSpec, 1, kMaxLevels> KR;

    // deck covering
    bool FkUmu = false;
    double FkSizeH = 0;
    double FkSizeV = 0;
    bool FkCenter = false;
    double FkShiftH = 0;
    double FkShiftV = 0;
    MemberSpec FkSG;
    MemberSpec FkUG;  // H = -999: not used
    std::int16_t FkSG_Hoko = 0;
    std::int16_t FkKsKind = 0;
    double FkKsW = 0;
    double FkKsCnT = 0;
    double FkKsIsT = 0;
    std::int16_t FkKsIsKd = 0;
    std::int16_t SpanCount = 0;
    BoundedArray<BlankOrValue, 1, kMaxSpans> Span;
    // plate type FkID, +100 when switched off; 0 ends the span's list
    BoundedArray<BoundedArray<std::uint8_t, 1, kDeckSlots>, 1, kMaxSpans> DeckPlates;

    // True where the input of that range row was left blank
    BoundedArray<bool, 0, kEmptyFlagsUpper> EmptyFlags;

    bool operator==(const ShaftInputData&) const = default;
};

struct ControlData {
    std::int32_t Version = 0;
    QString LastInputData;

    bool operator==(const ControlData&) const = default;
};

using drawing::PlotPosition;

using PlotPositions = BoundedArray<PlotPosition, 1, kPlotPartCount>;

// The options of one project: the drawing fields shared with the other drawing programs, then
// Halvren's own. Lengths in mm.
struct OptionSettings : drawing::DrawingOptionValues {
    common::PageSetupValues page;  // Color … USItalic, NoHeadTitle, NoKenmei, TitleNoBG, NoHatch
    bool SgaDown = false;
    bool CalPltOnly = false;
    std::int16_t ScaleSub = 0;
    std::int16_t FukkoDraw = 0;
    std::int16_t PlateDrawType = 0;
    std::int16_t SectionArrange = 0;
    bool CalRound = false;
    bool KrLPt5 = false;
    bool BothUnit = false;
    double SICnvrt = 0;
    bool ItalicOn = false;
    bool SmallOn = false;
    bool ResultOff = false;

    bool operator==(const OptionSettings&) const = default;
};

// The areas of the seven change flags; the project is modified while any is set.
enum ChangeArea {
    kAreaInitialData,
    kAreaLoadData,
    kAreaPlateData,
    kAreaBracingData,
    kAreaDeckData,
    kAreaOptions,
    kAreaPlotPositions,
    kChangeAreaCount
};
using ChangeFlags = common::ChangeFlags<kChangeAreaCount>;

// Values of the stored initial data that the validators and forms read.
struct CurrentValues {
    double CurrentDepth = 0;
    double CurrentTopSpace = 0;
    double CurrentShortDiameter = 0;
    double CurrentLongDiameter = 0;
    std::int16_t CurrentBeamCount = 0;
    double CurrentOverhang = 0;
    std::int16_t ShaftShape = 0;  // 0 not set, 1 oval, 2 circular
    QString ReportTitle;

    bool operator==(const CurrentValues&) const = default;
};

}  // namespace halvren
