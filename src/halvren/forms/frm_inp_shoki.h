#pragma once

#include "common/ui/section_conditions.h"
#include "halvren/forms/project_input_form.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolButton;

namespace common {
class RedrawThrottle;
class SpinPair;
}  // namespace common

namespace platform {
class NumberBox;
class SketchCanvas;
class UpDown;
}  // namespace platform

namespace halvren {

// 初期データの入力: title, plan shape and dimensions, vertical beams, depth, foundation, top clearance and
// GL height, with live plan and section sketches.
class frmInpShoki : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpShoki(common::InputFormHost& host, Project& project);

    void SetUpByHalvType();
    bool CheckShokiJouken(int mode);
    // The sketches redraw at most every 0.3 s (plan) and 0.5 s (section); the last request is always drawn.
    void DrawHeimenZu();
    void DrawDanmenZu();
    // Draws both at once (load, tests).
    void DrawSketchesNow();

    // Controls by their names, for the shell's tests.
    platform::SketchCanvas* drwHeimen() const { return drwHeimen_; }
    platform::SketchCanvas* drwDanmen() const { return section_.drwDanmen; }
    QLabel* lblTatebariSpan() const { return lblTatebariSpan_; }
    QListWidget* vfaChokei() const { return vfaChokei_; }
    void cmdChokei_Click();

    // Copies the controls into a record; with apply into the project, with the cascade to the other forms.
    void UpdateShokiData(ShaftInputData& record, bool apply);

protected:
    bool CheckInput() override { return !CheckShokiJouken(2); }
    bool StoreInput() override
    {
        UpdateShokiData(project_.shaft, true);
        return true;
    }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;
    void FocusAfterBarePress() override;

private:
    void BuildControls();
    void ShowShokiData();
    void SetTbIchiEnabled();
    void SelectTankeiIndex();
    void FillChokeiList();
    void CloseChokeiList(bool focusBox);
    void DrawPlan();
    void DrawSection();
    void DrawCircularPlan();
    void DrawOvalPlan();

    QLineEdit* txtTitle_;
    QRadioButton* optHalvType_[2];
    QLabel* lblTankei_;
    platform::NumberBox* nmbTankei_;
    platform::UpDown* updTankei_;
    platform::NumberBox* nmbChokei_;
    QToolButton* cmdChokei_;
    QListWidget* vfaChokei_;
    platform::NumberBox* nmbHaridashi_;
    platform::UpDown* updHaridashi_;
    platform::NumberBox* nmbTateHonsu_;
    platform::UpDown* updTatehonsu_;
    QRadioButton* optTbIChi_[2];
    QLabel* lblTatebariSpan_;
    common::SectionConditionControls section_;
    platform::SketchCanvas* drwHeimen_;

    common::SpinPair* tankeiPair_ = nullptr;
    std::vector<common::SpinPair*> pairs_;
    common::RedrawThrottle* planThrottle_;
    common::RedrawThrottle* sectionThrottle_;
    bool longListOpen_ = false;
};

}  // namespace halvren
