/*
 * Builds a caption, a path box and a browse button for each folder setting and moves the paths
 * between the boxes and the settings. The constructor fills boxes_ in the order of folders_, and
 * Load and Store pair the two by index, so both must keep the same order. Typing, a chosen folder
 * and Load all change a box's text, which is passed on as Changed. Store does not run Check; the
 * caller does that first.
 */
#include "common/ui/folder_boxes.h"

#include "common/core/shell_settings.h"
#include "common/ui/dialog_checks.h"
#include "common/ui/user_dialogs.h"
#include "platform/widgets/file_dialogs.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace common {

FolderBoxes::FolderBoxes(QWidget* page, QGridLayout& grid, std::vector<FolderSetting> folders, QString programFolder,
                         UserDialogs& dialogs)
    : QObject(page), folders_(std::move(folders)), programFolder_(std::move(programFolder)), dialogs_(dialogs)
{
    int row = 0;
    for (const FolderSetting& folder : folders_) {
        auto* label = new QLabel(QString::fromUtf8(folder.caption), page);
        auto* box = new QLineEdit(page);
        box->setObjectName(QString::fromLatin1(folder.boxName));
        label->setBuddy(box);
        auto* refer = new QPushButton(QStringLiteral("参照(&B)"), page);
        refer->setObjectName(QString::fromLatin1(folder.referName));
        // In a QDialog a push button is auto-default, so Enter could open the folder dialog
        // instead of pressing OK.
        refer->setAutoDefault(false);
        // The caption spans both columns and the box and button share the row below, so the third
        // folder starts at grid row 4.
        grid.addWidget(label, row, 0, 1, 2);
        grid.addWidget(box, row + 1, 0);
        grid.addWidget(refer, row + 1, 1);
        row += 2;
        connect(box, &QLineEdit::textChanged, this, &FolderBoxes::Changed);
        connect(refer, &QPushButton::clicked, this, [this, page, box] {
            const QString start = box->text().isEmpty() ? programFolder_ : box->text();
            const QString chosen = dialogs_.FolderDialog(page, start);
            if (!chosen.isEmpty())
                box->setText(QDir::toNativeSeparators(chosen));
        });
        boxes_.push_back(box);
        refer_.push_back(refer);
    }
}

void FolderBoxes::Load(const platform::AppSettings& settings)
{
    // Loading emits Changed for a box whose text differs from the stored folder, also before the
    // user has typed anything.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(GetAppSetting(settings, QString::fromLatin1(folders_[i].setting), QString()));
}

void FolderBoxes::Store(platform::AppSettings& settings) const
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        SaveAppSetting(settings, QString::fromLatin1(folders_[i].setting), boxes_[i]->text().trimmed());
}

bool FolderBoxes::Check(QWidget* dialog, const std::function<void()>& showPage) const
{
    return CheckFolderBoxes(dialogs_, dialog, {boxes_.begin(), boxes_.end()}, showPage);
}

}  // namespace common
