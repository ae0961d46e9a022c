#pragma once

#include "halvren/calc/calc_results.h"
#include "halvren/forms/calc_status_pictures.h"

#include <QDialog>
#include <functional>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace report {
class PreviewView;
}

namespace halvren {

class CalcStatusServices;
class frmMain;

// The calculation run window: checks the input's design, shows the one-page summary with the failing
// values in red, writes the report into the preview and waits to be closed or to open the preview.
class frmCalcStatus : public QDialog {
    Q_OBJECT
public:
    frmCalcStatus(CalcStatusServices& services, frmMain& main, bool checkSheet);
    ~frmCalcStatus() override;

    QLabel* imgCalStat() const { return imgCalStat_; }
    QLabel* lblWait() const { return lblWait_; }
    QProgressBar* pgbCalcProgress() const { return pgbCalcProgress_; }
    QPushButton* cmdPreview() const { return cmdPreview_; }
    QPushButton* cmdClose() const { return cmdClose_; }
    CalcAnimation* aniCalc() const { return aniCalc_; }
    report::PreviewView* vprCalcStatus() const { return vprCalcStatus_; }
    QWidget* Picture2() const { return picture2_; }
    QMenu* PopupMenu() const { return popup_; }

    // 201 when a check failed, 204 when all passed; 0 before the end.
    int ResultPictureId() const { return resultPicture_; }
    bool ReportFinished() const { return reportFinished_; }
    const PlateCalcResults& Results() const { return results_; }

    // Writes the summary into the result view; true when any check fails.
    bool CalcResult();
    void FirstActivation();
    void cmdClose_Click();
    void cmdPreview_Click();
    void PrintResult();
    void CopyResult();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CalcStatusProgress;
    void Place();
    void HoldSize(bool on);
    void EndRun();

    CalcStatusServices& services_;
    frmMain& main_;
    bool checkSheet_;
    QLabel* imgCalStat_;
    QLabel* lblWait_;
    QProgressBar* pgbCalcProgress_;
    QPushButton* cmdPreview_;
    QPushButton* cmdClose_;
    CalcAnimation* aniCalc_;
    report::PreviewView* vprCalcStatus_;
    QWidget* picture2_;
    QMenu* popup_;
    PlateCalcResults results_;
    double plateAllowable_ = 0;
    double steelAllowable_ = 0;
    int resultPicture_ = 0;
    bool firstActivation_ = true;
    bool reportFinished_ = false;
    bool closeAllowed_ = false;
    bool sizeHeld_ = false;
    bool closing_ = false;
    bool reportRunning_ = false;
};

}  // namespace halvren
