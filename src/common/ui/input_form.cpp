#include "common/ui/input_form.h"

#include "common/ui/grid_cell_editor.h"
#include "common/ui/input_form_host.h"
#include "common/ui/input_helpers.h"
#include "common/ui/user_dialogs.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/scroll_pane.h"
#include "platform/widgets/option_tab_stops.h"
#include "platform/widgets/sketch_canvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace common {

InputFormBase::InputFormBase(InputFormHost& host, const QString& name, const QString& tag, QWidget* parent)
    : QWidget(parent), host_(host), tag_(tag), cmdOK_(new QPushButton(QStringLiteral("&OK"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("キャンセル"), this)),
      cmdUpdate_(new QPushButton(QStringLiteral("更新(&U)"), this)), buttonRow_(new QHBoxLayout),
      errorTip_(new platform::ErrorTipBox(this))
{
    setObjectName(name);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdUpdate_->setObjectName(QStringLiteral("cmdUpdate"));
    cmdUpdate_->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    buttonRow_->addStretch(1);
    buttonRow_->addWidget(cmdOK_);
    buttonRow_->addWidget(cmdCancel_);
    buttonRow_->addWidget(cmdUpdate_);
    layout->addStretch(1);
    layout->addLayout(buttonRow_);
    connect(cmdOK_, &QPushButton::clicked, this, &InputFormBase::OnOK);
    connect(cmdCancel_, &QPushButton::clicked, this, &InputFormBase::OnCancel);
    connect(cmdUpdate_, &QPushButton::clicked, this, &InputFormBase::cmdUpdate_Click);
    installEventFilter(this);
}

void InputFormBase::FinishLoad()
{
    // The controls were filled and sized while the form was hidden, and hidden widgets do not tell their
    // layouts: the window takes its size from the hints as they are now.
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    if (QWidget* body = layout()->itemAt(0)->widget())
        body->updateGeometry();
    ownMinimum_ = minimumSize();
    KeepControlsWhole();
    cmdUpdate_->setEnabled(false);
    changed_ = false;
    areaChangedAtLoad_ = AreaChanged();
    loaded_ = true;
    FocusFirstControl();
}

// The button row was made before the body and so comes first in the tab order: unless the form chose a
// control, the window would open with OK focused and typing would go nowhere. The body's first control
// takes the focus when the window is activated; Tab still reaches the buttons after the body's last control.
void InputFormBase::FocusFirstControl()
{
    QWidget* body = layout()->itemAt(0)->widget();
    if (body && !focusWidget())
        FocusFirstControlIn(body);
}

void InputFormBase::FocusFirstControlIn(QWidget* area)
{
    for (QWidget* w = area->nextInFocusChain(); w != area; w = w->nextInFocusChain()) {
        auto* option = qobject_cast<QRadioButton*>(w);
        if (area->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(area) &&
            !(option && option->autoExclusive() && !option->isChecked())) {
            w->setFocus();
            return;
        }
    }
}

void InputFormBase::DataChaned()
{
    if (!loaded_)
        return;
    SetAreaChanged(true);
    changed_ = true;
    cmdUpdate_->setEnabled(true);
}

void InputFormBase::OnOptionEdit(QButtonGroup* group, const std::function<void()>& before,
                                 const std::function<void()>& after)
{
    connect(group, &QButtonGroup::idClicked, this, [this, before, after] {
        if (!Loaded())
            return;
        ClearErrorTips();
        if (before)
            before();
        DataChaned();
        if (after)
            after();
    });
}

void InputFormBase::OnTextEdit(QLineEdit* box, const std::function<void()>& after)
{
    connect(box, &QLineEdit::textChanged, this, [this, after] {
        if (!Loaded())
            return;
        DataChaned();
        if (after)
            after();
    });
}

void InputFormBase::ClearErrorTips()
{
    errorTip_->HideTip();
}

void InputFormBase::EndErrorTipForChange()
{
    ClearErrorTips();
    for (GridCellEditor* editor : findChildren<GridCellEditor*>())
        editor->ClearErrorPending();
}

bool InputFormBase::BeginsChange(QObject* watched, const QEvent* event) const
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !isAncestorOf(control))
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        static const QList<int> kNoChange = {Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Alt,
                                             Qt::Key_AltGr,   Qt::Key_Meta,    Qt::Key_CapsLock,
                                             Qt::Key_NumLock, Qt::Key_Tab,     Qt::Key_Backtab};
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return !enterMovesFocus_ || qobject_cast<QPushButton*>(control);
        return !kNoChange.contains(key) && !GridCellEditor::IsInputModeKey(key);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        return qobject_cast<QComboBox*>(control) || qobject_cast<QTabBar*>(control) ||
               (button && button->isCheckable());
    }
    return false;
}

