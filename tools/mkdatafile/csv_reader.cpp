/*
 * Reads CSV text in a single pass, one character at a time. Characters collect in a field, fields
 * in a row, and endRow turns a finished row into the header or a data row, or drops it when it is
 * empty or a comment. Errors go through Fail, which throws, so a caller never gets a partly read
 * table.
 */
#include "csv_reader.h"

#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

namespace mkdatafile {

namespace {

struct Field {
    QString text;
    // Separates "" (empty text) from nothing at all (null), and lets a first field that starts
    // with '#' be data when it is quoted.
    bool quoted = false;
};

[[noreturn]] void Fail(const QString& source, int line, const QString& what)
{
    throw platform::VbError{platform::kDbEngineError, QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(what)};
}

}  // namespace

CsvTable ParseCsv(const QString& text, const QString& source)
{
    CsvTable table;
    QList<Field> fields;
    Field field;
    bool inQuotes = false;
    bool headerDone = false;
    int line = 1;
    // Where the current row began. It lags behind line while a quoted field runs over several
    // lines, so messages name the row's start.
    int rowLine = 1;

    auto endRow = [&]() {
        fields.append(field);
        field = Field();
        // The field was appended just above, so fields[0] exists even for a blank line.
        const bool empty = fields.size() == 1 && !fields[0].quoted && fields[0].text.isEmpty();
        const bool comment = !fields[0].quoted && fields[0].text.startsWith(QLatin1Char('#'));
        if (!empty && !comment) {
            if (!headerDone) {
                // Column names are trimmed; data values keep their spaces.
                for (const Field& f : fields)
                    table.header << f.text.trimmed();
                headerDone = true;
            } else {
                if (fields.size() != table.header.size()) {
                    Fail(source, rowLine,
                         QStringLiteral("%1 fields where the header has %2")
                             .arg(fields.size())
                             .arg(table.header.size()));
                }
                CsvRow row;
                row.line = rowLine;
                for (const Field& f : fields)
                    row.values.append(!f.quoted && f.text.isEmpty() ? QVariant() : QVariant(f.text));
                table.rows.append(row);
            }
        }
        fields.clear();
    };

    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one quote: "a""b" reads as a"b. The second is skipped
                // so that it does not close the field.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field.text += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                // The break belongs to the field but still counts as a line, which keeps later
                // line numbers right.
                if (c == QLatin1Char('\n'))
                    ++line;
                field.text += c;
            }
        } else if (c == QLatin1Char('"') && field.text.isEmpty() && !field.quoted) {
            // A quote opens a quoted field only at its start; in ab"c it is kept as an ordinary
            // character.
            inQuotes = true;
            field.quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field = Field();
        } else if (c == QLatin1Char('\r')) {
            // CR LF line ends count as LF.
        } else if (c == QLatin1Char('\n')) {
            endRow();
            ++line;
            rowLine = line;
        } else {
            field.text += c;
        }
    }
    if (inQuotes)
        Fail(source, rowLine, QStringLiteral("quoted field is not closed"));
    // Closes a last row that has no line end. After a final line break nothing is pending and no
    // extra row arises; the quoted test catches a text that ends in "".
    if (!fields.isEmpty() || !field.text.isEmpty() || field.quoted)
        endRow();
    if (!headerDone)
        Fail(source, 1, QStringLiteral("no header row"));
    return table;
}

}  // namespace mkdatafile
