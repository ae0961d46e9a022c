/*
 * Checks the JSON object that CalcResultsToJson builds from a result structure, a ring count and a
 * catalogue. One test sends numbers through the written text and back and demands bit-equal
 * doubles; the other pins list lengths and member names, so that a renamed or dropped member is
 * noticed.
 */
#include "calc_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace halvren {
namespace {

TEST(CalcJsonTest, NumbersSurviveTheTextExactly)
{
    PlateCalcResults r;
    // Awkward doubles: 0.1 + 0.2 needs 17 significant digits, and the neighbour of 1.0 would come
    // back as 1 if only 15 were written.
    const double values[] = {
        0.1 + 0.2, 1.0 / 3, 1e-20, -9.87654321e-7, 123456789.123456789, std::nextafter(1.0, 2.0), 2.0 / 3 * 1e15};
    CalcCatalogue catalogue;
    catalogue.SteelAllowable = 210;
    catalogue.PlateAllowable = 1.0 / 7;
    // Slots run from 0 to this count, so 2 is the least that puts Levels[2], used below, into the
    // output.
    r.LevelSlotCount = 2;
    for (double v : values) {
        r.BeamStress = v;
        // Different multiples go into the different places, so a value written under the wrong
        // member doesn't pass.
        r.Rings[0].Moment = -v;
        r.Levels[2].StrutForce = v * 3;
        r.Diagram = {{v, v / 3, -v}};
        // Goes through the text on purpose, since reading the object directly would skip the
        // conversion to digits and back.
        const QByteArray text = QJsonDocument(CalcResultsToJson(r, 1, catalogue)).toJson();
        const QJsonObject back = QJsonDocument::fromJson(text).object();
        EXPECT_EQ(back.value(QStringLiteral("BeamStress")).toDouble(), v);
        EXPECT_EQ(
            back.value(QStringLiteral("Rings")).toArray().at(0).toObject().value(QStringLiteral("Moment")).toDouble(),
            -v);
        EXPECT_EQ(back.value(QStringLiteral("Levels"))
                      .toArray()
                      .at(2)
                      .toObject()
                      .value(QStringLiteral("StrutForce"))
                      .toDouble(),
                  v * 3);
        EXPECT_EQ(
            back.value(QStringLiteral("Diagram")).toArray().at(0).toObject().value(QStringLiteral("Moment")).toDouble(),
            v / 3);
        EXPECT_EQ(back.value(QStringLiteral("PlateAllowable")).toDouble(), 1.0 / 7);
    }
}

TEST(CalcJsonTest, ListsAndMembersAsNamed)
{
    PlateCalcResults r;
    r.LevelSlotCount = 3;
    r.MaxReactionAt = QStringLiteral("b");
    r.Levels[1].WaleMember = {QStringLiteral("H"), 300, 300, 100, 150, 1, true};
    r.Diagram.resize(5);
    r.DiagramCount = 5;
    // The second argument sets how many rings are written, here 2.
    const QJsonObject o = CalcResultsToJson(r, 2, CalcCatalogue{});
    EXPECT_EQ(o.value(QStringLiteral("Rings")).toArray().size(), 2);
    EXPECT_EQ(o.value(QStringLiteral("Levels")).toArray().size(), 4);  // slot 0 … LevelSlotCount
    EXPECT_EQ(o.value(QStringLiteral("Diagram")).toArray().size(), 5);
    EXPECT_EQ(o.value(QStringLiteral("MaxReactionAt")).toString(), QStringLiteral("b"));
    EXPECT_EQ(o.value(QStringLiteral("DiagramCount")).toInt(), 5);
    const QJsonObject wale =
        o.value(QStringLiteral("Levels")).toArray().at(1).toObject().value(QStringLiteral("WaleMember")).toObject();
    // QJsonObject returns its keys sorted, so this list is alphabetical and not in the order of
    // the initialiser above. The comparison is exact: an added key fails as well.
    const QStringList keys = {"B", "Count", "H", "Kind", "Lease", "Tf", "Tw"};
    EXPECT_EQ(wale.keys(), keys);
    EXPECT_EQ(wale.value(QStringLiteral("Tf")).toInt(), 150);
    EXPECT_TRUE(wale.value(QStringLiteral("Lease")).toBool());
    // Only presence is checked here, as most of these members keep their default values.
    // SteelAllowable comes from the catalogue but stands beside the results.
    for (const char* name : {"BeamSpacing", "MinReinfSize", "ReactionRatioD", "WaleEndCoef", "GoverningLevel",
                             "BeamMember", "ConcreteStress", "SteelAllowable", "WaterLevelLoad", "TempForce"}) {
        EXPECT_TRUE(o.contains(QLatin1String(name))) << name;
    }
    const QJsonObject ring = o.value(QStringLiteral("Rings")).toArray().at(0).toObject();
    // A member added to or removed from a ring needs this count changed.
    EXPECT_EQ(ring.size(), 22);
}

}  // namespace
}  // namespace halvren
