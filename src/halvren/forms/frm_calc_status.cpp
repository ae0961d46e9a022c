/*
 * Runs one calculation in a dialog, from the moment it is shown until it is closed. The
 * constructor only prepares the window; showEvent queues FirstActivation, which calculates, writes
 * the one-page summary, has the report service write the full report and then opens the window for
 * closing, printing or copying. Ending goes through cmdClose_Click, whether it comes from the
 * button, Esc, the title bar, an error or the automatic preview. Because the report code lets
 * events run, a close can arrive in the middle of the work; closing_, reportRunning_,
 * closeAllowed_ and the main window's calcCancelFlag keep the two paths apart.
 */
#include "halvren/forms/frm_calc_status.h"

#include "common/ui/user_dialogs.h"
#include "halvren/app/frm_main.h"
#include "halvren/app/shell_settings.h"
#include "halvren/calc/execute_calc.h"
#include "halvren/data/project.h"
#include "halvren/forms/calc_status_result.h"
#include "halvren/forms/calc_status_services.h"
#include "halvren/report/calc_report.h"
#include "platform/canvas/page_renderer.h"
#include "platform/vb/vb_error.h"
#include "platform/widgets/window_services.h"
#include "report/ui/preview_view.h"
#include "report/ui/print_job.h"
#include "report/ui/printer_defaults.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

namespace halvren {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWidthTw = 7400;
constexpr int kHeightTw = 6400;

// Adding half the divisor, 7, before the integer division rounds to the nearest pixel: 915 twips
// give 922 / 15 = 61, and 480 give 487 / 15 = 32. This holds for lengths of 0 and above.
int Px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Surrounding blanks and letter case do not matter, and -1 counts because that is the numeric
// value of True in Visual Basic. Any other text, an empty one included, is false.
bool IsTrueSetting(const QString& value)
{
    const QString v = value.trimmed().toUpper();
    return v == QLatin1String("TRUE") || v == QLatin1String("-1") || v == QLatin1String("1");
}

}  // namespace

// The report's progress shown in the run window; the cancel request is the window's close button.
class CalcStatusProgress : public ReportProgress {
public:
    explicit CalcStatusProgress(frmCalcStatus& window) : window_(window) {}
    void SetCalcProgress(const QString& text, int percent) override
    {
        window_.lblWait_->setText(text);
        window_.pgbCalcProgress_->setValue(percent);
        // The watcher is optional, so each use tests the pointer first.
        if (window_.services_.watch)
            window_.services_.watch->Progress(window_, percent);
    }
    void ShowErrorMessage(const QString& title, const QString& message) override
    {
        window_.main_.Dialogs().MsgBox(message, common::kMsgCritical, title, &window_);
    }
    // This is what lets a click on 中止 get through while the report is written on the same thread.
    // The click sets calcCancelFlag, and CancelRequested then returns true.
    void Yield() override { QApplication::processEvents(); }
    bool CancelRequested() const override { return window_.main_.State().calcCancelFlag; }

private:
    frmCalcStatus& window_;
};

