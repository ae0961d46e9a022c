#include "common/ui/option_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

OptionButtons AddOptionButtons(QDialog& dialog, QVBoxLayout& layout, const OptionButtonSpec& spec)
{
    const auto make = [&](const QString& caption, const char* name, const std::function<void()>& handler) {
        auto* button = new QPushButton(caption, &dialog);
        button->setObjectName(QString::fromLatin1(name));
        if (!spec.autoDefault)
            button->setAutoDefault(false);
        if (handler)
            QObject::connect(button, &QPushButton::clicked, &dialog, [handler] { handler(); });
        return button;
    };
    OptionButtons b;
    b.setDefault = make(spec.setDefaultCaption, spec.setDefaultName, spec.setDefault);
    b.ok = make(spec.okCaption, "cmdOK", spec.ok);
    b.cancel = make(QStringLiteral("ｷｬﾝｾﾙ"), "cmdCancel", spec.cancel);
    b.update = make(QStringLiteral("更新(&U)"), spec.updateName, spec.update);
    auto* row = new QHBoxLayout;
    row->addWidget(b.setDefault);
    row->addStretch(1);
    for (QPushButton* button : {b.ok, b.cancel, b.update})
        row->addWidget(button);
    layout.addLayout(row);
    return b;
}

}  // namespace common
