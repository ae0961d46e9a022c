/*
 * Holds the rules for choosing steel members on the four tabs of the member window. A
 * MemberTabContext selects the catalogue table, MemberEntries turns its rows into list entries,
 * and MoveMembers shifts entries between the available and the selected list. RecordFromGroup and
 * StoreRecord convert between the stored group and the window's record. CheckMemberTab joins these
 * parts: it drops selected IDs that the tab's category does not list and then judges what is left.
 * An ID carries an offset for its kind of section, so IDs compare correctly only when the context
 * that made them matches.
 */
#include "dovrane/check/member_rules.h"

#include "platform/text/width.h"
#include "platform/vb/format.h"

#include <QHash>

namespace dovrane {

namespace {

constexpr QChar kIdeographicSpace(0x3000);

// Null, numbers below 1 and numbers above last all become 1, so later code can rely on a choice
// within 1 to last.
int InRange(const OptWhole& value, int last)
{
    return value && *value >= 1 && *value <= last ? *value : 1;
}

}  // namespace

QString SheetPileText(const MemberRow& row)
{
    // The name is cut or padded to exactly seven characters. The padding is the full-width space,
    // so that it is as wide as the characters it replaces.
    QString text = row.name.left(7).leftJustified(7, kIdeographicSpace);
    // The thickness is stored in tenths of the printed unit: 45 is shown as 4.5. Only kind L
    // carries it.
    if (row.kind == QLatin1String("L"))
        text += QStringLiteral("(t=") + platform::CStr(row.t / 10.0) + QLatin1Char(')');
    return text + QLatin1Char('\t') + QStringLiteral("W=") + QString::number(row.w);
}

QString HBeamText(const MemberRow& row, bool lease)
{
    QString text = QStringLiteral("Ｈ－") + platform::ToWide(QString::number(row.h)) + QStringLiteral("×") +
                   platform::ToWide(QString::number(row.b)) + QStringLiteral("　 ");
    if (row.type == QLatin1String("W")) {
        // The lease mark needs three things: a wide-flange section, kind B or R, and leased
        // material chosen on the tab. Types other than W, M and S get no suffix.
        const bool leaseCapable = row.kind == QLatin1String("B") || row.kind == QLatin1String("R");
        text +=
            QStringLiteral("(広幅") + (leaseCapable && lease ? QStringLiteral(" ﾘｰｽ") : QString()) + QLatin1Char(')');
    } else if (row.type == QLatin1String("M")) {
        text += QStringLiteral("(中幅)");
    } else if (row.type == QLatin1String("S")) {
        text += QStringLiteral("(細幅)");
    }
    return text;
}

// The table returned decides which stored IDs survive CheckMemberTab. For sheet piles it changes
// with the light-gauge option, so switching that option can change which selected members count.
QString CategoryTable(const MemberTabContext& c)
{
    if (c.tab != 0)
        return c.lease ? QStringLiteral("H鋼支保リース用") : QStringLiteral("H鋼支保生材用");
    if (c.wallKind == 1)
        return c.LightGaugeOffered() ? QStringLiteral("鋼矢板自立用") : QStringLiteral("鋼矢板普通用");
    return c.wallKind == 2 ? QStringLiteral("H鋼親杭") : QStringLiteral("H鋼SMW");
}

// A member type other than 2 or 3 falls through to the first series. The lease choice matters only
// for wide-flange support members. On the wall tab types 2 and 3 use the SMW tables for soldier
// piles too.
QString TypeTable(const MemberTabContext& c, int memberType)
{
    if (c.tab != 0) {
        if (memberType == 2)
            return QStringLiteral("H鋼支保中幅");
        if (memberType == 3)
            return QStringLiteral("H鋼支保細幅");
        return c.lease ? QStringLiteral("H鋼支保広幅リース") : QStringLiteral("H鋼支保広幅生材");
    }
    if (c.wallKind == 1) {
        if (memberType == 2)
            return QStringLiteral("鋼矢板NSP");
        if (memberType == 3)
            return QStringLiteral("鋼矢板LSP");
        return QStringLiteral("鋼矢板FSP");
    }
    if (memberType == 2)
        return QStringLiteral("H鋼SMW中幅");
    if (memberType == 3)
        return QStringLiteral("H鋼SMW細幅");
    return c.wallKind == 2 ? QStringLiteral("H鋼親杭") : QStringLiteral("H鋼SMW広幅");
}

QStringList SeriesCaptions(const MemberTabContext& c)
{
    if (c.SheetPiles())
        return {QStringLiteral("普通鋼矢板 FSP"), QStringLiteral("普通鋼矢板 NSP"), QStringLiteral("軽量鋼矢板 LSP")};
    return {QStringLiteral("広幅Ｈ形鋼"), QStringLiteral("中幅Ｈ形鋼"), QStringLiteral("細幅Ｈ形鋼")};
}

// Only the last entry is dropped, so types 1 and 2 keep their numbers.
int MemberTypeCount(const MemberTabContext& c)
{
    return c.SheetPiles() && !c.LightGaugeOffered() ? 2 : 3;
}

// Position i matches Kind1 to Kind3 of the stored group and member types 1 to 3.
std::array<bool, 3> AllowedSeries(const MemberTabContext& c)
{
    if (c.SoldierPiles())
        return {true, false, false};
    if (c.SheetPiles() && !c.LightGaugeOffered())
        return {true, true, false};
    return {true, true, true};
}

QString WallTabCaption(int wallKind)
{
    if (wallKind == 2)
        return QStringLiteral(" 横 矢 板 親 杭 ");
    if (wallKind == 3)
        return QStringLiteral(" Ｓ Ｗ Ｍ 親 杭  ");
    return QStringLiteral(" 　鋼　矢　板　　 ");
}

int MemberHelpTopic(int tab, int wallKind)
{
    if (tab != 0)
        return 18014;
    return wallKind == 1 ? 18012 : 18013;
}

QString MemberMenuKey(int tab)
{
    static const char* const kKeys[kMemberTabCount] = {"BuzaiDodome", "BuzaiHaraokoshi", "BuzaiKiribari",
                                                       "BuzaiHiuchi"};
    return QString::fromLatin1(kKeys[tab >= 0 && tab < kMemberTabCount ? tab : 0]);
}

// Both list indexes keep their default of -1, since the stored group holds no list position.
MemberTabRecord RecordFromGroup(const MemberGroup& group)
{
    MemberTabRecord r;
    r.material = InRange(group.Buzai, 2);
    r.selType = InRange(group.SelType, 2);
    r.series = {group.Kind1.value_or(false), group.Kind2.value_or(false), group.Kind3.value_or(false)};
    r.memberType = InRange(group.DspKind, 3);
    r.ids = SplitMemberIds(group.SelNmb);
    return r;
}

// Without withMaterial the stored Buzai stays untouched. Choices that were null or out of range
// when read are written back as the 1 they were read as. The separator must be the one
// SplitMemberIds splits at.
void StoreRecord(const MemberTabRecord& record, MemberGroup& group, bool withMaterial)
{
    if (withMaterial)
        group.Buzai = static_cast<std::int16_t>(record.material);
    group.SelType = static_cast<std::int16_t>(record.selType);
    group.Kind1 = record.series[0];
    group.Kind2 = record.series[1];
    group.Kind3 = record.series[2];
    group.DspKind = static_cast<std::int16_t>(record.memberType);
    group.SelNmb = record.ids.join(QLatin1Char(';'));
}

// For example " 12; ;15" gives 12 and 15. The order is kept and so are repeated IDs.
QStringList SplitMemberIds(const QString& stored)
{
    QStringList ids;
    for (const QString& part : stored.split(QLatin1Char(';'))) {
        const QString id = part.trimmed();
        if (!id.isEmpty())
            ids << id;
    }
    return ids;
}

QList<MemberEntry> KeepCategoryMembers(const QStringList& ids, const QList<MemberEntry>& category)
{
    // The pointers refer to entries of category, which does not change during this function; the
    // result holds copies. IDs are matched as text, so a stored 007 does not find member 7.
    QHash<QString, const MemberEntry*> byId;
    for (const MemberEntry& e : category)
        byId.insert(QString::number(e.id), &e);
    QList<MemberEntry> kept;
    for (const QString& id : ids)
        if (const MemberEntry* e = byId.value(id))
            kept << *e;
    return kept;
}

QStringList IdsOf(const QList<MemberEntry>& entries)
{
    QStringList ids;
    for (const MemberEntry& e : entries)
        ids << QString::number(e.id);
    return ids;
}

// Entries are matched by ID alone, so a member whose text differs between the two lists still
// counts as taken.
QList<MemberEntry> AvailableMembers(const QList<MemberEntry>& typeList, const QList<MemberEntry>& selected)
{
    QList<MemberEntry> available;
    for (const MemberEntry& e : typeList) {
        const bool taken =
            std::any_of(selected.begin(), selected.end(), [&e](const MemberEntry& s) { return s.id == e.id; });
        if (!taken)
            available << e;
    }
    return available;
}

MemberMove MoveMembers(const QList<MemberEntry>& source, const QList<MemberEntry>& target, const QList<int>& rows,
                       const QList<MemberEntry>& typeList, int limit)
{
    // A member's place in the type list, from 1; 0 for a member of another type.
    QHash<int, int> place;
    for (int i = 0; i < typeList.size(); ++i)
        place.insert(typeList[i].id, i + 1);
    MemberMove m{source, target, -1, false};
    int movedLast = 0;
    // Walking backwards keeps the remaining row numbers valid, as a removal shifts only the
    // entries behind it. It also means the highest rows go first: with 14 of 15 places taken and
    // rows 0 and 2 chosen, row 2 moves and row 0 stays.
    for (int row = source.size() - 1; row >= 0; --row) {
        if (!rows.contains(row))
            continue;
        const MemberEntry entry = source[row];
        const int own = place.value(entry.id);
        if (own > 0) {
            // Stopping before the removal leaves the entry that no longer fits in the source, so
            // it is not lost.
            if (m.target.size() >= limit) {
                m.overLimit = true;
                break;
            }
            // Entries from another type have place 0 and count as earlier. With places 1, 0 and 5
            // in the target and own place 3, the new entry goes to index 2, just before the 5.
            int at = 0;
            for (int j = 0; j < m.target.size(); ++j)
                if (place.value(m.target[j].id) <= own)
                    at = j + 1;
            m.target.insert(at, entry);
            movedLast = entry.id;
        }
        m.source.removeAt(row);
    }
    // The index is looked up only now because each insertion may shift entries placed before it.
    // An ID of 0 stands for nothing moved.
    for (int j = 0; j < m.target.size(); ++j)
        if (movedLast != 0 && m.target[j].id == movedLast)
            m.lastInserted = j;
    return m;
}

QString SelectionLimitMessage(int limit)
{
    return QStringLiteral("許容選択数を超えました。|") + QString::number(limit) +
           QStringLiteral("以内で選択して下さい。");
}

// The offset is added here, so list entries and stored selections are in the same numbering. Rows
// of a sheet pile wall and rows of H sections use different offsets and texts.
QList<MemberEntry> MemberEntries(const MemberCatalogue& catalogue, const QString& table, const MemberTabContext& c)
{
    QList<MemberEntry> entries;
    for (const MemberRow& row : catalogue.Rows(table))
        entries << MemberEntry{c.IdBase() + row.id, c.SheetPiles() ? SheetPileText(row) : HBeamText(row, c.lease)};
    return entries;
}

MemberCheck CheckMemberTab(const MemberTabRecord& record, const MemberTabContext& c, const MemberCatalogue& catalogue)
{
    MemberTabRecord shown = record;
    // The filter works on a copy, so the caller's record keeps its IDs. A selection left from
    // another wall kind thus ends as NoMembers if none of its IDs is in the current category.
    shown.ids = IdsOf(KeepCategoryMembers(record.ids, MemberEntries(catalogue, CategoryTable(c), c)));
    return CheckMemberRecord(shown, AllowedSeries(c));
}

// With selType 2 only the ID list counts; otherwise only the series do. A ticked series that is
// not allowed is ignored: a soldier pile wall allows the first alone, so with just the second
// ticked the result is NoSeries.
MemberCheck CheckMemberRecord(const MemberTabRecord& record, const std::array<bool, 3>& allowed)
{
    if (record.selType == 2)
        return record.ids.isEmpty() ? MemberCheck::NoMembers : MemberCheck::Passed;
    for (std::size_t i = 0; i < 3; ++i)
        if (allowed[i] && record.series[i])
            return MemberCheck::Passed;
    return MemberCheck::NoSeries;
}

}  // namespace dovrane
