#pragma once

#include "common/ui/run_watch.h"
#include "dovrane/calc/calc_input.h"
#include "dovrane/calc/calc_messages.h"
#include "dovrane/calc/calc_results.h"
#include "dovrane/calc/calc_run.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace common {
class CalcAnimation;
}

namespace report {
class PreviewView;
class ResultViewMenu;
}  // namespace report

namespace dovrane {

class frmMain;
class ReportServices;

// The calculation run window: progress, the message list, the result picture and the A5 result view,
// with 印刷ﾌﾟﾚﾋﾞｭｰ, 中止 / 閉じる and the result view's print and copy menu. With report services a
// finished calculation writes its report into their preview.
class frmCalcStatus : public QDialog {
    Q_OBJECT
public:
    frmCalcStatus(frmMain& main, CalcMemory& memory, ReportServices* report = nullptr,
                  common::RunWatch<frmCalcStatus>* watch = nullptr);
    ~frmCalcStatus() override;

    QLabel* lblCalcStatus() const { return lblCalcStatus_; }
    QProgressBar* pgbCalcProgress() const { return pgbCalcProgress_; }
    common::CalcAnimation* Animation1() const { return animation_; }
    QLabel* imgCalStat() const { return imgCalStat_; }
    QPushButton* cmdPreview() const { return cmdPreview_; }
    QPushButton* cmdCalcCancel() const { return cmdCalcCancel_; }
    QTableWidget* vfaCalcStatus() const { return vfaCalcStatus_; }
    report::PreviewView* vprCalcStatus() const { return vprCalcStatus_; }
    report::ResultViewMenu* PopupMenu() const { return popup_; }

    // 201 fatal, 202 warnings, 203 notes, 204 clean; 0 before the end or after a cancel.
    int ResultPictureId() const { return resultPicture_; }
    bool Finished() const { return finished_; }
    const CalcMessageSink& Messages() const { return messages_; }
    // The progress texts in the order they were shown.
    const QStringList& ProgressSteps() const { return progressSteps_; }

    void cmdCalcCancel_Click();
    void cmdPreview_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class Job;
    class ReportJob;
    void FirstActivation();
    void AddMessageRow(const CalcMessage& message);
    void Progress(const QString& text, int percent);
    void Layout();

    frmMain& main_;
    CalcMemory& memory_;
    ReportServices* report_;
    common::RunWatch<frmCalcStatus>* watch_;
    QLabel* lblCalcStatus_;
    QProgressBar* pgbCalcProgress_;
    common::CalcAnimation* animation_;
    QLabel* imgCalStat_;
    QPushButton* cmdPreview_;
    QPushButton* cmdCalcCancel_;
    QTableWidget* vfaCalcStatus_;
    report::PreviewView* vprCalcStatus_;
    report::ResultViewMenu* popup_ = nullptr;
    CalcMessageSink messages_;
    CalcInput input_;
    CalcResults results_;
    QStringList progressSteps_;
    int resultPicture_ = 0;
    bool firstActivation_ = true;
    bool running_ = false;
    bool finished_ = false;
    bool cancelRequested_ = false;
    bool closing_ = false;
};

}  // namespace dovrane
