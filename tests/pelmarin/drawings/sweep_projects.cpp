/*
 * Turns a project number into the name of an example project and the SQL that changes that example
 * into a generated one. One random generator, seeded from the number, is passed through the strut
 * and deck helpers, and each value comes from its next draw. The order and number of draws are
 * therefore part of the result: a draw added, dropped or moved changes what follows it in the
 * project. The view tests pick projects by number for what they show, so such a change can leave
 * them testing something else.
 */
#include "sweep_projects.h"

#include "pelmarin/data/records.h"

#include <algorithm>
#include <cmath>

namespace pelmarin::testing {

using drawing::testing::SqlNumber;

namespace {

struct Section {
    int h, b, tw, tf;  // tw and tf in tenths of a millimetre, as the record keeps them
};

// The values of one member for a positional INSERT: type, four sizes and a last number. An unused
// member still yields six values, so the row keeps its length.
QString Member(const Section& s, bool used = true)
{
    return used ? QStringLiteral("'H', %1, %2, %3, %4, 1").arg(s.h).arg(s.b).arg(s.tw).arg(s.tf)
                : QStringLiteral("'', 0, 0, 0, 0, 0");
}

// Ordered from light to heavy: the stage loop moves up by index as it goes deeper, and entry 1
// (H-300) also serves as the fixed size of the other members.
const std::vector<Section> kLease = {
    {250, 250, 90, 140}, {300, 300, 100, 150}, {350, 350, 120, 190}, {400, 400, 130, 210}};

// Struts across a side: as many as the side takes at the chosen spacing, nine at most; the spacing widens
// where nine would leave a longer last bay.
QStringList StrutSpans(drawing::testing::SweepRandom& r, double side)
{
    double span = r.Step(1.0, 3.0, 0.5);
    // The subtracted 1e-9 keeps an exact multiple from counting its last span: 10 m at 2 m gives
    // floor(4.99...) - 1 = 3. What remains after the last strut is more than one span and at most
    // two.
    int count = std::min(kMaxStruts, static_cast<int>(std::floor(side / span - 1e-9)) - 1);
    if (count < 1)
        return {};
    // Nine struts and the closing bay share the side, rounded down to half a metre so that the
    // spans never add up to more than it: 36 m gives 3.6, so 3.5 m. Nine struts need a side of
    // over ten spans, so this never narrows the span.
    if (count == kMaxStruts)
        span = std::floor(side / (count + 1) * 2) / 2;
    QStringList spans;
    for (int i = 0; i < count; ++i)
        spans << QStringLiteral("(%1)").arg(SqlNumber(span));
    return spans;
}

// A deck's sql: girders at 2 m or 3 m over the shaft's length (or width), plates 1 m wide across.
QString DeckSql(drawing::testing::SweepRandom& r, double width, double length)
{
    const bool channel = r.Chance(50);
    const int direction = r.Int(1, 2);
    const double along = direction == 1 ? length : width;
    const double across = direction == 1 ? width : length;
    const double spacing = r.Pick(std::vector<double>{2.0, 3.0});
    // The deck may reach 20 m each way.
    const int spacings = std::min({kMaxGirderSpacings, static_cast<int>(std::ceil(along / spacing)) + r.Int(0, 1),
                                   static_cast<int>(20 / spacing)});
    const int plates = std::min(kDeckPositions, static_cast<int>(std::floor(across)) + r.Int(1, 2));
    // The size must equal the sum of the spacing rows inserted below, as the other size equals the
    // number of 1 m plates. For 4 bays of 3 m and 7 plates, direction 1 stores 12 by 7 and
    // direction 2 stores 7 by 12.
    const double sizeAlong = spacings * spacing;
    const int kind = r.Int(1, 3);
    QString sql =
        QStringLiteral(
            "UPDATE \"覆工データ\" SET FkUmu = 1, FkKUType = %1, FkSizeH = %2, FkSizeV = %3, "
            "FkSG_Hoko = %4, FkCenter = 1, FkShiftH = 0, FkShiftV = 0, ")
            .arg(channel ? 1 : 2)
            .arg(SqlNumber(direction == 1 ? sizeAlong : plates), SqlNumber(direction == 1 ? plates : sizeAlong))
            .arg(direction);
    // Both variants also write the members they do not use, with a height of -999, so that none of
    // the example's own supports stay behind. The text ends in a comma because the foundation
    // columns below complete the same UPDATE.
    sql += channel ? QStringLiteral(
                         "FkSG_Tp = 'H', FkSG_H = 300, FkSG_B = 300, FkSG_WT = 100, FkSG_FT = 150, "
                         "FkSG_Nh = 1, FkKUH_Tp = '', FkKUH_H = -999, FkKUC_H = 150, FkKUC_B = 75, "
                         "FkKUC_WT = 65, FkKUC_FT = 100, FkTUK_Tp = 'H', FkTUK_H = 300, FkTUK_B = 300, "
                         "FkTUK_WT = 100, FkTUK_FT = 150, FkTUK_Nh = 1, FkTTZ_H = 150, FkTTZ_B = 75, "
                         "FkTTZ_WT = 65, FkTTZ_FT = 100, FkAG1_H = 100, FkAG1_B = 75, FkAG1_T = 70, "
                         "FkAG2_H = 100, FkAG2_B = 75, FkAG2_T = 70, FkKUNaga = 1, ")
                   : QStringLiteral(
                         "FkSG_Tp = 'H', FkSG_H = 350, FkSG_B = 350, FkSG_WT = 120, FkSG_FT = 190, "
                         "FkSG_Nh = 1, FkKUH_Tp = 'H', FkKUH_H = 300, FkKUH_B = 300, FkKUH_WT = 100, "
                         "FkKUH_FT = 150, FkKUH_Nh = 1, FkKUC_H = -999, FkTUK_Tp = '', FkTUK_H = -999, "
                         "FkTTZ_H = -999, FkAG1_H = -999, FkAG2_H = -999, FkKUNaga = 1, ");
    sql += kind == 1   ? QStringLiteral("FkKsKind = 1, FkKsW = 0, FkKsCnT = 0, FkKsIsT = 0;\n")
           : kind == 2 ? QStringLiteral("FkKsKind = 2, FkKsW = 0.6, FkKsCnT = 0.15, FkKsIsT = 0.2;\n")
                       : QStringLiteral("FkKsKind = 3, FkKsW = 0, FkKsCnT = 0.1, FkKsIsT = 0.1;\n");
    QStringList spacingRows;
    QStringList plateRows;
    QStringList columns;
    for (int j = 1; j <= plates; ++j)
        columns << QStringLiteral("Ban%1").arg(j);
    for (int i = 0; i < spacings; ++i) {
        spacingRows << QStringLiteral("(%1)").arg(SqlNumber(spacing));
        QStringList row;
        // The plate kind follows the bay: kind 2 for 2 m, kind 1 for 3 m. Comparing doubles
        // exactly holds here because the spacing is picked from these literals.
        for (int j = 1; j <= plates; ++j)
            row << QString::number(spacing == 2.0 ? 2 : 1);
        plateRows << QStringLiteral("(") + row.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    // The example's rows go first, or its bays would be counted with the new ones. There is one
    // row per bay in both tables, and the Ban columns named match the values in each plate row.
    sql += QStringLiteral("DELETE FROM \"覆工主桁間隔\";\nINSERT INTO \"覆工主桁間隔\" (Span) VALUES ") +
           spacingRows.join(QStringLiteral(", ")) +
           QStringLiteral(";\nDELETE FROM \"覆工板種別\";\nINSERT INTO \"覆工板種別\" (") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES\n  ") +
           plateRows.join(QStringLiteral(",\n  ")) + QStringLiteral(";\n");
    return sql;
}

}  // namespace

drawing::testing::SweepProject SweepProjectOf(int id)
{
    // Unsigned arithmetic, so a large number wraps instead of overflowing.
    drawing::testing::SweepRandom r(0x5045u + static_cast<std::uint32_t>(id) * 7919u);
    const bool shaft = r.Chance(80);
    const bool soldier = r.Chance(40);
    const bool small = r.Chance(30);
    const double width = shaft ? (small ? r.Step(2.0, 4.0, 0.5) : r.Step(3.0, 12.0, 0.5)) : r.Step(2.0, 8.0, 0.5);
    // The lower bound is at least the width, so a shaft is never longer across than along: a width
    // of 8 m draws from 8 to 40 m.
    const double length =
        shaft ? (small ? r.Step(width, 5.0, 0.5) : r.Step(std::max(width, 5.0), 40.0, 0.5)) : r.Step(10.0, 40.0, 1.0);
    // A trench starts from the sheet-pile example even with soldier piles; the wall UPDATE below
    // converts it.
    const QString example = !shaft    ? QStringLiteral("continuous_sheet_pile.ksd")
                            : soldier ? QStringLiteral("closed_soldier_pile.ksd")
                                      : QStringLiteral("closed_sheet_pile.ksd");

    // The levels: the first below the ground, the next ones 1 to 3 m apart (1 to 1.5 m on a project of close
    // levels), the wales growing with depth.
    const double top = r.Pick(std::vector<double>{0, 0.2, 0.3});
    const int levels = r.Int(1, 7);
    const bool close = r.Chance(40);
    std::vector<double> depths{r.Step(0.5, 2.0, 0.1)};
    while (static_cast<int>(depths.size()) < levels)
        depths.push_back(depths.back() + (close ? r.Step(1.0, 1.5, 0.1) : r.Step(1.0, 3.0, 0.1)));
    // Leaves 1 to 4 m under the lowest level, then rounds up to half a metre: 6.3 + 0.3 + 1.5 =
    // 8.1 becomes 8.5 m.
    const double depth = std::min(30.0, std::ceil((depths.back() + top + r.Step(1.0, 4.0, 0.5)) * 2) / 2);

    QString sql = QStringLiteral(
                      "UPDATE \"初期データ\" SET TITL = '生成立坑 %1', Haba = %2, Naga = %3, Dpth = %4, "
                      "TpSpc = %5, KiriSpn = %6;\n")
                      .arg(id, 3, 10, QLatin1Char('0'))
                      .arg(SqlNumber(width), SqlNumber(length), SqlNumber(depth), SqlNumber(top),
                           SqlNumber(shaft ? 0 : r.Step(1.0, 3.0, 0.5)));
    if (!shaft && soldier)
        sql += QStringLiteral(
            "UPDATE \"初期データ\" SET Yaita = 2;\nUPDATE \"矢板データ\" SET YtNm = '', CnrTp = 2, "
            "OY_Tp = 'H', OY_H = 300, OY_B = 300, OY_Wt = 100, OY_FT = 150, OySpn = 1.2, "
            "YkYtL = 1100, YkYtB = 150, YkYtT = 40;\n");
    // The chained calls draw the pile type before the corner type, and a trench skips the second
    // draw.
    if (!soldier)
        sql += QStringLiteral("UPDATE \"矢板データ\" SET YtNm = '%1', CnrTp = %2;\n")
                   .arg(r.Pick(std::vector<QString>{QStringLiteral("Ⅱ"), QStringLiteral("Ⅲ"), QStringLiteral("Ⅳ")}))
                   .arg(shaft && r.Chance(50) ? 1 : 3);
    sql += QStringLiteral("UPDATE \"矢板データ\" SET YtL = %1;\n").arg(SqlNumber(r.Step(2.0, 8.0, 0.5)));

    // Struts along the length and across the width of a shaft, and corner struts at its corners and struts.
    QStringList along;
    QStringList across;
    if (shaft) {
        along = StrutSpans(r, length);
        if (width > 4 && r.Chance(70))
            across = StrutSpans(r, width);
    }
    // Cleared even when no struts follow, since the example's own would otherwise remain.
    sql += QStringLiteral("DELETE FROM \"平面縦切梁データ\";\nDELETE FROM \"平面横切梁データ\";\n");
    if (!along.isEmpty())
        sql += QStringLiteral("INSERT INTO \"平面縦切梁データ\" (Span) VALUES ") + along.join(QStringLiteral(", ")) +
               QStringLiteral(";\n");
    if (!across.isEmpty())
        sql += QStringLiteral("INSERT INTO \"平面横切梁データ\" (Span) VALUES ") + across.join(QStringLiteral(", ")) +
               QStringLiteral(";\n");
    const bool ends = r.Chance(60);
    const bool atStruts = r.Chance(30);
    const double corner = r.Step(0.5, 1.5, 0.1);
    // Ten marks: the first and last stand for the ends, those between for the struts. The loop
    // stops at 8 so that a ninth strut cannot overwrite the end mark. Three struts with ends give
    // 1111000001.
    QString marks = QStringLiteral("0000000000");
    if (ends) {
        marks[0] = QLatin1Char('1');
        marks[9] = QLatin1Char('1');
    }
    for (int i = 1; atStruts && i <= std::min<int>(static_cast<int>(along.size()), 8); ++i)
        marks[i] = QLatin1Char('1');
    // One arg call fills every %3, so all four corner sizes are equal.
    sql += QStringLiteral(
               "UPDATE \"火打データ\" SET KjnPt = %1, Umu1 = %2, Szh1 = %3, SzV1 = %3, Umu2 = %4, Szh2 = %3, "
               "SzV2 = %3, Umu3 = 0, TateUmu = '%5', YokoUmu = '00000000';\n")
               .arg(r.Int(1, 2))
               .arg(ends ? 1 : 0)
               .arg(SqlNumber(corner))
               .arg(atStruts ? 1 : 0)
               .arg(marks);

    QStringList rows;
    std::size_t size = static_cast<std::size_t>(r.Int(0, 1));
    for (const double d : depths) {
        const Section& m = kLease[size];
        // The INSERT names no columns, so order and number count: the depth, then six members of
        // six values. The third member is blank when no struts run across.
        rows << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7)")
                    .arg(SqlNumber(d), Member(m), Member(m), Member(m, !across.isEmpty()), Member(kLease[1]),
                         Member(kLease[1]), Member(kLease[1]));
        // Stays or moves up one size per level and stops at the heaviest. It also draws after the
        // last level, which the deck's draw below depends on.
        size = std::min(kLease.size() - 1, size + static_cast<std::size_t>(r.Int(0, 1)));
    }
    sql += QStringLiteral("DELETE FROM \"支保工段データ\";\nINSERT INTO \"支保工段データ\" VALUES\n  ") +
           rows.join(QStringLiteral(",\n  ")) + QStringLiteral(";\n");

    // The 18 m limit keeps the shaft within the deck's 20 m reach. Without a deck, the flag must
    // be cleared because the example may have one.
    if (shaft && length <= 18 && width <= 18 && r.Chance(50))
        sql += DeckSql(r, width, length);
    else
        sql += QStringLiteral("UPDATE \"覆工データ\" SET FkUmu = 0;\n");
    // The padded name, such as p007, becomes the file name in the tests and labels the sheet in
    // the sweep's baseline.
    return {QStringLiteral("p%1").arg(id, 3, 10, QLatin1Char('0')), example, sql};
}

}  // namespace pelmarin::testing
