/*
 * Asks for a target path, has the plot write it as DXF or ZEP while a progress window is open, and
 * reports a failure once that window is gone. Both public commands run through RunExport; the kind
 * only picks the profile fields and the writer call. Writer and window share one ConvertProgress,
 * so a press on 中止 reaches the running export through that object.
 */
#include "drawing/ui/export_commands.h"

#include "common/core/msg_box_style.h"
#include "common/ui/prg_msg_box.h"
#include "drawing/core/export_job.h"
#include "drawing/core/plot_sub.h"
#include "drawing/ui/frm_convert_progress.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/window_services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace drawing {

namespace {

// OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST.
constexpr int kSaveFlags = 4098;

bool RunExport(int kind, const ExportContext& context, ExportMemory& memory)
{
    const bool dxf = kind == ConvertProgress::kDxf;
    platform::FileDialogRequest request;
    request.save = true;
    request.flags = kSaveFlags;
    request.filter = dxf ? context.profile.dxfFilter : context.profile.zepFilter;
    request.defaultExt = dxf ? context.profile.dxfExtension : context.profile.zepExtension;
    request.fileName = QFileInfo(memory.lastPath.isEmpty() ? context.dataFilePath : memory.lastPath).completeBaseName();
    // The start folder is the last file's, else the default folder, else the program folder. Once
    // an export of this kind was done, the last step applies only if the profile asks for it;
    // otherwise initDir stays unset.
    if (!memory.lastPath.isEmpty())
        request.initDir = QFileInfo(memory.lastPath).path();
    else if (!context.defaultFolder.isEmpty())
        request.initDir = context.defaultFolder;
    else if (!memory.done || context.profile.programFolderEveryExport)
        request.initDir = context.programFolder;
    const QString path = platform::ShowFileDialog(context.mainWindow, request);
    if (path.isEmpty())
        return false;
    // Stored before writing, so a failed or cancelled export also changes the next proposal.
    memory.lastPath = path;
    memory.done = true;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Processing events here keeps the window's timer and button working although the writer
    // occupies this thread.
    ConvertProgress job(kind, [] { QApplication::processEvents(); });
    bool written = false;
    QString failure;
    {
        frmConvertProgress progress(job, QDir::toNativeSeparators(path), context.mainWindow, context.watch);
        try {
            if (dxf)
                context.plot->MakeDXFFile(path, context.profile.dxfLayerNames, context.area.width(),
                                          context.area.height(), job);
            else
                context.plot->MakeZEPFile(path, context.profile.zepTitle, context.zepPageTitle, 1,
                                          context.profile.zepLayerNames, job);
            written = true;
        } catch (const platform::VbError& e) {
            // A user's cancel leaves failure empty, so no message appears.
            if (e.number() != platform::kErrUserCancel)
                failure = e.description();
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        }
        progress.close();
    }
    QApplication::restoreOverrideCursor();
    platform::YieldToEvents();
    if (!failure.isEmpty())
        common::PrgMsgBox(QDir::toNativeSeparators(path) + QStringLiteral("||に出力できません。|") + failure,
                          common::kMsgCritical, context.programTitle, context.mainWindow);
    return written;
}

}  // namespace

bool ExportDXF(const ExportContext& context, ExportMemory& memory)
{
    return RunExport(ConvertProgress::kDxf, context, memory);
}

bool ExportZEP(const ExportContext& context, ExportMemory& memory)
{
    return RunExport(ConvertProgress::kZep, context, memory);
}

}  // namespace drawing
