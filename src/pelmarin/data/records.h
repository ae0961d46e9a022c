#pragma once

#include "common/core/member_records.h"
#include "common/data/blank_or_value.h"
#include "common/data/change_flags.h"
#include "drawing/core/drawing_options.h"
#include "drawing/core/plot_position.h"
#include "platform/vb/bounded_array.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace pelmarin {

using common::BlankOrValue;
using common::MemberSpec;
using platform::BoundedArray;

// A channel (溝形鋼): sizes in mm, web and flange thickness in 0.1 mm. H = -999 means none.
struct ChannelSpec {
    std::int16_t H = 0;
    std::int16_t B = 0;
    std::int16_t WT = 0;
    std::int16_t FT = 0;

    bool operator==(const ChannelSpec&) const = default;
};

// An unequal angle (不等辺山形鋼): legs in mm, thickness in 0.1 mm. H = -999 means none.
struct AngleSpec {
    std::int16_t H = 0;
    std::int16_t B = 0;
    std::int16_t T = 0;

    bool operator==(const AngleSpec&) const = default;
};

// One kind of corner strut: whether it is used and its horizontal and vertical size in m.
struct CornerStrutKind {
    bool Umu = false;
    double Szh = 0;
    double SzV = 0;

    bool operator==(const CornerStrutKind&) const = default;
};

inline constexpr int kMaxStruts = 9;
inline constexpr int kMaxStages = 8;
inline constexpr int kMaxGirderSpacings = 10;
inline constexpr int kDeckPositions = 30;
inline constexpr int kPlotPartCount = 7;
inline constexpr int kRangeRows = 58;
inline constexpr int kStageMemberColumns = 36;

// Shape codes of Type.
inline constexpr int kShapeShaft = 1;       // 立坑ﾀｲﾌﾟ
inline constexpr int kShapeContinuous = 2;  // 連続ﾀｲﾌﾟ
// Wall codes of Yaita.
inline constexpr int kWallSheetPile = 1;
inline constexpr int kWallSoldierPile = 2;
// End pile kinds of CnrTp.
inline constexpr int kCornerT = 1;
inline constexpr int kCornerC = 2;
inline constexpr int kCornerNone = 3;
// A member reference that is not used (使用しない), and one typed but not in the list.
inline constexpr std::int16_t kNoMember = -999;
inline constexpr std::int16_t kUnlistedMember = -1;
// A ground level that is not given.
inline constexpr double kNoGroundLevel = -999;

// The project record. Lengths of the shaft in m; member sizes in mm with thicknesses in 0.1 mm.
struct ShaftDrawingData {
    // initial data
    QString TITL;
    std::int16_t Type = 0;   // 1 shaft, 2 continuous, 0 not chosen
    std::int16_t Yaita = 0;  // 1 sheet piles, 2 soldier piles with lagging
    double Haba = 0;
    double Naga = 0;
    double Dpth = 0;
    double KsCnT = 0;
    double KsIsT = 0;
    std::int16_t KsIsKd = 0;
    double TpSpc = 0;
    double GLHig = 0;  // -999 = not given

    // plan struts
    std::int16_t TateKiriCount = 0;
    std::int16_t YokoKiriCount = 0;
    BoundedArray<BlankOrValue, 1, kMaxStruts> TateSpan;
    BoundedArray<BlankOrValue, 1, kMaxStruts> YokoSpan;
    double KiriSpn = 0;

    // section levels; entry DanCount + 1 is free for the drawing
    std::int16_t DanCount = 0;
    BoundedArray<BlankOrValue, 1, kMaxStages + 1> DanDepth;

    // corner struts
    std::int16_t KjnPt = 0;
    BoundedArray<CornerStrutKind, 1, 3> Hiuchi;
    BoundedArray<bool, 0, 9> TateUmu;
    BoundedArray<bool, 0, 7> YokoUmu;

    // wall
    QString YtNm;
    double YtL = 0;
    std::int16_t CnrTp = 0;
    std::int16_t CnrLU = 0;
    std::int16_t CnrRU = 0;
    std::int16_t CnrRD = 0;
    std::int16_t CnrLD = 0;
    bool ChkF = false;
    MemberSpec OY;
    double OySpn = 0;
    std::int16_t YkYtL = 0;
    std::int16_t YkYtB = 0;
    std::int16_t YkYtT = 0;

    // stage members
    BoundedArray<MemberSpec, 1, kMaxStages> DanHr;
    BoundedArray<MemberSpec, 1, kMaxStages> DanKrT;
    BoundedArray<MemberSpec, 1, kMaxStages> DanKrY;
    BoundedArray<MemberSpec, 1, kMaxStages> DanHiTn;
    BoundedArray<MemberSpec, 1, kMaxStages> DanHiT;
    BoundedArray<MemberSpec, 1, kMaxStages> DanHiY;

