#pragma once

#include "pelmarin/forms/project_input_form.h"

class QLabel;
class QPushButton;
class QTabBar;

namespace common {
class GridCellEditor;
class SpinPair;
}  // namespace common

namespace platform {
class FlexGrid;
class NumberBox;
class SketchCanvas;
class UpDown;
}  // namespace platform

namespace pelmarin {

// 平面梁位置データの入力: the struts in plan. A shaft has up to 8 vertical struts (positioned along the
// length) and 8 horizontal struts (across the width) as spacings in two grids on tabs, with a plan sketch;
// a continuous trench has one strut spacing.
class frmInpHeimenHari : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpHeimenHari(common::InputFormHost& host, Project& project);
    ~frmInpHeimenHari() override;

    void SetUpByKasetsuType() override;
    void SetUpByYaitaKind() override;
    bool CheckHeiHariJouken(int mode);
    void UpdateHeiHariData(ShaftDrawingData& record, bool apply);
    // The change routine (the placement dialog marks the form changed after filling a grid).
    void SetDataChaned() { DataChaned(); }

    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override;
    void CheckCells(int row, int col, int rowSel, int colSel, const QString* value, platform::FlexGrid* grid);
    void GridAfterAction() override;
    // Recolours rows first..last, columns 1..lastCol of a grid (the shown one when null) by the cell check.
    void SetCellColor(int lastCol, int first, int last, platform::FlexGrid* grid = nullptr);
    void DrawHeiHari();
    void cmdEqual_Click();

    // The grid of the shown tab (0 vertical struts, 1 horizontal struts).
    int ShownGrid() const;
    platform::FlexGrid* vfaHeiHari(int index) const { return grids_[index]; }
    common::GridCellEditor* Editor(int index) const { return editors_[index]; }
    platform::SketchCanvas* drwHeiHari() const { return drwHeiHari_; }
    QTabBar* tabHeiHari() const { return tabHeiHari_; }
    QPushButton* cmdEqual() const { return cmdEqual_; }

    // Shows the grid of a tab (0 vertical, 1 horizontal struts); the form opens on the one shown last.
    void ShowTab(int tab);
    int CurrentTab() const override;

protected:
    bool CheckInput() override { return !CheckHeiHariJouken(2); }
    bool StoreInput() override;
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls();
    void ReadHeiHariData();
    double LimitOf(const platform::FlexGrid* grid) const;
    // The hint of a grid's column (-1: its current one).
    void ShowControlHint(int index, int col = -1);
    std::optional<QString> ColumnHint(int index, int col) const;

    QWidget* picPelmo_;
    QWidget* picRenzoku_;
    QTabBar* tabHeiHari_;
    platform::FlexGrid* grids_[2];
    common::GridCellEditor* editors_[2];
    platform::SketchCanvas* drwHeiHari_;
    platform::NumberBox* nmbKiriSpn_;
    platform::UpDown* updKiriSpn_;
    common::SpinPair* kiriSpnPair_ = nullptr;
    QLabel* imgYaita_;
    QLabel* imgOyagui_;
    QPushButton* cmdEqual_;
};

}  // namespace pelmarin
