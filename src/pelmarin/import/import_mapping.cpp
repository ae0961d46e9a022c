#include "pelmarin/import/import_mapping.h"

#include "dovrane/data/field_rules.h"
#include "dovrane/data/result_columns.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/validators.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

namespace pelmarin {

namespace {

namespace col = dovrane::result_columns;

// A computed length is positive and far below these; beyond them the file is damaged, not calculated.
constexpr double kShortestComputed = 0.001;  // m
constexpr double kLongestComputed = 1000;    // m
constexpr double kThickestBoard = 10000;     // mm

QString Source(const QString& table, QLatin1StringView field, int row = 0)
{
    return row > 0 ? QStringLiteral("「%1」の %2 行目の項目 %3").arg(table).arg(row).arg(QString(field))
                   : QStringLiteral("「%1」の項目 %2").arg(table, QString(field));
}

// What a calculation can give for a value: its item and bounds. A value beyond them is no result.
struct CalcBound {
    QString item;
    double least;
    double most;
};

// A value the earth-retaining program takes as input and the calculation copies: that program's box.
CalcBound InputBox(const char* control)
{
    const dovrane::NumberFieldBounds box = dovrane::NumberFieldBoundsOf(control);
    return {QStringLiteral("山留計算の入力「") + box.caption + QStringLiteral("」"), box.min, box.max};
}

// A value the calculation computes.
CalcBound Computed(const QString& item, double least, double most)
{
    return {item + QStringLiteral("の計算結果"), least, most};
}

// A check's message on one line of the list, ready for the closing sentence.
QString OneLine(const QString& message)
{
    const QString line = QString(message).remove(QLatin1Char('|')).trimmed();
    return line.endsWith(QStringLiteral("。")) ? line : line + QLatin1Char(' ');
}

// The window of an input area, as the user opens it.
QString AreaTitle(CheckArea area)
{
    switch (area) {
    case CheckArea::InitialData: return QStringLiteral("初期データの入力");
    case CheckArea::PlanStruts: return QStringLiteral("平面梁位置データの入力");
    case CheckArea::SectionLevels: return QStringLiteral("断面梁位置データの入力");
    case CheckArea::CornerStruts: return QStringLiteral("火打ちデータの入力");
    case CheckArea::Members: return QStringLiteral("部材データの入力");
    case CheckArea::Deck: return QStringLiteral("覆工データ");
    case CheckArea::Options: break;
    }
    return {};
}

// Where the drawing's check reports a fault: its area, item and grid cell.
struct CheckPlace {
    CheckArea area;
    int item;
    int row = 0;
    int col = 0;

    bool operator==(const CheckPlace&) const = default;
};

// The values to change before drawing, each named once with the place the drawing's check reports it at.
class ImportNotes {
public:
    ImportNotes(const InputRanges& ranges, QStringList& needsChange) : ranges_(ranges), needsChange_(needsChange) {}

    // The value as the record stores it, from source (where it is stored as `stored`), for the drawing's
    // range row of the area; calc is what a calculation gives. Only a value that is imported is named.
    void Check(double value, double stored, const QString& source, CheckArea area, int row, const CalcBound& calc,
               bool imported = true)
    {
        if (!(value >= calc.least && value <= calc.most)) {
            throw platform::VbError(platform::kErrInvalidCall,
                                    QStringLiteral("%1 の値 %2 は計算結果として扱えません。|%3の範囲は %4 ～ %5 です。")
                                        .arg(source, platform::CStr(stored), calc.item, platform::CStr(calc.least),
                                             platform::CStr(calc.most)));
        }
        const NumberRange& r = ranges_[row];
        if (imported && ((r.Min != kNoBound && value < r.Min) || (r.Max != kNoBound && value > r.Max))) {
            Note({area, row}, QStringLiteral("%1（%2 %3）は仮設立坑図の範囲 %4 ～ %5 を外れています。")
                                  .arg(source, RangeLabel(row), platform::CStr(value), common::BoundText(r.Min),
                                       common::BoundText(r.Max)));
        }
    }

    void Note(const CheckPlace& place, const QString& what)
    {
        named_.append(place);
        needsChange_.append(QStringLiteral("● ") + what + QStringLiteral("作図の前に変更して下さい。|"));
    }

