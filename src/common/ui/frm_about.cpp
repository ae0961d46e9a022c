/*
 * Builds the about dialog wholly in its constructor, from the name, title and version passed in
 * and the registered user and organisation that the platform layer returns. The texts are read
 * once, and OK accepts the dialog. The version line comes from frmSplash::VersionText, so both
 * windows write it the same way.
 */
#include "common/ui/frm_about.h"

#include "common/ui/frm_splash.h"
#include "platform/settings/app_settings.h"
#include "platform/widgets/window_services.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace common {

frmAbout::frmAbout(const QString& programName, const QString& programTitle, int major, int minor, int revision,
                   QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("バージョン情報 - ") + programName);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(programTitle + QStringLiteral("  (") + programName + QLatin1Char(')'), this);
    // font() gives a copy, so the bold font has to be set on the label again.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(frmSplash::VersionText(major, minor, revision), this));
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("使用者: ") + platform::RegisteredUserName(), this));
    layout->addWidget(new QLabel(QStringLiteral("所属: ") + platform::RegisteredOrganization(), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Called after the last row is added, when the layout is complete.
    platform::FixDialogSize(this);
}

}  // namespace common
