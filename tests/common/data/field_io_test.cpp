#include "common/data/field_io.h"
#include "common/qstring_print.h"
#include "platform/vb/vb_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace common::field_io {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kTable = QStringLiteral("基本データ");
const QString kColumn = QStringLiteral("Value");

// What one stored value gives each kind of field that starts at 7: the field's value afterwards, and
// whether the value was refused with a note.
struct StoredCase {
    const char* what;
    QVariant stored;
    double asDouble;
    int asInt16;
    int asByte;
    bool refusedAsDouble;
    bool refusedAsInt16;
    bool refusedAsByte;
};

class StoredValue : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredValue, IsTakenOrRefusedWithANote)
{
    const StoredCase& c = GetParam();
    QStringList notes;
    const StoredRow row(platform::DbRecord{{kColumn, c.stored}}, kTable, &notes);

    double d = 7;
    Read(row, kColumn, d);
    EXPECT_EQ(d, c.asDouble);
    EXPECT_EQ(notes.size(), c.refusedAsDouble ? 1 : 0);

    notes.clear();
    std::int16_t i16 = 7;
    Read(row, kColumn, i16);
    EXPECT_EQ(i16, c.asInt16);
    EXPECT_EQ(notes.size(), c.refusedAsInt16 ? 1 : 0);

    notes.clear();
    std::uint8_t byte = 7;
    ReadByte(row, kColumn, byte);
    EXPECT_EQ(byte, c.asByte);
    EXPECT_EQ(notes.size(), c.refusedAsByte ? 1 : 0);
    for (const QString& note : notes) {
        EXPECT_TRUE(note.startsWith(QStringLiteral("表「基本データ」の項目 Value の値"))) << note.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    FieldIo, StoredValue,
    ::testing::Values(
        StoredCase{"a number", QVariant(12.0), 12, 12, 12, false, false, false},
        StoredCase{"a whole number", QVariant(qlonglong(300)), 300, 300, 7, false, false, true},
        StoredCase{"a halfway number rounds to even", QVariant(2.5), 2.5, 2, 2, false, false, false},
        StoredCase{"a number as text", QVariant(QStringLiteral("42")), 42, 42, 42, false, false, false},
        StoredCase{"Null keeps the field", QVariant(), 7, 7, 7, false, false, false},
        StoredCase{"blank text keeps the field", QVariant(QStringLiteral("  ")), 7, 7, 7, false, false, false},
        StoredCase{"text that is no number", QVariant(QStringLiteral("abc")), 7, 7, 7, true, true, true},
        StoredCase{"a negative number for a byte", QVariant(-1.0), -1, -1, 7, false, false, true},
        StoredCase{"too large for a short", QVariant(40000.0), 40000, 7, 7, false, true, true},
        StoredCase{"not finite", QVariant(std::numeric_limits<double>::infinity()), 7, 7, 7, true, true, true},
        StoredCase{"a blob", QVariant(QByteArray("\x01\x02", 2)), 7, 7, 7, true, true, true}),
    [](const auto& info) {
        QString name = QString::fromUtf8(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

TEST(FieldIo, AMissingColumnKeepsTheFieldWithoutANote)
{
    QStringList notes;
    const StoredRow row(platform::DbRecord{{QStringLiteral("Other"), 1}}, kTable, &notes);
    double d = 7;
    std::int32_t i = 7;
    bool b = true;
    QString text = QStringLiteral("kept");
    Read(row, kColumn, d);
    Read(row, kColumn, i);
    Read(row, kColumn, b);
    Read(row, kColumn, text);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(b);
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_THAT(notes, IsEmpty());
}

TEST(FieldIo, ColumnsAreFoundWithoutRegardToCase)
{
    QStringList notes;
    const StoredRow row(platform::DbRecord{{QStringLiteral("VALUE"), 3.0}}, kTable, &notes);
    double d = 0;
    Read(row, QStringLiteral("value"), d);
    EXPECT_EQ(d, 3);
}

TEST(FieldIo, WholeHoldsToItsBounds)
{
    QStringList notes;
    const StoredRow row(platform::DbRecord{{kColumn, 11.0}}, kTable, &notes);
    EXPECT_EQ(Whole(row, kColumn, 0, 11), 11);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(Whole(row, kColumn, 0, 10), std::nullopt);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(
        notes[0],
        QStringLiteral("表「基本データ」の項目 Value の値（11）は読み込めません。この項目は読み込まれていません。"));
}

TEST(FieldIo, ANoteShowsOnlyTheBeginningOfALongText)
{
    QStringList notes;
    const StoredRow row(platform::DbRecord{{kColumn, QString(30, QLatin1Char('x'))}}, kTable, &notes);
    double d = 0;
    Read(row, kColumn, d);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QString(20, QLatin1Char('x')) + QStringLiteral("…）"))) << notes[0].toStdString();
}

TEST(FieldIo, AMemberWithoutACountColumnCountsOne)
{
    QStringList notes;
    const QStringList columns = MemberColumnNames(QStringLiteral("Kui"), false);
    EXPECT_THAT(columns, ElementsAre(QStringLiteral("Kui_Tp"), QStringLiteral("Kui_H"), QStringLiteral("Kui_B"),
                                     QStringLiteral("Kui_Wt"), QStringLiteral("Kui_FT")));
    MemberSpec written;
    written.Kind = QStringLiteral("H");
    written.H = 300;
    written.B = 300;
    written.Tw = 10;
    written.Tf = 15;
    written.Count = 4;
    platform::DbRecord record;
    WriteMember(record, columns, written);
    MemberSpec read;
    read.Count = 9;
    ReadMember(StoredRow(record, kTable, &notes), columns, read);
    EXPECT_EQ(read.Kind, written.Kind);
    EXPECT_EQ(read.H, 300);
    EXPECT_EQ(read.Tf, 15);
    EXPECT_EQ(read.Count, 1);
    EXPECT_THAT(notes, IsEmpty());
}

// The plot positions of a record with room for two parts.
struct Position {
    std::int16_t flg = 0;
    double XOgn = 0;
    double YOgn = 0;
};
struct TwoPositions {
    static constexpr int kLower = 1;
    static constexpr int kSize = 2;
    Position items[kLower + kSize];
    Position& operator[](int n) { return items[n]; }
};

class StoredTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        db_ = platform::Database::Open(dir_.filePath(QStringLiteral("rows.db")), {}, platform::Database::Create);
        db_.ExecuteScript(QStringLiteral("CREATE TABLE \"作図位置\" (flg INTEGER, XOgn REAL, YOgn REAL);"));
    }

