/*
 * Checks the ways between a member spec, its row in a member list and its name. Rows hold
 * thicknesses in millimetres and specs hold them in tenths, so 6.5 in a row meets 65 in a spec.
 * List positions count from 1; 0 is the entry for no member, and negative results mean that
 * nothing was found.
 */
#include "common/core/member_lookup.h"

#include "common/qstring_print.h"

#include <gtest/gtest.h>

namespace common {
namespace {

MemberSection Row(int h, int b, double wt, double ft, const char* type, int count, const char* kind = "")
{
    MemberSection m;
    m.h = std::int16_t(h);
    m.b = std::int16_t(b);
    m.wt = wt;
    m.ft = ft;
    m.Type = QString::fromLatin1(type);
    m.KIND = QString::fromLatin1(kind);
    m.Count = std::int16_t(count);
    return m;
}

MemberSpec Member(int h, int b, int tw, int tf, int count)
{
    MemberSpec s;
    s.Kind = QStringLiteral("H");
    s.H = std::int16_t(h);
    s.B = std::int16_t(b);
    s.Tw = std::int16_t(tw);
    s.Tf = std::int16_t(tf);
    s.Count = std::int16_t(count);
    return s;
}

// A shoring list: single sections first, then the same sizes doubled.
MemberList ShoringList()
{
    return MemberList({Row(300, 300, 10, 15, "h", 1), Row(350, 350, 12, 19, "h", 1), Row(150, 75, 6.5, 10, "c", 1),
                       Row(300, 300, 10, 15, "h", 2)});
}

struct IndexCase {
    const char* what;
    MemberSpec spec;
    MemberMatch match;
    int expected;
};

class FindMemberIndexTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(FindMemberIndexTest, FindsTheFirstMatchingRow)
{
    const IndexCase& c = GetParam();
    EXPECT_EQ(FindMemberIndex(c.spec, ShoringList(), c.match), c.expected) << c.what;
}

// The first flag turns on the rule that a height of -999 means no member and gives 0; the second
// makes the count matter. Without the second, the doubled spec stops at row 1, where the sizes
// already agree; with it, the search goes on to row 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindMemberIndexTest,
    ::testing::Values(IndexCase{"sizes only", Member(300, 300, 100, 150, 2), {}, 1},
                      IndexCase{"count compared", Member(300, 300, 100, 150, 2), {false, true}, 4},
                      IndexCase{"single is not double", Member(300, 300, 100, 150, 1), {false, true}, 1},
                      IndexCase{"6.5 mm web is 65 tenths", Member(150, 75, 65, 100, 1), {false, true}, 3},
                      IndexCase{"none without the rule", Member(-999, 0, 0, 0, 0), {}, -1},
                      IndexCase{"none is the first entry", Member(-999, 0, 0, 0, 0), {true, true}, 0},
                      IndexCase{"not in the list", Member(400, 400, 130, 210, 1), {true, true}, -1}));

TEST(MemberNames, DoubledMembersCarryTheirCount)
{
    MemberList list = ShoringList();
    EXPECT_EQ(GetMemberName(1, list, false), QStringLiteral("H-300"));
    EXPECT_EQ(GetMemberName(4, list, true), QStringLiteral("2H-300･300･10･15"));
    EXPECT_EQ(GetMemberName(3, list, true), QStringLiteral("C-150･75･6.5･10"));
    EXPECT_EQ(list(3).Type, QStringLiteral("C"));  // the letter is stored back upper-cased
    // Row 5 lies past the end of the four-row list and gives an empty name. In the other
    // direction, an empty name gives -1 and an unknown one -2, so a caller can tell them apart.
    EXPECT_EQ(GetMemberName(5, list, false), QString());
    EXPECT_EQ(FindMemberByName(QStringLiteral("2H-300"), list, false), 4);
    EXPECT_EQ(FindMemberByName(QString(), list, false), -1);
    EXPECT_EQ(FindMemberByName(QStringLiteral("ZZ"), list, false), -2);
}

// A name grows only as far as it must. H-400 is alone at its height, the two rows of height 300
// differ in width, and the two of 350 x 350 need their thicknesses too. The doubled row keeps its
// short name, since its count already sets it apart.
TEST(MemberNames, PickListTellsMembersOfOneHeightApart)
{
    MemberList list({Row(300, 300, 10, 15, "H", 1), Row(300, 305, 15, 15, "H", 1), Row(350, 175, 7, 11, "H", 1),
                     Row(350, 350, 12, 19, "H", 1), Row(350, 350, 14, 22, "H", 1), Row(400, 400, 13, 21, "H", 1),
                     Row(300, 300, 10, 15, "H", 2)});
    EXPECT_EQ(DistinctMemberNames(list), QStringList({"H-300･300", "H-300･305", "H-350･175", "H-350･350･12･19",
                                                      "H-350･350･14･22", "H-400", "2H-300"}));
    MemberList empty;
    EXPECT_TRUE(DistinctMemberNames(empty).isEmpty());
}

TEST(MemberSpecFromList, TakesTheRowsCountAndMarksLeaseOnlyInLeaseMode)
{
    const MemberList list({Row(300, 300, 10, 15, "H", 2, "R"), Row(250, 250, 9, 14, "H", 1, "B")});
    MemberSpec spec;
    // One spec object serves all the calls, so each call must also replace what the one before
    // left: the true flag from row 1 has to be false again after row 2.
    GetMemberSpec(1, list, spec, 2);
    EXPECT_EQ(spec, (MemberSpec{QStringLiteral("H"), 300, 300, 100, 150, 2, true}));
    GetMemberSpec(2, list, spec, 1);
    EXPECT_EQ(spec, (MemberSpec{QStringLiteral("H"), 250, 250, 90, 140, 1, false}));

    GetMemberSpec(-2, list, spec, 2);  // a typed name that is not in the list
    EXPECT_EQ(spec, (MemberSpec{QStringLiteral("H"), -1, 0, 0, 0, 0, false}));
    // No member gives a height of 0, which keeps it distinct from the -1 of an unknown name.
    GetMemberSpec(0, list, spec, 2);
    EXPECT_EQ(spec.H, 0);
}

}  // namespace
}  // namespace common
