// sweep-projects FOLDER: writes the sweep's projects as data files, one for each scale the sweep draws it at
// (FOLDER/halvren/h017-200.hvd, FOLDER/pelmarin/p017-300.ksd), for drawing them with a build's batch tools, and
// beside them the SQL that makes each from its example (h017.sql), to read what a project is. Projects the
// programs' checks refuse are written too: the batch tools refuse them.

#include "halvren/data/program_values.h"
#include "halvren/drawings/sweep_projects.h"
#include "pelmarin/data/program_values.h"
#include "pelmarin/drawings/sweep_projects.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>

namespace {

// Resolves an example's name against the build's output folder, which is compiled in: "oval.hvd"
// becomes examples/oval.hvd below SUITE_BIN_DIR.
QString Built(const QString& example)
{
    return QDir(QStringLiteral(SUITE_BIN_DIR)).filePath(QStringLiteral("examples/") + example);
}

// The line put before the SQL is itself an SQL comment, so the file still runs as a script over
// the example it names.
void WriteSql(const drawing::testing::SweepProject& p, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(QStringLiteral("-- Applied over %1.\n").arg(p.example).toUtf8() + p.sql.toUtf8());
}

// There is no WHERE, so every row of the options table gets the scale. It is passed as `extra`,
// which runs after the project's own SQL and so wins over a scale set there.
QString ScaleSql(int scale)
{
    return QStringLiteral("UPDATE \"オプション設定\" SET ScaleMain = %1;\n").arg(scale);
}

}  // namespace

// Returns 1 for a wrong call and 2 when anything throws. The first error ends the run, and the
// files written up to then stay in the folder.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fputs("使い方: sweep-projects フォルダ\n", stderr);
        return 1;
    }
    const QDir out(args[1]);
    try {
        // QFile creates no folders, so both must exist before WriteSql opens its first file. A
        // folder that is already there is fine for mkpath.
        out.mkpath(QStringLiteral("halvren"));
        out.mkpath(QStringLiteral("pelmarin"));
        const QString halvrenPassword = QString::fromLatin1(halvren::kDefaultDataFilePassword);
        for (int id = 0; id < halvren::testing::kSweepProjects; ++id) {
            const drawing::testing::SweepProject p = halvren::testing::SweepProjectOf(id);
            WriteSql(p, out.filePath(QStringLiteral("halvren/%1.sql").arg(p.name)));
            for (const int scale : halvren::testing::kSweepScales)
                drawing::testing::WriteSweepProject(
                    p, Built(p.example), halvrenPassword,
                    out.filePath(QStringLiteral("halvren/%1-%2.hvd").arg(p.name).arg(scale)), ScaleSql(scale));
        }
        const QString pelmarinPassword = QString::fromLatin1(pelmarin::kDefaultDataFilePassword);
        for (int id = 0; id < pelmarin::testing::kSweepProjects; ++id) {
            const drawing::testing::SweepProject p = pelmarin::testing::SweepProjectOf(id);
            WriteSql(p, out.filePath(QStringLiteral("pelmarin/%1.sql").arg(p.name)));
            // These projects are also drawn at the scale they hold themselves, which is known only
            // once their SQL has been applied. The project is therefore written once without a
            // scale, and the value is read back from that file.
            const QString stored = out.filePath(QStringLiteral("pelmarin/%1.ksd").arg(p.name));
            drawing::testing::WriteSweepProject(p, Built(p.example), pelmarinPassword, stored);
            platform::Database db = platform::Database::Open(stored, pelmarinPassword);
            const int storedScale = db.QueryValue(QStringLiteral("SELECT ScaleMain FROM \"オプション設定\"")).toInt();
            db.Close();
            // A set, so that a stored scale already among the sweep's scales does not write the
            // same file twice.
            std::set<int> scales(std::begin(pelmarin::testing::kSweepScales),
                                 std::end(pelmarin::testing::kSweepScales));
            scales.insert(storedScale);
            for (const int scale : scales)
                drawing::testing::WriteSweepProject(
                    p, Built(p.example), pelmarinPassword,
                    out.filePath(QStringLiteral("pelmarin/%1-%2.ksd").arg(p.name).arg(scale)), ScaleSql(scale));
            // The file without a scale in its name only served to read the stored scale and is not
            // part of the output.
            QFile::remove(stored);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sweep-projects: %s\n", e.what());
        return 2;
    }
    return 0;
}
