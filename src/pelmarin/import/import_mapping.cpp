#include "pelmarin/import/import_mapping.h"

#include "dovrane/data/field_rules.h"
#include "dovrane/data/result_columns.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/data/project.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

namespace pelmarin {

namespace {

namespace col = dovrane::result_columns;

// Range rows of the shaft drawing the imported values meet.
constexpr int kDepthRow = 6;
constexpr int kBreadthRow = 4;
constexpr int kLengthRow = 5;
constexpr int kSheetPileLengthRow = 27;
constexpr int kSoldierPileLengthRow = 31;
constexpr int kPileSpacingRow = 32;
constexpr int kLaggingLengthRow = 33;
constexpr int kLaggingThicknessRow = 35;

// A computed length is positive and far below these; beyond them the file is damaged, not calculated.
constexpr double kShortestComputed = 0.001;  // m
constexpr double kLongestComputed = 1000;    // m
constexpr double kThickestBoard = 10000;     // mm

QString Source(const QString& table, QLatin1StringView field, int row = 0)
{
    return row > 0 ? QStringLiteral("「%1」の %2 行目の項目 %3").arg(table).arg(row).arg(QString(field))
                   : QStringLiteral("「%1」の項目 %2").arg(table, QString(field));
}

QString Bound(double v)
{
    return v == kNoBound ? QString() : platform::CStr(v);
}

// The bounds of the earth-retaining program's input box a result copies.
std::pair<double, double> InputBounds(const char* control)
{
    const dovrane::NumberFieldRule* rule = dovrane::NumberFieldRuleOf(QString::fromLatin1(control));
    return {QByteArray(rule->min).toDouble(), QByteArray(rule->max).toDouble()};
}

class ImportBounds {
public:
    ImportBounds(const InputRanges& ranges, QStringList& needsChange) : ranges_(ranges), needsChange_(needsChange) {}

    // The value as the record stores it, from source (where it is stored as `stored`), for the drawing's
    // range row; least..most is what a calculation gives. Only a value that is imported is named for a change.
    void Check(double value, double stored, const QString& source, const QString& item, int row, double least,
               double most, bool imported = true) const
    {
        const NumberRange& r = ranges_[row];
        const QString range = QStringLiteral("%1 ～ %2").arg(Bound(r.Min), Bound(r.Max));
        if (!(value >= least && value <= most)) {
            throw platform::VbError(platform::kErrInvalidCall,
                                    QStringLiteral("%1 の値 %2 は計算結果として扱えません。|%3の範囲は %4 です。")
                                        .arg(source, platform::CStr(stored), item, range));
        }
        if (imported && ((r.Min != kNoBound && value < r.Min) || (r.Max != kNoBound && value > r.Max))) {
            Note(QStringLiteral("%1（%2 %3）は仮設立坑図の範囲 %4 を外れています。")
                     .arg(source, item, platform::CStr(value), range));
        }
    }

