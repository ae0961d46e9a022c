/*
 * Holds the part of the options dialog that drawing programs share: folder rows, screen grid,
 * drawing page and the update button. AddFolderAndGridBoxes must run before the folders are
 * checked or the settings stored, because both use the boxes it creates. Likewise drawingPage must
 * be set before options are loaded or a failed check is shown. An update passes through the folder
 * check, the option check and then the program's own storing.
 */
#include "drawing/ui/drawing_options_dialog.h"

#include "common/ui/dialog_checks.h"
#include "common/ui/mdi_main_window.h"
#include "drawing/ui/drawing_options_page.h"
#include "drawing/ui/grid_settings_frame.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/number_box.h"

#include <QAction>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace drawing {

DrawingOptionsDialog::DrawingOptionsDialog(bool& optionsChanged, common::MdiMainWindow& main, QWidget* parent)
    : common::OptionsDialog(optionsChanged, parent), host_(main)
{}

DrawingOptionsDialog::~DrawingOptionsDialog() = default;

void DrawingOptionsDialog::AddFolderAndGridBoxes(QWidget* page, QGridLayout& grid,
                                                 std::vector<common::FolderSetting> folders,
                                                 const QString& programFolder, int gridRow)
{
    folders_ = new common::FolderBoxes(page, grid, std::move(folders), programFolder, host_.Dialogs());
    gridFrame_ = new GridSettingsFrame(page);
    // These are second pointers to controls of the frame and stay valid only as long as the frame
    // does.
    chkGrid = gridFrame_->chkGrid;
    nmbGridW = gridFrame_->nmbGridW;
    nmbGridH = gridFrame_->nmbGridH;
    sldrGridShade = gridFrame_->sldrGridShade;
    grid.addWidget(gridFrame_, gridRow, 0, 1, 2);
}

void DrawingOptionsDialog::LoadDrawingOptions(const DrawingOptionValues& o,
                                              const std::function<void(common::PaperSizeList&)>& papers)
{
    common::PaperSizeList list;
    try {
        papers(list);
    } catch (const platform::VbError&) {
        // The reader may have added some sizes before it threw; the partial list is dropped.
        list = common::PaperSizeList();
    }
    drawingPage->Load(o, list);
}

void DrawingOptionsDialog::StoreSettings(platform::AppSettings& settings)
{
    folders_->Store(settings);
    gridFrame_->Store(settings);
    if (QAction* grid = host_.Menu(QStringLiteral("mnuViewGrid")))
        grid->setChecked(gridFrame_->GridOn());
}

bool DrawingOptionsDialog::CheckOptionFolders()
{
    // The callback brings the folder tab to the front, so that the box at fault can be seen.
    return folders_->Check(this, [this] { SelectTab(0); });
}

void DrawingOptionsDialog::cmdUpdate_Click()
{
    // The two checks answer in opposite senses: true means passed for the folders but failed for
    // the options. The options are not checked until the folders pass.
    if (!CheckOptionFolders() || CheckOptionStatus(2))
        return;
    StoreProjectOptions();
    cmdUpdate->setEnabled(false);
}

bool DrawingOptionsDialog::ShowDrawingCheckFailure(std::span<const int> items, int item, int drawingTab,
                                                   const QString& message, const QString& rangeMessage)
{
    // The order must match that of items, since the two are paired by index. With one scale there
    // are 3 + 1 + 4 = 8 controls: the scale is at index 3 and the text heights are at 4 to 7.
    std::vector<QWidget*> controls = {drawingPage->lstYoshi, drawingPage->nmbTitleBox[0], drawingPage->nmbTitleBox[1]};
    controls.insert(controls.end(), drawingPage->nmbScale.begin(), drawingPage->nmbScale.end());
    controls.insert(controls.end(), {drawingPage->nmbMhMainTitle, drawingPage->nmbMhSubTitle, drawingPage->nmbMhBuzai,
                                     drawingPage->nmbMhSunpo});
    QWidget* control = nullptr;
    for (size_t i = 0; i < items.size() && i < controls.size(); ++i)
        if (items[i] == item)
            control = controls[i];
    if (!control)
        return false;
    // The tab is changed first, so that the control is visible when the tip is placed at it. An
    // item that is not found leaves the tab as it was.
    SelectTab(drawingTab);
    if (!common::ShowCheckErrorAt(*errorTip, control, message, rangeMessage))
        return false;
    // Reached only once the tip is up, so the main window is not told of an error that was not
    // shown.
    host_.SetErrorShown(true);
    return true;
}

}  // namespace drawing
