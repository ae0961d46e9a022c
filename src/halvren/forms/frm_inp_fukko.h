#pragma once

#include "drawing/core/deck_layout.h"
#include "drawing/ui/deck_plate_editor.h"
#include "halvren/data/table_database.h"
#include "halvren/forms/project_input_form.h"

#include <QRectF>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;

namespace common {
class GridCellEditor;
class SpinPair;
}  // namespace common

namespace platform {
class FlexGrid;
class NumberBox;
class SketchCanvas;
}  // namespace platform

namespace halvren {

// The deck plates of each bay between the main girders: ten bays of ten positions.
using FukkoKinds = decltype(ShaftInputData::DeckPlates);

// 覆工データ: the deck covering of the shaft mouth, its girders, supports and foundation, the intervals of
// the main girders and the deck plates of each bay, shown on a plan where a plate is switched or changed.
class frmInpFukko : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpFukko(common::InputFormHost& host, Project& project);

    void GridAfterAction() override;
    void Activated(bool on) override;
    void FukkoOnOff(bool on) override { deck_->FukkoOnOff(on); }
    void FukkoTypeChange(int kind) override { deck_->FukkoTypeChange(kind); }
    void SetCellColor() { deck_->SetCellColor(); }
    void cmdArrangeInit_Click() { deck_->cmdArrangeInit_Click(); }
    void DrawFukkou();

    void UpdateFukkoData(ShaftInputData& record, bool apply);

    platform::FlexGrid* vfaKetaSpan() const { return vfaKetaSpan_; }
    common::GridCellEditor* CellEditor() const { return deck_->CellEditor(); }
    platform::SketchCanvas* drwFukko() const { return drwFukko_; }
    const FukkoKinds& FukkoLayout() const { return layout_; }
    // The rectangle a plate was last drawn at on the plan (twips); null when it was not drawn.
    QRectF PlateRect(int bay, int position) const { return deck_->PlateRect(bay, position); }
    int SelectedSpan() const;
    int SelectedPos() const;

protected:
    bool CheckInput() override { return !CheckFukkoJouken(2); }
    bool StoreInput() override
    {
        UpdateFukkoData(project_.shaft, true);
        return true;
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls(drawing::DeckKinds kinds);
    void FillFukkoMemberCombos();
    void ShowFukkoData();
    bool CheckFukkoJouken(int mode);
    void SetFukkoEnabled();
    void SetFukkoShiftEnabled();
    void SetKetaShitaEnabled();
    void SetFkKisoEnabled();
    drawing::DeckLayout Layout() { return drawing::DeckLayoutOf(layout_, kMaxSpans, kDeckSlots); }
    bool GirdersAlongY() const;
    void Centre();
    void DrawPlan();

    QCheckBox* chkFukkoUmu_;
    platform::NumberBox* nmbFukkoSizeH_;
    platform::NumberBox* nmbFukkoSizeV_;
    QCheckBox* chkAdjustCenter_;
    platform::NumberBox* nmbFukkoShiftH_;
    platform::NumberBox* nmbFukkoShiftV_;
    QComboBox* cboShugete_;
    QComboBox* cboUkegeta_;
    std::array<QRadioButton*, 2> optShugeteHokou_{};
    std::array<QRadioButton*, 3> optKiso_{};
    platform::NumberBox* nmbFkKisoW_;
    platform::NumberBox* nmbFkKisoCon_;
    platform::NumberBox* nmbFkKisoIshi_;
    std::array<QRadioButton*, 2> optFkKIsoIshi_{};
    QList<common::SpinPair*> pairs_;
    QList<QWidget*> frameControls_;
    platform::FlexGrid* vfaKetaSpan_;
    drawing::DeckPlateEditor* deck_ = nullptr;
    platform::SketchCanvas* drwFukko_;
    QPushButton* cmdArrangeInit_;

    MemberList girders_;
    MemberList beams_;
    FukkoKinds layout_{};
    std::array<double, 2> savedShift_{};
};

}  // namespace halvren