    // deck covering
    bool FkUmu = false;
    std::int16_t FkKUType = 0;  // 1 channel girder supports, 2 H-section girder supports
    double FkSizeH = 0;
    double FkSizeV = 0;
    std::int16_t FkSG_Hoko = 0;  // 1 vertical, 2 horizontal
    bool FkCenter = false;
    double FkShiftH = 0;
    double FkShiftV = 0;
    MemberSpec FkSG;
    MemberSpec FkKUH;
    ChannelSpec FkKUC;
    MemberSpec FkTUK;
    ChannelSpec FkTTZ;
    AngleSpec FkAG1;
    AngleSpec FkAG2;
    std::int16_t FkKUNaga = 0;
    std::int16_t FkKsKind = 0;  // 1 none, 2 under the girders, 3 whole
    double FkKsW = 0;
    double FkKsCnT = 0;
    double FkKsIsT = 0;
    std::int16_t FkKsIsKd = 0;
    std::int16_t FkKetaCount = 0;
    BoundedArray<BlankOrValue, 1, kMaxGirderSpacings> FkKetaSpan;
    // plate kind (FkID) per girder spacing and position, +100 when not placed; 0 ends the spacing
    BoundedArray<BoundedArray<std::uint8_t, 1, kDeckPositions>, 1, kMaxGirderSpacings> FkBanShu;

    // set where the input of that range row was left empty; not stored
    BoundedArray<bool, 1, kRangeRows> EmptyFlags;

    bool operator==(const ShaftDrawingData&) const = default;
};

// The stage members by the column of the members grid that shows them, as the checks name their cells.
enum StageMemberColumn : int {
    kColWale = 2,
    kColVerticalStrut = 3,
    kColHorizontalStrut = 4,
    kColEndCornerStrut = 5,
    kColVerticalCornerStrut = 6,
    kColHorizontalCornerStrut = 7,
};
BoundedArray<MemberSpec, 1, kMaxStages>& StageMembers(ShaftDrawingData& d, int col);

// The corner types at the four corners in the order 左上, 右上, 右下, 左下 (corner 0..3).
std::int16_t CornerType(const ShaftDrawingData& s, int corner);
void SetCornerType(ShaftDrawingData& s, int corner, std::int16_t type);

struct ControlData {
    std::int32_t Version = 0;
    QString LastInputData;
    QString ImportFile;
    QDateTime InportDate;  // null: never imported
    QString ImpTitle;
    std::int16_t ImpType = 0;
    std::int16_t ImpKind = 0;
    std::int16_t ImpKijun = 0;
    double ImpBreadth = 0;  // kept in memory only
    double ImpLength = 0;   // kept in memory only
    double ImpDepth = 0;
    std::int16_t ImpDansu = 0;
    std::int16_t ImpFErr = 0;
    std::int16_t ImpWErr = 0;
    QDateTime CalcData;

    bool operator==(const ControlData&) const = default;
};

using drawing::PlotPosition;

// Parts: 1 frame, 2 title, 3 plan, 4 section A, 5 section B, 6 deck plan, 7 member table.
using PlotPositions = BoundedArray<PlotPosition, 1, kPlotPartCount>;

// The drawing options of a project (table オプション設定).
struct OptionSettings {
    bool Color = false;
    drawing::DrawingOptionValues drawing;
    bool YaitaNoCut = false;

    bool operator==(const OptionSettings&) const = default;
};

// The input areas, each with its change flag.
enum ChangeArea {
    kAreaInitialData,
    kAreaPlanStruts,
    kAreaSectionLevels,
    kAreaCornerStruts,
    kAreaMembers,
    kAreaDeck,
    kAreaOptions,
    kAreaPlotPositions,
    kAreaImport,
    kChangeAreaCount
};
using ChangeFlags = common::ChangeFlags<kChangeAreaCount>;

// The values the shell publishes beside the record, so that forms and drawings need not read the record
// while it is being edited.
struct PublishedValues {
    std::int16_t ShapeType = kShapeShaft;
    std::int16_t WallType = 0;
    double ShaftDepth = 0;
    double ShaftTopSpace = 0;
    double ShaftWidth = 0;
    double ShaftLength = 0;
    std::int16_t StageCount = 0;
    QString ProjectTitle;

    // Copies the record's values (a shape of 0 counts as the closed shaft).
    static PublishedValues Of(const ShaftDrawingData& s);

    bool operator==(const PublishedValues&) const = default;
};

}  // namespace pelmarin
