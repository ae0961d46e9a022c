#pragma once

#include "common/core/recent_files.h"

#include <QString>

namespace halvren {

// What the main window keeps beside the open project: recent files, modes and the last paths of a run.
struct ShellState {
    common::RecentFileList mruList;
    // The executable's name holds "_DEV": developer build.
    bool developerBuild = false;
    bool saveCancelled = false;
    bool drawingMode = false;
    bool openDialogUsed = false;
    bool previewAfterCalc = false;
    bool calcCancelFlag = false;
    bool checkSheetAfterCalc = false;
    int lastPlateTab = 0;
    QString lastPusFocusForm;
    QString lastPdfExportPath;
    QString lastWordExportPath;
    QString lastDxfExportPath;
    QString lastZepExportPath;
    // Temporary files of the run's windows, deleted at exit.
    QString calcAnimationPath;
    QString plotAnimationPath;
    QString convertAnimationPath;
    QString checkSheetTemplatePath;
};

}  // namespace halvren
