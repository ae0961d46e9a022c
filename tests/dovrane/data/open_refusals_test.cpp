// What the open refuses and how it says so: a code outside its choices (named by table and field, while 0
// where it has a reading and Null read as the windows show them), an option table without its row, a
// damaged file named as the user chose it; and a long path that opens.

#include "dovrane/data/input_tables.h"
#include "dovrane_fixture.h"

#include "platform/vb/vb_error.h"

namespace dovrane::testing {
namespace {

class OpenRefusalsTest : public DovraneFixture {
protected:
    void Store(const QString& path, const QString& sql)
    {
        platform::Database db = OpenFile(path);
        db.ExecuteScript(sql);
    }
    // A copy of the file, under a name of its own, with one value stored.
    QString CopyStoring(const QString& file, const QString& table, const QString& column, const QString& value)
    {
        const QString path = dir.filePath(QStringLiteral("stored_%1.qd2").arg(++copies_));
        EXPECT_TRUE(QFile::copy(file, path));
        Store(path, QStringLiteral("UPDATE \"%1\" SET %2 = %3").arg(table, column, value));
        return path;
    }
    void ExpectOpens(const QString& file, const QString& table, const QString& column, const QString& value)
    {
        EXPECT_EQ(Open(CopyStoring(file, table, column, value), false), kVersionAccepted) << value.toStdString();
    }
    // Refused at open, naming the table, the field and the value as shown.
    void ExpectRefused(const QString& file, const QString& table, const QString& column, const QString& value,
                       const QString& shown = {})
    {
        const QString path = CopyStoring(file, table, column, value);
        notes.clear();
        const VersionVerdict verdict = project->OpenDataFile(path, false, notes);
        EXPECT_EQ(verdict.check, kValuesRefused) << value.toStdString();
        EXPECT_TRUE(verdict.message.contains(QStringLiteral("表「%1」の項目 %2 の値（%3）は読み込めません。")
                                                 .arg(table, column, shown.isEmpty() ? value : shown)))
            << verdict.message.toStdString();
        EXPECT_NE(project->FilePath(), path) << "the file is not opened";
    }

private:
    int copies_ = 0;
};

TEST_F(OpenRefusalsTest, ACodeOutsideItsChoicesIsRefusedAtOpenAndTheEdgesPass)
{
    // 0 passes where it has a reading: a fresh template's value, and the auger fields of a wall that is no
    // SMW wall (written only when an auger is chosen; the example is a sheet-pile wall).
    const struct {
        const char* table;
        const char* column;
        int count;
        bool zeroPasses;
    } coded[] = {
        {"初期データ", "Type", 2, true},         {"初期データ", "kind", 3, true},
        {"初期データ", "KIJUN", 6, true},        {"構造条件データ", "JousaiType", 4, false},
        {"矢板諸元データ", "GsJbn", 3, true},    {"矢板諸元データ", "DrJbn", 2, true},
        {"矢板諸元データ", "DbSui", 2, true},    {"矢板諸元データ", "SMWWari", 2, true},
        {"矢板諸元データ", "SMWJiban", 2, true}, {"矢板諸元データ", "SMWSounyu", 2, true},
        {"安定条件データ", "HEAV", 3, true},     {"安定条件データ", "HvNenCKd", 2, true},
        {"安定条件データ", "BoilID", 4, true},   {"オプション設定", "YtRound", 5, true},
        {"オプション設定", "EoType", 3, false},  {"オプション設定", "CalHKind", 2, false},
    };
    const QString example = Example(QStringLiteral("braced_sheet_pile.qd2"));
    for (const auto& c : coded) {
        SCOPED_TRACE(c.column);
        QList<int> refused{-1, c.count + 1, 99};
        QStringList accepted{QStringLiteral("1"), QString::number(c.count), QStringLiteral("NULL")};
        if (c.zeroPasses) {
            accepted.prepend(QStringLiteral("0"));
        } else {
            refused.prepend(0);
        }
        for (const int value : refused)
            ExpectRefused(example, QString::fromUtf8(c.table), QString::fromLatin1(c.column), QString::number(value));
        for (const QString& value : accepted)
            ExpectOpens(example, QString::fromUtf8(c.table), QString::fromLatin1(c.column), value);
    }
}

TEST_F(OpenRefusalsTest, AnyWholeKhMethodOpensAndAnSmwWallsAugerFieldsAtZeroAreRefused)
{
    // A KhKind other than 1 or 2 reads as 1; only a value that is no number is refused.
    const QString table = QStringLiteral("矢板諸元データ");
    const QString sheetPile = Example(QStringLiteral("braced_sheet_pile.qd2"));
    for (const char* value : {"-1", "0", "1", "2", "3", "7", "99", "NULL"})
        ExpectOpens(sheetPile, table, QStringLiteral("KhKind"), QString::fromLatin1(value));
    ExpectRefused(sheetPile, table, QStringLiteral("KhKind"), QStringLiteral("'abc'"), QStringLiteral("abc"));

    // An SMW wall calculates with its auger fields: 0 there has no reading.
    const QString smw = Example(QStringLiteral("braced_smw.qd2"));
    for (const char* column : {"SMWWari", "SMWJiban", "SMWSounyu"}) {
        SCOPED_TRACE(column);
        ExpectRefused(smw, table, QString::fromLatin1(column), QStringLiteral("0"));
        ExpectOpens(smw, table, QString::fromLatin1(column), QStringLiteral("NULL"));
    }
}

TEST_F(OpenRefusalsTest, TheCalculationReadsACodeAsItsWindowShowsIt)
{
    InputTables t;
    t.structure.JousaiType = std::nullopt;
    t.wall.KhKind = std::nullopt;
    t.wall.GsJbn = 0;
    t.initial.KIJUN = 6;
    t.stability.BoilID = 0;
    ReadCodesAsShown(t);
    EXPECT_EQ(t.structure.JousaiType, std::int16_t(2));
    EXPECT_EQ(t.wall.KhKind, std::int16_t(2));
    EXPECT_EQ(t.wall.GsJbn, std::int16_t(1));
    EXPECT_EQ(t.initial.KIJUN, std::int16_t(6));
    EXPECT_EQ(t.initial.Type, std::int16_t(1));
    EXPECT_EQ(t.stability.BoilID, std::int16_t(1));
}

TEST_F(OpenRefusalsTest, AnOptionTableWithoutItsRowIsRefusedNamingTheTable)
{
    const QString path = Example(QStringLiteral("braced_sheet_pile.qd2"));
    Store(path, QStringLiteral("DELETE FROM \"オプション設定\""));
    notes.clear();
    const VersionVerdict verdict = project->OpenDataFile(path, false, notes);
    EXPECT_EQ(verdict.check, kValuesRefused);
    EXPECT_EQ(verdict.message, QStringLiteral("表「オプション設定」にデータがありません。"));
}

TEST_F(OpenRefusalsTest, AFileBeyondTheEnginesPathLengthOpensAndAFailureNamesTheChosenFile)
{
    QString folder = dir.path();
    while (QFile::encodeName(folder).size() < 520)
        folder += QStringLiteral("/山留め計算の長いフォルダ名");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/braced.qd2");
    ASSERT_TRUE(QFile::copy(Example(QStringLiteral("braced_sheet_pile.qd2")), path));
    ASSERT_GE(QFile::encodeName(path).size(), 505);
    EXPECT_EQ(Open(path, false), kVersionAccepted);
    EXPECT_EQ(project->FilePath(), path);

    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    try {
        Open(path, false);
        ADD_FAILURE() << "a file that is no database opened";
    } catch (const platform::VbError& e) {
        EXPECT_TRUE(e.description().contains(QDir::toNativeSeparators(path))) << e.description().toStdString();
        EXPECT_FALSE(e.description().contains(temp->Path())) << e.description().toStdString();
    }
    EXPECT_TRUE(project->IsOpen()) << "the project open before stays open";
}

}  // namespace
}  // namespace dovrane::testing
