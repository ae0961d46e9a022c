#pragma once

#include "dovrane/forms/dovrane_input_form.h"

#include <array>

class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace dovrane {

// 初期条件の入力: title, designer, date, memo, and the method, wall kind and design standard that shape
// every other input window and the calculation.
class frmInpShoki : public DovraneInputForm {
    Q_OBJECT
public:
    frmInpShoki(FormHost& host, Project& project);

    // True when the date was refused (its tip shown); mode 2 from OK and 更新, 4 when the box is left.
    bool CheckShokijouken(int mode);

protected:
    void ShowFocusHint() override { ShowHintOf(focusWidget()); }
    std::optional<QString> FocusHint(const QWidget* control) const override;
    bool CheckInput() override { return !CheckShokijouken(2); }
    bool StoreInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowShokiData();
    void ApplyCascade(bool methodChanged, bool kindChanged, bool standardChanged);

    QLineEdit* txtTitle_ = nullptr;
    QLineEdit* txtPlanner_ = nullptr;
    QLineEdit* txtInpDate_ = nullptr;
    QPlainTextEdit* txtMemo_ = nullptr;
    std::array<QRadioButton*, 2> optDtype_{};
    std::array<QRadioButton*, 3> optDKind_{};
    std::array<QRadioButton*, 6> optDkijun_{};
    QButtonGroup* grpDtype_ = nullptr;
    QButtonGroup* grpDKind_ = nullptr;
    QButtonGroup* grpDkijun_ = nullptr;
};

}  // namespace dovrane
