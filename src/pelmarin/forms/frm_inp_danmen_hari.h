#pragma once

#include "pelmarin/forms/project_input_form.h"

namespace common {
class GridCellEditor;
}

namespace platform {
class FlexGrid;
class SketchCanvas;
}  // namespace platform

namespace pelmarin {

// 断面梁位置データの入力: the depths of up to 8 bracing levels below GL, each typed as a depth or as the
// spacing from the level above, beside a section sketch.
class frmInpDanmenHari : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpDanmenHari(common::InputFormHost& host, Project& project);

    bool CheckDanHariJouken(int mode);
    void UpdateDanHariData(ShaftDrawingData& record, bool apply);
    // The change routine: true marks the form changed; false only switches 更新 off.
    void DataChaned(bool enable);

    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override;
    void CheckCells(int row, int col, int rowSel, int colSel, const QString* value);
    void GridAfterAction() override;
    void SetCellColor();
    void DrawDanHari();
    // The check of one cell; "" when it passes (blank passes when empty is allowed).
    static QString CellErrorText(const QString& text, bool emptyAllowed);

    platform::FlexGrid* vfaDanHari() const { return vfaDanHari_; }
    common::GridCellEditor* Editor() const { return editor_; }
    platform::SketchCanvas* drwDanHari() const { return drwDanHari_; }

protected:
    bool CheckInput() override { return !CheckDanHariJouken(2); }
    bool StoreInput() override;
    void Activated(bool on) override;
    void ShowFocusHint() override;

private:
    void ReadDanHariData();
    void RecalcSpacing();
    // The hint of a cell (-1: the current one).
    void ShowControlHint(int row = -1, int col = -1);

    platform::FlexGrid* vfaDanHari_;
    common::GridCellEditor* editor_;
    platform::SketchCanvas* drwDanHari_;
};

}  // namespace pelmarin
