#pragma once

#include "halvren/data/table_database.h"
#include "halvren/forms/project_input_form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace common {
class GridCellEditor;
}

namespace platform {
class FlexGrid;
class SketchCanvas;
}  // namespace platform

namespace halvren {

struct CalcOutcome;
struct PlateCalcResults;

// 支保材データの入力 (oval shafts only): the vertical beam, the member kind and up to nine bracing levels
// with their depth, wale and strut, edited in a grid through cell editors; a sketch of the bracing and the
// member selection by calculation.
class frmInpShiho : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpShiho(common::InputFormHost& host, Project& project);

    void cmdAutoCalc_Click() override;
    void SetUpTatebari();
    void CheckAfterCellEdit(int row, int col, int rowSel, int colSel) override
    {
        CheckCells(row, col, rowSel, colSel, nullptr);
    }
    // vl, when given, is first written into cell (row, col).
    void CheckCells(int row, int col, int rowSel, int colSel, const QString* vl);
    void GridAfterAction() override;
    void Activated(bool on) override;
    void SetCellColor();
    void DrawShihokou();
    void RecalcShihoSpacing();

    platform::FlexGrid* vfaShiho() const { return vfaShiho_; }
    common::GridCellEditor* CellEditor() const { return editor_; }
    platform::SketchCanvas* drwShihokou() const { return drwShihokou_; }
    bool WalesPossible() const;

    void UpdateShihoData(ShaftInputData& record, bool apply);

protected:
    bool CheckInput() override { return !CheckShihoJouken(2); }
    bool StoreInput() override
    {
        UpdateShihoData(project_.shaft, true);
        return true;
    }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls();
    void ShowShihoData();
    void LoadMemberLists();
    void FillTateBuzaiCombo();
    bool CheckShihoJouken(int mode);
    bool CheckShihoCell(int row, int col);
    void ShihoDataChaned(bool flag);
    void ShowCellError(int row, int col, const QString& message);
    void ShowControlHint(int row, int col);
    bool PrepareAutoCalc(const ShaftInputData& record);
    bool ClearShihoForAutoCalc();
    void WriteAutoCalcMembers(const ShaftInputData& lent, const PlateCalcResults& results, const CalcOutcome& outcome);
    QString MemberName(const MemberSpec& spec, const MemberList& list) const;

    QComboBox* cboTateBuzai_;
    QLabel* lblTatebariCho_;
    QRadioButton* optBuzaiKind_[2];
    platform::FlexGrid* vfaShiho_;
    common::GridCellEditor* editor_;
    QLabel* etbCalcMessage_;
    QPushButton* cmdAutoCalc_;
    platform::SketchCanvas* drwShihokou_;
    MemberList tbList_;
    MemberList hList_;
    QString tateTextAtFocus_;
    bool autoCalcMode_ = false;
};

}  // namespace halvren
