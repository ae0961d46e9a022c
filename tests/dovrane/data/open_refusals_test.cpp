// What the open refuses and how it says so: a code outside its choices (named by table and field, while 0,
// a fresh template's value, and Null read as the windows show them), an option table without its row, a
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
};

TEST_F(OpenRefusalsTest, ACodeOutsideItsChoicesIsRefusedAtOpenAndTheEdgesPass)
{
    // 0 passes only where a fresh template stores it.
    const struct {
        const char* table;
        const char* column;
        int count;
        bool zeroInTemplate;
    } coded[] = {
        {"初期データ", "Type", 2, true},           {"初期データ", "kind", 3, true},
        {"初期データ", "KIJUN", 6, false},         {"構造条件データ", "JousaiType", 4, false},
        {"矢板諸元データ", "GsJbn", 3, true},      {"矢板諸元データ", "DrJbn", 2, true},
        {"矢板諸元データ", "DbSui", 2, true},      {"矢板諸元データ", "KhKind", 2, false},
        {"矢板諸元データ", "SMWWari", 2, false},   {"矢板諸元データ", "SMWJiban", 2, false},
        {"矢板諸元データ", "SMWSounyu", 2, false}, {"安定条件データ", "HEAV", 3, true},
        {"安定条件データ", "HvNenCKd", 2, true},   {"安定条件データ", "BoilID", 4, true},
        {"オプション設定", "YtRound", 5, true},    {"オプション設定", "EoType", 3, false},
        {"オプション設定", "CalHKind", 2, false},
    };
    const QString example = Example(QStringLiteral("braced_sheet_pile.qd2"));
    for (const auto& c : coded) {
        SCOPED_TRACE(c.column);
        const QString table = QString::fromUtf8(c.table);
        const QString column = QString::fromLatin1(c.column);
        QList<int> refused{-1, c.count + 1, 99};
        QStringList accepted{QStringLiteral("1"), QString::number(c.count), QStringLiteral("NULL")};
        if (c.zeroInTemplate) {
            accepted.prepend(QStringLiteral("0"));
        } else {
            refused.prepend(0);
        }
        for (const int value : refused) {
            const QString path = dir.filePath(QStringLiteral("%1_%2.qd2").arg(column).arg(value));
            ASSERT_TRUE(QFile::copy(example, path));
            Store(path, QStringLiteral("UPDATE \"%1\" SET %2 = %3").arg(table, column).arg(value));
            notes.clear();
            const VersionVerdict verdict = project->OpenDataFile(path, false, notes);
            EXPECT_EQ(verdict.check, kValuesRefused) << value;
            EXPECT_TRUE(verdict.message.contains(
                QStringLiteral("表「%1」の項目 %2 の値（%3）は読み込めません。").arg(table, column).arg(value)))
                << verdict.message.toStdString();
            EXPECT_NE(project->FilePath(), path) << "the file is not opened";
        }
        for (const QString& value : accepted) {
            const QString path = dir.filePath(QStringLiteral("%1_ok.qd2").arg(column));
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(example, path));
            Store(path, QStringLiteral("UPDATE \"%1\" SET %2 = %3").arg(table, column, value));
            EXPECT_EQ(Open(path, false), kVersionAccepted) << value.toStdString();
        }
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