void InputFormBase::ShowCheckError(QWidget* control, const QString& message, const QRect& area, QWidget* focusTarget)
{
    QString text = message;
    if (text == kNumberRangeMarker)
        if (auto* box = qobject_cast<platform::NumberBox*>(control))
            box->NumberRangeError(text);
    host_.ShowErrorTip(2, this, control, text, area, focusTarget);
}

bool InputFormBase::eventFilter(QObject* watched, QEvent* event)
{
    if (errorTip_->isVisible() && BeginsChange(watched, event))
        ClearErrorTips();
    if (watched == parentWidget() && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        FocusAfterBarePress();
    FollowFocusHint(watched, event);
    // Keys reach the form first: Esc is キャンセル, and Enter moves on where the form asks for it. A cell
    // editor that is open takes both keys itself before they get here.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget)) && key->modifiers() == Qt::NoModifier) {
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const bool onButton = qobject_cast<QPushButton*>(widget) != nullptr;
            if ((key->key() == Qt::Key_Escape && cancelIsEscape_) || (enter && enterMovesFocus_ && !onButton)) {
                if (event->type() == QEvent::ShortcutOverride) {
                    event->accept();
                    return true;
                }
                if (key->key() == Qt::Key_Escape)
                    cmdCancel_->click();
                else
                    MoveFocusNext(this);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InputFormBase::AddButtonRowCommand(QPushButton* button)
{
    buttonRow_->insertWidget(0, button);
}

void InputFormBase::SetErrorSkipControls(platform::NumberBox* box, const QList<QWidget*>& controls)
{
    box->SetErrorSkipControls(errorTip_, controls);
}

void InputFormBase::RaiseOnClick(platform::SketchCanvas* sketch)
{
    connect(sketch, &platform::SketchCanvas::Clicked, this, [this] {
        if (QWidget* window = parentWidget())
            window->raise();
    });
}

// The body scrolls where the main window cannot give the form its whole size; the buttons stay in view.
void InputFormBase::SetBody(QWidget* body)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    QLayoutItem* stretch = layout->takeAt(0);
    delete stretch;
    layout->insertWidget(0, new platform::ScrollPane(body, this), 1);
}

// The form's controls lose the focus while QWidget's destructor deletes them; by then this is no longer a form.
InputFormBase::~InputFormBase()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void InputFormBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (editControlsHooked_)
        return;
    editControlsHooked_ = true;
    connect(qApp, &QApplication::focusChanged, this, &InputFormBase::OnFocusChanged);
    // The first control may have taken the focus before the form was shown.
    OnFocusChanged(nullptr, QApplication::focusWidget());
    // A minimised MDI child hides the form instead of resizing it; its state change tells.
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        window->installEventFilter(this);
        connect(window, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates, Qt::WindowStates now) { WindowResized(now & Qt::WindowMinimized); });
    }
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
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    platform::KeepTabStopOnCheckedOptions(this);
    for (platform::FlexGrid* grid : findChildren<platform::FlexGrid*>())
        hook(grid);
}

// A minimum size the form gave its window stands in for its layout's: it must not let the controls be squeezed
// where the fonts need more than it allows, also once the controls have changed.
void InputFormBase::KeepControlsWhole()
{
    const QSize least = minimumSize().expandedTo(minimumSizeHint());
    if (least != minimumSize())
        setMinimumSize(least);
    if (size() != size().expandedTo(least))
        resize(size().expandedTo(least));
}

