/*
 * Exercises the rules for choosing steel members, from the text that describes a section to the
 * check of a finished record. The in-memory tests run tables of cases through one function at a
 * time, with the small builders at the top supplying contexts and entry lists. A selection is
 * followed from its stored group to a record and back, then through the filtering by category and
 * the moves between the available and the selected list. The last test reads the built member
 * database instead, so it fails when that file has not been produced.
 */
#include "common/qstring_print.h"
#include "dovrane/data/member_catalogue.h"
#include "dovrane/data/program_values.h"
#include "dovrane/check/member_rules.h"
#include "support/built_files.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

// The defaults describe a sheet pile wall with neither option set; on tab 0 that is the narrowest
// case, with two member types instead of three. A test names just the settings it departs from.
MemberTabContext Tab(int tab, int kind = 1, int method = 1, bool lspOk = false, bool lease = false)
{
    MemberTabContext c;
    c.tab = tab;
    c.wallKind = kind;
    c.calcMethod = method;
    c.lspOk = lspOk;
    c.lease = lease;
    return c;
}

// The text is the id in decimal, so a list can be written as bare numbers where the text plays no
// part.
QList<MemberEntry> Entries(std::initializer_list<int> ids)
{
    QList<MemberEntry> entries;
    for (int id : ids)
        entries << MemberEntry{id, QString::number(id)};
    return entries;
}

// Drops the texts but keeps the order, so comparisons below cover both which members are present
// and where they stand.
QList<int> Ids(const QList<MemberEntry>& entries)
{
    QList<int> ids;
    for (const MemberEntry& e : entries)
        ids << e.id;
    return ids;
}

TEST(MemberRules, ListTexts)
{
    MemberRow pile;
    // The one-character name is padded with full-width spaces to seven characters, which lines up
    // the W column behind the tab.
    pile.name = QStringLiteral("Ⅲ");
    pile.kind = QStringLiteral("F");
    pile.w = 400;
    EXPECT_EQ(SheetPileText(pile), QStringLiteral("Ⅲ　　　　　　\tW=400"));
    pile.name = QStringLiteral("ABCDEFGHI");
    pile.kind = QStringLiteral("L");
    // Thickness is held in tenths: 45 prints as 4.5, while the width 333 prints unscaled.
    pile.t = 45;
    pile.w = 333;
    EXPECT_EQ(SheetPileText(pile), QStringLiteral("ABCDEFG(t=4.5)\tW=333")) << "cut to seven characters";

    // The lease mark needs three things together: type W, kind R or B, and the lease flag. Taking
    // away the flag or the kind, or changing the type to M, leaves the width word alone. The
    // unknown type X gets no bracket but keeps the trailing blanks.
    const struct {
        const char* type;
        const char* kind;
        bool lease;
        const char* text;
    } cases[] = {
        {"W", "R", true, "Ｈ－３００×３００　 (広幅 ﾘｰｽ)"}, {"W", "B", true, "Ｈ－３００×３００　 (広幅 ﾘｰｽ)"},
        {"W", "R", false, "Ｈ－３００×３００　 (広幅)"},    {"W", "", true, "Ｈ－３００×３００　 (広幅)"},
        {"M", "R", true, "Ｈ－３００×３００　 (中幅)"},     {"S", "", false, "Ｈ－３００×３００　 (細幅)"},
        {"X", "", false, "Ｈ－３００×３００　 "},
    };
    for (const auto& c : cases) {
        MemberRow h;
        h.h = 300;
        h.b = 300;
        h.type = QString::fromLatin1(c.type);
        h.kind = QString::fromLatin1(c.kind);
        EXPECT_EQ(HBeamText(h, c.lease), QString::fromUtf8(c.text)) << c.type << c.kind << c.lease;
    }
}

