#pragma once

#include "common/data/catalogue.h"
#include "drawing/core/deck_layout.h"
#include "drawing/ui/deck_plate_editor.h"
#include "pelmarin/data/project.h"
#include "pelmarin/forms/project_input_form.h"

#include <QRectF>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace common {
class GridCellEditor;
class SpinPair;
}  // namespace common

namespace platform {
class FlexGrid;
class SketchCanvas;
}  // namespace platform

namespace pelmarin {

// The deck plates of each span between the main girders: ten spans of thirty positions.
using FukkoLayoutMatrix = decltype(ShaftDrawingData::FkBanShu);

// 覆工データ: the deck covering of a closed shaft: whether it is laid, its size and distance from the shaft,
// the direction and spans of the main girders, the plates of each span (switched and changed on the plan),
// the girders, girder supports, connectors, angles and the foundation.
class frmInpFukko : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpFukko(common::InputFormHost& host, Project& project);
    ~frmInpFukko() override;

    void GridAfterAction() override;
    void Activated(bool on) override;
    void SelectTab(int tab) override;
    int CurrentTab() const override;
    bool Sizable() const override { return true; }
    QString MenuSuffix() const override;
    int HelpContextID() const override;
    void DrawFukkou() override;

    // The deck pop-up's commands on the plate last clicked.
    void FukkoOnOff(bool on) { deck_->FukkoOnOff(on); }
    void FukkoTypeChange(int kind) { deck_->FukkoTypeChange(kind); }
    // The wall's thickness (mm) that the plan draws: twice the sheet pile's height, the soldier pile's
    // height, 250 without one.
    void GetYaitaAtsusa();
    int WallThickness() const { return yaitaAtsusa_; }
    void SetCellColor() { deck_->SetCellColor(); }
    void cmdArrangeInit_Click() { deck_->cmdArrangeInit_Click(); }
    // Redraws the plan at once, whatever the throttle says.
    void DrawFukkouNow();

    void UpdateFukkoData(ShaftDrawingData& record, bool apply);

    platform::FlexGrid* vfaKetaSpan() const { return vfaKetaSpan_; }
    common::GridCellEditor* CellEditor() const { return deck_->CellEditor(); }
    platform::SketchCanvas* drwFukko() const { return drwFukko_; }
    const FukkoLayoutMatrix& FukkoLayout() const { return layout_; }
    QRectF PlateRect(int bay, int position) const { return deck_->PlateRect(bay, position); }

protected:
    bool CheckInput() override { return !CheckFukkoJouken(2); }
    bool StoreInput() override
    {
        UpdateFukkoData(project_.records.data, true);
        return true;
    }
    void ShowFocusHint() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls(drawing::DeckKinds kinds);
    void FillFukkoMemberLists();
    void FillKetaukeList();
    void ReadFukkoData();
    bool CheckFukkoJouken(int mode);
    void SetUpByFukkoType();
    void SetUpByFukkoUmu();
    void SetUpByKetauke();
    void SetUpAngle2();
    void SetUpKisoBoxes();
    void SetUpKisoByTnbUkgt();
    void EnableShiftBoxes();
    bool GirdersAlongY() const;
    int DeckLengthMm() const;
    void Centre();
    void DrawPlan();
    drawing::DeckLayout Layout() { return drawing::DeckLayoutOf(layout_, kMaxGirderSpacings, kDeckPositions); }

    QCheckBox* chkFukkoUmu_ = nullptr;
    QTabWidget* stbFukko_ = nullptr;
    std::array<QRadioButton*, 2> optFukkoType_{};
    platform::NumberBox* nmbFukkoSizeH_ = nullptr;
    platform::NumberBox* nmbFukkoSizeV_ = nullptr;
    std::array<QRadioButton*, 2> optShugeteHokou_{};
    QCheckBox* chkAdjustCenter_ = nullptr;
    platform::NumberBox* nmbFukkoShiftH_ = nullptr;
    platform::NumberBox* nmbFukkoShiftV_ = nullptr;
    QGroupBox* fraFukkoShiho_ = nullptr;
    QComboBox* cboShugete_ = nullptr;
    QLabel* LblKetauke_ = nullptr;
    QComboBox* cboKetauke_ = nullptr;
    QComboBox* cboTnbUkgt_ = nullptr;
    QComboBox* cboTenbaTugi_ = nullptr;
    QComboBox* cboAngle1_ = nullptr;
    QComboBox* cboAngle2_ = nullptr;
    QList<QWidget*> channelOnly_;
    std::array<QRadioButton*, 2> optKKetaNaga_{};
    std::array<QRadioButton*, 3> optKiso_{};
    platform::NumberBox* nmbFkKisoW_ = nullptr;
    platform::NumberBox* nmbFkKisoCon_ = nullptr;
    platform::NumberBox* nmbFkKisoIshi_ = nullptr;
    std::array<QRadioButton*, 2> optFkKIsoIshi_{};
    QList<common::SpinPair*> pairs_;
    QList<QWidget*> deckControls_;
    platform::FlexGrid* vfaKetaSpan_ = nullptr;
    platform::SketchCanvas* drwFukko_ = nullptr;
    QPushButton* cmdArrangeInit_ = nullptr;
    drawing::DeckPlateEditor* deck_ = nullptr;

    MemberList girders_;
    MemberList beams_;
    ChannelList channels_;
    AngleList angles_;
    CheckCatalogue catalogue_;
    FukkoLayoutMatrix layout_{};
    std::array<double, 2> savedShift_{};
    int yaitaAtsusa_ = 250;
};

}  // namespace pelmarin
