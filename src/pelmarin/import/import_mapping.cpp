#include "pelmarin/import/import_mapping.h"

#include "pelmarin/data/member_names.h"
#include "pelmarin/data/project.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>

namespace pelmarin {

namespace {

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

ImportedProject MapDovraneResults(const ShaftDrawingData& current, const DovraneResults& r, const ImportLists& lists)
{
    ImportedProject out{current, {}};
    ShaftDrawingData& s = out.data;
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
            const auto thickest =
                std::max_element(r.lagging.cbegin(), r.lagging.cend(),
                                 [](const ImportedLagging& a, const ImportedLagging& b) { return a.t < b.t; });
            s.YkYtT = ImportedWhole(thickest->t * 10, QStringLiteral("横矢板の厚さ (mm)"));
        }
        s.YkYtL = ImportedWhole(r.OySpn * 1000 - r.Oyb / 2, QStringLiteral("横矢板の長さ (mm)"));
    }
    if (r.Type == 1) {
        if (r.levels.size() > kMaxStages) {
            platform::RaiseVbError(platform::kErrSubscript);
        }
        s.DanCount = static_cast<std::int16_t>(r.levels.size());
        for (int i = 1; i <= s.DanCount; ++i) {
            const ImportedLevel& level = r.levels[i - 1];
            s.DanDepth[i] = BlankOrValue(level.DanH);
            if (r.NHrCs > 0) {
                s.DanHr[i] = level.Hr;
            }
            if (r.NKrCs > 0) {
                s.DanKrT[i] = level.Kr1;
            }
            if (r.NKrCs > 1) {
                s.DanKrY[i] = level.Kr2;
            }
            if (r.NHiCs > 0) {
                s.DanHiTn[i] = level.Hi;
                s.DanHiT[i] = level.Hi;
                s.DanHiY[i] = level.Hi;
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
