#pragma once

#include "halvren/data/table_database.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace halvren {

class Project;
class frmInpPlate;

// プレート自動計算: the plate thickness and the reinforcement to design with, and the kind of zone bottoms;
// 計算開始 writes the designed zones into the plate form's zone grid.
class frmPlateAutoCalc : public QDialog {
    Q_OBJECT
public:
    frmPlateAutoCalc(frmInpPlate& plateForm, Project& project);

    QRadioButton* optCalcPlate(int i) const { return optCalcPlate_[i]; }
    QComboBox* cboPlateT() const { return cboPlateT_; }
    QComboBox* cboHokyoZai() const { return cboHokyoZai_; }
    QPushButton* cmdOK() const { return cmdOK_; }

    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool ConfirmPlateInputs();
    bool ClearPlateKindGrid();
    void PlateAutoDesign();

    frmInpPlate& plateForm_;
    Project& project_;
    QRadioButton* optCalcPlate_[2];
    QComboBox* cboPlateT_;
    QComboBox* cboHokyoZai_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};

}  // namespace halvren
