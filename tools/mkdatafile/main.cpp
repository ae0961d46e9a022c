// mkdatafile: builds a data file from SQL scripts and CSV tables.
//
//   mkdatafile --out FILE [--password-env VAR | --password PW] [--csv TABLE=FILE.csv ...]
//              [--then FILE.sql ...] SQL...
//
// The SQL files run in the order given, then each CSV file is appended to its table (which the SQL
// must have created), then the --then scripts run (tables derived from the loaded rows). The result
// replaces FILE only when everything succeeded. With a password the file is encrypted with it.
//
// CSV files: UTF-8 (a byte-order mark is skipped), fields separated by commas, fields with commas,
// quotes or line breaks in double quotes with inner quotes doubled. The first row names the columns.
// A row whose first field starts with '#' is a comment (the source of a catalogue table, say) and is
// skipped, as are empty lines. An empty unquoted field is NULL; "" is an empty text. Values go in as
// text and the column's declared type converts them (REAL and INTEGER columns store numbers).

#include "csv_reader.h"

#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

struct CsvLoad {
    QString table;
    QString path;
};

struct Options {
    QString output;
    QString password;
    QStringList sqlFiles;
    QList<CsvLoad> csvLoads;
    QStringList thenFiles;
};

void PrintError(const QString& text)
{
    QTextStream(stderr) << "mkdatafile: " << text << Qt::endl;
}

QString Usage()
{
    return QStringLiteral(
        "usage: mkdatafile --out FILE [--password-env VAR | --password PW] "
        "[--csv TABLE=FILE.csv ...] [--then FILE.sql ...] SQL...");
}

bool ParseArguments(const QStringList& args, Options& options, QString& error)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto next = [&](QString& value) {
            if (i + 1 >= args.size()) {
                error = arg + QStringLiteral(" needs a value");
                return false;
            }
            value = args[++i];
            return true;
        };
        if (arg == QLatin1String("--out")) {
            if (!next(options.output))
                return false;
        } else if (arg == QLatin1String("--password")) {
            if (!next(options.password))
                return false;
        } else if (arg == QLatin1String("--password-env")) {
            QString variable;
            if (!next(variable))
                return false;
            options.password = qEnvironmentVariable(variable.toLocal8Bit().constData());
            if (options.password.isEmpty()) {
                error = QStringLiteral("environment variable %1 is not set").arg(variable);
                return false;
            }
        } else if (arg == QLatin1String("--csv")) {
            QString spec;
            if (!next(spec))
                return false;
            const int eq = spec.indexOf(QLatin1Char('='));
            if (eq <= 0 || eq == spec.size() - 1) {
                error = QStringLiteral("--csv wants TABLE=FILE.csv, not %1").arg(spec);
                return false;
            }
            options.csvLoads.append({spec.left(eq), spec.mid(eq + 1)});
        } else if (arg == QLatin1String("--then")) {
            QString file;
            if (!next(file))
                return false;
            options.thenFiles << file;
        } else if (arg.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        } else {
            options.sqlFiles << arg;
        }
    }
    if (options.output.isEmpty()) {
        error = QStringLiteral("--out is missing");
        return false;
    }
    if (options.sqlFiles.isEmpty()) {
        error = QStringLiteral("no SQL file given");
        return false;
    }
    return true;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::VbError{platform::kDbFileNotFound, QStringLiteral("cannot read %1").arg(path)};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

void LoadCsv(platform::Database& db, const CsvLoad& load)
{
    const mkdatafile::CsvTable csv = mkdatafile::ParseCsv(ReadText(load.path), load.path);
    platform::Transaction transaction(db);
    QStringList names;
    QStringList marks;
    for (int i = 0; i < csv.header.size(); ++i) {
        names << platform::QuoteIdentifier(csv.header[i]);
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    if (!db.HasTable(load.table))
        throw platform::VbError{platform::kDbTableNotFound,
                                QStringLiteral("%1: table %2 does not exist").arg(load.path, load.table)};
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(platform::QuoteIdentifier(load.table), names.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    std::optional<platform::Statement> insert;
    try {
        insert.emplace(db, sql);
    } catch (const platform::VbError& e) {
        throw platform::VbError{e.number(), QStringLiteral("%1: %2").arg(load.path, e.description())};
    }
    for (const mkdatafile::CsvRow& row : csv.rows) {
        try {
            insert->Reset();
            insert->BindAll(row.values).Run();
        } catch (const platform::VbError& e) {
            throw platform::VbError{e.number(),
                                    QStringLiteral("%1:%2: %3").arg(load.path).arg(row.line).arg(e.description())};
        }
    }
    transaction.Commit();
}

void RunScript(platform::Database& db, const QString& sqlFile)
{
    try {
        db.ExecuteScript(ReadText(sqlFile));
    } catch (const platform::VbError& e) {
        throw platform::VbError{e.number(), sqlFile + QStringLiteral(": ") + e.description()};
    }
}

void Build(const Options& options)
{
    const QString temporary = options.output + QStringLiteral(".building");
    QFile::remove(temporary);
    try {
        {
            platform::Database db = platform::Database::Open(
                temporary, options.password, platform::Database::Create | platform::Database::Exclusive);
            for (const QString& sqlFile : options.sqlFiles)
                RunScript(db, sqlFile);
            for (const CsvLoad& load : options.csvLoads)
                LoadCsv(db, load);
            for (const QString& sqlFile : options.thenFiles)
                RunScript(db, sqlFile);
        }
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(options.output).constData()) != 0)
            throw platform::VbError{platform::kDbCannotOpen, QStringLiteral("cannot replace %1").arg(options.output)};
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Options options;
    QString error;
    if (!ParseArguments(app.arguments(), options, error)) {
        PrintError(error);
        PrintError(Usage());
        return 2;
    }
    try {
        platform::EnsureSqlCipher();
        Build(options);
    } catch (const platform::VbError& e) {
        PrintError(QStringLiteral("%1 (%2)").arg(e.description()).arg(e.number()));
        return 1;
    }
    return 0;
}
