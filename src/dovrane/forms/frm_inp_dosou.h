#pragma once

#include "dovrane/forms/dovrane_input_form.h"
#include "dovrane/check/soil_rules.h"

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

namespace common {
class GridCellEditor;
}

namespace platform {
class FlexGrid;
}

namespace dovrane {

// 土層条件の入力: up to 15 soil layers from the surface down, once for the active side (tab 0) and once for the
// passive side (tab 1), edited in two grids through cell editors. The passive grid takes the thickness and
// depth of the active one and has as many rows as it has layers. The table holds SI values.
class frmInpDosou : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpDosou(FormHost& host, Project& project);

    platform::FlexGrid* vfaDosou(int index) const { return grids_[static_cast<std::size_t>(index)]; }
    common::GridCellEditor* CellEditor(int index) const { return editors_[static_cast<std::size_t>(index)]; }
    QTabWidget* stbDosou() const { return stbDosou_; }
    int CurrentTab() const override;

    void GridInitialize();
    using DovraneInputForm::SetUnitType;
    void SetUnitType(bool si, bool relabel) override;
    void SetNenchakuByKetasu();
    void cmdDosoCopy_Click();
    // Checks the block of the current grid; value, when given, is first written into cell (row, col).
    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override
    {
        CheckCells(row, col, rowSel, colSel, nullptr);
    }
    void CheckCells(int row, int col, int rowSel, int colSel, const QString* value);
    void GridAfterAction() override;
    // Paints every cell of the current grid red or normal by the cell rule.
    void SetCellColor();
    bool CheckDosoujouken();

    void EstablishBy(Reshape what) override;
    void ApplyOptionChange(const QString& option) override;
    void Activated(bool on) override;
    QString MenuSuffix() const override;
    void SelectTab(int tab) override;

protected:
    bool CheckInput() override { return !CheckDosoujouken(); }
    void BeforeOK() override;
    bool StoreInput() override;
    void ShowFocusHint() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    common::GridCellEditor* MakeEditor(int index);
    void TabSetup();
    void RebuildPassiveRows();
    void PlaceUnitLabels();
    void SetUnitLabels();
    void ShowCellError(platform::FlexGrid* grid, int row, int col, const QString& message);
    void ShowControlHint(int col);
    void PaintCell(platform::FlexGrid* grid, int row, int col, bool bad);
    void PaintGrid(platform::FlexGrid* grid);
    SoilDisplay Display() const { return SoilDisplay{!siShown_, cohesionOneDecimal_}; }
    platform::FlexGrid* CurrentGrid() const { return vfaDosou(CurrentTab()); }

    QTabWidget* stbDosou_ = nullptr;
    std::array<platform::FlexGrid*, 2> grids_{};
    std::array<common::GridCellEditor*, 2> editors_{};
    std::array<QLabel*, 2> lblTaniJuryo_{};
    std::array<QLabel*, 2> lblAdhesive_{};
    QLabel* lblHenkeiKeisu_ = nullptr;
    QPushButton* cmdDosoCopy_ = nullptr;
    QList<SoilExactRow> exact_;
    bool cohesionOneDecimal_ = false;
    bool shownOnce_ = false;
};

}  // namespace dovrane
