#pragma once

#include "halvren/data/table_database.h"
#include "halvren/forms/project_input_form.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace common {
class GridCellEditor;
}

namespace platform {
class FlexGrid;
class NumberBox;
class SketchCanvas;
}  // namespace platform

namespace halvren {

struct AutoPlateZone;

// プレートデータの入力: the plate zones of the shaft (tab 0) and the plate layout of rings A and B (tab 1),
// each edited in grids through cell editors, with a preview of the ring joints and the automatic plate design.
class frmInpPlate : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpPlate(common::InputFormHost& host, Project& project);

    int CurrentTab() const override;
    void SelectTab(int tab) override;
    void TogglePlatePreview() override;
    void chkPreview_Click();
    void cmdCalcPlate_Click() override;
    void cmdCalcRing_Click() override;
    void cmdExchangeRing_Click() override;
    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override;
    void GridAfterAction() override;
    void Activated(bool on) override;
    QString MenuSuffix() const override;
    int HelpContextID() const override;

    // The grids follow the stored initial data (shape, diameters, depth).
    void GridInitialize();
    void SetSectionGrid();
    void SetCellColor(platform::FlexGrid* grid = nullptr);
    // Called by the initial-data form after it stored new initial data.
    void InitialDataStored();

    void UpdatePlateData(ShaftInputData& record, bool apply);

    // The automatic plate design writes its zones here (rows 1 to 8 from the top).
    bool HasZoneRows() const;
    void ClearZoneRows();
    void WritePlateZone(int j, const AutoPlateZone& zone);
    void SetZoneCalcMessage(bool shown);
    QPushButton* cmdCalcPlate() const { return cmdCalcPlate_; }

    platform::FlexGrid* vfaPlateKind() const { return vfaPlateKind_; }
    platform::FlexGrid* vfaPlateSection(int i) const { return vfaPlateSection_[static_cast<std::size_t>(i)]; }
    common::GridCellEditor* Editor(platform::FlexGrid* grid) const;
    platform::SketchCanvas* drwPlateSection() const { return drwPlateSection_; }
    platform::NumberBox* nmbRingShift() const { return nmbRingShift_; }
    int ActiveRing() const { return activeRing_; }
    const PlateList& Plates() const { return plates_; }
    MemberList& Members() { return members_; }

protected:
    bool CheckInput() override { return !CheckPlateJouken(2); }
    bool StoreInput() override
    {
        UpdatePlateData(project_.shaft, true);
        return true;
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildZoneTab(QWidget* tab);
    void BuildRingTab(QWidget* tab);
    common::GridCellEditor* MakeEditor(platform::FlexGrid* grid);
    void ShowPlateData();
    bool CheckPlateJouken(int mode);
    void PlateDataChaned();
    void InitRingLayout();
    void SetPlateMenuVisible(bool visible);
    void SetPlateTabState();
    void ShowControlHint(platform::FlexGrid* grid = nullptr);
    void ShowCellError(platform::FlexGrid* grid, int row, int col, const QString& message);
    void SetOneCellColor(platform::FlexGrid* grid, int row, int col);
    void DrawPlateSection();
    void PlaceRingPreview();
    void AdjustWhole(platform::FlexGrid* grid, int first = -1, int last = -1);
    platform::FlexGrid* CurrentGrid() const;
    int RingIndex(const platform::FlexGrid* grid) const;
    bool Oval() const;
    double PlateHeight() const;
    int ZoneMember(int row);

    QTabWidget* stbPlate_;
    platform::FlexGrid* vfaPlateKind_;
    std::array<platform::FlexGrid*, 2> vfaPlateSection_{};
    std::array<QLabel*, 2> lblRing_{};
    std::array<QLabel*, 2> etbCalcMessage_{};
    std::array<common::GridCellEditor*, 3> editors_{};
    platform::NumberBox* nmbTekkyo_;
    platform::NumberBox* nmbRingShift_;
    QList<QWidget*> shiftControls_;
    QCheckBox* chkLowerEndPltOmit_;
    QCheckBox* chkLowerEndHkyOmit_;
    QPushButton* cmdCalcPlate_;
    QPushButton* cmdCalcRing_;
    QPushButton* cmdExchangeRing_;
    QPushButton* chkPreview_;
    platform::SketchCanvas* drwPlateSection_;
    PlateList plates_;
    MemberList members_;
    // The list entry each zone's reinforcement was chosen from, so that a name shared by two entries maps
    // back to the one chosen.
    std::array<int, kMaxPlateZones + 1> zoneMember_{};
    int activeRing_ = 0;
};

}  // namespace halvren
