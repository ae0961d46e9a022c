/*
 * Checks that input rows written into a project's database survive saving and reopening, down to
 * the blanks and Nulls in the stored columns. The tests share one path: open a file through the
 * fixture, write rows into the project's database, stamp the control data, save, and read the
 * result back through a separate connection or project. The stamp comes before the save, because
 * the saved file takes its writer and date from it. FullInput supplies the rows, AsRead turns them
 * into what reading should return, and Dump flattens a table so that whole files can be compared.
 */
#include "dovrane_fixture.h"

#include "dovrane/data/data_file.h"
#include "dovrane/data/input_tables.h"
#include "common/data/record_fields.h"
#include "platform/vb/vb_error.h"

#include <QMap>
#include <QThread>

namespace dovrane {
namespace {

using testing::DovraneFixture;

// Every field of every input table: values everywhere, Null in a few, texts with inner and trailing
// blanks and full-width characters.
InputTables FullInput()
{
    InputTables t;
    t.initial = {QStringLiteral("全項目 テスト　ﾃｽﾄ  "),
                 QStringLiteral("設計 太郎"),
                 QStringLiteral("2026/12/14"),
                 1,
                 3,
                 6,
                 QStringLiteral("メモ   ")};
    t.structure = {8.25, std::nullopt, true, 1.75, 9.5, 4, 10, 100, 0.2, 0.5, 30, 1.5, 2, 3, 2.5};
    t.wall = {12,           2,     1,  2, true, 0.2, 0.3, 0.4,  60,   45,   270, 150, 180, 100, 5,   3,   true, 2,
              std::nullopt, 28000, 10, 1, 1.5,  100, 200, true, 13.5, 1.05, 650, 2,   1,   2,   0.5, 0.25};
    // Fourteen layers stay below the limit of fifteen, so none is cut off. The values depend on n,
    // so lost or reordered rows show up: layer 1 starts with 0.5 and ends with 2800, layer 14
    // starts with 7 and ends with 39200.
    for (int n = 1; n <= 14; ++n) {
        t.soilLayers.append({0.5 * n, 18, 30, double(n), std::int16_t(n % 2 + 1), std::int16_t(n), 19, 31, std::nullopt,
                             std::nullopt, std::int16_t(2 * n), 2800.0 * n});
    }
    t.support = {true, true, false, true, 2, 3, 4, 5, true, false, 8, 9, 4, 4.5, 3, 3.5, true, 2, 2.5, 45};
    // Null stands once in each column, so neither value may be needed for a row to be kept.
    t.strutPositions = {{1.0, 0.5}, {3.5, std::nullopt}, {std::nullopt, 0.25}};
    t.members.Dd = {std::nullopt, 2, true, false, true, 2, QStringLiteral("10001;10003")};
    t.members.Hr = {2, 1, true, true, false, 1, QString()};
    t.members.Kr = {1, 2, false, false, false, 3, QStringLiteral("20012;20014;20020")};
    t.members.Hi = {2, 1, true, false, false, 1, QStringLiteral("20005")};
    t.stability = {3, 1.2, 2.5, 10, true, 2, 35, 4, 1.5, 9.8, 2, 8, 9, 0.001, 0.0001, 8, 12, true};
    return t;
}

// What reading gives back: texts without their trailing blanks.
InputTables AsRead(InputTables t)
{
    // Only these two texts of FullInput end in blanks. A trailing blank added to another text
    // there needs its trim here too.
    t.initial.Title = common::TrimTrailingBlanks(t.initial.Title);
    t.initial.Memo = common::TrimTrailingBlanks(t.initial.Memo);
    return t;
}

// Returns the rows as bare values in column order, without names, so two dumps compare equal only
// if rows and columns come in the same order. The column named by skipColumn is left out, whatever
// its case.
QList<QList<QVariant>> Dump(platform::Database& db, const QString& table, const QString& skipColumn = {})
{
    QList<QList<QVariant>> rows;
    for (const platform::DbRecord& r : db.ReadRows(table)) {
        QList<QVariant> values;
        for (int i = 0; i < r.Count(); ++i) {
            if (r.Names()[i].compare(skipColumn, Qt::CaseInsensitive) != 0) {
                values << r.Value(i);
            }
        }
        rows << values;
    }
    return rows;
}

TEST_F(DovraneFixture, NewSaveAsReopenKeepsEveryField)
{
    const QString fresh = project->CreateNewDataFile(testing::BinPath(kBlankTemplateFileName));
    ASSERT_EQ(Open(fresh, true), kVersionAccepted);

    // The template's rows read as empty input with option groups 0.
    const InputTables blank = ReadInputTables(project->Db(), notes);
    EXPECT_EQ(blank.initial.Title, QString());
    // A Null column would read as std::nullopt and fail here, so the template must really store 0.
    EXPECT_EQ(blank.initial.Type, std::optional<std::int16_t>(0));
    EXPECT_EQ(blank.structure.Depth, std::nullopt);
    EXPECT_TRUE(blank.soilLayers.isEmpty());

    const InputTables input = FullInput();
    WriteInputTables(project->Db(), input);
    // Raised by hand, so that the NeedsSave check further down shows that saving clears it.
    project->flags[kAreaShoki] = true;
    project->StampControlData(QStringLiteral("Dosou"));

    const QString saved = dir.filePath(QStringLiteral("全項目.qd2"));
    project->SaveAs(saved);
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_FALSE(project->IsUntitled());
    EXPECT_EQ(project->FilePath(), saved);
    EXPECT_FALSE(project->flags.NeedsSave());

    // A second project reads the saved file from disk, so the comparison cannot be met by values
    // still held in the first one.
    Project reopened(testing::Password(), testing::kWriter, *temp);
    ASSERT_EQ(reopened.OpenDataFile(saved, false, notes).check, kVersionAccepted);
    EXPECT_EQ(ReadInputTables(reopened.Db(), notes), AsRead(input));
    EXPECT_EQ(reopened.values.ReportTitle, QStringLiteral("全項目 テスト　ﾃｽﾄ"));

    // Texts are stored with one blank appended, the memo after its trailing blanks went.
    const platform::DbRecord initial = reopened.Db().ReadRows(kInitialTable).first();
    // The title went in with two trailing blanks and is stored with three. The memo went in with
    // three and is stored with one.
    EXPECT_EQ(initial.Value(QStringLiteral("Title")).toString(), QStringLiteral("全項目 テスト　ﾃｽﾄ   "));
    EXPECT_EQ(initial.Value(QStringLiteral("Memo")).toString(), QStringLiteral("メモ "));
    // The Hr selection list is empty in FullInput, so the appended blank is all the column holds.
    // The comparison above shows that reading takes it away again.
    EXPECT_EQ(reopened.Db().ReadRows(kMemberTable).first().Value(QStringLiteral("HrSelNmb")).toString(),
              QStringLiteral(" "));
    // Null stays Null.
    EXPECT_TRUE(reopened.Db().ReadRows(kStructureTable).first().Value(QStringLiteral("MinNeire")).isNull());

    // The file began as a new one, so the stamp makes the writer its author as well.
    const ControlData control = ReadControlData(reopened.Db(), notes);
    EXPECT_EQ(control.lastInputData, QStringLiteral("Dosou"));
    EXPECT_EQ(control.Version, 20409);
    EXPECT_EQ(control.Writer, testing::kWriter);
    EXPECT_EQ(control.Author, testing::kWriter);
    EXPECT_FALSE(control.WriteDate.isEmpty());
}

TEST_F(DovraneFixture, ListTablesAreRewritten)
{
    ASSERT_EQ(Open(Example(QStringLiteral("braced_sheet_pile.qd2")), false), kVersionAccepted);
    InputTables input = FullInput();
    WriteSoilLayers(project->Db(), input.soilLayers);
    // Going from fourteen rows to twelve shows that old rows are removed: if writing only replaced
    // matching rows, layers 13 and 14 would still be read.
    input.soilLayers = input.soilLayers.mid(0, 12);
    WriteSoilLayers(project->Db(), input.soilLayers);
    EXPECT_EQ(ReadSoilLayers(project->Db(), notes), input.soilLayers);

    // No more than fifteen layers are stored.
    QList<SoilLayerRow> many(20, input.soilLayers.first());
    WriteSoilLayers(project->Db(), many);
    EXPECT_EQ(ReadSoilLayers(project->Db(), notes).size(), kMaxSoilLayers);

    // An empty list is valid input and must clear the rows the example brought along.
    WriteStrutPositions(project->Db(), {});
    EXPECT_TRUE(ReadStrutPositions(project->Db(), notes).isEmpty());
}

TEST_F(DovraneFixture, SecondSaveChangesOnlyTheWriteDate)
{
    const QString path = Example(QStringLiteral("braced_soldier_pile.qd2"));
    ASSERT_EQ(Open(path, false), kVersionAccepted);
    WriteInputTables(project->Db(), FullInput());
    project->StampControlData(QStringLiteral("Kouzo"));
    project->Save();

    QMap<QString, QList<QList<QVariant>>> first;
    QString firstDate;
    {
        // The block ends this connection's life before the next Save writes to the same path.
        platform::Database db = OpenFile(path);
        for (const QString& table : db.Tables()) {
            // WriteDate is the one column meant to differ, so it is skipped here and compared on
            // its own at the end.
            first[table] = Dump(db, table, QStringLiteral("WriteDate"));
        }
        firstDate = ReadControlData(db, notes).WriteDate;
    }
    // Two stamps within the same second could give the same date text, and the last comparison of
    // dates would then fail.
    QThread::msleep(1100);
    project->StampControlData(QStringLiteral("Kouzo"));
    project->Save();

    platform::Database db = OpenFile(path);
    QMap<QString, QList<QList<QVariant>>> second;
    for (const QString& table : db.Tables()) {
        second[table] = Dump(db, table, QStringLiteral("WriteDate"));
    }
    // The maps are keyed by table name, so a table that appears or vanishes with the second save
    // fails as well.
    EXPECT_EQ(first, second);
    EXPECT_NE(ReadControlData(db, notes).WriteDate, firstDate);
    // A titled file keeps its author.
    EXPECT_EQ(ReadControlData(db, notes).Author, QStringLiteral("測量設計  山田"));
}

TEST_F(DovraneFixture, AFailedSaveKeepsTheWorkingCopyAndFlags)
{
    const QString path = Example(QStringLiteral("self_supporting.qd2"));
    ASSERT_EQ(Open(path, false), kVersionAccepted);
    // Set before the failing call, so that a save which cleared the flags too early would be
    // noticed.
    project->flags[kAreaDosou] = true;
    EXPECT_THROW(project->SaveAs(dir.filePath(QStringLiteral("no such folder/x.qd2"))), platform::VbError);
    EXPECT_TRUE(project->IsOpen());
    EXPECT_TRUE(project->flags[kAreaDosou]);
    // Reading through the same project shows that its database is still connected and usable after
    // the exception.
    EXPECT_EQ(ReadInitialData(project->Db(), notes).Type, std::optional<std::int16_t>(2));
}

}  // namespace
}  // namespace dovrane
