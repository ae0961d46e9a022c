#include "halvren/calc/ring_pattern.h"
#include "platform/vb/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvren {
namespace {

double RingLength(const RingRows& rows)
{
    double length = 0;
    for (int i = 1; i <= RingRowCount(rows); ++i) {
        length += rows[i].Curve * kCurvePitch + rows[i].Straight * kStraightPitch;
    }
    return length;
}

TEST(RingPatternTest, WholeNumberOfPlatesGivesEqualRings)
{
    // π × 3.0 is 60 pitches: six plates of ten.
    RingPattern p;
    ASSERT_TRUE(MakeRingPattern(2, 3.0, 0, {}, {}, p));
    EXPECT_EQ(RingRowCount(p.A), 6);
    EXPECT_EQ(p.A, p.B);
    EXPECT_EQ(p.shift, 5);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(p.A[i], (PlatePitches{0, 10}));
    }
}

TEST(RingPatternTest, ShortPlateSitsApartInTheTwoRings)
{
    // π × 3.5 = 70 pitches: seven plates; π × 3.55 = 71: seven plates and one of a single pitch.
    RingPattern p;
    ASSERT_TRUE(MakeRingPattern(2, 3.55, 0, {}, {}, p));
    ASSERT_EQ(RingRowCount(p.A), 8);
    ASSERT_EQ(RingRowCount(p.B), 8);
    // k = round(8 × 0.2 + 1) = 3: A row 4, B row 8 − 3 + 2 = 7.
    EXPECT_EQ(p.A[4], (PlatePitches{0, 1}));
    EXPECT_EQ(p.B[7], (PlatePitches{0, 1}));
    EXPECT_NEAR(RingLength(p.A), platform::kPi * 3.55, 0.08);
}

TEST(RingPatternTest, ShortDiameterOf3_2UsesEightPitchPlates)
{
    RingPattern p;
    ASSERT_TRUE(MakeRingPattern(2, 3.2, 0, {}, {}, p));
    EXPECT_EQ(p.A[1].Curve, 8);
    EXPECT_EQ(p.shift, 4);
}

TEST(RingPatternTest, StoredPatternWins)
{
    RingPattern p;
    // 60 curved spans of π/20 m go round a circle of 3.0 m.
    const QStringList a = QStringLiteral("7;0;10;0;10;0;10;0;10;0;10;0;3;0;").split(QLatin1Char(';'));
    ASSERT_TRUE(MakeRingPattern(2, 3.0, 0, a, {}, p));
    EXPECT_EQ(RingRowCount(p.A), 7);
    EXPECT_EQ(p.A[1], (PlatePitches{0, 7}));
    EXPECT_EQ(p.shift, 3);
    EXPECT_EQ(p.A, p.B);
    EXPECT_TRUE(p.note.isEmpty());
}

// A stored pattern that cannot be read or does not go round the shaft gives way to the computed layout.
TEST(RingPatternTest, MalformedStoredPatternIsPassedOver)
{
    RingPattern computed;
    ASSERT_TRUE(MakeRingPattern(2, 3.0, 0, {}, {}, computed));
    for (const char* text : {"7;0;10;0;10;0;", "7;0;10;x;10;0;10;0;10;0;10;0;3;0;", "7;0;10;0;10;0;10;0;10;0;10;0;3;",
                             "300;0;", "-3;0;10;0;10;0;10;0;10;0;10;0;13;0;"}) {
        RingPattern p;
        ASSERT_TRUE(MakeRingPattern(2, 3.0, 0, QString::fromLatin1(text).split(QLatin1Char(';')), {}, p)) << text;
        EXPECT_EQ(p.A, computed.A) << text;
        EXPECT_EQ(p.B, computed.B) << text;
        EXPECT_EQ(p.shift, computed.shift) << text;
        EXPECT_EQ(p.note, kBadStoredPatternNote) << text;
    }
}

TEST(RingPatternTest, UnsetDiametersDoNothing)
{
    RingPattern p;
    p.shift = 2;
    EXPECT_FALSE(MakeRingPattern(2, 0, 0, {}, {}, p));
    EXPECT_FALSE(MakeRingPattern(1, 3.0, 0, {}, {}, p));
    EXPECT_EQ(p.shift, 2);
}

struct OvalCase {
    double shortDiameter;
    int straightPitches;  // of one straight side
};

class OvalLayoutTest : public ::testing::TestWithParam<OvalCase> {};

// Both rings close: the plates add up to the circumference, so the layout is stored on save.
TEST_P(OvalLayoutTest, RingsClose)
{
    const OvalCase& c = GetParam();
    const double longDiameter = c.shortDiameter + c.straightPitches * kStraightPitch;
    RingPattern p;
    ASSERT_TRUE(MakeRingPattern(1, c.shortDiameter, longDiameter, {}, {}, p));
    const double expected = platform::kPi * c.shortDiameter + 2 * (longDiameter - c.shortDiameter);
    const int e = c.shortDiameter == 3.2 ? 8 : 10;
    EXPECT_NEAR(RingLength(p.A), expected, 0.0001) << c.shortDiameter << " " << c.straightPitches;
    EXPECT_NEAR(RingLength(p.B), expected, 0.0001) << c.shortDiameter << " " << c.straightPitches;
    EXPECT_EQ(p.B[1], (PlatePitches{static_cast<std::uint8_t>(e - e / 2), static_cast<std::uint8_t>(e / 2)}));
    EXPECT_FALSE(p.shift.has_value());
    for (int i = 1; i <= RingRowCount(p.A); ++i) {
        EXPECT_LE(p.A[i].Straight + p.A[i].Curve, e);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OvalLayoutTest,
                         ::testing::Values(OvalCase{3.0, 10}, OvalCase{3.0, 13}, OvalCase{2.5, 7}, OvalCase{3.2, 12},
                                           OvalCase{3.0, 25}, OvalCase{4.0, 18}, OvalCase{2.0, 5}, OvalCase{2.1, 11},
                                           OvalCase{2.1, 9}, OvalCase{2.2, 8}));  // B shorter than A

}  // namespace
}  // namespace halvren