// Nothing is calculated here. The white picture2_ covers the still empty result view, the print
// commands go off, and both ways of closing stay blocked until FirstActivation releases them.
frmCalcStatus::frmCalcStatus(CalcStatusServices& services, frmMain& main, bool checkSheet)
    : QDialog(&main), services_(services), main_(main), checkSheet_(checkSheet), imgCalStat_(new QLabel(this)),
      lblWait_(new QLabel(this)), pgbCalcProgress_(new QProgressBar(this)),
      cmdPreview_(new QPushButton(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"), this)),
      cmdClose_(new QPushButton(QStringLiteral("中止"), this)), aniCalc_(new CalcAnimation(this)),
      vprCalcStatus_(new report::PreviewView(this)), picture2_(new QWidget(this)), popup_(new QMenu(this))
{
    setObjectName(QStringLiteral("frmCalcStatus"));
    setWindowTitle(QStringLiteral("ライナープレート計算"));
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    imgCalStat_->setObjectName(QStringLiteral("imgCalStat"));
    lblWait_->setObjectName(QStringLiteral("lblWait"));
    pgbCalcProgress_->setObjectName(QStringLiteral("pgbCalcProgress"));
    cmdPreview_->setObjectName(QStringLiteral("cmdPreview"));
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    aniCalc_->setObjectName(QStringLiteral("aniCalc"));
    vprCalcStatus_->setObjectName(QStringLiteral("vprCalcStatus"));
    picture2_->setObjectName(QStringLiteral("Picture2"));

    QFont waitFont(QStringLiteral("ＭＳ Ｐゴシック"));
    waitFont.setPointSizeF(9.75);
    lblWait_->setFont(waitFont);
    pgbCalcProgress_->setRange(0, 100);
    pgbCalcProgress_->setValue(0);
    pgbCalcProgress_->setTextVisible(false);
    imgCalStat_->setFixedSize(Px(480), Px(480));
    imgCalStat_->hide();
    aniCalc_->hide();
    cmdPreview_->setDefault(true);
    cmdPreview_->hide();
    picture2_->setAutoFillBackground(true);
    QPalette white = picture2_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture2_->setPalette(white);

    QAction* print = popup_->addAction(QStringLiteral("結果の印刷(&P)"));
    popup_->addSeparator();
    QAction* copy = popup_->addAction(QStringLiteral("結果のコピー(&C)"));
    connect(print, &QAction::triggered, this, [this] { PrintResult(); });
    connect(copy, &QAction::triggered, this, [this] { CopyResult(); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdPreview_, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    // Mouse presses of a scroll area arrive at its viewport, so the filter for the right-click
    // menu has to sit there and not on the view itself.
    vprCalcStatus_->viewport()->installEventFilter(this);

    // Load.
    main_.EnablePrintCommands(false);
    resize(Px(kWidthTw), Px(kHeightTw));
    cmdClose_->setEnabled(false);
    lblWait_->setText(QStringLiteral("計算準備中 しばらくお待ち下さい..."));
    vprCalcStatus_->lower();
    picture2_->show();
    picture2_->raise();
    platform::SetCloseCommandEnabled(this, false);
    Place();
    firstActivation_ = true;
    // Cleared for each run; cmdPreview_Click and the automatic preview at the end of
    // FirstActivation set it again.
    main_.State().previewAfterCalc = false;
}

// The widgets have this window as their parent, so Qt deletes them and the raw pointers own
// nothing.
frmCalcStatus::~frmCalcStatus() = default;

// Centres the window between the tool bar and the status bar, 43 pixels lower. With the main
// window at top 0, the bar's bottom at 40, the status bar at 700 and a height of 427, top is 0 +
// 40 + 43 + 330 - 213 = 200. A hidden bar leaves the main window's own edge as the limit.
void frmCalcStatus::Place()
{
    const QRect m = main_.geometry();
    int b = 0;
    if (QToolBar* bar = main_.tbToolBar(); bar && bar->isVisible())
        b = bar->geometry().bottom();
    int s = main_.height();
    if (QStatusBar* status = main_.statusBar(); status && status->isVisible())
        s = status->geometry().top();
    const int left = m.left() + (m.width() - width()) / 2;
    const int top = m.top() + b + Px(640) + (s - b) / 2 - height() / 2;
    move(left, std::max(0, top));
}

// While held, the width is fixed and the height can only grow from its starting value. Releasing
// restores Qt's defaults for both limits.
void frmCalcStatus::HoldSize(bool on)
{
    sizeHeld_ = on;
    if (on) {
        setFixedWidth(Px(kWidthTw));
        setMinimumHeight(Px(kHeightTw));
        setMaximumHeight(Px(99999));
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void frmCalcStatus::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The width stays capped even after HoldSize has lifted the limits. The resize raises a second
    // event, which finds the width within the cap and so ends there.
    if (width() > Px(kWidthTw))
        resize(Px(kWidthTw), height());
    // Top panel 7335 × 915 twips; the result view fills the rest.
    const int panelH = Px(915);
    imgCalStat_->setGeometry(Px(120), (panelH - 32) / 2, 32, 32);
    aniCalc_->setGeometry(Px(60), 2, panelH - 4, panelH - 4);
    lblWait_->setGeometry(Px(1000), Px(80), Px(3800), Px(300));
    pgbCalcProgress_->setGeometry(Px(1000), Px(450), Px(3800), Px(240));
    cmdPreview_->setGeometry(Px(4950), Px(230), Px(1300), Px(420));
    cmdClose_->setGeometry(Px(6300), Px(230), Px(950), Px(420));
    vprCalcStatus_->setGeometry(0, panelH, width(), height() - panelH);
    picture2_->setGeometry(vprCalcStatus_->geometry());
}

void frmCalcStatus::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued, so that the show event is finished before the long run starts. If several shows
    // queue the call, the test of firstActivation_ at its start lets just one run.
    if (firstActivation_)
        QMetaObject::invokeMethod(
            this, [this] { FirstActivation(); }, Qt::QueuedConnection);
}

void frmCalcStatus::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The first loss of activation after the run has started gives the size free; sizeHeld_ keeps
    // later ones from doing it again.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && sizeHeld_ && !firstActivation_)
        HoldSize(false);
}

// Needs results_ and both allowables filled and the view's document open, so FirstActivation calls
// it after ExecuteCalc and between StartDoc and EndDoc.
bool frmCalcStatus::CalcResult()
{
    CalcResultSheet sheet(vprCalcStatus_->Canvas(), main_.CurrentProject().shaft, results_, plateAllowable_,
                          steelAllowable_);
    return sheet.Write();
}

void frmCalcStatus::FirstActivation()
{
    if (!firstActivation_)
        return;
    firstActivation_ = false;
    HoldSize(true);
    aniCalc_->Play(main_.LowColorDisplay());
    lblWait_->show();
    vprCalcStatus_->viewport()->setCursor(Qt::WaitCursor);

    // The result document: one A4 portrait page at 80 %.
    platform::ReportCanvas& view = vprCalcStatus_->Canvas();
    double w = 0, h = 0;
    report::PaperSizeTwips(report::kPaperA4, report::kOrientationPortrait, w, h);
    view.SetPageSize(w, h);
    view.State().marginLeft = 60;
    view.State().marginTop = 60;
    view.State().marginRight = 0;
    view.State().marginBottom = 0;
    view.StartDoc();

    Project& project = main_.CurrentProject();
    try {
        const CalcCatalogue catalogue = LoadCalcCatalogue(project.Tables(), project.shaft.HKBzKd);
        plateAllowable_ = catalogue.PlateAllowable;
        steelAllowable_ = catalogue.SteelAllowable;
        ExecuteCalc(kCheckMode, project.shaft, project.options, catalogue, results_);
    } catch (const platform::VbError& e) {
        // The document was started before the try block, so the error path has to end it as well.
        // cmdClose_Click then finds reportFinished_ false and leaves the print commands off.
        view.EndDoc();
        main_.Dialogs().MsgBox(CalcReportErrorMessage(e.number(), e.description()), common::kMsgCritical,
                               main_.ProgramTitle(), this);
        EndRun();
        cmdClose_Click();
        return;
    }
    // From here on 中止 and Esc work; closeAllowed_ is still false, so the title bar does not close
    // the window yet.
    cmdClose_->setEnabled(true);
    const bool failed = CalcResult();
    view.EndDoc();
    vprCalcStatus_->SetViewMode(report::kViewOnePage);
    vprCalcStatus_->SetPreviewPage(1);
    vprCalcStatus_->SetZoom(80);
    resultPicture_ = failed ? kPictureFailed : kPictureAllPass;
    imgCalStat_->setPixmap(ResultPicture(resultPicture_));
    vprCalcStatus_->viewport()->unsetCursor();
    picture2_->hide();

    CalcStatusProgress progress(*this);
    // While this is set, cmdClose_Click leaves the print commands alone, because whether there is
    // a finished report is not known until WriteReport returns.
    reportRunning_ = true;
    reportFinished_ = services_.WriteReport(main_, results_, plateAllowable_, steelAllowable_, progress);
    reportRunning_ = false;
    if (closing_) {
        // Closed while the report was being written: the report is dropped now that nothing writes into it.
        reportFinished_ = false;
        main_.EnablePrintCommands(false);
        EndRun();
        return;
    }
    // An unfinished report closes the window itself, unless the cancel flag is already up.
    if (!reportFinished_) {
        EndRun();
        if (!main_.State().calcCancelFlag)
            cmdClose_Click();
        return;
    }
    if (checkSheet_) {
        lblWait_->setText(QStringLiteral("チェックシート出力中.."));
        services_.ExportCheckSheet(main_, results_, steelAllowable_);
    }
    platform::SetCloseCommandEnabled(this, true);
    closeAllowed_ = true;
    aniCalc_->Stop();
    cmdClose_->setText(QStringLiteral("閉じる"));
    lblWait_->setText(QStringLiteral("計算結果"));
    imgCalStat_->show();
    main_.SetStatusText(
        QStringLiteral("結果表示部で右クリックするとショートカットメニューが表示され、計算結果の印刷またはコピーを行な"
                       "うことができます。"));
    cmdPreview_->show();
    EndRun();
    // closing_ is tested again because control has passed through other code since the last test.
    // A window that is already closing must not ask for the preview as well.
    if (closing_)
        return;
    if (IsTrueSetting(GetAppSetting(main_.Settings(), QStringLiteral("AutoPreview"), QStringLiteral("FALSE")))) {
        main_.State().previewAfterCalc = true;
        cmdClose_Click();
    }
}

void frmCalcStatus::EndRun()
{
    if (services_.watch)
        services_.watch->Ended(*this);
}

// The flag is raised before done, so the report loop sees the cancel request, and closing_ turns
// further calls into no-ops. When the report is still being written, FirstActivation finishes the
// clean-up after WriteReport returns.
void frmCalcStatus::cmdClose_Click()
{
    if (closing_)
        return;
    QApplication::processEvents();
    closing_ = true;
    main_.State().calcCancelFlag = true;
    closeAllowed_ = true;
    done(QDialog::Accepted);
    if (!reportRunning_)
        main_.EnablePrintCommands(reportFinished_);
}

void frmCalcStatus::cmdPreview_Click()
{
    main_.State().previewAfterCalc = true;
    cmdClose_Click();
}

// Before the run is over the request is dropped. After it, the first request is turned into
// cmdClose_Click, so that the title bar does the same work as the button; with closing_ set, the
// event goes on to the base class.
void frmCalcStatus::closeEvent(QCloseEvent* event)
{
    if (!closeAllowed_) {
        event->ignore();
        return;
    }
    if (!closing_) {
        cmdClose_Click();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc is the window's cancel button: 中止 while the report is written, 閉じる (keeping the report) after.
void frmCalcStatus::reject()
{
    // The button is disabled until the summary can be written, and Esc does nothing for that time.
    if (cmdClose_->isEnabled())
        cmdClose_Click();
}

void frmCalcStatus::done(int result)
{
    HoldSize(false);
    main_.State().calcCancelFlag = true;
    main_.SetStatusText(QString());
    QDialog::done(result);
}

bool frmCalcStatus::eventFilter(QObject* watched, QEvent* event)
{
    // cmdPreview_ becomes visible only once the report is complete, so its visibility also tells
    // whether the menu may open. Returning true keeps the press from the view.
    if (watched == vprCalcStatus_->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && cmdPreview_->isVisible()) {
        popup_->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCalcStatus::PrintResult()
{
    report::PrintRange range;
    range.jobName = main_.CurrentProject().current.ReportTitle + QStringLiteral(" 計算結果");
    report::PrintPages(main_, vprCalcStatus_->Document(), range);
}

void frmCalcStatus::CopyResult()
{
    // Page index 0 is the first page. Without a page the clipboard keeps what it holds.
    if (vprCalcStatus_->PageCount() > 0)
        QApplication::clipboard()->setImage(platform::RenderPageImage(vprCalcStatus_->Document(), 0, 150));
}

}  // namespace halvren
