#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace drawing::testing {

// A fresh folder for one test's files.
QString ScratchDir(const QString& name);

QByteArray ReadBytes(const QString& path);
// The file decoded from CP932 and split at CR LF (the last, empty piece dropped).
QStringList ReadLines(const QString& path);

// Golden file under tests/drawing/core/golden/. When SUITE_UPDATE_GOLDEN is set the written file is
// copied there first.
QByteArray Golden(const QString& name, const QString& writtenPath);

// ezdxf reads the file as CP932 and audits it.
struct DxfCheck {
    bool ran = false;
    int exitCode = -1;
    int entities = -1;
    QStringList texts;  // the TEXT entities' strings as ezdxf decoded them
    QMap<QString, int> layerEntities;
    QString output;
};
DxfCheck CheckWithEzdxf(const QString& path);

}  // namespace drawing::testing