    void Note(const QString& what) const
    {
        needsChange_.append(QStringLiteral("● ") + what + QStringLiteral("作図の前に変更して下さい。|"));
    }

private:
    const InputRanges& ranges_;
    QStringList& needsChange_;
};

// Levels go down from the top, each within the depth; the drawing also wants each below the top space.
void CheckLevels(const DovraneResults& r, const ShaftDrawingData& s, const ImportBounds& bounds)
{
    double previous = 0;
    for (int i = 1; i <= r.levels.size(); ++i) {
        const double depth = r.levels[i - 1].DanH;
        if (!(depth > previous && depth >= kShortestComputed && depth <= r.Depth)) {
            throw platform::VbError(
                platform::kErrInvalidCall,
                QStringLiteral(
                    "%1 の値 %2 は計算結果として扱えません。|段の位置は上の段より深く、掘削深さ %3 以内です。")
                    .arg(Source(col::kTable2, col::kDanH, i), platform::CStr(depth), platform::CStr(r.Depth)));
        }
        if (depth + s.TpSpc > s.Dpth) {
            bounds.Note(QStringLiteral("%1段目の位置 %2 は天端からの余裕 %3 を足すと掘削深さを超えます。")
                            .arg(i)
                            .arg(platform::CStr(depth), platform::CStr(s.TpSpc)));
        }
        previous = depth;
    }
}

// A member the drawing cannot draw: a size or count of 0 (the calculation chose none).
void CheckMember(const MemberSpec& m, const QString& name, bool countToo, const ImportBounds& bounds)
{
    if (m.H <= 0 || m.B <= 0 || m.Tw < 0 || m.Tf <= 0 || (countToo && m.Count <= 0)) {
        bounds.Note(name + QStringLiteral("の部材が決まっていません。"));
    }
}

bool IsListed(const MemberSpec& m, const MemberList& list)
{
    return common::FindMemberIndex(m, list, kMemberMatch) >= 1;
}

// The shoring members of the levels, each kind listed once: at its first level the list does not hold.
void ListUnmatchedShoring(const DovraneResults& r, const ImportLists& lists, QStringList& lines)
{
    bool waleListed = false;
    bool strutListed = false;
    bool cornerListed = false;
    const auto check = [&](bool imported, const MemberSpec& m, bool& listed, int level, const char* member) {
        if (imported && !listed && !IsListed(m, lists.shoring)) {
            lines.append(FormatUnmatchedMember(QString::number(level) + QString::fromUtf8(member)));
            listed = true;
        }
    };
    for (int i = 1; i <= r.levels.size(); ++i) {
        const ImportedLevel& level = r.levels[i - 1];
        check(r.NHrCs > 0, level.Hr, waleListed, i, "段目腹起し");
        check(r.NKrCs > 0, level.Kr1, strutListed, i, "段目縦切梁");
        check(r.NKrCs > 1, level.Kr2, strutListed, i, "段目横切梁");
        check(r.NHiCs > 0, level.Hi, cornerListed, i, "段目火打");
    }
}

}  // namespace

ImportLists ImportLists::Read(const TableDatabase& tables)
{
    ImportLists lists;
    tables.LoadSheetPileList(lists.sheetPiles);
    tables.LoadSoldierPileMembers(lists.soldierPiles);
    tables.LoadShoringSections(lists.shoring);
    return lists;
}

ControlData WithImportInformation(const ControlData& control, const DovraneResults& r, const QString& path,
                                  const QDateTime& now)
{
    ControlData c = control;
    c.ImportFile = path;
    c.InportDate = now;
    c.ImpTitle = r.Title;
    c.ImpType = r.Type;
    c.ImpKind = r.KIND;
    c.ImpKijun = r.KIJUN;
    c.ImpBreadth = r.Breadth;
    c.ImpLength = r.Length;
    c.ImpDepth = r.Depth;
    c.ImpDansu = r.Ndan;
    c.ImpFErr = r.ErrFt;
    c.ImpWErr = r.ErrWn;
    c.CalcData = r.Date;
    return c;
}

ControlData WithoutImportInformation(const ControlData& control)
{
    ControlData cleared;
    cleared.Version = control.Version;
    cleared.LastInputData = control.LastInputData;
    return cleared;
}

QString FormatUnmatchedMember(const QString& member)
{
    return QStringLiteral("● インポートされた") + member + QStringLiteral("部材は仮設立坑図では扱えません。|");
}

ImportedProject MapDovraneResults(const ShaftDrawingData& current, const DovraneResults& r, const ImportLists& lists,
                                  const InputRanges& ranges)
{
    ImportedProject out{current, {}, {}};
    ShaftDrawingData& s = out.data;
    const ImportBounds bounds(ranges, out.needsChange);
    const auto [depthLeast, depthMost] = InputBounds("nmbDepth");
    bounds.Check(r.Depth, r.Depth, Source(col::kTable1, col::kDepth), QStringLiteral("掘削深さ"), kDepthRow, depthLeast,
                 depthMost);
    if (r.Breadth > 0) {
        const auto [least, most] = InputBounds("nmbBreadth");
        bounds.Check(r.Breadth, r.Breadth, Source(col::kTable1, col::kBreadth), QStringLiteral("掘削幅"), kBreadthRow,
                     least, most);
    }
    if (r.Length > 0) {
        const auto [least, most] = InputBounds("nmbLength");
        bounds.Check(r.Length, r.Length, Source(col::kTable1, col::kLength), QStringLiteral("掘削長"), kLengthRow,
                     least, most);
    }
    bounds.Check(r.Neire, r.Neire, Source(col::kTable1, col::kNeire), QStringLiteral("根入れ長"),
                 r.KIND == 1 ? kSheetPileLengthRow : kSoldierPileLengthRow, kShortestComputed, kLongestComputed);
    if (r.KIND != 1) {
        const auto [least, most] = InputBounds("nmbKuiPich");
        bounds.Check(r.OySpn, r.OySpn, Source(col::kTable1, col::kOySpn), QStringLiteral("親杭間隔"), kPileSpacingRow,
                     least, most);
        CheckMember(r.pile, QStringLiteral("親杭"), false, bounds);
    }
    if (s.TITL.isEmpty()) {
        s.TITL = r.Title;
    }
    // A calculation is of a closed shaft: the record says so too, so that it draws and saves as one.
    s.Type = kShapeShaft;
    s.Yaita = r.KIND;
    s.Dpth = r.Depth;
    if (r.Breadth > 0) {
        s.Haba = r.Breadth;
    }
    if (r.Length > 0) {
        s.Naga = r.Length;
    }
    s.YtL = r.Neire;
    if (r.KIND == 1) {
        s.YtNm = r.Yaita;
        if (FindSheetPileIndex(r.Yaita, lists.sheetPiles) < 1) {
            out.unmatched.append(FormatUnmatchedMember(QStringLiteral("鋼矢板")));
        }
    } else {
        s.OY = r.pile;
        s.OySpn = r.OySpn;
        if (!IsListed(r.pile, lists.soldierPiles)) {
            out.unmatched.append(FormatUnmatchedMember(QStringLiteral("親杭")));
        }
    }
    if (r.KIND == 2) {
        // The drawing shows one board for the whole wall: the thickest the calculation needs, so that no
        // zone is drawn thinner than designed. Without lagging rows the thickness stays.
        if (!r.lagging.isEmpty()) {
            const auto [thinnest, thickest] =
                std::minmax_element(r.lagging.cbegin(), r.lagging.cend(),
                                    [](const ImportedLagging& a, const ImportedLagging& b) { return a.t < b.t; });
            // Every board is a result; the thickest is the one imported.
            for (const auto board : {thinnest, thickest}) {
                bounds.Check(board->t * 10, board->t,
                             Source(col::kTable3, col::kT, int(board - r.lagging.cbegin()) + 1),
                             QStringLiteral("横矢板厚 (mm)"), kLaggingThicknessRow, kShortestComputed, kThickestBoard,
                             board == thickest);
            }
            s.YkYtT = ImportedWhole(thickest->t * 10, QStringLiteral("横矢板の厚さ (mm)"));
        }
        const double laggingLength = r.OySpn * 1000 - r.Oyb / 2;
        bounds.Check(laggingLength, laggingLength,
                     Source(col::kTable1, col::kOySpn) + QStringLiteral("・") + QString(col::kPile.b),
                     QStringLiteral("横矢板長 (mm)"), kLaggingLengthRow, kShortestComputed, kLongestComputed * 1000);
        s.YkYtL = ImportedWhole(laggingLength, QStringLiteral("横矢板の長さ (mm)"));
    }
    if (r.Type == 1) {
        if (r.levels.size() > kMaxStages) {
            platform::RaiseVbError(platform::kErrSubscript);
        }
        CheckLevels(r, s, bounds);
        s.DanCount = static_cast<std::int16_t>(r.levels.size());
        for (int i = 1; i <= s.DanCount; ++i) {
            const ImportedLevel& level = r.levels[i - 1];
            const QString at = QString::number(i) + QStringLiteral("段目");
            s.DanDepth[i] = BlankOrValue(level.DanH);
            if (r.NHrCs > 0) {
                s.DanHr[i] = level.Hr;
                CheckMember(level.Hr, at + QStringLiteral("腹起し"), true, bounds);
            }
            if (r.NKrCs > 0) {
                s.DanKrT[i] = level.Kr1;
                CheckMember(level.Kr1, at + QStringLiteral("縦切梁"), true, bounds);
            }
            if (r.NKrCs > 1) {
                s.DanKrY[i] = level.Kr2;
                CheckMember(level.Kr2, at + QStringLiteral("横切梁"), true, bounds);
            }
            if (r.NHiCs > 0) {
                s.DanHiTn[i] = level.Hi;
                s.DanHiT[i] = level.Hi;
                s.DanHiY[i] = level.Hi;
                CheckMember(level.Hi, at + QStringLiteral("火打"), true, bounds);
            }
        }
        ListUnmatchedShoring(r, lists, out.unmatched);
    }
    return out;
}

void ApplyImport(Project& project, const ImportedProject& imported, const ControlData& control)
{
    project.records.data = imported.data;
    project.records.control = control;
    project.PublishValues();
    for (ChangeArea area : {kAreaInitialData, kAreaSectionLevels, kAreaMembers, kAreaImport}) {
        project.flags[area] = true;
    }
}

QString ImportTypeLabel(int type)
{
    switch (type) {
    case 1: return QStringLiteral("支保工タイプ");
    case 2: return QStringLiteral("自立タイプ");
    default: return {};
    }
}

QString ImportKindLabel(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("鋼矢板");
    case 2: return QStringLiteral("親杭横矢板");
    case 3: return QStringLiteral("ＳＭＷ");
    default: return {};
    }
}

QString ImportKijunLabel(int kijun)
{
    switch (kijun) {
    case 1: return QStringLiteral("下水道事業団");
    case 2: return QStringLiteral("日本道路協会");
    case 3: return QStringLiteral("首都高高速道路公団");
    case 4: return QStringLiteral("土木学会");
    case 5: return QStringLiteral("建設省（近畿地建）");
    // The current standard of the sewage works agency, as the earth-retaining program names it.
    case 6: return QStringLiteral("日本下水道事業団");
    default: return {};
    }
}

}  // namespace pelmarin
