/*
 * Builds four push buttons with one local function, which takes a caption, an object name and a
 * click handler, and puts them in a row at the end of the given layout. The dialog owns the
 * buttons; the returned struct only points to them. An empty handler leaves its button
 * unconnected.
 */
#include "common/ui/option_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

OptionButtons AddOptionButtons(QDialog& dialog, QVBoxLayout& layout, const OptionButtonRoles& roles)
{
    const auto make = [&](const QString& caption, const char* name, const std::function<void()>& handler) {
        auto* button = new QPushButton(caption, &dialog);
        button->setObjectName(QString::fromLatin1(name));
        if (!roles.autoDefault)
            button->setAutoDefault(false);
        // The handler is copied into the connection, so roles need not outlive this call.
        if (handler)
            QObject::connect(button, &QPushButton::clicked, &dialog, [handler] { handler(); });
        return button;
    };
    OptionButtons b;
    b.setDefault = make(roles.setDefaultCaption, roles.setDefaultName, roles.setDefault);
    b.ok = make(roles.okCaption, "cmdOK", roles.ok);
    b.cancel = make(QStringLiteral("ｷｬﾝｾﾙ"), "cmdCancel", roles.cancel);
    b.update = make(QStringLiteral("更新(&U)"), roles.updateName, roles.update);
    auto* row = new QHBoxLayout;
    row->addWidget(b.setDefault);
    row->addStretch(1);
    for (QPushButton* button : {b.ok, b.cancel, b.update})
        row->addWidget(button);
    layout.addLayout(row);
    return b;
}

}  // namespace common
