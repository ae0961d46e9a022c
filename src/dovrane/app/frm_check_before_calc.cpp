/*
 * Shows the progress of the check before calculation as a column of boxes labelled from the input
 * window table. The constructor builds the whole window and greys the boxes that do not apply; the
 * caller then reaches a box by its position to focus or tick it.
 */
#include "dovrane/app/frm_check_before_calc.h"

#include "dovrane/app/command_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace dovrane {

frmCheckBeforeCalc::frmCheckBeforeCalc(bool braced, bool stability, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCheckBeforeCalc"));
    setWindowTitle(QStringLiteral("  データチェック中"));
    setCursor(Qt::WaitCursor);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("データチェック中"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its black background.
    heading->setAutoFillBackground(true);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(palette);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (int i = 0; i < kInputWindowCount; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(InputWindow(i).checkText), this);
        box->setObjectName(QStringLiteral("chkCheck(%1)").arg(i));
        // The text stands left of the box.
        box->setLayoutDirection(Qt::RightToLeft);
        // Clicks pass through, so the user cannot change a tick, yet the box does not look
        // disabled.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(box);
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    // Positions follow InputWindow: 3 安定条件, 4 支保工条件, 5 切梁位置. Box() reads boxes_, so the loop must
    // have filled it.
    Box(3)->setEnabled(stability);
    Box(4)->setEnabled(braced);
    Box(5)->setEnabled(braced);
}

frmCheckBeforeCalc::~frmCheckBeforeCalc() = default;

}  // namespace dovrane
