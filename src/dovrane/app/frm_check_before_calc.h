#pragma once

#include <QWidget>

#include <array>

class QCheckBox;

namespace dovrane {

// The window of the pre-calculation check: one box per input window, ticked as each passes.
class frmCheckBeforeCalc : public QWidget {
    Q_OBJECT
public:
    // braced: boxes 4 and 5 apply; stability: box 3 applies.
    frmCheckBeforeCalc(bool braced, bool stability, QWidget* parent = nullptr);
    ~frmCheckBeforeCalc() override;

    QCheckBox* Box(int position) const { return boxes_.at(static_cast<std::size_t>(position)); }

private:
    std::array<QCheckBox*, 8> boxes_{};
};

}  // namespace dovrane
