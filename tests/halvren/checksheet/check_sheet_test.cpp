/*
 * Calculates example shafts in check mode, exports them as xlsx check sheets and examines the
 * files through a helper script. The script either dumps cells, comments, merges and layout, or
 * recalculates the formulas and compares them with the program's results passed as JSON. Written
 * does the calculation and the export in its constructor; Dump and Recalculate then work on the
 * file in its temporary directory. In the sheets inputs are plain values and computed rows are
 * formulas, but where the load on a span is not a single trapezoid the program's own values take
 * their place.
 */
#include "../calc/calc_fixture.h"
#include "../report/report_fixture.h"
#include "calc_json.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/checksheet/check_sheet.h"
#include "halvren/data/program_values.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <gtest/gtest.h>

namespace halvren {
namespace {

using namespace halvren::test;

const QString kPassword = QString::fromLatin1(kDefaultCheckSheetPassword);

// Runs the helper script and parses its standard output. A non-zero exit is reported but does not
// stop the test, and output that is not JSON becomes an empty object, so a caller must also check
// for something that cannot be empty.
QJsonObject SheetTool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(SUITE_SOURCE_DIR "/tests/halvren/checksheet/sheet_tool.py")} + args);
    p.waitForFinished(120000);
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(out).object();
}

// A project calculated in check mode and written as its check sheet.
struct Written {
    ShaftInputData shaft;
    OptionSettings options;
    CalcCatalogue catalogue = SmallCatalogue();
    PlateCalcResults results;
    // The directory is deleted with its contents when the object goes, so path is valid only while
    // this Written lives.
    QTemporaryDir dir;
    QString path;

    Written(ShaftInputData d, OptionSettings o) : shaft(std::move(d)), options(o)
    {
        // The export reads the results, so the calculation has to be finished first.
        ExecuteCalc(kCheckMode, shaft, options, catalogue, results);
        path = dir.filePath(QStringLiteral("sheet.xlsx"));
        ExportCalcSheet({shaft, options, results, catalogue.SteelAllowable}, path, kPassword);
    }
    QJsonObject Dump() const { return SheetTool({QStringLiteral("dump"), path}); }
    QJsonObject Recalculate() const
    {
        const QString json = dir.filePath(QStringLiteral("results.json"));
        QFile f(json);
        f.open(QIODevice::WriteOnly);
        f.write(QJsonDocument(CalcResultsToJson(results, shaft.PlateZoneCount, catalogue)).toJson());
        // Closing writes out the buffered data before the other process opens the file.
        f.close();
        return SheetTool({QStringLiteral("check"), path, dir.path(), json});
    }
};

// Options not set here keep their defaults. 9.80665 turns a metre of water into kN/m².
OptionSettings Plain(bool sgaDown = false)
{
    OptionSettings o;
    o.SICnvrt = 9.80665;
    o.SgaDown = sgaDown;
    return o;
}

// The oval example with the foundation concrete under its three levels.
ShaftInputData OvalWithConcrete()
{
    ShaftInputData d = OvalShaft();
    // Set before SetLevels, which then leaves the lowest span to the concrete: level 1 comes to
    // lie above the water at 3 m, whereas the plain example has it at 3.667 m.
    d.ConSjF = true;
    d.sgca = 4.5;
    // Held by value, because the catalogue it comes from is a temporary that is gone after this
    // statement.
    const MemberSection h300 = SmallCatalogue().hSections(3);
    SetLevels(d, 3, h300, h300, h300);
    return d;
}

// Zone bottoms count from the lining top and must increase: the third ends at 5.7 m, the full
// lining length, so zone 2 has to end above it, at 4.5 m.
ShaftInputData CircleOfThreeZones()
{
    ShaftInputData d = CircularShaft();
    d.PlateZoneCount = 3;
    d.PtLoc[3] = 5.7;
    d.ptt[3] = 4.0;
    d.Hky[3] = Spec(SmallCatalogue().reinforcement(2));
    d.Pich[3] = 0.75;
    d.PtLoc[2] = 4.5;
    return d;
}

ShaftInputData OvalOfBeams(int beams, double overhang)
{
    ShaftInputData d = OvalShaft();
    d.NTBr = static_cast<std::int16_t>(beams);
    d.HariL = overhang;
    // The difference of the diameters is shared by beams − 1 spans, so this keeps the beams 0.6 m
    // apart: seven beams give 3.0 + 3.6 = 6.6 m.
    d.Chki = d.Tnki + 0.6 * (beams - 1);
    return d;
}

