#pragma once

#include "common/core/recent_files.h"

#include <QString>

namespace dovrane {

// What the main window keeps beside the open project: recent files, the modes of the calculation command
// and the windows' remembered places.
struct ShellState {
    common::RecentFileList mruList;
    // Ctrl held at start: the report writer and the run window trace.
    bool traceMode = false;
    bool saveCancelled = false;
    // The pre-calculation check: running, a window reported an error, a window's キャンセル was pressed.
    bool checkRunning = false;
    bool checkFailed = false;
    bool checkCancelled = false;
    bool previewAfterCalc = false;
    // The preview window could not load its picture: the report is discarded after the run.
    bool printEnvironmentBroken = false;
    bool siDisplay = true;
    QString lastInputForm;
    // The last report exports, where the next export dialog starts.
    QString lastPdfExportPath;
    QString lastWordExportPath;
    // The tabs the soil-layer and member windows showed when they last closed.
    int soilTab = 0;
    int memberTab = 0;
    // The run window's animation file, deleted at exit.
    QString calcAnimationPath;
};

}  // namespace dovrane
