#pragma once

#include <QString>
#include <QStringList>

namespace drawing {

// What the export commands of one program pass to the writers and show in their save dialogs.
struct ExportProfile {
    QStringList dxfLayerNames;  // layer 1 first
    QStringList zepLayerNames;
    QString zepTitle;
    QString zepExtension;
    QString zepFilter;
    QString dxfExtension = QStringLiteral("dxf");
    QString dxfFilter = QStringLiteral("DXF出力ﾌｧｲﾙ(*.dxf)|*.dxf|すべてのﾌｧｲﾙ(*.*)|*.*");
    // Without a last file or a default folder the save dialog starts in the program folder: on every
    // export, or only on the first one of a run.
    bool programFolderEveryExport = false;

    static ExportProfile LiningPlate()
    {
        return {{"Kouzo", "Sunpo", "Title", "PlateLine"},
                {"構造", "寸法", "タイトル", "プレート線"},
                QStringLiteral("ライナープレート"),
                QStringLiteral("jpl"),
                QStringLiteral("『ゼプ』互換ﾌｧｲﾙ(*.jpl)|*.jpl")};
    }
    static ExportProfile BracedShaft()
    {
        ExportProfile p{{"Kouzo", "Sunpo", "Title", "Yaita"},
                        {"構造", "寸法", "タイトル", "矢板"},
                        QStringLiteral("仮設立坑"),
                        QStringLiteral("jpm"),
                        QStringLiteral("『ゼプ』互換ﾌｧｲﾙ(*.jpm)|*.jpm")};
        p.programFolderEveryExport = true;
        return p;
    }
};

}  // namespace drawing
