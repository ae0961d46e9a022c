#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class AppSettings;
}

namespace common {

class UserDialogs;

// One folder of an options dialog's general page: the per-user setting it edits, the caption above its
// box and the object names of the box and its 参照(&B) button (empty: none).
struct FolderSetting {
    const char* setting;
    const char* caption;
    const char* boxName = "";
    const char* referName = "";
};

// The folder rows of an options dialog: a caption over a box and its 参照(&B) button, which picks a folder
// starting at the box's folder (the program folder when the box is empty).
class FolderBoxes : public QObject {
    Q_OBJECT
public:
    // Adds two grid rows a folder, from row 0 and columns 0 and 1.
    FolderBoxes(QWidget* page, QGridLayout& grid, std::vector<FolderSetting> folders, QString programFolder,
                UserDialogs& dialogs);

    void Load(const platform::AppSettings& settings);
    // Writes each box's folder, trimmed.
    void Store(platform::AppSettings& settings) const;
    // The folder check before storing (see CheckFolderBoxes).
    bool Check(QWidget* dialog, const std::function<void()>& showPage) const;

    const std::vector<QLineEdit*>& Boxes() const { return boxes_; }
    const std::vector<QPushButton*>& ReferButtons() const { return refer_; }

signals:
    void Changed();

private:
    std::vector<FolderSetting> folders_;
    QString programFolder_;
    UserDialogs& dialogs_;
    std::vector<QLineEdit*> boxes_;
    std::vector<QPushButton*> refer_;
};

}  // namespace common
