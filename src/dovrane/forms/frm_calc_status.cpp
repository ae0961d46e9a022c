/*
 * Runs the calculation and its report from inside a dialog and shows their messages, progress and
 * summary. The first show queues FirstActivation, which does the work in one long call:
 * calculation, check and saving of the results, summary, report, end state. Events are served at
 * the job's yields and at each progress step, so a button can be pressed in the middle of it;
 * running_, cancelRequested_ and closing_ carry that request back. finished_ starts as the
 * calculation's outcome, is withdrawn when the save or the report fails, and decides whether
 * results, preview and printing are offered.
 */
#include "dovrane/forms/frm_calc_status.h"

#include "common/core/shell_settings.h"
#include "common/ui/calc_pictures.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/app/frm_main.h"
#include "dovrane/calc/project_calculation.h"
#include "dovrane/calc/result_record.h"
#include "dovrane/data/program_values.h"
#include "dovrane/data/project.h"
#include "dovrane/forms/calc_result_summary.h"
#include "dovrane/forms/report_services.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"
#include "report/core/report_run.h"
#include "report/ui/preview_view.h"
#include "report/ui/printer_defaults.h"
#include "report/ui/result_view_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace dovrane {

namespace {

// The worst kind present wins: one fatal error beside five warnings gives the fatal picture, and
// the all-pass picture needs all three counts at zero.
int PictureFor(int fatals, int warnings, int notes)
{
    if (fatals > 0)
        return common::kPictureFatal;
    if (warnings > 0)
        return common::kPictureWarning;
    return notes > 0 ? common::kPictureNote : common::kPictureAllPass;
}

}  // namespace

// The run as the calculation sees the window: events run at each yield, 中止 is the cancel request.
class frmCalcStatus::Job : public platform::JobContext {
public:
    explicit Job(frmCalcStatus& window) : window_(window) {}
    void Yield() override { QApplication::processEvents(); }
    bool CancelRequested() const override { return window_.cancelRequested_; }

private:
    frmCalcStatus& window_;
};

// The report's progress shown in the window; 中止 stops the writer at its next yield.
class frmCalcStatus::ReportJob : public report::ReportProgress {
public:
    explicit ReportJob(frmCalcStatus& window) : window_(window) {}
    // Goes through the window's own Progress, so the report's steps reach progressSteps_ and the
    // watch as well.
    void SetCalcProgress(const QString& text, int percent) override { window_.Progress(text, percent); }
    void ShowErrorMessage(const QString& title, const QString& message) override
    {
        window_.main_.Dialogs().MsgBox(message, common::kMsgCritical, title, &window_);
    }
    void Yield() override { QApplication::processEvents(); }
    bool CancelRequested() const override { return window_.cancelRequested_; }

private:
    frmCalcStatus& window_;
};