TEST(MemberRules, TablesAndSeriesByTabWallAndOption)
{
    struct Case {
        MemberTabContext c;
        const char* category;
        const char* types[3];
        // The count is separate from the names: with a count of 2 the third type still has a table
        // name, so a caller must use the count to decide what to offer.
        int typeCount;
        // Offering a type does not make its series usable. Wall kind 2 with method 1 lists three
        // types but allows the first series alone.
        std::array<bool, 3> allowed;
        int idBase;
    };
    // For wall kind 1 on tab 0, either the LSP option or calculation method 2 is enough to switch
    // to the wider table. On tabs 1 and 2 the cases yield support sections, with the lease flag
    // choosing between the two tables.
    const Case cases[] = {
        {Tab(0, 1, 1, false), "鋼矢板普通用", {"鋼矢板FSP", "鋼矢板NSP", "鋼矢板LSP"}, 2, {true, true, false}, 10000},
        {Tab(0, 1, 1, true), "鋼矢板自立用", {"鋼矢板FSP", "鋼矢板NSP", "鋼矢板LSP"}, 3, {true, true, true}, 10000},
        {Tab(0, 1, 2, false), "鋼矢板自立用", {"鋼矢板FSP", "鋼矢板NSP", "鋼矢板LSP"}, 3, {true, true, true}, 10000},
        {Tab(0, 2, 1, false), "H鋼親杭", {"H鋼親杭", "H鋼SMW中幅", "H鋼SMW細幅"}, 3, {true, false, false}, 20000},
        {Tab(0, 3, 2, false), "H鋼SMW", {"H鋼SMW広幅", "H鋼SMW中幅", "H鋼SMW細幅"}, 3, {true, true, true}, 20000},
        {Tab(2, 1, 1, false, false),
         "H鋼支保生材用",
         {"H鋼支保広幅生材", "H鋼支保中幅", "H鋼支保細幅"},
         3,
         {true, true, true},
         20000},
        {Tab(1, 2, 1, false, true),
         "H鋼支保リース用",
         {"H鋼支保広幅リース", "H鋼支保中幅", "H鋼支保細幅"},
         3,
         {true, true, true},
         20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        EXPECT_EQ(CategoryTable(c.c), QString::fromUtf8(c.category));
        // Types count from 1, the array from 0, hence the shift by one.
        for (int type = 1; type <= 3; ++type)
            EXPECT_EQ(TypeTable(c.c, type), QString::fromUtf8(c.types[type - 1])) << type;
        EXPECT_EQ(MemberTypeCount(c.c), c.typeCount);
        EXPECT_EQ(AllowedSeries(c.c), c.allowed);
        EXPECT_EQ(c.c.IdBase(), c.idBase);
    }
    EXPECT_EQ(SeriesCaptions(Tab(0, 1)), (QStringList{"普通鋼矢板 FSP", "普通鋼矢板 NSP", "軽量鋼矢板 LSP"}));
    EXPECT_EQ(SeriesCaptions(Tab(3, 1)), (QStringList{"広幅Ｈ形鋼", "中幅Ｈ形鋼", "細幅Ｈ形鋼"}));
    EXPECT_EQ(WallTabCaption(1), QStringLiteral(" 　鋼　矢　板　　 "));
    EXPECT_EQ(WallTabCaption(3), QStringLiteral(" Ｓ Ｗ Ｍ 親 杭  "));
    EXPECT_EQ(MemberHelpTopic(0, 1), 18012);
    EXPECT_EQ(MemberHelpTopic(0, 3), 18013);
    EXPECT_EQ(MemberHelpTopic(2, 1), 18014);
    EXPECT_EQ(MemberMenuKey(1), QStringLiteral("BuzaiHaraokoshi"));
}

TEST(MemberRules, StoredGroupsReadWithinRangeAndWriteBack)
{
    // Null numbers read as 1 and Null flags as false, so a group that was never filled still gives
    // a usable record.
    MemberGroup g;  // all Null
    MemberTabRecord r = RecordFromGroup(g);
    EXPECT_EQ(r.material, 1);
    EXPECT_EQ(r.selType, 1);
    EXPECT_EQ(r.memberType, 1);
    EXPECT_EQ(r.series, (std::array<bool, 3>{false, false, false}));
    EXPECT_TRUE(r.ids.isEmpty());
    // Each number is one step outside its range. The result is the default 1 and not the nearest
    // limit: a member type of 4 becomes 1, not 3.
    g.Buzai = 3;
    g.SelType = 0;
    g.DspKind = 4;
    g.Kind2 = true;
    // Blank pieces and surrounding spaces are dropped on reading, so the stray separators here
    // leave two ids.
    g.SelNmb = QStringLiteral(" 20005; ;20010;");
    r = RecordFromGroup(g);
    EXPECT_EQ(r.material, 1);
    EXPECT_EQ(r.selType, 1);
    EXPECT_EQ(r.memberType, 1);
    EXPECT_EQ(r.ids, (QStringList{"20005", "20010"}));
    g.Buzai = 2;
    g.SelType = 2;
    g.DspKind = 3;
    r = RecordFromGroup(g);
    EXPECT_EQ(r.material, 2);
    EXPECT_EQ(r.selType, 2);
    EXPECT_EQ(r.memberType, 3);

    MemberGroup wall;
    // The last argument says whether the group has a material field. Without it the material 2 is
    // lost, and reading the wall back would give 1.
    StoreRecord(r, wall, false);
    EXPECT_FALSE(wall.Buzai.has_value()) << "the wall has no material field";
    // Written back, the list is normalised: no spaces, no empty piece and no trailing separator.
    EXPECT_EQ(wall.SelNmb, QStringLiteral("20005;20010"));
    EXPECT_EQ(wall.Kind1, false);
    EXPECT_EQ(wall.Kind2, true);
    MemberGroup support;
    StoreRecord(r, support, true);
    EXPECT_EQ(support.Buzai, 2);
    EXPECT_EQ(RecordFromGroup(support), r);
}

TEST(MemberRules, CategoryKeepsItsMembersWithItsTexts)
{
    // Switching to lease sections: the raw members that are no lease sections drop, the others get the mark.
    const QList<MemberEntry> lease{{20005, QStringLiteral("lease 5")}, {20010, QStringLiteral("lease 10")}};
    // The result follows the order of the given ids and takes its texts from the category. "abc"
    // is no number, and 10005 does not match 20005, because the whole id is compared, base
    // included.
    const QList<MemberEntry> kept = KeepCategoryMembers({"20010", "20003", "20005", "abc", "10005"}, lease);
    EXPECT_EQ(kept, (QList<MemberEntry>{{20010, QStringLiteral("lease 10")}, {20005, QStringLiteral("lease 5")}}));
    EXPECT_EQ(IdsOf(kept), (QStringList{"20010", "20005"}));
    EXPECT_EQ(Ids(AvailableMembers(Entries({20003, 20005, 20007, 20010}), kept)), (QList<int>{20003, 20007}));
}

TEST(MemberRules, MovingMembers)
{
    // This list gives the order in which moved members are sorted in, and decides whether a member
    // belongs to the type now shown.
    const QList<MemberEntry> type = Entries({1, 2, 3, 4, 5, 6});
    struct Case {
        const char* what;
        QList<MemberEntry> source, target;
        QList<int> rows;
        int limit;
        QList<int> source2, target2;
        // Index in the target of the insertion made last. Rows are walked from the end, so in the
        // first case 5 goes in at index 2, then 2 at index 1, and 1 is reported; -1 means nothing
        // went in.
        int lastInserted;
        // Set when a highlighted member was refused for lack of room; refused members stay in the
        // source.
        bool overLimit;
    };
    const Case cases[] = {
        {"into table order", Entries({2, 5}), Entries({1, 3, 6}), {0, 1}, 15, {}, {1, 2, 3, 5, 6}, 1, false},
        {"one of several", Entries({2, 4, 5}), Entries({}), {1}, 15, {2, 5}, {4}, 0, false},
        {"another type only leaves", Entries({9, 3}), Entries({1}), {0, 1}, 999, {}, {1, 3}, 1, false},
        {"other types stay before", Entries({2}), Entries({9, 1, 8, 3}), {0}, 15, {}, {9, 1, 8, 2, 3}, 3, false},
        {"walked from the end up to the limit",
         Entries({1, 2, 3, 4}),
         Entries({6}),
         {0, 1, 2, 3},
         3,
         {1, 2},
         {3, 4, 6},
         0,
         true},
        {"full target", Entries({1}), Entries({2, 3}), {0}, 2, {1}, {2, 3}, -1, true},
        {"nothing highlighted", Entries({1}), Entries({}), {}, 15, {1}, {}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemberMove m = MoveMembers(c.source, c.target, c.rows, type, c.limit);
        EXPECT_EQ(Ids(m.source), c.source2);
        EXPECT_EQ(Ids(m.target), c.target2);
        EXPECT_EQ(m.lastInserted, c.lastInserted);
        EXPECT_EQ(m.overLimit, c.overLimit);
    }
    // The sixteenth member does not go in.
    QList<MemberEntry> many;
    // All twenty are highlighted with room for fifteen. The walk from the end takes 20 down to 6,
    // so 6 heads the target and 1 to 5 stay behind.
    for (int id = 1; id <= 20; ++id)
        many << MemberEntry{id, {}};
    QList<int> all;
    for (int i = 0; i < many.size(); ++i)
        all << i;
    const MemberMove m = MoveMembers(many, {}, all, many, kMaxSelectedMembers);
    EXPECT_EQ(m.target.size(), 15);
    EXPECT_EQ(m.target.first().id, 6);
    EXPECT_EQ(m.source.size(), 5);
    EXPECT_TRUE(m.overLimit);
    EXPECT_EQ(SelectionLimitMessage(kMaxSelectedMembers),
              QStringLiteral("許容選択数を超えました。|15以内で選択して下さい。"));
}

TEST(MemberRules, CheckOfARecord)
{
    MemberTabRecord r;
    // A default record selects by series, so its empty id list does not matter yet.
    r.series = {false, false, true};
    EXPECT_EQ(CheckMemberRecord(r, {true, true, true}), MemberCheck::Passed);
    EXPECT_EQ(CheckMemberRecord(r, {true, true, false}), MemberCheck::NoSeries) << "a series that may not be used";
    r.selType = 2;
    EXPECT_EQ(CheckMemberRecord(r, {true, true, true}), MemberCheck::NoMembers);
    r.ids = {QStringLiteral("20005")};
    // With selection type 2 the ids decide: the ticked third series is not allowed here, yet the
    // record passes.
    EXPECT_EQ(CheckMemberRecord(r, {true, false, false}), MemberCheck::Passed);
}

TEST(MemberCatalogueTest, ReadsEveryListOfTheBuiltDatabase)
{
    const MemberCatalogue c = ReadMemberCatalogue(suite_testing::BinPath(kMemberDatabaseFileName));
    EXPECT_EQ(c.maxSheetPileId, 13);
    EXPECT_GT(c.maxHBeamId, 27);
    for (const QString& table : MemberCatalogueSheetPileTables() + MemberCatalogueHBeamTables())
        EXPECT_FALSE(c.Rows(table).isEmpty()) << table.toStdString();
    EXPECT_EQ(c.Rows(QStringLiteral("鋼矢板自立用")).size(), 13);
    EXPECT_EQ(c.Rows(QStringLiteral("鋼矢板普通用")).size(), 10);
    for (const MemberRow& row : c.Rows(QStringLiteral("H鋼支保広幅リース")))
        EXPECT_EQ(row.kind, QStringLiteral("R"));
    EXPECT_EQ(c.Rows(QStringLiteral("鋼矢板LSP")).first().t, 50);
    // An id is a base plus the number within its table: with 13 as the highest sheet pile number,
    // 10013 exists and 10014 does not. A number without a base, or with an unknown one, is no
    // member.
    const struct {
        int id;
        bool has;
    } cases[] = {{10001, true},  {10013, true}, {10014, false}, {20003, true},
                 {20999, false}, {3, false},    {30003, false}};
    for (const auto& k : cases)
        EXPECT_EQ(c.HasMember(k.id), k.has) << k.id;
}

}  // namespace
}  // namespace dovrane
