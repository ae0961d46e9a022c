#pragma once

#include "pelmarin/forms/project_input_form.h"

#include <QRectF>

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTabWidget;

namespace common {
class SpinPair;
}

namespace platform {
class NumberBox;
class SketchCanvas;
class UpDown;
}  // namespace platform

namespace pelmarin {

// 火打ちデータの入力: the three kinds of corner strut with their sizes and reference point (with a detail
// sketch per kind), and on a plan of the shaft the beam ends that get corner struts. Which kinds exist follows
// from the shape and the struts stored so far.
class frmInpHiuchi : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpHiuchi(common::InputFormHost& host, Project& project);
    ~frmInpHiuchi() override;

    void SetUpByTypeAndHeiHari() override;
    void SetUpByHiuchiCheckBox(int index) override;
    bool CheckHiuchiJouken(int mode);
    void UpdateHiuchiData(ShaftDrawingData& record, bool apply);
    // Kind k (1..3), or 0 for all three.
    void DrawHiuchiKinds(int kind);
    void DrawHiuchiUmu();
    // A click on beam index of the plan: 0 the left end, 1..nv the vertical struts, nv + 1 the right end,
    // beyond that the horizontal struts.
    void imgHiuchi_Click(int index);

    // Tab 0 sizes, 1 presence (the Data menu's 火打ちサイズ and 火打ち有無).
    void SelectTab(int tab) override;
    int CurrentTab() const override;
    QString MenuSuffix() const override;

    platform::SketchCanvas* drwHiuchi(int index) const { return drwHiuchi_[index]; }
    platform::SketchCanvas* drwHiuchiUmu() const { return drwHiuchiUmu_; }
    QTabWidget* stbHiuchi() const { return stbHiuchi_; }
    // The click areas of the plan as it was last drawn: beam index and its rectangle in twips.
    const std::vector<std::pair<int, QRectF>>& ClickAreas() const { return clickAreas_; }
    bool TateFlag(int index) const { return tateUmu_[static_cast<size_t>(index)]; }
    bool YokoFlag(int strut) const { return yokoUmu_[static_cast<size_t>(strut)]; }

protected:
    bool CheckInput() override { return !CheckHiuchiJouken(2); }
    bool StoreInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls();
    // The window as large as its controls need now, smaller too (the continuous type's one frame).
    void FitToControls();
    void ReadHiuchiData();
    bool KindEnabled(int kind) const;
    // Used, possible and with both sizes: drawn on the plan.
    bool KindActive(int kind) const;
    void DrawHiuchiKind(int kind, double largest);
    void HiuchiDrawOne(const std::array<QPointF, 4>& points);
    QString HintOf(const QWidget* control) const;
    void TabChanged(int tab);

    QTabWidget* stbHiuchi_;
    QGroupBox* fraKijunichi_;
    QRadioButton* optKijunIchi_[2];
    QGroupBox* fraHiuchi_[3];
    QCheckBox* chkHiuchi_[3];
    platform::SketchCanvas* drwHiuchi_[3];
    platform::NumberBox* nmbHiuchiH_[3];
    platform::UpDown* updHiuchiH_[3];
    platform::NumberBox* nmbHiuchiV_[3];
    platform::UpDown* updHiuchiV_[3];
    std::vector<common::SpinPair*> pairs_;
    platform::SketchCanvas* drwHiuchiUmu_;

    bool possible_[3] = {false, false, false};
    int nv_ = 0;
    int nh_ = 0;
    std::array<bool, 10> tateUmu_{};
    std::array<bool, 9> yokoUmu_{};  // entry i for horizontal strut i (1..8)
    std::vector<std::pair<int, QRectF>> clickAreas_;
    int shownTab_ = 0;
};

}  // namespace pelmarin
