/*
 * Builds a modal dialog with two number boxes, each paired with an up-down that is kept in step in
 * both directions. The constructor fills the boxes from the reference point and takes their upper
 * limits from the area. The caller may then place the dialog near a screen point and run it. OK
 * closes it only when both numbers are in range, and the caller reads the position from the boxes
 * afterwards.
 */
#include "drawing/ui/frm_zahyo_daialog.h"

#include "platform/vb/format.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"
#include "platform/widgets/window_services.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace drawing {

namespace {

// Both sync directions take this same factor; with different ones a stepped value and a typed
// value would no longer agree.
constexpr int kScale = 1;

platform::NumberBox* MakeBox(double value, double maximum, QWidget* parent)
{
    auto* box = new platform::NumberBox(parent);
    box->SetFormat(QStringLiteral("0"));
    box->SetMinNumber(QStringLiteral("0"));
    box->SetMaxNumber(platform::CStr(maximum));
    box->SetNumber(value);
    return box;
}

// Pairs a box with a new up-down. The box must already hold its number, because the first sync
// copies it into the up-down. The range is whole numbers, so a maximum of 287.5 lets the arrows
// reach 287.
platform::UpDown* MakeUpDown(platform::NumberBox* box, double maximum, double step, QWidget* parent)
{
    auto* up = new platform::UpDown(parent);
    up->SetRange(0, static_cast<int>(std::floor(maximum)));
    // A grid step of zero or less cannot step anything, so 10 is used; a step of 5.0 gives 5.
    up->SetIncrement(step > 0.0 ? static_cast<int>(step) : 10);
    platform::SyncUpDownFromNumberBox(box, up, kScale);
    // While the guard is set, the change comes from a sync and not from the arrows, so it is not
    // written back over the number in the box.
    QObject::connect(up, &platform::UpDown::Change, box, [box, up] {
        if (!platform::UpDownSyncGuard())
            platform::SyncNumberBoxFromUpDown(box, up, kScale);
    });
    // Qt emits textEdited for the user's typing only, not for setText, so this direction does not
    // answer text set by the program.
    QObject::connect(box, &QLineEdit::textEdited, up,
                     [box, up] { platform::SyncUpDownFromNumberBox(box, up, kScale); });
    return up;
}

}  // namespace

frmZahyoDaialog::frmZahyoDaialog(const QString& partCaption, QPointF reference, QSizeF area, QSizeF gridSteps,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmZahyoDaialog"));
    setWindowTitle(partCaption + QStringLiteral(" 基準点座標"));
    setModal(true);
    x_ = MakeBox(reference.x(), area.width(), this);
    x_->setObjectName(QStringLiteral("nmbZahyoX"));
    y_ = MakeBox(reference.y(), area.height(), this);
    y_->setObjectName(QStringLiteral("nmbZahyoY"));
    upX_ = MakeUpDown(x_, area.width(), gridSteps.width(), this);
    upX_->setObjectName(QStringLiteral("updZahyoX"));
    upY_ = MakeUpDown(y_, area.height(), gridSteps.height(), this);
    upY_->setObjectName(QStringLiteral("updZahyoY"));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    tip_ = new platform::ErrorTipBox(this);
    tip_->setObjectName(QStringLiteral("ErrorTipBox1"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("横方向"), this), 0, 0);
    grid->addWidget(x_, 0, 1);
    grid->addWidget(upX_, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("㎜"), this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("縦方向"), this), 1, 0);
    grid->addWidget(y_, 1, 1);
    grid->addWidget(upY_, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("㎜"), this), 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Wide enough for its caption, which names the part.
    layout->addStrut(platform::CaptionWidth(windowTitle()));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok_, &QPushButton::clicked, this, &frmZahyoDaialog::cmdOK_Click);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmZahyoDaialog::PlaceAt(QPoint screenPoint)
{
    adjustSize();
    QPoint at = screenPoint;
    // A point outside every screen has no screen of its own, so the primary one sets the limits.
    if (const QScreen* screen = QGuiApplication::screenAt(screenPoint) ? QGuiApplication::screenAt(screenPoint)
                                                                       : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // With a right edge of 1919 and a width of 200, x = 1900 becomes 1719. The left and top
        // limits are applied last, so a dialog larger than the screen still shows its upper left
        // corner.
        at.setX(std::max(available.left(), std::min(at.x(), available.right() - frameGeometry().width())));
        at.setY(std::max(available.top(), std::min(at.y(), available.bottom() - frameGeometry().height())));
    }
    move(at);
}

QPointF frmZahyoDaialog::Position() const
{
    return {x_->Value(), y_->Value()};
}

// Checks the horizontal box, then the vertical one, and stops at the first out of range: its
// message appears, it gets the focus and the dialog stays open. A tip from an earlier try is
// hidden first.
void frmZahyoDaialog::cmdOK_Click()
{
    tip_->HideTip();
    for (platform::NumberBox* box : {x_, y_}) {
        QString message;
        if (box->NumberRangeError(message)) {
            tip_->DispErrorTipBox(message, box);
            box->setFocus();
            return;
        }
    }
    accept();
}

}  // namespace drawing
