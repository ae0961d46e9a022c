/*
 * Builds the tabs, pages and button row of an options dialog and tracks whether the current visit
 * changed anything. BuildDialog has to run first, because the other methods use the widgets it
 * creates; controls are then filled between BeginLoad and EndLoad. Later edits go through
 * SetOptionsChanged into the caller's flag, which is held by reference and must outlive the
 * dialog.
 */
#include "common/ui/options_dialog.h"

#include "common/ui/input_helpers.h"
#include "platform/widgets/error_tip_box.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace common {

OptionsDialog::OptionsDialog(bool& optionsChanged, QWidget* parent) : QDialog(parent), optionsChanged_(optionsChanged)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));
    setModal(true);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::BuildDialog(const std::vector<std::pair<QString, QWidget*>>& tabs, OptionButtonRoles buttons)
{
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(QStringLiteral("tbsOptions"));
    pages = new QStackedWidget(this);
    for (const auto& [caption, page] : tabs) {
        tbsOptions->addTab(caption);
        pages->addWidget(page);
    }
    // Connected after the loop, so the selection made by the first addTab does not reach
    // SelectTab.
    connect(tbsOptions, &QTabBar::currentChanged, this, &OptionsDialog::SelectTab);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbsOptions);
    layout->addWidget(pages, 1);
    // These four lines replace any handlers the caller put in buttons; only its names, captions
    // and autoDefault take effect.
    buttons.setDefault = [this] { cmdSetDefault_Click(); };
    buttons.ok = [this] { cmdOK_Click(); };
    buttons.cancel = [this] { cmdCancel_Click(); };
    buttons.update = [this] { cmdUpdate_Click(); };
    const OptionButtons row = AddOptionButtons(*this, *layout, buttons);
    cmdSetDefault = row.setDefault;
    cmdOK = row.ok;
    cmdCancel = row.cancel;
    cmdUpdate = row.update;
    errorTip = new platform::ErrorTipBox(this);
}

void OptionsDialog::BeginLoad()
{
    loading_ = true;
    changedHere_ = false;
    modifiedAtOpen_ = optionsChanged_;
}

void OptionsDialog::EndLoad()
{
    cmdUpdate->setEnabled(false);
    loading_ = false;
    SelectTab(0);
}

void OptionsDialog::SelectTab(int index)
{
    // Moving the tab bar emits currentChanged, which calls this method again with the index
    // already current. That second call turns the page.
    if (tbsOptions->currentIndex() != index) {
        tbsOptions->setCurrentIndex(index);
        return;
    }
    pages->setCurrentIndex(index);
}

void OptionsDialog::SetOptionsChanged()
{
    if (loading_)
        return;
    optionsChanged_ = true;
    changedHere_ = true;
    cmdUpdate->setEnabled(true);
}

void OptionsDialog::SetSettingChanged()
{
    if (!loading_)
        cmdUpdate->setEnabled(true);
}

void OptionsDialog::cmdCancel_Click()
{
    if (!modifiedAtOpen_)
        optionsChanged_ = false;
    // Cleared before reject, which ends in done and there passes this value on to Closed.
    changedHere_ = false;
    reject();
}

void OptionsDialog::done(int result)
{
    Closed(changedHere_);
    QDialog::done(result);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        const int count = tbsOptions->count();
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // Adding count - 1 steps back without a negative operand. With 4 tabs, back from tab 0
        // gives (0 + 3) % 4 = 3, and forward from tab 3 gives (3 + 1) % 4 = 0.
        SelectTab((tbsOptions->currentIndex() + (back ? count - 1 : 1)) % count);
        tbsOptions->setFocus();
        return;
    }
    if (enterMovesFocus_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        MoveFocusNext(this);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace common
