#pragma once

#include <QDialog>

namespace common {

// The about box: program, version, and the registered user and organisation of this computer.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const QString& programName, const QString& programTitle, int major, int minor, int revision,
             QWidget* parent = nullptr);
};

}  // namespace common
