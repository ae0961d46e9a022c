#include "common/ui/input_form.h"

#include "common/ui/input_form_host.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"

#include <QMdiSubWindow>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

InputFormBase::InputFormBase(InputFormHost& host, const QString& name, const QString& tag, QWidget* parent)
    : QWidget(parent), host_(host), tag_(tag), cmdOK_(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("キャンセル"), this)),
      cmdUpdate_(new QPushButton(QStringLiteral("更新(&U)"), this)), errorTip_(new platform::ErrorTipBox(this))
{
    setObjectName(name);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdUpdate_->setObjectName(QStringLiteral("cmdUpdate"));
    cmdUpdate_->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    buttons->addWidget(cmdUpdate_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    connect(cmdOK_, &QPushButton::clicked, this, &InputFormBase::OnOK);
    connect(cmdCancel_, &QPushButton::clicked, this, &InputFormBase::OnCancel);
    connect(cmdUpdate_, &QPushButton::clicked, this, &InputFormBase::cmdUpdate_Click);
}

void InputFormBase::SetBody(QWidget* body)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    QLayoutItem* stretch = layout->takeAt(0);
    delete stretch;
    layout->insertWidget(0, body, 1);
}

void InputFormBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (editControlsHooked_)
        return;
    editControlsHooked_ = true;
    connect(qApp, &QApplication::focusChanged, this, &InputFormBase::OnFocusChanged);
    const auto hook = [this](QWidget* control) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this, [this, control](const QPoint& at) {
            if (QMenu* popup = host_.PopupMenu(QStringLiteral("mnuPopup")))
                popup->exec(control->mapToGlobal(at));
        });
    };
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!qobject_cast<platform::FlexGrid*>(edit->parentWidget()))
            hook(edit);
    for (platform::FlexGrid* grid : findChildren<platform::FlexGrid*>())
        hook(grid);
}

void InputFormBase::OnFocusChanged(QWidget* old, QWidget* now)
{
    (void)old;
    if (!now || !isAncestorOf(now))
        return;
    if (qobject_cast<platform::FlexGrid*>(now)) {
        host_.SetInputClipBordTimer(false);
        host_.SetGridEditMenus(true);
    } else if (qobject_cast<QLineEdit*>(now) && now->parentWidget() &&
               !qobject_cast<platform::FlexGrid*>(now->parentWidget()->parentWidget())) {
        host_.SetGridEditMenus(false);
        host_.SetInputClipBordTimer(true);
    }
}

void InputFormBase::SetPending(bool pending) { cmdUpdate_->setEnabled(pending); }
bool InputFormBase::IsPending() const { return cmdUpdate_->isEnabled(); }

void InputFormBase::cmdUpdate_Click()
{
    errorTip_->HideTip();
    if (!CheckInput())
        return;
    StoreInput();
    changedStored_ = true;
    cmdUpdate_->setEnabled(false);
}

bool InputFormBase::Form_QueryUnload(int unloadMode)
{
    if (unloadMode == kUnloadCommit) {
        if (IsPending())
            cmdUpdate_Click();
        return IsPending();
    }
    if (unloadMode == kUnloadApply)
        cmdUpdate_Click();
    return false;
}

void InputFormBase::OnOK()
{
    if (IsPending()) {
        cmdUpdate_Click();
        if (IsPending())
            return;
    }
    CloseForm();
}

void InputFormBase::OnCancel()
{
    CancelInput();
    SetPending(false);
    CloseForm();
}

void InputFormBase::CloseForm()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace common