frmCalcStatus::frmCalcStatus(frmMain& main, CalcMemory& memory, ReportServices* report,
                             common::RunWatch<frmCalcStatus>* watch)
    : QDialog(&main), main_(main), memory_(memory), report_(report), watch_(watch),
      lblCalcStatus_(new QLabel(QStringLiteral("計算準備中..."), this)), pgbCalcProgress_(new QProgressBar(this)),
      animation_(new common::CalcAnimation(this)), imgCalStat_(new QLabel(this)),
      cmdPreview_(new QPushButton(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"), this)),
      cmdCalcCancel_(new QPushButton(QStringLiteral("中止"), this)), vfaCalcStatus_(new QTableWidget(0, 1, this)),
      vprCalcStatus_(new report::PreviewView(this))
{
    setObjectName(QStringLiteral("frmCalcStatus"));
    setWindowTitle(QStringLiteral("山留計算の実行"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::TwipsToPixels(QSize(7455, 5895)));
    lblCalcStatus_->setObjectName(QStringLiteral("lblCalcStatus"));
    pgbCalcProgress_->setObjectName(QStringLiteral("pgbCalcProgress"));
    pgbCalcProgress_->setToolTip(QStringLiteral("計算中しばらくお待ち下さい。"));
    pgbCalcProgress_->setRange(0, 100);
    pgbCalcProgress_->setValue(0);
    pgbCalcProgress_->setTextVisible(false);
    animation_->setObjectName(QStringLiteral("Animation1"));
    animation_->hide();
    imgCalStat_->setObjectName(QStringLiteral("imgCalStat"));
    imgCalStat_->hide();
    cmdPreview_->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview_->setDefault(true);
    cmdPreview_->hide();
    cmdCalcCancel_->setObjectName(QStringLiteral("cmdCalcCancel"));
    // Off until FirstActivation. Since reject tests this state, Esc does nothing before the run
    // begins either.
    cmdCalcCancel_->setEnabled(false);
    vfaCalcStatus_->setObjectName(QStringLiteral("vfaCalcStatus"));
    vfaCalcStatus_->horizontalHeader()->hide();
    vfaCalcStatus_->verticalHeader()->hide();
    vfaCalcStatus_->horizontalHeader()->setStretchLastSection(true);
    vfaCalcStatus_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vfaCalcStatus_->setShowGrid(false);
    vprCalcStatus_->setObjectName(QStringLiteral("vprCalcStatus"));
    vprCalcStatus_->hide();
    // Passed as lambdas so that the button's visibility and the report title are read when the
    // menu asks, not now, while the button is still hidden.
    popup_ = new report::ResultViewMenu(
        *vprCalcStatus_, main_, [this] { return cmdPreview_->isVisible(); },
        [this] { return main_.CurrentProject().values.ReportTitle + QStringLiteral(" 計算結果"); });
    connect(cmdCalcCancel_, &QPushButton::clicked, this, [this] { cmdCalcCancel_Click(); });
    connect(cmdPreview_, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });

    messages_.OnLine = [this](const CalcMessage& message) { AddMessageRow(message); };
    platform::SetCloseCommandEnabled(this, false);
    Layout();
    main_.State().previewAfterCalc = false;
}

frmCalcStatus::~frmCalcStatus() = default;

void frmCalcStatus::Layout()
{
    const auto px = [](int twips) { return platform::TwipsToPixels(twips); };
    animation_->setGeometry(px(120), px(60), px(780), px(780));
    imgCalStat_->setGeometry(px(300), px(250), 32, 32);
    lblCalcStatus_->setGeometry(px(1000), px(90), px(3800), px(300));
    pgbCalcProgress_->setGeometry(px(1000), px(450), px(3800), px(240));
    cmdPreview_->setGeometry(px(4950), px(230), px(1300), px(420));
    cmdCalcCancel_->setGeometry(px(6300), px(230), px(950), px(420));
    // The message grid keeps its top and fills the rest; the result view takes its place.
    const QRect below(0, px(960), width(), height() - px(960));
    vfaCalcStatus_->setGeometry(below);
    vprCalcStatus_->setGeometry(below);
}

void frmCalcStatus::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued with a zero delay so that the show event returns before the run occupies the thread.
    if (firstActivation_)
        QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void frmCalcStatus::AddMessageRow(const CalcMessage& message)
{
    const int row = vfaCalcStatus_->rowCount();
    vfaCalcStatus_->insertRow(row);
    auto* item = new QTableWidgetItem(message.Line);
    item->setForeground(QColor::fromRgb(CalcMessageRgb(message.Colour, palette().color(QPalette::WindowText).rgb())));
    vfaCalcStatus_->setItem(row, 0, item);
    vfaCalcStatus_->scrollToBottom();
}

void frmCalcStatus::Progress(const QString& text, int percent)
{
    lblCalcStatus_->setText(text);
    pgbCalcProgress_->setValue(percent);
    progressSteps_ << text;
    // Events are served before the watch is told, so label and bar can be repainted by then. A
    // press of 中止 may be handled inside this call; with running_ on it only sets flags and returns
    // here.
    QApplication::processEvents();
    if (watch_)
        watch_->Progress(*this, percent);
}

void frmCalcStatus::FirstActivation()
{
    if (!firstActivation_)
        return;
    // Cleared before anything below serves events, so a second queued call returns at the test
    // above instead of starting another run.
    firstActivation_ = false;
    QCursor::setPos(vfaCalcStatus_->mapToGlobal(vfaCalcStatus_->rect().center()));
    cmdCalcCancel_->setEnabled(true);
    animation_->Play(false);
    vfaCalcStatus_->setFocus();

    // The result view: one A5 portrait page with the small margins of the view.
    platform::ReportCanvas& view = vprCalcStatus_->Canvas();
    double w = 0, h = 0;
    report::PaperSizeTwips(report::kPaperA5, report::kOrientationPortrait, w, h);
    view.SetPageSize(w, h);
    platform::CanvasState& s = view.State();
    s.marginLeft = 60;
    s.marginTop = 60;
    s.marginRight = 0;
    s.marginBottom = 0;
    // The document is opened before the outcome is known, so both the success branch and the other
    // one further down have to end it.
    view.StartDoc();

    Project& project = main_.CurrentProject();
    Job job(*this);
    // From here 中止 only leaves a request. The flag must be off again before this method calls
    // cmdCalcCancel_Click itself, which would otherwise return without closing the window.
    running_ = true;
    // Stored values the tables could not take were named when the file was opened.
    QStringList notes;
    const CalcOutcome outcome = RunProjectCalculation(
        project, main_.MemberDatabasePath(),
        [this](const QString& text) {
            const int answer =
                main_.Dialogs().MsgBox(text, common::kMsgYesNoCancel | common::kMsgQuestion, kProgram.title, this);
            return answer == common::kMsgYes  ? QuestionAnswer::Yes
                   : answer == common::kMsgNo ? QuestionAnswer::No
                                              : QuestionAnswer::Cancel;
        },
        notes, input_, results_, messages_, memory_, job,
        [this](const QString& text, std::int16_t percent) { Progress(text, percent); });
    running_ = false;
    finished_ = outcome.Completed;
    QString errorText = outcome.ErrorText;
    if (finished_) {
        // Results that are no numbers, or that cannot be kept, make a failed run: nothing is shown as a
        // result and nothing can be printed.
        try {
            const CalcResultRecord record =
                MakeCalcResultRecord(input_, results_, messages_, QDateTime::currentDateTime());
            // Checked even when saving is turned off, so a result that is no number fails the run
            // in either case, and checked before the save, so that such a record is not stored.
            CheckCalcResultsAreNumbers(record);
            if (ResultsSaveEnabled(main_.Settings()))
                project.SaveCalcResults(record);
        } catch (const platform::VbError& e) {
            // Entered as fatal so that the picture chosen from the message counts at the end shows
            // the failure too.
            messages_.AddCalcMessage(e.description(), kMsgFatal);
            errorText = e.description();
            finished_ = false;
        }
    }
    if (finished_) {
        // A CalcResultSummary holds nothing but its reference to the view, so the second temporary
        // object carries on in the same document.
        CalcResultSummary(view).ShowResultSummary(input_, results_, results_.ChosenCandidate,
                                                  messages_.GetWarningCount(), messages_.GetFatalErrorCount());
        CalcResultSummary(view).PrintMessages(messages_.Messages());
    }
    if (!errorText.isEmpty())
        main_.Dialogs().MsgBox(errorText, common::kMsgCritical, kProgram.title, this);
    // The report belongs to the run: a run whose report was cancelled or failed has not finished.
    bool reportCancelled = false;
    // closing_ is tested besides the outcome because a press served after the calculation last
    // asked for a cancel sets it without raising CalcCancelFlag.
    if (finished_ && report_ && !outcome.CalcCancelFlag && !outcome.CalcErrorFlag && !closing_) {
        // The report's steps pass by; the window ends on the calculation's last one.
        const QString lastText = lblCalcStatus_->text();
        const int lastPercent = pgbCalcProgress_->value();
        ReportJob reportJob(*this);
        running_ = true;
        finished_ = report_->WriteReport(main_, input_, results_, reportJob);
        running_ = false;
        // A report that ends with false counts as cancelled only if 中止 was pressed. Otherwise it
        // failed, and the window stays open with its messages but without the preview button.
        reportCancelled = !finished_ && cancelRequested_;
        lblCalcStatus_->setText(lastText);
        pgbCalcProgress_->setValue(lastPercent);
    }
    if (!outcome.CalcCancelFlag && !outcome.CalcErrorFlag && finished_) {
        // `s` refers to the view's live state, so this moves the canvas itself: a position of 1200
        // becomes 2000, while 5000 stays.
        s.currentY = std::max(s.currentY, 2000.0);
        view.EndDoc();
        vprCalcStatus_->SetPreviewPage(1);
        vprCalcStatus_->show();
        // The summary is read down the page: its width fits the view.
        vprCalcStatus_->SetZoom(vprCalcStatus_->FitWidthZoom());
    } else if (view.IsDocOpen()) {
        view.EndDoc();
    }
    animation_->Stop();
    pgbCalcProgress_->setEnabled(false);

    // closing_ also catches a press that came too late to stop the work. The window then closes
    // although finished_ may still be true, and printing can be enabled for that run.
    if (outcome.CalcCancelFlag || reportCancelled || closing_) {
        if (watch_)
            watch_->Ended(*this);
        cmdCalcCancel_Click();
        return;
    }
    resultPicture_ = PictureFor(messages_.GetFatalErrorCount(), messages_.GetWarningCount(), messages_.GetNoteCount());
    imgCalStat_->setPixmap(common::ResultPicture(resultPicture_));
    imgCalStat_->show();
    // The button keeps its handler under the new caption; with running_ off, a click now closes
    // the window.
    cmdCalcCancel_->setText(QStringLiteral("閉じる"));
    platform::SetCloseCommandEnabled(this, true);
    cmdPreview_->setVisible(finished_);
    main_.State().checkRunning = false;
    main_.SetStatusText(
        QStringLiteral("結果表示部で右クリックするとショートカットメニューが表示され、計算結果の印刷またはコピーを行な"
                       "うことができます。"));
    QApplication::processEvents();
    // The result view lies exactly over the message grid, so hiding it in trace mode brings the
    // messages back into sight.
    if (main_.State().traceMode)
        vprCalcStatus_->hide();
    else if (vprCalcStatus_->isVisible())
        vprCalcStatus_->setFocus();
    if (watch_)
        watch_->Ended(*this);
    // The setting is compared as text without regard to case or outer spaces: " True " counts, "1"
    // does not, and a missing entry reads as FALSE.
    if (finished_ && common::GetAppSetting(main_.Settings(), QStringLiteral("AutoPreview"), QStringLiteral("FALSE"))
                             .trimmed()
                             .toUpper() == QLatin1String("TRUE")) {
        main_.State().previewAfterCalc = true;
        cmdCalcCancel_Click();
    }
}

// Serves the button under both captions, Esc, and FirstActivation's own closing. While running_ is
// on it records the request and leaves the closing to FirstActivation; otherwise it closes the
// window and sets the print commands from finished_.
void frmCalcStatus::cmdCalcCancel_Click()
{
    if (running_) {
        // Served at the calculation's next yield, which then ends with error 1300.
        cancelRequested_ = true;
        closing_ = true;
        return;
    }
    // A window that done has closed is hidden and has a nonzero result. This stops a second pass,
    // for example when 閉じる was handled while FirstActivation served events and AutoPreview then
    // calls here again.
    if (!isVisible() && result() != 0)
        return;
    platform::SetCloseCommandEnabled(this, true);
    done(QDialog::Accepted);
    QApplication::processEvents();
    // Printing follows a finished report; without the report windows there is none to print.
    main_.EnablePrintCommands(finished_ && main_.ReportAvailable());
    main_.SetStatusText(QString());
}

void frmCalcStatus::cmdPreview_Click()
{
    // Set first, because the call below closes the window and serves events before it returns.
    main_.State().previewAfterCalc = true;
    cmdCalcCancel_Click();
}

// Esc is the window's cancel button: 中止 while the run goes, 閉じる (keeping the report) once it has ended.
void frmCalcStatus::reject()
{
    // The base class's reject is not called, so Esc ends the dialog as Accepted, just as the
    // button does.
    if (cmdCalcCancel_->isEnabled())
        cmdCalcCancel_Click();
}

void frmCalcStatus::closeEvent(QCloseEvent* event)
{
    // The close command is off from the constructor until the run has ended, so until then 中止 is
    // the way out.
    if (running_ || !platform::IsCloseCommandEnabled(this)) {
        event->ignore();
        return;
    }
    // The base class calls reject for a visible dialog, so the title bar's close takes the same
    // path as 閉じる.
    QDialog::closeEvent(event);
}

}  // namespace dovrane
