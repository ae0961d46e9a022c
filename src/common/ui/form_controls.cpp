/*
 * Makes the small widgets and rows that input forms share, so that names, widths and spacing agree
 * between them. The functions keep no state: they return new objects, and NewTitleRow and
 * NewDialogButtons also hand their controls back through reference parameters. The row from BoxRow
 * and the returned layouts have no parent until the caller places them.
 */
#include "common/ui/form_controls.h"

#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common {

platform::NumberBox* NewNumberBox(QWidget* parent, const QString& name, const QString& format)
{
    auto* box = new platform::NumberBox(parent);
    box->setObjectName(name);
    box->SetFormat(format);
    box->setFixedWidth(80);
    return box;
}

platform::UpDown* NewUpDown(QWidget* parent, const QString& name)
{
    auto* up = new platform::UpDown(parent);
    up->setObjectName(name);
    return up;
}

// Adding box and beside to the layout makes them children of the row, whatever their parent was,
// so they are destroyed with it.
QWidget* BoxRow(QWidget* box, QWidget* beside, const QString& unit)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(box);
    if (beside)
        layout->addWidget(beside);
    if (!unit.isEmpty()) {
        layout->addSpacing(4);
        layout->addWidget(new QLabel(unit));
    }
    // The stretch takes the spare width, so the controls stay together at the left.
    layout->addStretch(1);
    return row;
}

QHBoxLayout* NewTitleRow(QWidget* parent, QLineEdit*& txtTitle)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("工事件名")));
    txtTitle = new QLineEdit(parent);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setMaxLength(50);
    row->addWidget(txtTitle, 1);
    return row;
}

QHBoxLayout* NewDialogButtons(QWidget* parent, const QString& okCaption, QPushButton*& ok, QPushButton*& cancel)
{
    auto* buttons = new QHBoxLayout;
    ok = new QPushButton(okCaption, parent);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Enter in the dialog presses this button. Neither button is connected here; the caller
    // connects both.
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), parent);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

}  // namespace common
