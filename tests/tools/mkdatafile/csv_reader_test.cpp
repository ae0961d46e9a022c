/*
 * Feeds CSV text straight to ParseCsv, without files, and compares the header and rows or the
 * error it throws. The name passed along with the text serves only to label errors.
 */
#include "csv_reader.h"

#include "platform/vb/vb_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdatafile {
namespace {

using ::testing::HasSubstr;

TEST(CsvReaderTest, ParsesFieldsRowsAndComments)
{
    // A default QVariant stands for NULL and "" for an empty text, the difference between an empty
    // field and a quoted empty one. A line break inside quotes belongs to the field and doesn't
    // end the row.
    const struct {
        const char* what;
        const char* text;
        QStringList header;
        QList<QVariantList> rows;
    } cases[] = {
        {"plain", "a,b\n1,2\n", {"a", "b"}, {{"1", "2"}}},
        {"no final line end, CR LF", "a,b\r\n1,2\r\n3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        {"comments and blank lines", "# source\na,b\n\n#x,y\n1,2\n", {"a", "b"}, {{"1", "2"}}},
        {"empty is NULL, quoted empty is text", "a,b,c\n,\"\",x\n", {"a", "b", "c"}, {{QVariant(), "", "x"}}},
        {"quotes, commas and line breaks", "a,b\n\"x,\"\"y\"\"\",\"1\n2\"\n", {"a", "b"}, {{"x,\"y\"", "1\n2"}}},
        {"quoted # is data", "a\n\"#1\"\n", {"a"}, {{"#1"}}},
        {"Japanese", "名称,値\nﾗｲﾅｰ,３\n", {"名称", "値"}, {{"ﾗｲﾅｰ", "３"}}},
    };
    for (const auto& c : cases) {
        const CsvTable table = ParseCsv(QString::fromUtf8(c.text), QStringLiteral("t.csv"));
        EXPECT_EQ(table.header, c.header) << c.what;
        // The sizes are asserted because the loops index the parsed rows by the expected counts.
        ASSERT_EQ(table.rows.size(), c.rows.size()) << c.what;
        for (int i = 0; i < c.rows.size(); ++i) {
            ASSERT_EQ(table.rows[i].values.size(), c.rows[i].size()) << c.what;
            for (int j = 0; j < c.rows[i].size(); ++j) {
                // Null is compared separately, since a null QVariant also converts to an empty
                // string.
                EXPECT_EQ(table.rows[i].values[j].isNull(), c.rows[i][j].isNull()) << c.what;
                EXPECT_EQ(table.rows[i].values[j].toString(), c.rows[i][j].toString()) << c.what;
            }
        }
    }
}

TEST(CsvReaderTest, BadFilesNameTheLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a,b\n1,2\n1,2,3\n", "t.csv:3:"},
        {"a,b\n1\n", "t.csv:2:"},
        {"a,b\n1,\"open\n", "t.csv:2:"},
        {"# only a comment\n", "no header"},
    };
    for (const auto& c : cases) {
        try {
            ParseCsv(QString::fromUtf8(c.text), QStringLiteral("t.csv"));
            // Reached only when the bad text was accepted without an exception.
            ADD_FAILURE() << c.text;
        } catch (const platform::VbError& e) {
            EXPECT_THAT(e.description().toStdString(), HasSubstr(c.message)) << c.text;
        }
    }
}

}  // namespace
}  // namespace mkdatafile
