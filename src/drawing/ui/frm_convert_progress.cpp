/*
 * Shows how far an export has come and lets the user stop it, on the same thread as the writer.
 * The constructor does the whole opening: it builds the controls, starts the animation and timer,
 * disables the main window and shows itself. From then on the timer reads the shared job and the
 * button or Esc cancels it. Closing and destruction both end in Unload, which gives the main
 * window back. The job must outlive the window, which keeps a reference to it.
 */
#include "drawing/ui/frm_convert_progress.h"

#include "drawing/ui/export_commands.h"

#include "drawing/core/export_job.h"
#include "drawing/ui/wait_animation.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace drawing {

namespace {}  // namespace

frmConvertProgress::frmConvertProgress(ConvertProgress& job, const QString& fileName, QWidget* mainWindow,
                                       ConvertWatch* watch)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint), job_(job), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmConvertProgress"));
    // Without this, closing the window could count as closing the application's last one.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(platform::TwipsToPixels(QSize(4575, 1140)));
    setCursor(Qt::WaitCursor);
    quit_ = new QPushButton(QStringLiteral("中止"), this);
    quit_->setObjectName(QStringLiteral("cmdQuit"));
    quit_->setCursor(Qt::ArrowCursor);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    fileName_ = new QLabel(this);
    fileName_->setObjectName(QStringLiteral("lblFileName"));
    aniConvert_ = new WaitAnimation(this);
    aniConvert_->setObjectName(QStringLiteral("aniConvert"));
    auto* right = new QVBoxLayout;
    right->addWidget(fileName_);
    auto* row = new QHBoxLayout;
    row->addWidget(bar_, 1);
    row->addWidget(quit_);
    right->addLayout(row);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(aniConvert_);
    layout->addLayout(right, 1);
    connect(quit_, &QPushButton::clicked, this, &frmConvertProgress::cmdQuit_Click);
    tmrConvert_.setInterval(100);
    connect(&tmrConvert_, &QTimer::timeout, this, &frmConvertProgress::tmrConvert_Timer);

    // Load.
    setWindowTitle((job.Kind() == ConvertProgress::kDxf ? QStringLiteral("DXF") : QStringLiteral("『ゼプ』互換")) +
                   QStringLiteral("ﾌｧｲﾙを作成しています..."));
    fileName_->setText(fileName);
    aniConvert_->Play();
    tmrConvert_.start();
    bar_->setValue(0);
    if (mainWindow_) {
        mainWindow_->setEnabled(false);
        const QRect main = mainWindow_->frameGeometry();
        // Centred across, but a third of its own height above the middle: 76 high over a main
        // window 900 high at top 0, it lands at 450 - 25 - 38 = 387.
        move(main.left() + main.width() / 2 - width() / 2,
             main.top() + main.height() / 2 - height() / 3 - height() / 2);
        // Forces the native window into being; before that windowHandle() is null and could take
        // no transient parent.
        winId();
        if (QWindow* owner = mainWindow_->windowHandle())
            windowHandle()->setTransientParent(owner);
    }
    show();
    platform::YieldToEvents();
    if (watch)
        watch->Opened(*this);
}

frmConvertProgress::~frmConvertProgress()
{
    Unload();
}

void frmConvertProgress::tmrConvert_Timer()
{
    // While the total is still 0 there is no percentage, so the bar stays as it is.
    if (job_.Total() != 0)
        bar_->setValue(job_.Percent());
}

void frmConvertProgress::cmdQuit_Click()
{
    job_.Cancel();
    close();
}

void frmConvertProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdQuit_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmConvertProgress::closeEvent(QCloseEvent* event)
{
    Unload();
    event->accept();
}

void frmConvertProgress::Unload()
{
    // Runs once only: a close is followed by the destructor, and a second pass could enable a main
    // window that something else has disabled since.
    if (unloaded_)
        return;
    unloaded_ = true;
    aniConvert_->Stop();
    tmrConvert_.stop();
    if (mainWindow_)
        mainWindow_->setEnabled(true);
}

}  // namespace drawing
