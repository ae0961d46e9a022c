#pragma once

#include "common/ui/section_conditions.h"
#include "pelmarin/forms/project_input_form.h"

#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace common {
class RedrawThrottle;
class SpinPair;
}  // namespace common

namespace platform {
class NumberBox;
class SketchCanvas;
class UpDown;
}  // namespace platform

namespace pelmarin {

// 初期データの入力: title, shape (shaft or continuous trench), wall kind, plan size, depth, base layers, top
// clearance and GL height, with a plan and a section sketch that follow every change.
class frmInpShoki : public ProjectInputForm {
    Q_OBJECT
public:
    frmInpShoki(common::InputFormHost& host, Project& project);

    bool CheckShokiJouken(int mode);
    // Each sketch redraws at most every 0.5 s; a change inside that time is drawn when it ends.
    void DrawHeimenZu();
    void DrawDanmenZu();
    // Draws both at once (load, tests).
    void DrawSketchesNow();

    // Copies the controls into a record; with apply into the project, published, with the cascade.
    void UpdateShokiData(ShaftDrawingData& record, bool apply);
    void ShowShaftSize(double width, double length) override;

    platform::SketchCanvas* drwHeimen() const { return drwHeimen_; }
    platform::SketchCanvas* drwDanmen() const { return section_.drwDanmen; }

protected:
    bool CheckInput() override { return !CheckShokiJouken(2); }
    bool StoreInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowFocusHint() override;
    std::optional<QString> FocusHint(const QWidget* control) const override;

private:
    void BuildControls();
    void ReadShokiData();
    void SetLengthCaption();
    void DrawPlan();
    void DrawSection();
    void DrawPlanWall(int side, double a, double h, double s, double W, double L);

    QLineEdit* txtTitle_;
    QRadioButton* optKasetsuType_[2];
    QRadioButton* optYaitaType_[2];
    platform::NumberBox* nmbKussakuHaba_;
    platform::UpDown* updKussakuHaba_;
    QLabel* lblKussakuCho_;
    platform::NumberBox* nmbKussakuCho_;
    platform::UpDown* updKussakuCho_;
    common::SectionConditionControls section_;
    platform::SketchCanvas* drwHeimen_;

    std::vector<common::SpinPair*> pairs_;
    common::RedrawThrottle* planThrottle_ = nullptr;
    common::RedrawThrottle* sectionThrottle_ = nullptr;
};

}  // namespace pelmarin