    QTemporaryDir dir_;
    platform::Database db_;
};

TEST_F(StoredTable, AMissingTableHasNoRows)
{
    QStringList notes;
    EXPECT_THAT(RowsOf(db_, QStringLiteral("ない表"), notes), IsEmpty());
    EXPECT_TRUE(FirstRow(db_, QStringLiteral("ない表"), notes).IsEmpty());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(StoredTable, RowsBeyondTheRecordsRoomAreNoted)
{
    for (int n = 1; n <= 3; ++n) {
        db_.InsertRow(kPlotPositionTable, platform::DbRecord{{QStringLiteral("flg"), n},
                                                             {QStringLiteral("XOgn"), n * 10.0},
                                                             {QStringLiteral("YOgn"), QStringLiteral("x")}});
    }
    TwoPositions positions;
    QStringList notes;
    ReadPlotPositions(db_, positions, notes);
    EXPECT_EQ(positions[1].flg, 1);
    EXPECT_EQ(positions[2].XOgn, 20);
    EXPECT_EQ(positions[2].YOgn, 0);
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0],
              QStringLiteral(
                  "表「作図位置」に 3 行ありますが、読み込めるのは 2 行までです。3 行目以降は読み込まれていません。"));
    EXPECT_TRUE(notes[1].contains(QStringLiteral("項目 YOgn の値（x）"))) << notes[1].toStdString();
    EXPECT_TRUE(notes[2].contains(QStringLiteral("項目 YOgn の値（x）"))) << notes[2].toStdString();
}

TEST(FieldIoDamagedFile, ATableThatCannotBeReadIsNotTakenForAMissingOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.db"));
    {
        platform::Database db = platform::Database::Open(path, {}, platform::Database::Create);
        db.ExecuteScript(QStringLiteral("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1);"));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(100);
    file.write(QByteArray(int(file.size()) - 100, '\xff'));
    file.close();
    QStringList notes;
    EXPECT_THROW(
        {
            platform::Database db = platform::Database::Open(path);
            RowsOf(db, QStringLiteral("t"), notes);
        },
        platform::VbError);
}

}  // namespace
}  // namespace common::field_io
