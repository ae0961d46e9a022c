#pragma once

#include "drawing/core/plot_sub.h"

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

// The entities a DXF of the model holds per layer name: one per line and arc of the visible segments, one
// per text, or one per character of a text with a positive pitch; layers outside the names count as the
// first.
QMap<QString, int> ModelLayerCounts(const PlotSub& plot, const QStringList& names);

}  // namespace drawing::testing
