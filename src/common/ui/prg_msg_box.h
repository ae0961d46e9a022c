#pragma once

#include "common/core/msg_box_style.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QStyle;

namespace common {

// The program's modal message box: "|" breaks lines, the style picks buttons, icon, default button and
// system modality as the system message box does, and the pressed button's code is kept. Windows show it
// through their host's common::UserDialogs.
class Prg_MsgBoxForm : public QDialog {
    Q_OBJECT
public:
    Prg_MsgBoxForm(const QString& prompt, int style, const QString& title, QWidget* owner);

    int MsgBoxRetunValue() const { return returnValue_; }
    bool MsgBoxModal() const { return modal_; }
    QPushButton* Command1(int index) const;
    QLabel* Label1() const { return label_; }
    int ButtonCount() const { return static_cast<int>(content_.buttons.size()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Press(int code);
    QStyle* style_() const;

    MsgBoxContent content_;
    QLabel* label_;
    QLabel* icon_;
    std::vector<QPushButton*> buttons_;
    int returnValue_ = 0;
    bool modal_ = false;
};

}  // namespace common