    bool Named(const CheckPlace& place) const { return named_.contains(place); }

    const InputRanges& Ranges() const { return ranges_; }

private:
    const InputRanges& ranges_;
    QStringList& needsChange_;
    QList<CheckPlace> named_;
};

// Levels go down from the top, each within the calculation's depth; anything else is no result.
void CheckLevels(const DovraneResults& r)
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
        previous = depth;
    }
}

// A member the drawing cannot draw: a size of 0 (the calculation chose none).
void CheckPile(const MemberSpec& m, ImportNotes& notes)
{
    if (m.H <= 0 || m.B <= 0 || m.Tw < 0 || m.Tf <= 0) {
        notes.Note({CheckArea::Members, kItemSoldierPile}, QStringLiteral("親杭の部材が決まっていません。"));
    }
}

// A chosen member whose sizes lie beyond every member of the list the members window picks from: the
// drawing would show it at that size.
void CheckMemberSizes(const MemberSpec& m, const MemberList& list, const QString& name, const CheckPlace& place,
                      ImportNotes& notes)
{
    if (m.H <= 0 || list.Count() == 0) {
        return;
    }
    const auto within = [&](const char* label, double value, auto size) {
        double least = size(list(1));
        double most = least;
        for (const common::MemberSection& section : list) {
            least = std::min(least, size(section));
            most = std::max(most, size(section));
        }
        if (value >= least && value <= most) {
            return true;
        }
        notes.Note(place, QStringLiteral("%1の部材の %2 %3 は仮設立坑図の部材の範囲 %4 ～ %5 を外れています。")
                              .arg(name, QString::fromUtf8(label), platform::CStr(value), platform::CStr(least),
                                   platform::CStr(most)));
        return false;
    };
    using S = const common::MemberSection&;
    within("H", m.H, [](S s) { return double(s.h); }) && within("B", m.B, [](S s) { return double(s.b); }) &&
        within("tw", m.Tw / 10.0, [](S s) { return s.wt; }) && within("tf", m.Tf / 10.0, [](S s) { return s.ft; });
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

CheckContext ContextOf(const ShaftDrawingData& s, const PublishedValues& values, const ImportNotes& notes,
                       const ImportLists& lists)
{
    return {s, values, notes.Ranges(), lists.catalogue};
}

// A stage position as the levels window shows it.
QString PositionText(const BlankOrValue& v)
{
    return v.IsNumeric() ? platform::Format(v.Value(), QStringLiteral("0.000")) : v.Text();
}

// Every stage position the drawing's check refuses, whether the calculation gave it or the project kept it
// (a self-supporting result keeps the levels): each refused level is named and set aside, and the check
// runs again on the rest.
void NameRefusedLevels(const ShaftDrawingData& s, bool kept, const ImportLists& lists, ImportNotes& notes)
{
    const QString whose = kept ? QStringLiteral("（インポート前の段）") : QString();
    ShaftDrawingData rest = s;
    QList<int> stages;  // the stage of the project each remaining level is
    for (int i = 1; i <= std::clamp<int>(s.DanCount, 0, kMaxStages); ++i) {
        stages.append(i);
    }
    while (!stages.isEmpty()) {
        rest.DanCount = static_cast<std::int16_t>(stages.size());
        QString message;
        int row = 0;
        int col = 0;
        if (CheckSectionLevels(ContextOf(rest, PublishedValues::Of(rest), notes, lists), message, row, col) == 0 ||
            row < 1 || row > stages.size()) {
            return;
        }
        const int stage = stages.takeAt(row - 1);
        notes.Note({CheckArea::SectionLevels, kItemStagePositions, stage, col},
                   QStringLiteral("%1段目%2の位置 %3：%4")
                       .arg(stage)
                       .arg(whose, PositionText(s.DanDepth[stage]), OneLine(message)));
        for (int i = row; i <= stages.size(); ++i) {
            rest.DanDepth[i] = s.DanDepth[stages[i - 1]];
        }
    }
}

// Every stage member the drawing's check refuses (one the calculation did not choose, or a kind the project
// draws that the calculation has none of): each is named, stood in for by a listed member, and the check runs
// again. The wall is left out here: its values are named on their own.
void NameRefusedStageMembers(const ShaftDrawingData& s, const ImportLists& lists, ImportNotes& notes)
{
    ShaftDrawingData rest = s;
    rest.Yaita = 0;
    MemberSpec standIn;
    common::GetMemberSpec(1, lists.shoring, standIn, 1);
    QList<CheckPlace> seen;
    for (;;) {
        QString message;
        int row = 0;
        int col = 0;
        if (CheckMemberData(ContextOf(rest, PublishedValues::Of(rest), notes, lists), message, row, col) !=
            kItemStageMembers) {
            return;
        }
        const CheckPlace place{CheckArea::Members, kItemStageMembers, row, col};
        if (seen.contains(place)) {
            return;
        }
        seen.append(place);
        notes.Note(place, QStringLiteral("%1段目の%2").arg(row).arg(OneLine(message)));
        StageMembers(rest, col)[row] = standIn;
    }
}

// What else the drawing's check refuses in the imported project, where the import has not named it: every
// box outside its range, each named by its window's label and then set aside so that the check goes on, and
// the first other fault (a kept value the imported ones no longer agree with: struts longer than the new
// side, a deck smaller than the shaft, a wall kind the drawing does not draw).
void NameOtherRefusals(const ShaftDrawingData& s, const ImportLists& lists, ImportNotes& notes)
{
    InputRanges ranges = notes.Ranges();
    for (;;) {
        const CheckFailure f = CheckProjectRecord({s, PublishedValues::Of(s), ranges, lists.catalogue});
        const bool range = f.message == kRangeMessage && f.item >= 1 && f.item <= kRangeRows;
        const CheckPlace place{f.area, f.item, f.row, f.col};
        if (f.item == 0 || (range && ranges[f.item] == NumberRange{})) {
            return;
        }
        if (!notes.Named(place)) {
            const QString message =
                range ? common::RangeFailureText(notes.Ranges()[f.item], RangeLabel(f.item)) : f.message;
            QString where = QStringLiteral("%1 の項目 %2").arg(AreaTitle(f.area)).arg(f.item);
            if (f.row > 0) {
                where += QStringLiteral("（%1 行 %2 列）").arg(f.row).arg(f.col);
            }
            notes.Note(place, where + QStringLiteral("：") + OneLine(message));
        }
        if (!range) {
            return;
        }
        ranges[f.item] = NumberRange{};  // bounds of neither side, empty allowed
    }
}

}  // namespace