void InputFormBase::LayOutAgain(Qt::Orientations follow)
{
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!loaded_ || !window || !isVisible() || window->isMinimized() || window->isMaximized())
        return;
    // The size hints of the frames are otherwise settled only level by level, by posted layout requests.
    // A scroll pane, without a layout of its own, is asked again for the size of what it holds.
    for (QWidget* control : findChildren<QWidget*>())
        if (QLayout* inner = control->layout()) {
            inner->invalidate();
            control->updateGeometry();
        } else if (qobject_cast<platform::ScrollPane*>(control)) {
            control->updateGeometry();
        }
    layout()->invalidate();
    updateGeometry();
    setMinimumSize(ownMinimum_.expandedTo(minimumSizeHint()));
    // The other side keeps the size the user gave it, as far as the controls leave room.
    const QSize need = window->sizeHint();
    QSize size = window->size();
    if (follow & Qt::Horizontal)
        size.setWidth(need.width());
    if (follow & Qt::Vertical)
        size.setHeight(need.height());
    // The room the controls need is that of the whole body, which the window's frame and buttons surround.
    QSize least = window->minimumSizeHint();
    if (auto* pane = findChild<platform::ScrollPane*>())
        least = least.expandedTo(need - pane->sizeHint() + pane->widget()->minimumSizeHint());
    window->resize(size.expandedTo(least));
    host_.KeepInputFormInView(this);
}

bool InputFormBase::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest && loaded_)
        KeepControlsWhole();
    return handled;
}

void InputFormBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!loaded_)
        return;
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    WindowResized(window ? window->isMinimized() : isMinimized());
}

bool InputFormBase::IsActiveForm() const
{
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return window->mdiArea() && window->mdiArea()->activeSubWindow() == window;
    return isActiveWindow();
}

void InputFormBase::WindowResized(bool minimised)
{
    if (minimised)
        host_.SetStatusText(QString());
    else if (IsActiveForm())
        ShowFocusHint();
}

void InputFormBase::FocusAfterBarePress()
{
    if (focusedControl_ && focusedControl_->isEnabled() && focusedControl_->isVisible())
        focusedControl_->setFocus();
}

void InputFormBase::OnFocusChanged(QWidget* old, QWidget* now)
{
    (void)old;
    if (!now || !isAncestorOf(now))
        return;
    focusedControl_ = now;
    if (qobject_cast<platform::FlexGrid*>(now)) {
        host_.SetInputClipBordTimer(false);
        host_.SetGridEditMenus(true);
    } else if (qobject_cast<QLineEdit*>(now) && now->parentWidget() &&
               !qobject_cast<platform::FlexGrid*>(now->parentWidget()->parentWidget())) {
        host_.SetGridEditMenus(false);
        host_.SetInputClipBordTimer(true);
    }
}

void InputFormBase::SetPending(bool pending)
{
    cmdUpdate_->setEnabled(pending);
}
bool InputFormBase::IsPending() const
{
    return cmdUpdate_->isEnabled();
}

bool InputFormBase::cmdUpdate_Click()
{
    errorTip_->HideTip();
    if (!CheckInput() || !StoreInput())
        return false;
    changed_ = true;
    storedWhileOpen_ = true;
    cmdUpdate_->setEnabled(false);
    return true;
}

bool InputFormBase::Form_QueryUnload(int unloadMode)
{
    if (unloadMode == kUnloadCommit) {
        if (IsPending())
            cmdUpdate_Click();
        return IsPending();
    }
    if (unloadMode == kUnloadApply)
        return !cmdUpdate_Click();
    return false;
}

void InputFormBase::OnOK()
{
    BeforeOK();
    // Shift and Ctrl held store the values as they stand, without the check.
    if (!Host().Dialogs().ShiftCtrlDown()) {
        errorTip_->HideTip();
        if (!CheckInput())
            return;
    }
    if (!StoreInput())
        return;
    if (IsPending())
        changed_ = true;
    storedWhileOpen_ = true;
    cmdUpdate_->setEnabled(false);
    CloseForm();
}

void InputFormBase::OnCancel()
{
    // What 更新 stored while the form was open stays marked for saving.
    if (!areaChangedAtLoad_ && !storedWhileOpen_)
        SetAreaChanged(false);
    changed_ = false;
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

}  // namespace common
