#pragma once

#include "dovrane/data/member_catalogue.h"
#include "dovrane/data/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace dovrane {

// How many members a list may hold.
inline constexpr int kMaxSelectedMembers = 15;
inline constexpr int kMaxAvailableMembers = 999;

// The tabs of the member window: the wall, then the wales, struts and corner braces.
inline constexpr int kMemberTabCount = 4;

// A list entry: the member's ID with its offset, and its text.
struct MemberEntry {
    int id = 0;
    QString text;
    bool operator==(const MemberEntry&) const = default;
};

QString SheetPileText(const MemberRow& row);
// lease: リース材 is chosen, so lease-capable wide-flange sections carry the lease mark.
QString HBeamText(const MemberRow& row, bool lease);

// What decides the lists of a tab.
struct MemberTabContext {
    int tab = 0;
    int wallKind = 1;    // 1 sheet pile, 2 soldier pile, 3 SMW
    int calcMethod = 1;  // 1 braced, 2 self-supporting
    bool lspOk = false;  // light-gauge sheet piles allowed for braced walls
    bool lease = false;  // support tabs: リース材 chosen

    bool SheetPiles() const { return tab == 0 && wallKind == 1; }
    // The light-gauge series is offered: always for self-supporting walls, for braced ones by the option.
    bool LightGaugeOffered() const { return calcMethod == 2 || lspOk; }
    // A soldier-pile wall takes its wide-flange series only.
    bool SoldierPiles() const { return tab == 0 && wallKind == 2; }
    int IdBase() const { return SheetPiles() ? kSheetPileIdBase : kHBeamIdBase; }
};

// Every member the tab may hold, and the members of one member type (1 to 3).
QString CategoryTable(const MemberTabContext& c);
QString TypeTable(const MemberTabContext& c, int memberType);
// The captions of the three series, which are also the entries of the member-type list.
QStringList SeriesCaptions(const MemberTabContext& c);
// How many entries the member-type list offers (the light-gauge entry goes when it is not offered).
int MemberTypeCount(const MemberTabContext& c);
// The series that automatic choice may use; the same series are enabled in automatic mode.
std::array<bool, 3> AllowedSeries(const MemberTabContext& c);

QString WallTabCaption(int wallKind);
int MemberHelpTopic(int tab, int wallKind);
// The Data-menu key of a tab ("BuzaiDodome", …).
QString MemberMenuKey(int tab);

// The window's record of one tab.
struct MemberTabRecord {
    int material = 1;  // 1 生材, 2 リース材
    int selType = 1;   // 1 部材の自動選択, 2 指定部材から選択
    std::array<bool, 3> series{};
    int memberType = 1;
    QStringList ids;  // the selected members, in list order
    int availableIndex = -1;
    int selectedIndex = -1;
    bool operator==(const MemberTabRecord&) const = default;
};
// Values outside their range, Null included, read as the first choice; series read Null as off.
MemberTabRecord RecordFromGroup(const MemberGroup& group);
void StoreRecord(const MemberTabRecord& record, MemberGroup& group, bool withMaterial);
// The stored ID list, split at ";", blanks and empty entries left out.
QStringList SplitMemberIds(const QString& stored);

// The members of ids that the category holds, in the order of ids, with the category's texts.
QList<MemberEntry> KeepCategoryMembers(const QStringList& ids, const QList<MemberEntry>& category);
QStringList IdsOf(const QList<MemberEntry>& entries);
// The type list in table order without the members already selected.
QList<MemberEntry> AvailableMembers(const QList<MemberEntry>& typeList, const QList<MemberEntry>& selected);

// Moving the entries at rows of source into target. The source is walked from its last entry to its first;
// an entry whose member is not in the type list only leaves the source; the others go into target after
// the last entry whose place in the type list is not after their own, until target holds limit entries.
struct MemberMove {
    QList<MemberEntry> source;
    QList<MemberEntry> target;
    int lastInserted = -1;  // index in target of the entry moved last, -1 when none
    bool overLimit = false;
};
MemberMove MoveMembers(const QList<MemberEntry>& source, const QList<MemberEntry>& target, const QList<int>& rows,
                       const QList<MemberEntry>& typeList, int limit);
QString SelectionLimitMessage(int limit);

// The rows of a table of the catalogue as the tab lists them.
QList<MemberEntry> MemberEntries(const MemberCatalogue& catalogue, const QString& table, const MemberTabContext& c);

enum class MemberCheck { Passed, NoSeries, NoMembers };
MemberCheck CheckMemberRecord(const MemberTabRecord& record, const std::array<bool, 3>& allowed);
// The check of a tab as its window shows it: of the chosen members only those its category lists count.
MemberCheck CheckMemberTab(const MemberTabRecord& record, const MemberTabContext& c, const MemberCatalogue& catalogue);

}  // namespace dovrane
