#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace report {

class ReportHost;
class frmPrintOut;

// The print dialog: a page range of the report in the preview, copies and collation, on the printer of
// the host's printer defaults.
class frmPrintstart : public QDialog {
    Q_OBJECT
public:
    frmPrintstart(ReportHost& host, frmPrintOut& preview, QWidget* parent = nullptr);

    QLabel* lblPrinterName() const { return lblPrinterName_; }
    QRadioButton* optPage(int index) const { return index == 0 ? optAll_ : optRange_; }
    QSpinBox* txtStartPage() const { return txtStartPage_; }
    QSpinBox* txtEndPage() const { return txtEndPage_; }
    QSpinBox* txtCopies() const { return txtCopies_; }
    QCheckBox* chkCollate() const { return chkCollate_; }
    QLabel* imgCollate() const { return imgCollate_; }

    void EnablePrintOptions();
    void cmdSet_Click();
    void cmdOK_Click();
    // The job name the dialog would print under now.
    QString JobName() const;

private:
    void PageBoxesEnabled();
    void ShowCollatePicture();
    void PlaceBesideMain();
    void PageRange(int& first, int& last) const;

    ReportHost& host_;
    frmPrintOut& preview_;
    QLabel* lblPrinterName_;
    QRadioButton* optAll_;
    QRadioButton* optRange_;
    QSpinBox* txtStartPage_;
    QSpinBox* txtEndPage_;
    QSpinBox* txtCopies_;
    QCheckBox* chkCollate_;
    QLabel* imgCollate_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* cmdSet_;
    int probeCopies_ = 1;
    bool probeCollate_ = false;
};

// A picture of printed sets: collated (1 2 3, 1 2 3) or not (1 1, 2 2, 3 3).
QPixmap CollatePicture(bool collated);

}  // namespace report
