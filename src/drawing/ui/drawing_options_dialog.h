#pragma once

#include "common/core/paper_size.h"
#include "common/ui/folder_boxes.h"
#include "common/ui/options_dialog.h"

#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QGridLayout;
class QSlider;

namespace common {
class MdiMainWindow;
}

namespace platform {
class AppSettings;
class NumberBox;
}  // namespace platform

namespace drawing {

class DrawingOptionsPage;
class GridSettingsFrame;
struct DrawingOptionValues;

// The options dialog of a drawing program: the folder boxes and the screen grid of its 全般 tab, the drawing
// options of its 作図 tab, and 更新 once the folders and the options pass their checks. The program adds its
// own controls, checks and the storing of its options.
class DrawingOptionsDialog : public common::OptionsDialog {
    Q_OBJECT
public:
    ~DrawingOptionsDialog() override;

    void cmdUpdate_Click() override;
    bool CheckOptionFolders();
    // True when an option fails and its error tip has been shown.
    virtual bool CheckOptionStatus(int mode) = 0;

    QCheckBox* chkGrid = nullptr;
    platform::NumberBox* nmbGridW = nullptr;
    platform::NumberBox* nmbGridH = nullptr;
    QSlider* sldrGridShade = nullptr;
    DrawingOptionsPage* drawingPage = nullptr;

protected:
    // main: the program's window, whose grid item follows the grid setting and which learns of a shown error.
    DrawingOptionsDialog(bool& optionsChanged, common::MdiMainWindow& main, QWidget* parent);

    // The folder rows from the top of the 全般 tab's grid and the screen-grid frame at gridRow.
    void AddFolderAndGridBoxes(QWidget* page, QGridLayout& grid, std::vector<common::FolderSetting> folders,
                               const QString& programFolder, int gridRow);
    // Fills the drawing tab; papers that cannot be read leave the paper list empty.
    void LoadDrawingOptions(const DrawingOptionValues& o, const std::function<void(common::PaperSizeList&)>& papers);
    // The per-user settings of the 全般 tab written, the grid item following.
    void StoreSettings(platform::AppSettings& settings);
    // The project's options of the controls into the project.
    virtual void StoreProjectOptions() = 0;
    // A failed drawing-option check at its control on the drawing tab. items: the program's check items of
    // the paper, the title box's width and height, each scale and the four text heights, in that order.
    // True when the error tip is shown; false for other items.
    bool ShowDrawingCheckFailure(std::span<const int> items, int item, int drawingTab, const QString& message,
                                 const QString& rangeMessage);

    common::FolderBoxes* folders_ = nullptr;
    GridSettingsFrame* gridFrame_ = nullptr;

private:
    common::MdiMainWindow& host_;
};

}  // namespace drawing
