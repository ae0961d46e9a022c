// The reading every program shares: a file whose page decrypts but whose rows do not add up is refused
// when it is opened, before any row of it is taken; the row of a single-row table notes rows beyond it;
// and a refusal names the table, column or row the file lacks.

#include "common/data/data_file.h"
#include "common/data/field_io.h"
#include "common/qstring_print.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"
#include "support/damaged_row.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace common {
namespace {

using ::testing::HasSubstr;

const QString kPassword = QStringLiteral("604QEWD");
const QString kDeck = QStringLiteral("覆工データ");

class CommonDataFile : public ::testing::Test {
protected:
    // A data file with the control row and three deck rows, keyed with the password or plain.
    QString MakeFile(const QString& name, const QString& password)
    {
        const QString path = dir.filePath(name);
        platform::Database db = platform::Database::Open(path, {}, platform::Database::Create);
        db.ExecuteScript(
            QStringLiteral("CREATE TABLE 制御データ (Version INTEGER);"
                           "INSERT INTO 制御データ VALUES (20409);"
                           "CREATE TABLE 覆工データ (FkUmu INTEGER, FkSizeH REAL, FkSG_Tp TEXT);"
                           "INSERT INTO 覆工データ VALUES (1, 12.5, 'H');"
                           "INSERT INTO 覆工データ VALUES (1, 8.25, 'H');"
                           "INSERT INTO 覆工データ VALUES (0, 4.0, 'C');"));
        db.AddPassword(password);
        return path;
    }

    static int ErrorNumberOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const platform::VbError& e) {
            return e.number();
        }
        return 0;
    }

    QTemporaryDir dir;
};

TEST_F(CommonDataFile, ARowDamagedInsideItsPageIsRefusedWhenTheFileIsOpened)
{
    for (const QString& password : {QString(), kPassword}) {
        SCOPED_TRACE(password.isEmpty() ? "plain" : "keyed");
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            const QString path = MakeFile(QStringLiteral("damaged%1%2.ksd").arg(password).arg(row), password);
            suite_testing::DamageRowInside(path, password, kDeck, row);
            {
                // The fault itself: the page opens and its row reads back as nothing.
                platform::Database db = platform::Database::Open(path, password, platform::Database::ReadOnly);
                const QList<platform::DbRecord> rows = db.ReadRows(kDeck);
                ASSERT_EQ(rows.size(), 3);
                EXPECT_TRUE(field_io::IsNullOrMissing(rows[row], QStringLiteral("FkSizeH")));
            }
            const QString working = dir.filePath(QStringLiteral("working.ksd"));
            try {
                OpenWorkingCopy(path, working, password);
                ADD_FAILURE() << "a damaged file opened";
            } catch (const platform::VbError& e) {
                EXPECT_EQ(e.number(), platform::kDbUnrecognisedFormat);
                EXPECT_EQ(
                    OpenFailureMessage(path, e.number(), QStringLiteral("仮設立坑図データ"), e.description()),
                    QDir::toNativeSeparators(path) + QStringLiteral("||は仮設立坑図データとして読み込めません。"));
            }
            QStringList notes;
            EXPECT_EQ(ErrorNumberOf([&] { ReadDataFileVersion(path, password, notes); }),
                      platform::kDbUnrecognisedFormat);
        }
    }
    // An undamaged file passes both.
    const QString sound = MakeFile(QStringLiteral("sound.ksd"), kPassword);
    QStringList notes;
    EXPECT_EQ(ReadDataFileVersion(sound, kPassword, notes), 20409);
    EXPECT_EQ(OpenWorkingCopy(sound, dir.filePath(QStringLiteral("copy.ksd")), kPassword).CountRows(kDeck), 3);
}

TEST_F(CommonDataFile, TheRowOfASingleRowTableNotesTheRowsBeyondIt)
{
    platform::Database db = platform::Database::Open(MakeFile(QStringLiteral("rows.ksd"), {}));
    QStringList notes;
    const field_io::StoredRow first = field_io::SingleRow(db, kDeck, notes);
    EXPECT_EQ(field_io::Number(first, QStringLiteral("FkSizeH")), 12.5);
    EXPECT_THAT(notes, ::testing::ElementsAre(
                           QStringLiteral("表「覆工データ」に 3 行ありますが、読み込めるのは 1 行までです。2 "
                                          "行目以降は読み込まれていません。")));
    notes.clear();
    EXPECT_EQ(field_io::SingleRow(db, QStringLiteral("制御データ"), notes).Record().Count(), 1);
    db.Execute(QStringLiteral("DELETE FROM 覆工データ"));
    EXPECT_TRUE(field_io::SingleRow(db, kDeck, notes).IsEmpty());
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(CommonDataFile, ARefusalNamesWhatTheFileLacks)
{
    platform::Database db = platform::Database::Open(MakeFile(QStringLiteral("lacking.ksd"), {}));
    const QString path = QStringLiteral("/w/a.ksd");
    const QString head = path + QStringLiteral("||を開くことができません。");
    const struct {
        const char* name;
        std::function<void()> open;
        QString message;
    } cases[] = {
        {"table", [&] { db.RequireColumns(QStringLiteral("支保工段データ"), {QStringLiteral("Depth")}); },
         head + QStringLiteral("|エラー 3078: テーブルまたはクエリ '支保工段データ' が見つかりません。")},
        {"column",
         [&] {
             db.RequireColumns(kDeck, {QStringLiteral("fkumu"), QStringLiteral("FkKsW")});
         },
         head + QStringLiteral("|エラー 3265: テーブル '覆工データ' に列 'FkKsW' がありません。")},
        {"row",
         [] { throw platform::VbError(platform::kDbNoCurrentRecord, QStringLiteral("表「x」にデータがありません。")); },
         head + QStringLiteral("|エラー 3021: 表「x」にデータがありません。")},
        {"damaged", [] { throw platform::VbError(platform::kDbUnrecognisedFormat, QStringLiteral("破損")); },
         path + QStringLiteral("||は山留データとして読み込めません。")},
        {"password", [] { throw platform::VbError(platform::kDbBadPassword, QStringLiteral("鍵")); },
         head + QStringLiteral("|パスワードが正しくありません。")},
        {"missing file", [] { throw platform::VbError(platform::kDbFileNotFound, QStringLiteral("なし")); }, head},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.open();
            ADD_FAILURE() << "no refusal";
        } catch (const platform::VbError& e) {
            EXPECT_EQ(OpenFailureMessage(path, e.number(), QStringLiteral("山留データ"), e.description()), c.message);
        }
    }
    EXPECT_NO_THROW(db.RequireColumns(kDeck, {QStringLiteral("FkUmu"), QStringLiteral("FKSIZEH")}));
}

}  // namespace
}  // namespace common
