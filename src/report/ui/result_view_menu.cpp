/*
 * Puts a two-entry menu on a preview's viewport and carries out its commands on the document that
 * the preview shows. The event filter opens the menu on a right-button release; each action then
 * reads the view's document at the moment it is chosen and gives the focus back to the view.
 */
#include "report/ui/result_view_menu.h"

#include "platform/canvas/page_renderer.h"
#include "report/ui/preview_view.h"
#include "report/ui/print_job.h"
#include "report/ui/printer_defaults.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>

namespace report {

ResultViewMenu::ResultViewMenu(PreviewView& view, ReportHost& host, std::function<bool()> available,
                               std::function<QString()> jobName)
    : QObject(&view), view_(view), viewport_(view.viewport()), host_(host), available_(std::move(available)),
      jobName_(std::move(jobName)), menu_(new QMenu(&view))
{
    connect(menu_->addAction(QStringLiteral("結果の印刷(&P)")), &QAction::triggered, this, [this] { PrintResult(); });
    connect(menu_->addAction(QStringLiteral("結果のコピー(&C)")), &QAction::triggered, this, [this] { CopyResult(); });
    view_.viewport()->installEventFilter(this);
}

bool ResultViewMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which holds only for mouse events. available_
    // comes last, so it is asked only on a right-button release over the viewport.
    if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && available_()) {
        menu_->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ResultViewMenu::PrintResult()
{
    PrintRange range;
    range.jobName = jobName_();
    PrintPages(host_, view_.Document(), range);
    view_.setFocus();
}

void ResultViewMenu::CopyResult()
{
    if (view_.PageCount() > 0)
        QApplication::clipboard()->setImage(platform::RenderPageImage(view_.Document(), 0, 150));
    view_.setFocus();
}

}  // namespace report
