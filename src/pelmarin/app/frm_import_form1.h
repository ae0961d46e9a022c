#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;

namespace common {
class UserDialogs;
}

namespace pelmarin {

struct ControlData;

// 山留計算結果のインポート: the summary of a calculation before it is imported (ｲﾝﾎﾟｰﾄ / ｷｬﾝｾﾙ), or, with
// informationMode, the information of the last import (閉じる / 情報ｸﾘｱ(&C)). The summary lists the
// imported values that must be changed before a drawing (needsChange, lines ending in "|").
class frmImportForm1 : public QDialog {
    Q_OBJECT
public:
    frmImportForm1(const ControlData& information, bool informationMode, common::UserDialogs& dialogs,
                   QWidget* parent = nullptr, const QStringList& needsChange = {});

    // ImportDialogFlag: set by ｲﾝﾎﾟｰﾄ.
    bool Imported() const { return imported_; }
    // Set when 情報ｸﾘｱ was confirmed.
    bool Cleared() const { return cleared_; }

    void cmdImport_Click();
    void cmdClear_Click();

    QWidget* PicInfo1 = nullptr;
    QWidget* picInfo2 = nullptr;
    QLabel* lblFileName = nullptr;
    QLabel* lblImportDate = nullptr;
    QLabel* lblKenmei = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblKijun = nullptr;
    QLabel* lblKind = nullptr;
    QLabel* lblCalcData = nullptr;
    QLabel* lblHaba = nullptr;
    QLabel* lblNaga = nullptr;
    QLabel* lblDepth = nullptr;
    QLabel* lblDansu = nullptr;
    QLabel* lblFatalError = nullptr;
    QLabel* lblWarningError = nullptr;
    QLabel* lblNeedsChange = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdClear = nullptr;

private:
    common::UserDialogs& dialogs_;
    bool imported_ = false;
    bool cleared_ = false;
};

}  // namespace pelmarin
