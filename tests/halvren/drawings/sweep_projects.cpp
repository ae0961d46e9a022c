#include "sweep_projects.h"

#include "halvren/data/records.h"

#include <algorithm>
#include <cmath>

namespace halvren::testing {

using drawing::testing::SqlNumber;

namespace {

struct Section {
    int h, b, tw, tf;  // tw and tf in tenths of a millimetre, as the record keeps them
};

// A ring's section, and a wale's or strut's with its count.
QString Ring(const Section& s)
{
    return QStringLiteral("'H', %1, %2, %3, %4").arg(s.h).arg(s.b).arg(s.tw).arg(s.tf);
}

QString Member(const Section& s)
{
    return Ring(s) + QStringLiteral(", 1");
}

// Lease wales and struts, and the reinforcement rings of the lining.
const std::vector<Section> kLease = {{250, 250, 90, 140}, {300, 300, 100, 150}, {350, 350, 120, 190}};
const std::vector<Section> kRings = {{100, 100, 60, 80}, {125, 125, 65, 90}, {150, 150, 70, 100}};
const std::vector<double> kThickness = {2.7, 3.2, 4.0, 4.5, 5.3, 6.0, 7.0};

// The ring's plates, each at most ten pitches: half the straight pitches, half the curved ones, and again. The
// second ring starts its curve with half a plate, so that its joints stand between the first ring's.
QString RingRows(int straight, int curved, bool offset)
{
    QStringList rows;
    for (int side = 0; side < 2; ++side) {
        for (int left = straight / 2; left > 0; left -= 10)
            rows << QStringLiteral("(%1, 0)").arg(std::min(left, 10));
        int left = curved / 2;
        if (offset) {
            rows << QStringLiteral("(0, 5)");
            left -= 5;
        }
        for (; left > 0; left -= 10)
            rows << QStringLiteral("(0, %1)").arg(std::min(left, 10));
    }
    return rows.join(QStringLiteral(", "));
}

}  // namespace

drawing::testing::SweepProject SweepProjectOf(int id)
{
    drawing::testing::SweepRandom r(0x4856u + static_cast<std::uint32_t>(id) * 7919u);
    const bool oval = r.Chance(70);
    const double shortSide = oval ? r.Step(2.0, 6.0, 0.5) : r.Step(2.0, 10.0, 0.5);
    const int straightPerSide = oval ? r.Int(3, static_cast<int>((12 - shortSide) / kStraightPitch)) : 0;
    const double longSide = shortSide + straightPerSide * kStraightPitch;
    const double depth = r.Step(5.0, 30.0, 0.5);
    const double top = r.Pick(std::vector<double>{0, 0.3, 0.5});
    const double plateHeight = 0.5 * std::ceil(std::round((depth - top) * 1000) / 500 - 1e-9);
    const int beams = oval ? r.Int(2, 7) : 2;

    QString sql = QStringLiteral(
                      "UPDATE \"初期データ\" SET TITL = '生成立坑 %1', Type = %2, Tnki = %3, Chki = %4, HariL = 0, "
                      "NTBr = %5, Dpth = %6, KsCnT = %7, KsIsT = %8, KsIsKd = %9, TpSpc = %10, GLHig = %11;\n")
                      .arg(id, 3, 10, QLatin1Char('0'))
                      .arg(oval ? 1 : 2)
                      .arg(SqlNumber(shortSide), SqlNumber(oval ? longSide : 0))
                      .arg(beams)
                      .arg(SqlNumber(depth), SqlNumber(r.Pick(std::vector<double>{0, 0.2, 0.3})),
                           SqlNumber(r.Pick(std::vector<double>{0.1, 0.2})))
                      .arg(r.Int(1, 2))
                      .arg(SqlNumber(top), r.Chance(50) ? QStringLiteral("-999") : SqlNumber(r.Step(5, 30, 0.1)));
    sql += QStringLiteral("UPDATE \"荷重データ\" SET SuiiF = 0, ConSjF = 0;\n");

    // The plate zones down to the plate height, thicker with depth; every zone but the last is a whole number of
    // its ring pitch long.
    QStringList zones;
    const int zoneCount = r.Int(1, kMaxPlateZones);
    std::size_t thickness = static_cast<std::size_t>(r.Int(0, 2));
    double at = 0;
    const auto zone = [&](double bottom, bool rings, double pitch) {
        zones << QStringLiteral("(%1, %2, %3, %4)")
                     .arg(SqlNumber(bottom), SqlNumber(kThickness[thickness]),
                          rings ? Ring(r.Pick(kRings)) : QStringLiteral("'', 0, 0, 0, 0"),
                          rings ? SqlNumber(pitch) : QStringLiteral("0"));
        thickness = std::min(kThickness.size() - 1, thickness + static_cast<std::size_t>(r.Int(0, 1)));
    };
    for (int i = 1; i < zoneCount; ++i) {
        const bool rings = r.Chance(75);
        const double pitch = r.Pick(std::vector<double>{0.5, 1.0, 1.5});
        const double length = rings ? pitch * r.Int(1, 5) : r.Step(0.5, 4.0, 0.5);
        if (at + length > plateHeight - 0.5)
            break;
        at += length;
        zone(at, rings, pitch);
    }
    zone(plateHeight, r.Chance(70), r.Pick(std::vector<double>{0.5, 1.0, 1.5}));
    sql += QStringLiteral(
               "DELETE FROM \"プレート種別\";\nINSERT INTO \"プレート種別\" (PtLoc, ptt, Hky_tp, Hky_H, Hky_b, "
               "Hky_wt, Hky_ft, Pich) VALUES\n  ") +
           zones.join(QStringLiteral(",\n  ")) + QStringLiteral(";\n");

    const int curved = static_cast<int>(std::lround(shortSide * 20));
    sql += QStringLiteral("DELETE FROM \"Aプレート割付\";\nINSERT INTO \"Aプレート割付\" (Straight, Curve) VALUES ") +
           RingRows(2 * straightPerSide, curved, false) + QStringLiteral(";\n");
    sql += QStringLiteral("DELETE FROM \"Bプレート割付\";\nINSERT INTO \"Bプレート割付\" (Straight, Curve) VALUES ") +
           RingRows(2 * straightPerSide, curved, true) + QStringLiteral(";\n");

    // The levels, from the lowest at the excavation bottom up to the top, 0.8 to 3 m apart (0.8 to 1.5 m on a
    // project of close levels); now and then fewer, the upper part left as it is.
    sql += QStringLiteral("DELETE FROM \"支保工段データ\";\n");
    if (oval) {
        const int levels = r.Chance(30) ? r.Int(1, kMaxLevels) : kMaxLevels;
        const bool close = r.Chance(40);
        std::vector<std::pair<double, Section>> rows;
        Section member = kLease[static_cast<std::size_t>(r.Int(1, 2))];
        double level = depth - top - std::ceil(member.b / 2.0) / 1000;
        while (static_cast<int>(rows.size()) < levels && level > 0.4) {
            rows.emplace_back(level, member);
            level -= close ? r.Step(0.8, 1.5, 0.1) : r.Step(0.8, 3.0, 0.1);
            member = kLease[static_cast<std::size_t>(std::max(0, r.Int(-1, 2)))];
        }
        std::reverse(rows.begin(), rows.end());
        QStringList values;
        for (const auto& [d, m] : rows)
            values << QStringLiteral("(%1, %2, %3)").arg(SqlNumber(d), Member(m), Member(m));
        sql += QStringLiteral(
                   "INSERT INTO \"支保工段データ\" (Depth, HR_Tp, HR_H, HR_B, HR_wt, HR_ft, HR_Nh, KR_Tp, "
                   "KR_H, KR_B, KR_wt, KR_ft, KR_Nh) VALUES\n  ") +
               values.join(QStringLiteral(",\n  ")) + QStringLiteral(";\n");
    } else {
        sql += QStringLiteral("UPDATE \"支保工データ\" SET TB_Tp = '', TB_H = 0, TB_B = 0, TB_Wt = 0, TB_FT = 0;\n");
    }

    // A deck of 2 m or 3 m spans across the shaft's length and plates 1 m wide across its width.
    sql += QStringLiteral("DELETE FROM \"覆工主桁間隔\";\nDELETE FROM \"覆工板種別\";\n");
    if (!r.Chance(40)) {
        sql += QStringLiteral("UPDATE \"覆工データ\" SET FkUmu = 0;\n");
        return {QStringLiteral("h%1").arg(id, 3, 10, QLatin1Char('0')), QStringLiteral("oval.hvd"), sql};
    }
    const double span = r.Pick(std::vector<double>{2.0, 3.0});
    const int code = span == 2.0 ? 2 : 1;
    const int spans =
        std::min(kMaxSpans, static_cast<int>(std::ceil((oval ? longSide : shortSide) / span)) + r.Int(0, 1));
    const int across = std::min(kDeckSlots, static_cast<int>(std::floor(shortSide)) + r.Int(1, 2));
    sql += QStringLiteral(
               "UPDATE \"覆工データ\" SET FkUmu = 1, FkSizeH = %1, FkSizeV = %2, FkCenter = 1, "
               "FkSG_Hoko = 1, FkKsKind = %3;\n")
               .arg(SqlNumber(spans * span), SqlNumber(across))
               .arg(r.Int(1, 3));
    QStringList spanRows;
    QStringList plateRows;
    for (int i = 0; i < spans; ++i) {
        spanRows << QStringLiteral("(%1)").arg(SqlNumber(span));
        QStringList row;
        for (int j = 1; j <= kDeckSlots; ++j)
            row << QString::number(j <= across ? code : 0);
        plateRows << QStringLiteral("(") + row.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    sql += QStringLiteral("INSERT INTO \"覆工主桁間隔\" (Span) VALUES ") + spanRows.join(QStringLiteral(", ")) +
           QStringLiteral(
               ";\nINSERT INTO \"覆工板種別\" (Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, "
               "Slot9, Slot10) VALUES\n  ") +
           plateRows.join(QStringLiteral(",\n  ")) + QStringLiteral(";\n");
    return {QStringLiteral("h%1").arg(id, 3, 10, QLatin1Char('0')), QStringLiteral("oval.hvd"), sql};
}

}  // namespace halvren::testing
