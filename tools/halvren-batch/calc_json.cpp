/*
 * Turns a calculation's results into one JSON object. VisitFields calls a JsonWriter with the name
 * and value of a record's fields, and the writer inserts them in the object being built; a member
 * specification becomes a nested object. CalcResultsToJson writes the main record first, then adds
 * the three arrays and the two allowable stresses under their own keys.
 */
#include "calc_json.h"

#include <QJsonArray>

#include <algorithm>

namespace halvren {

namespace {

QJsonObject MemberToJson(const MemberSpec& m)
{
    QJsonObject o;
    o.insert(QStringLiteral("Kind"), m.Kind);
    o.insert(QStringLiteral("H"), m.H);
    o.insert(QStringLiteral("B"), m.B);
    o.insert(QStringLiteral("Tw"), m.Tw);
    o.insert(QStringLiteral("Tf"), m.Tf);
    o.insert(QStringLiteral("Count"), m.Count);
    o.insert(QStringLiteral("Lease"), m.Lease);
    return o;
}

struct JsonWriter {
    // A reference, so the const operators can still fill the caller's object, which must outlive
    // the visit.
    QJsonObject& object;

    void operator()(const char* name, double v) const { object.insert(QLatin1String(name), v); }
    void operator()(const char* name, std::int16_t v) const { object.insert(QLatin1String(name), v); }
    void operator()(const char* name, const QString& v) const { object.insert(QLatin1String(name), v); }
    void operator()(const char* name, const MemberSpec& v) const
    {
        object.insert(QLatin1String(name), MemberToJson(v));
    }
};

template <class Record>
QJsonObject ToJson(const Record& record)
{
    QJsonObject o;
    VisitFields(record, JsonWriter{o});
    return o;
}

}  // namespace

QJsonObject CalcResultsToJson(const PlateCalcResults& results, int zoneCount, const CalcCatalogue& catalogue)
{
    QJsonObject o = ToJson(results);
    QJsonArray rings;
    // Clamped to the array's size: 3 zones write indexes 0 to 2, and a negative count leaves Rings
    // empty.
    for (int i = 0; i < std::clamp(zoneCount, 0, kRingSlots); ++i) {
        rings.append(ToJson(results.Rings[static_cast<std::size_t>(i)]));
    }
    o.insert(QStringLiteral("Rings"), rings);
    QJsonArray levels;
    // LevelSlotCount is the last index and not a count: 2 writes slots 0, 1 and 2, and 0 still
    // writes slot 0. Hence the upper limit of kLevelSlots - 1.
    for (int i = 0; i <= std::clamp<int>(results.LevelSlotCount, 0, kLevelSlots - 1); ++i) {
        levels.append(ToJson(results.Levels[static_cast<std::size_t>(i)]));
    }
    o.insert(QStringLiteral("Levels"), levels);
    QJsonArray diagram;
    for (const DiagramPoint& point : results.Diagram) {
        diagram.append(ToJson(point));
    }
    o.insert(QStringLiteral("Diagram"), diagram);
    o.insert(QStringLiteral("SteelAllowable"), catalogue.SteelAllowable);
    o.insert(QStringLiteral("PlateAllowable"), catalogue.PlateAllowable);
    return o;
}

}  // namespace halvren
