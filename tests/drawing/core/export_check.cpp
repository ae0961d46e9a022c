/*
 * Gives the export tests their scratch directories, reads written files back and runs a Python
 * script on a DXF file, turning its printed lines into a DxfCheck. It also derives from the plot
 * itself how many entities each layer should hold.
 */
#include "export_check.h"

#include "platform/text/cp932.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace drawing::testing {

// Deletes what an earlier run left, so a test cannot read a stale file.
QString ScratchDir(const QString& name)
{
    const QString path = QStringLiteral(SUITE_TEST_DATA_DIR) + "/drawing_core/" + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList ReadLines(const QString& path)
{
    QStringList lines = platform::FromCp932(ReadBytes(path)).split(QStringLiteral("\r\n"));
    // A file ending in a line break leaves one empty piece after the split; only that one is
    // removed.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

DxfCheck CheckWithEzdxf(const QString& path)
{
    DxfCheck check;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(SUITE_SOURCE_DIR) + "/tests/drawing/core/check_dxf.py", path});
    // On a failed start or after two minutes the result goes back without any output parsed.
    if (!python.waitForFinished(120000))
        return check;
    check.ran = python.exitStatus() == QProcess::NormalExit;
    check.exitCode = python.exitCode();
    check.output = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    const auto match = QRegularExpression(QStringLiteral("^entities (\\d+)$"), QRegularExpression::MultilineOption)
                           .match(check.output);
    if (match.hasMatch())
        check.entities = match.captured(1).toInt();
    for (const QString& line : check.output.split(u'\n')) {
        if (line.startsWith(QStringLiteral("text ")))
            check.texts.append(line.mid(5));
        else if (line.startsWith(QStringLiteral("layer "))) {
            // Splits at the last space, so "layer A B 3" gives the name "A B" and the count 3.
            const qsizetype space = line.lastIndexOf(u' ');
            check.layerEntities[line.mid(6, space - 6)] = line.mid(space + 1).toInt();
        }
    }
    return check;
}

QMap<QString, int> ModelLayerCounts(const PlotSub& plot, const QStringList& names)
{
    QMap<QString, int> counts;
    for (const PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible())
            continue;
        for (const PlotPrimitive& p : s.Prims) {
            // Layers 0, 1 and those above the list count for the first name, so the list must not
            // be empty.
            const int layer = p.Layer < 2 || p.Layer > names.size() ? 1 : p.Layer;
            // Spaced text is written as one entity per character and counts by its length.
            const bool perCharacter = p.Kind == kPrimText && p.Coords[2] > 0;
            counts[names[layer - 1]] += perCharacter ? static_cast<int>(s.TextOf(p).size()) : 1;
        }
    }
    return counts;
}

}  // namespace drawing::testing