// An entry that is not a string comes out empty, so a wrong type shows up as a mismatch.
QStringList Texts(const QJsonArray& a)
{
    QStringList out;
    for (const auto& v : a)
        out << v.toString();
    return out;
}

QList<int> Rows(const QJsonArray& a)
{
    QList<int> out;
    for (const auto& v : a)
        out << v.toInt();
    return out;
}

// ---- a spreadsheet engine recomputes the program's numbers ------------------------------------------------

TEST(CheckSheetRecalculation, EveryComputedRowGivesTheProgramsResult)
{
    struct Case {
        const char* name;
        ShaftInputData shaft;
        OptionSettings options;
    };
    ShaftInputData waterAtLevel = OvalShaft();
    // Level depths count from the lining top but the water level from the ground. Adding TpSpc
    // puts the water exactly on level 2, the boundary between two spans.
    waterAtLevel.SuiiH = waterAtLevel.TpSpc + waterAtLevel.Depth[2].Value();
    ShaftInputData dry = OvalShaft();
    dry.SuiiF = false;
    ShaftInputData deep = OvalShaft();
    // Depth, zone bottom and levels have to change together: 20 m less the 0.5 m offset is 19.5 m,
    // and SetLevels spreads the levels over the new depth.
    deep.Dpth = 20;
    deep.PtLoc[3] = 19.5;
    SetLevels(deep, 4, SmallCatalogue().hSections(3), SmallCatalogue().hSections(3), SmallCatalogue().hSections(3));
    ShaftInputData deepDry = deep;
    deepDry.SuiiF = false;
    ShaftInputData raised = CircleOfThreeZones();
    // A negative offset lifts the lining top 0.4 m above the ground, so the depths start below
    // zero.
    raised.TpSpc = -0.4;
    ShaftInputData nineLevels = OvalWithConcrete();
    nineLevels.Dpth = 18;
    SetLevels(nineLevels, 9, SmallCatalogue().hSections(3), SmallCatalogue().hSections(2),
              SmallCatalogue().hSections(3));
    ShaftInputData eightZones = CircularShaft();
    // Each pair is a zone bottom and a plate thickness; the last bottom is again the lining length
    // of 5.7 m.
    SetZones(eightZones,
             {{0.7, 2.7}, {1.4, 2.7}, {2.1, 3.2}, {2.8, 3.2}, {3.5, 3.2}, {4.2, 4.0}, {4.9, 4.0}, {5.7, 4.0}});
    OptionSettings rounded = Plain();
    rounded.CalRound = true;
    OptionSettings unset = Plain();
    // Zero means unset and counts as 10 in the pressure, so the sheet's formulas must use 10 as
    // well.
    unset.SICnvrt = 0;

    std::vector<Case> cases = {
        {"oval example with water, foundation concrete and SgaDown", OvalWithConcrete(), Plain(true)},
        {"oval example", OvalShaft(), Plain()},
        {"circle example", CircularShaft(), Plain()},
        {"circle of three zones", CircleOfThreeZones(), Plain()},
        {"circle of eight zones", eightZones, Plain()},
        {"nine levels on the foundation concrete", nineLevels, Plain(true)},
        {"circle calculated with the displayed digits", CircleOfThreeZones(), rounded},
        {"circle whose lining top is above the ground", raised, Plain()},
        {"water level exactly at a level depth", waterAtLevel, Plain()},
        {"no ground water", dry, Plain(true)},
        {"SgaDown on", OvalShaft(), Plain(true)},
        {"water with the conversion factor unset", OvalShaft(), unset},
        {"excavation below 15 m with water", deep, Plain()},
        {"excavation below 15 m without water", deepDry, Plain()},
    };
    for (int beams = 2; beams <= 7; ++beams) {
        // Indexed directly by the beam count, so the first two places are fillers.
        static const char* const names[] = {
            "", "", "2 beams without overhang", "3 beams", "4 beams", "5 beams", "6 beams", "7 beams"};
        cases.push_back({names[beams], OvalOfBeams(beams, beams == 2 ? 0.0 : 0.4), Plain(true)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Written w(c.shaft, c.options);
        const QJsonObject r = w.Recalculate();
        // Without this floor an empty answer from the script would pass, since it lists no
        // mismatches either. An oval sheet has many more computed rows than a circle, hence the
        // two limits.
        EXPECT_GT(r[QStringLiteral("compared")].toInt(), c.shaft.Type == 1 ? 100 : 30);
        EXPECT_TRUE(r[QStringLiteral("mismatches")].toArray().isEmpty())
            << QJsonDocument(r[QStringLiteral("mismatches")].toArray()).toJson().toStdString();
    }
}

// ---- the cell map ------------------------------------------------------------------------------------------

TEST(CheckSheetCells, OvalWithWaterFoundationConcreteAndSgaDown)
{
    const Written w(OvalWithConcrete(), Plain(true));
    const QJsonObject dump = w.Dump();
    const QJsonObject cells = dump[QStringLiteral("cells")].toObject();
    const PlateCalcResults& r = w.results;

    EXPECT_EQ(Texts(dump[QStringLiteral("sheets")].toArray()), QStringList{QStringLiteral("小判型")});
    // Expected inputs by cell, with one column per zone, level or slot from E on. Lengths for the
    // slenderness ratio are in centimetres: E116 is three beam spacings plus an overhang at each
    // end, (1.57 + 2 × 0.5) × 100 = 257, against a flange of 30.
    const struct {
        const char* cell;
        QJsonValue value;
    } inputs[] = {
        {"B1", QStringLiteral("小判型ライナープレート計算チェック用シート")},
        {"E4", 3.0},
        {"E5", 4.57},
        {"E6", 10},
        {"E7", 0.5},
        {"E8", 0.5},
        {"E9", 4},
        {"E10", 0.5},
        {"E11", 10},
        {"E12", 18},
        {"E13", 3},
        {"E14", 10},
        {"E15", 200000000},
        {"E16", 2.7},
        {"F16", 3.2},
        {"G16", 4.0},
        {"E17", 106.4},
        {"G19", 56.68},
        {"E20", QStringLiteral("H-125･125･6.5･9")},
        {"E21", 1.5},
        {"F21", 1},
        {"E22", 839},
        {"F24", 134},
        {"E25", 3.5},
        {"F25", 6.5},
        {"G25", 10},
        {"E79", r.Levels[1].Depth},
        {"F79", r.Levels[2].Depth},
        {"G79", r.Levels[3].Depth},
        {"H79", 10},
        {"E92", QStringLiteral("H-300･300･10･15")},
        {"E93", 1360},
        {"E95", r.Levels[r.GoverningLevel].Span * 100},
        {"E96", 30},
        {"E113", QStringLiteral("H-300･300･10･15")},
        {"G114", 1360},
        {"E116", (r.BeamSpacing * 3 + 2 * 0.5) * 100},
        {"E117", 30},
        {"G117", 30},
        {"E126", 120},
        {"F127", QStringLiteral("H-300･300･10･15")},
        {"F128", 119.8},
        {"F129", 7.51},
        {"E130", 12.5},
        {"E131", 30},
        {"G132", 30},
        {"E143", 30},
        {"E144", 4.5},
        {"E145", 1},
    };
    for (const auto& [cell, value] : inputs) {
        const QJsonValue got = cells[QLatin1String(cell)];
        // Whole numbers count as doubles in Qt's JSON, so numeric inputs are compared with a
        // tolerance and text exactly. A missing cell reads as 0 and fails, because no input here
        // is 0.
        if (value.isDouble())
            EXPECT_NEAR(got.toDouble(), value.toDouble(), 1e-9) << cell;
        else
            EXPECT_EQ(got, value) << cell;
    }
    // Computed rows hold formulas; the frame's largest moment reaches the ring moments.
    const struct {
        const char* cell;
        const char* formula;
    } formulas[] = {
        {"E26", "=$E$4/2"},       {"E27", "=($E$5-$E$4)/($E$9-1)"},
        {"E66", "=$E$60*E31"},    {"F80", "=F79-E79"},
        {"E91", "=MAX(F90:H90)"}, {"E94", "=E91*1000/E93"},
        {"E97", "=E95/E96"},      {"E98", "=IF(E97<=4.5,210,IF(E97<=30,(210-(E97-4.5)*3.6),1E-20))"},
        {"E146", "=H86"},         {"E148", "=E146*10/E147"},
    };
    // Formulas are compared as text, so a change in spelling fails even if the value stays. E98
    // carries the stress reduction into the sheet: a ratio of 10 gives 210 − (10 − 4.5) × 3.6 =
    // 190.2, and beyond 30 it gives 1E-20.
    for (const auto& [cell, formula] : formulas)
        EXPECT_EQ(cells[QLatin1String(cell)].toString(), QLatin1String(formula)) << cell;
    // Rows past the last used one are empty.
    for (const char* cell : {"I4", "E150", "A151"})
        EXPECT_FALSE(cells.contains(QLatin1String(cell))) << cell;

    // Level 2 spans the water level at 3 m: its values come from the program, each with its comment.
    const QString why = QStringLiteral("第2スパンの荷重が単純な台形形状とならないため");
    const QJsonObject comments = dump[QStringLiteral("comments")].toObject();
    // The texts say that the load on span 2 is not a simple trapezoid, and that the value
    // therefore comes from the program, comes from its approximate calculation, or cannot be
    // worked out. E86 belongs to level 1 but is included because that level's reaction takes in
    // part of span 2.
    const QJsonObject expectedComments{
        {QStringLiteral("F83"), why + QStringLiteral("内部計算による値を代入")},
        {QStringLiteral("E86"), why + QStringLiteral("内部計算による値を代入")},
        {QStringLiteral("F87"), why + QStringLiteral("内部計算による値を代入")},
        {QStringLiteral("F88"), why + QStringLiteral("計算不可")},
        {QStringLiteral("F89"), why + QStringLiteral("内部近似計算による値を代入")},
        {QStringLiteral("F90"), why + QStringLiteral("内部近似計算による値を代入")},
    };
    EXPECT_EQ(comments, expectedComments);
    // F86 also holds a number from the program, although it has no comment of its own.
    EXPECT_NEAR(cells[QStringLiteral("F86")].toDouble(), r.Levels[2].Reaction, 1e-12);
    EXPECT_NEAR(cells[QStringLiteral("E86")].toDouble(), r.Levels[1].Reaction, 1e-12);
    EXPECT_NEAR(cells[QStringLiteral("F87")].toDouble(), r.Levels[2].ReactionAbove, 1e-12);
    EXPECT_EQ(cells[QStringLiteral("F88")].toString(), QStringLiteral("-         "));
    // The sheet gives the distance of the largest moment from the opposite end of the span to the
    // one the results use, hence span minus position.
    EXPECT_NEAR(cells[QStringLiteral("F89")].toDouble(), r.Levels[2].Span - r.Levels[2].SpanMomentPos, 1e-12);
    EXPECT_NEAR(cells[QStringLiteral("F90")].toDouble(), r.Levels[2].SpanMoment, 1e-12);

    // A value shared by a whole group is merged over the columns that group uses: three zones or
    // three levels reach G, four level slots reach H.
    QStringList merges;
    for (const char* zoneRow : {"1", "4", "9", "15", "26", "27", "32", "60"})
        merges << QStringLiteral("E%1:G%1").arg(QLatin1String(zoneRow));
    for (const char* slotRow : {"91", "98"})
        merges << QStringLiteral("E%1:H%1").arg(QLatin1String(slotRow));
    for (const char* levelRow : {"105", "110", "116", "126", "130", "131"})
        merges << QStringLiteral("E%1:G%1").arg(QLatin1String(levelRow));
    const QStringList actualMerges = Texts(dump[QStringLiteral("merges")].toArray());
    for (const QString& m : merges)
        EXPECT_TRUE(actualMerges.contains(m)) << m.toStdString();
    EXPECT_FALSE(actualMerges.contains(QStringLiteral("E119:G119")));  // per level with SgaDown
    EXPECT_EQ(actualMerges.size(), 15 + 29 + 8 + 6 + 3 + 1);

    EXPECT_TRUE(Rows(dump[QStringLiteral("hidden_rows")].toArray()).isEmpty());
    EXPECT_TRUE(dump[QStringLiteral("rows_below_hidden")].toBool());
    EXPECT_EQ(dump[QStringLiteral("row_heights")].toObject().size(), 149);
    // Columns E…H used (three zones, four level slots), I narrow, J onwards hidden.
    const QJsonArray columns = dump[QStringLiteral("columns")].toArray();
    // Each entry holds the first column, the last column, the hidden flag and the width. The last
    // two entries are the narrow margin and the hidden rest, which runs to 16384, the last column
    // an xlsx sheet can have.
    ASSERT_GE(columns.size(), 2);
    const QJsonArray narrow = columns[columns.size() - 2].toArray();
    const QJsonArray hidden = columns[columns.size() - 1].toArray();
    EXPECT_EQ(narrow[0].toInt(), 9);
    EXPECT_LT(narrow[3].toDouble(), 3);
    EXPECT_FALSE(narrow[2].toBool());
    EXPECT_EQ(hidden[0].toInt(), 10);
    EXPECT_EQ(hidden[1].toInt(), 16384);
    EXPECT_TRUE(hidden[2].toBool());

    EXPECT_FALSE(dump[QStringLiteral("gridlines")].toBool());
    EXPECT_TRUE(dump[QStringLiteral("sheet_protected")].toBool());
    // The sheet is protected without a password and the workbook structure with one. That password
    // appears in the file as a hash in capital hex digits, so the test hashes the same text with
    // libxlsxwriter for the comparison.
    EXPECT_TRUE(dump[QStringLiteral("sheet_password")].isNull());
    EXPECT_TRUE(dump[QStringLiteral("workbook_lock")].toBool());
    EXPECT_EQ(dump[QStringLiteral("workbook_password")].toString(),
              QString::number(lxw_hash_password(kPassword.toLatin1().constData()), 16).toUpper());
}

TEST(CheckSheetCells, CircleOfThreeZonesUsesColumnsEToG)
{
    const Written w(CircleOfThreeZones(), Plain());
    const QJsonObject dump = w.Dump();
    const QJsonObject cells = dump[QStringLiteral("cells")].toObject();
    EXPECT_EQ(Texts(dump[QStringLiteral("sheets")].toArray()), QStringList{QStringLiteral("円形")});
    EXPECT_EQ(cells[QStringLiteral("B1")].toString(), QStringLiteral("円形ライナープレート計算チェック用シート"));
    // The results hold the reinforcement's inertia per metre, while row 18 wants the bare member,
    // so zone 3 is multiplied back by its spacing of 0.75 m. Row 21 is the zone bottom below
    // ground: 4.5 + 0.3 = 4.8 for zone 2.
    const struct {
        const char* cell;
        double value;
    } inputs[] = {{"E4", 3.5},
                  {"E5", 6},
                  {"E6", 0.5},
                  {"E7", 10},
                  {"E8", 17},
                  {"E11", 200000000},
                  {"E12", 2.7},
                  {"F12", 3.2},
                  {"G12", 4.0},
                  {"F17", 1},
                  {"G17", 0.75},
                  {"F18", 378},
                  {"G18", 0.75 * w.results.Rings[2].ReinfI},
                  {"E21", 3.3},
                  {"F21", 4.8},
                  {"G21", 6.0}};
    for (const auto& [cell, value] : inputs)
        EXPECT_NEAR(cells[QLatin1String(cell)].toDouble(), value, 1e-9) << cell;
    // No ground water: hw and γw stay empty; zone 1 has no reinforcement name.
    for (const char* cell : {"E9", "E10", "E16", "H12", "H40", "E41", "E42"})
        EXPECT_FALSE(cells.contains(QLatin1String(cell))) << cell;
    EXPECT_EQ(cells[QStringLiteral("F16")].toString(), QStringLiteral("H-100･100･6･8"));
    EXPECT_EQ(cells[QStringLiteral("E22")].toString(), QStringLiteral("=$E$4/2"));
    // A number read from the dump has no string value, so a computed cell written as a plain value
    // instead of a formula fails here.
    for (int row = 23; row <= 40; ++row) {
        for (const char* col : {"E", "F", "G"}) {
            EXPECT_TRUE(cells[QStringLiteral("%1%2").arg(QLatin1String(col)).arg(row)].toString().startsWith(u'='))
                << col << row;
        }
    }
    QStringList merges;
    for (int row : {4, 5, 6, 7, 8, 9, 10, 11, 22})
        merges << QStringLiteral("E%1:G%1").arg(row);
    // The whole list must match, so an extra merge fails too. Sorting is by text, which puts E10
    // ahead of E4.
    EXPECT_EQ(Texts(dump[QStringLiteral("merges")].toArray()), [&] {
        merges.sort();
        return merges;
    }());
    const QJsonArray columns = dump[QStringLiteral("columns")].toArray();
    const QJsonArray narrow = columns[columns.size() - 2].toArray();
    const QJsonArray hidden = columns[columns.size() - 1].toArray();
    EXPECT_EQ(narrow[0].toInt(), 8);
    EXPECT_EQ(hidden[0].toInt(), 9);
    EXPECT_TRUE(hidden[2].toBool());
    EXPECT_EQ(dump[QStringLiteral("row_heights")].toObject().size(), 42);
    EXPECT_TRUE(dump[QStringLiteral("comments")].toObject().isEmpty());
}

// ---- the edge cases ------------------------------------------------------------------------------------------

TEST(CheckSheetCells, EdgeCases)
{
    ShaftInputData waterAtLevel = OvalShaft();
    waterAtLevel.SuiiH = waterAtLevel.TpSpc + waterAtLevel.Depth[2].Value();
    ShaftInputData dry = OvalShaft();
    dry.SuiiF = false;
    ShaftInputData deepDry = OvalShaft();
    // Deeper than 15 m and dry, so the depth limit of the earth pressure is the only break in the
    // load.
    deepDry.SuiiF = false;
    deepDry.Dpth = 20;
    SetLevels(deepDry, 4, SmallCatalogue().hSections(3), SmallCatalogue().hSections(3), SmallCatalogue().hSections(3));

    // Rows needed only for the slenderness reduction, hidden while SgaDown is off.
    const QList<int> sgaRows{95, 96, 97, 116, 117, 118};
    const QList<int> waleRows = [] {
        QList<int> rows;
        for (int r = 103; r <= 119; ++r)
            rows << r;
        return rows;
    }();
    // commentCells and hiddenRows must match completely; filled and empty only ask whether the
    // named cells exist.
    const struct Case {
        const char* name;
        ShaftInputData shaft;
        OptionSettings options;
        QStringList commentCells;
        QList<int> hiddenRows;
        QStringList filled;
        QStringList empty;
    } cases[] = {
        {"no ground water: no program values in rows 83 to 90", dry, Plain(), {}, sgaRows, {}, {"E13", "E14"}},
        {"water exactly at a level depth: no water span", waterAtLevel, Plain(), {}, sgaRows, {"E13"}, {}},
        // The water at 3 m lies in the span down to level 1 (3.667 m): its reaction comes from the program.
        {"SgaDown on: its cells are filled and shown",
         OvalShaft(),
         Plain(true),
         {"E83"},
         {},
         {"E95", "E96", "E97", "E98", "E116", "E117", "F117", "G117"},
         {}},
        {"SgaDown off: its rows are hidden, σsa stands alone",
         OvalShaft(),
         Plain(),
         {"E83"},
         sgaRows,
         {"E98", "E119"},
         {"E95", "E96", "E97", "E116", "E117", "F119"}},
        {"two beams without overhang: no wale rows",
         OvalOfBeams(2, 0),
         Plain(true),
         {"E83"},
         waleRows,
         {},
         {"E113", "E114", "E132"}},
        // Levels at 5.375, 10.25, 15.125 and 20 m: 15 m lies in the span down to level 3.
        {"15 m inside a span without water: that span comes from the program",
         deepDry,
         Plain(),
         {"G83", "F86", "G87", "G88", "G89", "G90"},
         sgaRows,
         {"G86", "F86"},
         {}},
    };
    // A break exactly at a level leaves each span a single trapezoid, so no comment is expected. A
    // break inside a span marks that span's column and the reaction of the level above it. In the
    // top span, a cantilever with no level above, E83 alone is marked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Written w(c.shaft, c.options);
        const QJsonObject dump = w.Dump();
        QStringList comments = dump[QStringLiteral("comments")].toObject().keys();
        QStringList expected = c.commentCells;
        comments.sort();
        expected.sort();
        EXPECT_EQ(comments, expected);
        EXPECT_EQ(Rows(dump[QStringLiteral("hidden_rows")].toArray()), c.hiddenRows);
        const QJsonObject cells = dump[QStringLiteral("cells")].toObject();
        for (const QString& cell : c.filled)
            EXPECT_TRUE(cells.contains(cell)) << cell.toStdString();
        for (const QString& cell : c.empty)
            EXPECT_FALSE(cells.contains(cell)) << cell.toStdString();
    }
}

TEST(CheckSheetExport, AFailedWriteRaisesAndLeavesNoFile)
{
    QTemporaryDir dir;
    const ShaftInputData d = CircularShaft();
    const OptionSettings o = Plain();
    PlateCalcResults r;
    const CalcCatalogue catalogue = SmallCatalogue();
    ExecuteCalc(kCheckMode, d, o, catalogue, r);
    // The parent folder does not exist, so the workbook cannot be created at this path.
    const QString path = dir.filePath(QStringLiteral("無い/sheet.xlsx"));
    EXPECT_THROW(ExportCalcSheet({d, o, r, catalogue.SteelAllowable}, path, kPassword), platform::VbError);
    EXPECT_FALSE(QFile::exists(path));
    // An empty listing shows that neither a partial file nor the missing folder was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

}  // namespace
}  // namespace halvren
