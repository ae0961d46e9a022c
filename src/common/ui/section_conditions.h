#pragma once

#include <QString>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace platform {
class NumberBox;
class SketchCanvas;
class UpDown;
}  // namespace platform

namespace common {

// The 断面条件 frame of an initial-data form: depth, base concrete and stone with their spinners, the kind of
// stone, top clearance, GL height and the section sketch. Each form lays them out.
struct SectionConditionControls {
    platform::NumberBox* nmbDepth = nullptr;
    platform::UpDown* updDepth = nullptr;
    platform::NumberBox* nmbKisoCon = nullptr;
    platform::UpDown* updKisoCon = nullptr;
    platform::NumberBox* nmbKisoIshi = nullptr;
    platform::UpDown* updKisoIshi = nullptr;
    QRadioButton* optKisoIshi[2] = {nullptr, nullptr};  // 砕石, 栗石; the first chosen
    QButtonGroup* stones = nullptr;
    platform::NumberBox* nmbTopSpace = nullptr;
    platform::NumberBox* nmbGLHeight = nullptr;
    platform::SketchCanvas* drwDanmen = nullptr;

    // The control of an entry as the validators count them from the depth: 0 depth, 1 base concrete, 2 base
    // stone, 3 kind of stone, 4 top clearance, anything else the GL height.
    QWidget* Entry(int n) const;
};

// Makes the controls on frame; optionName is the name of a stone option with %1 for its index.
SectionConditionControls NewSectionConditionControls(QWidget* frame, const QString& optionName);

}  // namespace common
