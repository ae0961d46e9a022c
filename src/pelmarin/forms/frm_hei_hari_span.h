#pragma once

#include <QDialog>

namespace platform {
class ErrorTipBox;
class NumberBox;
class UpDown;
}  // namespace platform

class QPushButton;

namespace pelmarin {

class frmInpHeimenHari;

// 切梁自動設置: places a number of struts at equal spacings in the grid of the shown tab.
class frmHeiHariSpan : public QDialog {
    Q_OBJECT
public:
    // grid: 0 the vertical struts (over the length), 1 the horizontal ones (over the width).
    frmHeiHariSpan(frmInpHeimenHari& form, int grid);

    platform::NumberBox* nmbKiribariSu() const { return nmbKiribariSu_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    void cmdOK_Click();

private:
    // Commits or checks the initial data the placement needs; false when the placement must stop.
    bool InitialDataReady();

    frmInpHeimenHari& form_;
    int grid_;
    platform::NumberBox* nmbKiribariSu_;
    platform::UpDown* updKiribariSu_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    platform::ErrorTipBox* errorTip_;
};

}  // namespace pelmarin