ImportLists ImportLists::Read(const TableDatabase& tables)
{
    ImportLists lists;
    lists.catalogue = CheckCatalogue::Read(tables);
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
    ImportNotes notes(ranges, out.needsChange);
    notes.Check(r.Depth, r.Depth, Source(col::kTable1, col::kDepth), CheckArea::InitialData, kRowDepth,
                InputBox("nmbDepth"));
    if (r.Breadth > 0) {
        notes.Check(r.Breadth, r.Breadth, Source(col::kTable1, col::kBreadth), CheckArea::InitialData, kRowKussakuHaba,
                    InputBox("nmbBreadth"));
    }
    if (r.Length > 0) {
        notes.Check(r.Length, r.Length, Source(col::kTable1, col::kLength), CheckArea::InitialData, kRowKussakuCho,
                    InputBox("nmbLength"));
    }
    const RangeRow wallLengthRow = r.KIND == 1 ? kRowYaitaL : kRowOyaguiL;
    notes.Check(r.Neire, r.Neire, Source(col::kTable1, col::kNeire), CheckArea::Members, wallLengthRow,
                Computed(QStringLiteral("根入れ長"), kShortestComputed, kLongestComputed));
    if (r.KIND != 1) {
        notes.Check(r.OySpn, r.OySpn, Source(col::kTable1, col::kOySpn), CheckArea::Members, kRowKuiSpan,
                    InputBox("nmbKuiPich"));
        CheckPile(r.pile, notes);
        CheckMemberSizes(r.pile, lists.soldierPiles, QStringLiteral("親杭"), {CheckArea::Members, kItemSoldierPile},
                         notes);
    }
    if (s.TITL.isEmpty()) {
        s.TITL = r.Title;
    }
    // A calculation is of a closed shaft: the record says so too, so that it draws and saves as one.
    s.Type = kShapeShaft;
    s.Yaita = r.KIND;
    s.Dpth = r.Depth;
    // What the import sets is entered, whatever the boxes showed before.
    for (const int row : {kRowDepth, wallLengthRow}) {
        s.EmptyFlags[row] = false;
    }
    if (r.Breadth > 0) {
        s.Haba = r.Breadth;
        s.EmptyFlags[kRowKussakuHaba] = false;
    }
    if (r.Length > 0) {
        s.Naga = r.Length;
        s.EmptyFlags[kRowKussakuCho] = false;
    }
    s.YtL = r.Neire;
    if (r.KIND == 1) {
        s.YtNm = r.Yaita;
        if (FindSheetPileIndex(r.Yaita, lists.catalogue.sheetPiles) < 1) {
            out.unmatched.append(FormatUnmatchedMember(QStringLiteral("鋼矢板")));
        }
    } else {
        s.OY = r.pile;
        s.OySpn = r.OySpn;
        s.EmptyFlags[kRowKuiSpan] = false;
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
                notes.Check(board->t * 10, board->t, Source(col::kTable3, col::kT, int(board - r.lagging.cbegin()) + 1),
                            CheckArea::Members, kRowYokoYaitT,
                            Computed(QStringLiteral("横矢板厚 (mm)"), kShortestComputed, kThickestBoard),
                            board == thickest);
            }
            s.YkYtT = ImportedWhole(thickest->t * 10, QStringLiteral("横矢板の厚さ (mm)"));
            s.EmptyFlags[kRowYokoYaitT] = false;
        }
        const double laggingLength = r.OySpn * 1000 - r.Oyb / 2;
        notes.Check(laggingLength, laggingLength,
                    Source(col::kTable1, col::kOySpn) + QStringLiteral("・") + QString(col::kPile.b),
                    CheckArea::Members, kRowYokoYaitL,
                    Computed(QStringLiteral("横矢板長 (mm)"), kShortestComputed, kLongestComputed * 1000));
        s.YkYtL = ImportedWhole(laggingLength, QStringLiteral("横矢板の長さ (mm)"));
        s.EmptyFlags[kRowYokoYaitL] = false;
    }
    if (r.Type == 1) {
        if (r.levels.size() > kMaxStages) {
            platform::RaiseVbError(platform::kErrSubscript);
        }
        CheckLevels(r);
        s.DanCount = static_cast<std::int16_t>(r.levels.size());
        for (int i = 1; i <= s.DanCount; ++i) {
            const ImportedLevel& level = r.levels[i - 1];
            const QString at = QString::number(i) + QStringLiteral("段目");
            s.DanDepth[i] = BlankOrValue(level.DanH);
            // The corner brace stands for all three kinds of corner strut.
            const struct {
                bool imported;
                const MemberSpec& member;
                std::initializer_list<int> cols;
                const char* name;
            } members[] = {
                {r.NHrCs > 0, level.Hr, {kColWale}, "腹起し"},
                {r.NKrCs > 0, level.Kr1, {kColVerticalStrut}, "縦切梁"},
                {r.NKrCs > 1, level.Kr2, {kColHorizontalStrut}, "横切梁"},
                {r.NHiCs > 0,
                 level.Hi,
                 {kColEndCornerStrut, kColVerticalCornerStrut, kColHorizontalCornerStrut},
                 "火打"},
            };
            for (const auto& m : members) {
                if (!m.imported) {
                    continue;
                }
                for (const int c : m.cols) {
                    StageMembers(s, c)[i] = m.member;
                }
                CheckMemberSizes(m.member, lists.shoring, at + QString::fromUtf8(m.name),
                                 {CheckArea::Members, kItemStageMembers, i, *m.cols.begin()}, notes);
            }
        }
        ListUnmatchedShoring(r, lists, out.unmatched);
    }
    NameRefusedLevels(s, r.Type != 1, lists, notes);
    NameRefusedStageMembers(s, lists, notes);
    NameOtherRefusals(s, lists, notes);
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
