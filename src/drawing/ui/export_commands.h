#pragma once

#include "drawing/core/export_profile.h"

#include <QSizeF>
#include <QString>

class QWidget;

namespace drawing {

class PlotSub;
class frmConvertProgress;

// Who looks at each progress window as it opens (nobody in the program; tests act there).
class ConvertWatch {
public:
    virtual ~ConvertWatch() = default;
    virtual void Opened(frmConvertProgress& window) = 0;
};

// The last file of one export kind in this run: emptied when a data file is opened; whether an export
// of the kind was done lives for the run.
struct ExportMemory {
    QString lastPath;
    bool done = false;
};

// What an export command needs of its program.
struct ExportContext {
    QWidget* mainWindow = nullptr;
    QString programTitle;
    const PlotSub* plot = nullptr;
    ExportProfile profile;
    QString dataFilePath;   // the open data file: its name is proposed
    QString programFolder;  // start folder when neither a last file nor a default folder is known
    QString defaultFolder;  // the setting DefaultDXFPath or DefaultZEPPath
    QString zepPageTitle;   // the project title
    QSizeF area;            // the drawing area (mm), the DXF extents
    ConvertWatch* watch = nullptr;
};

// The export commands: ask for a file and write it with the progress window. A cancelled dialog or
// export ends silently; a failure is reported. The target is never left half-written and an existing
// file stays as it was unless the export completes. True when a file was written.
bool ExportDXF(const ExportContext& context, ExportMemory& memory);
bool ExportZEP(const ExportContext& context, ExportMemory& memory);

}  // namespace drawing
