#pragma once

#include "dovrane/forms/dovrane_input_form.h"

namespace common {
class GridCellEditor;
}

namespace platform {
class FlexGrid;
class SketchCanvas;
}  // namespace platform

namespace dovrane {

// 切梁位置の入力 (braced walls only): the depth of each strut stage below GL and the over-excavation below it,
// edited in a grid through the cell editor, beside a sketch of the excavation with its struts.
class frmInpKiribari : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpKiribari(FormHost& host, Project& project);

    void DrawKiribari();
    void SetCellColor();
    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override
    {
        CheckCells(row, col, rowSel, colSel, nullptr);
    }
    // value, when given, is first written into cell (row, col).
    void CheckCells(int row, int col, int rowSel, int colSel, const QString* value);
    void GridAfterAction() override;
    void Activated(bool on) override;
    void EstablishBy(Reshape what) override;
    int faIndex(int row, int col) const;

    platform::FlexGrid* vfaKiribari() const { return vfaKiribari_; }
    common::GridCellEditor* CellEditor() const { return editor_; }
    platform::SketchCanvas* picKiribari() const { return picKiribari_; }

protected:
    void ShowFocusHint() override;
    bool CheckInput() override;
    bool StoreInput() override;

private:
    void BuildControls();
    void ShowKiribariData();
    void ShowControlHint(int row, int col);
    void ShowCellError(int row, int col, const QString& message);

    platform::FlexGrid* vfaKiribari_ = nullptr;
    common::GridCellEditor* editor_ = nullptr;
    platform::SketchCanvas* picKiribari_ = nullptr;
};

}  // namespace dovrane
