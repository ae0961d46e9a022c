#pragma once

// The records of a Dovrane data file. Input values are kept as stored: an empty optional is a Null
// field, texts are held without the trailing blank they are stored with.

#include "common/data/change_flags.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace dovrane {

using OptNumber = std::optional<double>;
using OptWhole = std::optional<std::int16_t>;
using OptFlag = std::optional<bool>;

// 初期データ
struct InitialData {
    QString Title;
    QString Planner;
    QString InpDate;  // "yyyy/mm/dd"
    OptWhole Type;    // CalcMethod: 1 braced, 2 self-supporting
    OptWhole kind;    // WallKind: 1 sheet pile, 2 soldier pile with lagging, 3 SMW
    OptWhole KIJUN;   // DesignStandard 1..6
    QString Memo;

    bool operator==(const InitialData&) const = default;
};

// 構造条件データ
struct StructureData {
    OptNumber Depth;
    OptNumber MinNeire;  // Null: the standard minimum embedment applies
    OptFlag SuiiFlag;
    OptNumber SuiiH;
    OptNumber SuiGamma1;
    OptWhole JousaiType;
    OptNumber JousaiW;
    OptNumber JousaiT;
    OptNumber SecchiA;
    OptNumber SecchiB;
    OptNumber FukaW;
    OptNumber FukaL1;
    OptNumber FukaL2;
    OptNumber FukaL3;
    OptNumber FukaL4;

    bool operator==(const StructureData&) const = default;
};

// 矢板諸元データ
struct WallSpecData {
    OptNumber Nchi;
    OptWhole GsJbn;
    OptWhole DrJbn;
    OptWhole DbSui;
    OptFlag DbDoatsu;
    OptNumber DbK0;
    OptNumber DbK1;
    OptNumber DbK2;
    OptNumber rz;
    OptNumber Ri;
    OptNumber SgmU;
    OptNumber TauU;
    OptNumber SgmS;
    OptNumber TauS;
    OptNumber Heni0;
    OptNumber Heni1;
    OptFlag ChikHeni;
    OptWhole KhKind;
    OptNumber Kh;
    OptNumber Eo;
    OptNumber BB;
    OptNumber Alpha;
    OptNumber KuiPich;
    OptNumber ShdKHb;
    OptNumber JudKHb;
    OptFlag SokTeiko;
    OptNumber YkyitSgm;
    OptNumber YkyitTau;
    OptWhole SMWSakkouKei;
    OptWhole SMWWari;
    OptWhole SMWJiban;
    OptWhole SMWSounyu;
    OptNumber SoilSgm;
    OptNumber SoilTau;

    bool operator==(const WallSpecData&) const = default;
};

// One row of 土層データ (at most kMaxSoilLayers, from the surface down).
struct SoilLayerRow {
    OptNumber Thickness;
    OptNumber SGamma;
    OptNumber SfrictAng;
    OptNumber SAdhesive;
    OptWhole SKindNumb;
    OptWhole SNValue;
    OptNumber JGamma;
    OptNumber JfrictAng;
    OptNumber JAdhesive;
    OptWhole JKindNumb;
    OptWhole JNValue;
    OptNumber JEo;

    bool operator==(const SoilLayerRow&) const = default;
};
inline constexpr int kMaxSoilLayers = 15;

// 支保工データ
struct SupportData {
    OptFlag Hrcase1;
    OptFlag Hrcase2;
    OptFlag HrNF1;
    OptFlag HrNF2;
    OptNumber HrW1;
    OptNumber HrW2;
    OptNumber HrL1;
    OptNumber HrL2;
    OptFlag Krcase1;
    OptFlag Krcase2;
    OptNumber KrLi1;
    OptNumber KrLi2;
    OptNumber KrLo1;
    OptNumber KrLo2;
    OptNumber KrW1;
    OptNumber KrW2;
    OptFlag Hiuchi;
    OptNumber HiW;
    OptNumber HiL;
    OptNumber HiA;

    bool operator==(const SupportData&) const = default;
};

// One row of 切梁位置データ (one strut level, from the top).
struct StrutPositionRow {
    OptNumber Depth;
    OptNumber Space;

    bool operator==(const StrutPositionRow&) const = default;
};

// One group of 部材データ; the wall group (Dd) has no material (Buzai).
struct MemberGroup {
    OptWhole Buzai;    // 1 生材, 2 リース材
    OptWhole SelType;  // 1 automatic choice, 2 listed members
    OptFlag Kind1;
    OptFlag Kind2;
    OptFlag Kind3;
    OptWhole DspKind;
    QString SelNmb;  // member IDs joined by ";"

    bool operator==(const MemberGroup&) const = default;
};

// 部材データ
struct MemberData {
    MemberGroup Dd;
    MemberGroup Hr;
    MemberGroup Kr;
    MemberGroup Hi;

    bool operator==(const MemberData&) const = default;
};

// 安定条件データ
struct StabilityData {
    OptWhole HEAV;
    OptNumber HvFs;
    OptNumber HvA;
    OptNumber HvB;
    OptFlag HvAntiF;
    OptWhole HvNenCKd;
    OptNumber HvNenC;
    OptWhole BoilID;
    OptNumber BiFs;
    OptNumber BiGw;
    OptNumber BiH1;
    OptNumber BiG1;
    OptNumber BiG2;
    OptNumber BiK1;
    OptNumber BiK2;
    OptNumber BiBreadth;
    OptNumber BiLength;
    OptFlag KijoOn;

    bool operator==(const StabilityData&) const = default;
};

// The whole input of a project: the eight input tables.
struct InputTables {
    InitialData initial;
    StructureData structure;
    WallSpecData wall;
    QList<SoilLayerRow> soilLayers;
    SupportData support;
    QList<StrutPositionRow> strutPositions;
    MemberData members;
    StabilityData stability;

    bool operator==(const InputTables&) const = default;
};

// 制御データ as read.
struct ControlData {
    QString lastInputData;
    std::int32_t Version = 0;
    QString Writer;
    QString Author;
    QString WriteDate;  // ISO 8601 as stored
    QString Note;

    bool operator==(const ControlData&) const = default;
};

// The input areas that carry a change flag, in their stored order, then the options and page setup.
enum ChangeArea {
    kAreaShoki,     // 初期条件
    kAreaKouzo,     // 構造
    kAreaYaita,     // 矢板
    kAreaAntei,     // 安定
    kAreaShiho,     // 支保工
    kAreaKiribari,  // 切梁
    kAreaDosou,     // 土層
    kAreaBuzai,     // 部材
    kAreaOptions,   // options and page setup
    kChangeAreaCount
};

using ChangeFlags = common::ChangeFlags<kChangeAreaCount>;

// The values taken from the file at open and kept for the input windows and the menus.
struct ProgramValues {
    std::int16_t CalcMethod = 1;
    std::int16_t WallKind = 1;
    std::int16_t DesignStandard = 1;
    QString ReportTitle;
    double ExcavationDepth = 20;
    bool SuiiFlag = false;
    double SuiiH = 0;
    double SuiGamma1 = 9;
    std::int16_t KhKind = 1;
    // SupportPresence: wale case 1, strut case 1 and corner braces are checked (all off when
    // self-supporting).
    bool HasWales = false;
    bool HasStruts = false;
    bool HasCornerBraces = false;

    bool operator==(const ProgramValues&) const = default;
};

}  // namespace dovrane
