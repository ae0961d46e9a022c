/*
 * Shows the data of a structural calculation import in a modal dialog with two uses: confirming a
 * new import, or viewing the previous one and clearing it. The constructor builds the rows and
 * buttons, arranges them for the chosen mode and copies the values from info into the labels. The
 * form changes no data itself: the click handlers record the choice in imported_ or cleared_ and
 * close the dialog.
 */
#include "pelmarin/app/frm_import_form1.h"

#include "common/ui/user_dialogs.h"
#include "pelmarin/data/records.h"
#include "pelmarin/import/import_mapping.h"
#include "platform/vb/format.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelmarin {

namespace {

// An invalid date gives an empty box, so an import without a date still displays.
QString DateText(const QDateTime& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd H:mm:ss")) : QString();
}

QString Metres(double value)
{
    return platform::Format(value, QStringLiteral("0.000 m"));
}

// A sunken value box beside its caption.
QLabel* AddRow(QGridLayout* grid, const QString& caption)
{
    // The row number is read once before anything is added, so caption and value share it. A new
    // QGridLayout already reports one row, so the first pair lands in row 1.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption), row, 0);
    auto* value = new QLabel;
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setMinimumWidth(280);
    value->setAutoFillBackground(true);
    value->setBackgroundRole(QPalette::Base);
    grid->addWidget(value, row, 1);
    return value;
}

}  // namespace

// info is read only during construction, so later changes to it do not reach an open form.
// needsChange holds message pieces to show in red below the data.
frmImportForm1::frmImportForm1(const ControlData& info, bool informationMode, common::UserDialogs& dialogs,
                               QWidget* parent, const QStringList& needsChange)
    : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("frmImportForm1"));
    setWindowTitle(QStringLiteral("山留計算結果のインポート"));
    setModal(true);

    PicInfo1 = new QWidget(this);
    auto* upper = new QGridLayout(PicInfo1);
    lblFileName = AddRow(upper, QStringLiteral("ﾌｧｲﾙ名"));
    lblImportDate = AddRow(upper, QStringLiteral("ｲﾝﾎﾟｰﾄ日時"));

    picInfo2 = new QWidget(this);
    auto* lower = new QGridLayout(picInfo2);
    lblKenmei = AddRow(lower, QStringLiteral("工事件名"));
    lblType = AddRow(lower, QStringLiteral("土留タイプ"));
    lblKijun = AddRow(lower, QStringLiteral("検討規準"));
    lblKind = AddRow(lower, QStringLiteral("土留種別"));
    lblCalcData = AddRow(lower, QStringLiteral("計算日時"));
    lblHaba = AddRow(lower, QStringLiteral("掘削幅"));
    lblNaga = AddRow(lower, QStringLiteral("掘削長"));
    lblDepth = AddRow(lower, QStringLiteral("掘削深さ"));
    lblDansu = AddRow(lower, QStringLiteral("切梁段数"));
    lblFatalError = AddRow(lower, QStringLiteral("致命的ｴﾗｰ数"));
    lblWarningError = AddRow(lower, QStringLiteral("警告ｴﾗｰ数"));
    lblFatalError->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblWarningError->setStyleSheet(QStringLiteral("color: rgb(255, 128, 0);"));

    // All three buttons belong to the dialog, but each mode places only two in the row. The third
    // must be hidden, or it would appear unplaced in the dialog's corner.
    cmdImport = new QPushButton(QStringLiteral("ｲﾝﾎﾟｰﾄ"), this);
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdClear = new QPushButton(QStringLiteral("情報ｸﾘｱ(&C)"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The pieces are joined without a separator because the bar characters in them mark the line
    // breaks. For example, "A|" and "B|" become two lines, and trimming drops the break left at
    // the end.
    lblNeedsChange =
        new QLabel(QString(needsChange.join(QString())).replace(QLatin1Char('|'), QLatin1Char('\n')).trimmed());
    lblNeedsChange->setObjectName(QStringLiteral("lblNeedsChange"));
    lblNeedsChange->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblNeedsChange->setWordWrap(true);
    lblNeedsChange->setVisible(!needsChange.isEmpty());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PicInfo1);
    layout->addWidget(picInfo2);
    layout->addWidget(lblNeedsChange);
    layout->addLayout(buttons);

    if (informationMode) {
        setWindowTitle(QStringLiteral("前回 山留計算ｲﾝﾎﾟｰﾄ情報"));
        lblFileName->setText(info.ImportFile);
        cmdImport->hide();
        cmdCancel->setText(QStringLiteral("閉じる"));
        // 閉じる takes the place of ｲﾝﾎﾟｰﾄ, 情報ｸﾘｱ that of the cancel button.
        buttons->addWidget(cmdCancel);
        buttons->addWidget(cmdClear);
        cmdCancel->setDefault(true);
    } else {
        // The file name and import date sit in PicInfo1, so hiding it removes both rows at once.
        PicInfo1->hide();
        cmdClear->hide();
        buttons->addWidget(cmdImport);
        buttons->addWidget(cmdCancel);
        cmdImport->setDefault(true);
    }

    lblKenmei->setText(info.ImpTitle);
    lblImportDate->setText(DateText(info.InportDate));
    lblType->setText(ImportTypeLabel(info.ImpType));
    lblKind->setText(ImportKindLabel(info.ImpKind));
    lblKijun->setText(ImportKijunLabel(info.ImpKijun));
    // The two plan sizes are shown as a pair: if either is zero or less, both boxes stay empty and
    // take the button colour to look inactive.
    if (info.ImpBreadth > 0 && info.ImpLength > 0) {
        lblHaba->setText(Metres(info.ImpBreadth));
        lblNaga->setText(Metres(info.ImpLength));
    } else {
        for (QLabel* box : {lblHaba, lblNaga}) {
            box->setBackgroundRole(QPalette::Button);
        }
    }
    lblDepth->setText(Metres(info.ImpDepth));
    // Zero levels leave the box blank. The error counts below do the same, so a number there means
    // that errors exist.
    lblDansu->setText(info.ImpDansu == 0 ? QString() : QString::number(info.ImpDansu) + QStringLiteral(" 段"));
    lblFatalError->setText(info.ImpFErr > 0 ? QString::number(info.ImpFErr) : QString());
    lblWarningError->setText(info.ImpWErr > 0 ? QString::number(info.ImpWErr) : QString());
    lblCalcData->setText(DateText(info.CalcData));

    connect(cmdImport, &QPushButton::clicked, this, &frmImportForm1::cmdImport_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdClear, &QPushButton::clicked, this, &frmImportForm1::cmdClear_Click);
}

// Import and clear both end in accept, so the dialog result alone cannot tell them apart. The flag
// is set first, so that it is in place when accept closes the form and emits its signals.
void frmImportForm1::cmdImport_Click()
{
    imported_ = true;
    accept();
}

void frmImportForm1::cmdClear_Click()
{
    // Any answer other than OK returns with the dialog still open and cleared_ untouched.
    if (dialogs_.MsgBox(QStringLiteral("インポート情報を消去します。|よろしいですか。"),
                        common::kMsgOkCancel | common::kMsgQuestion, QStringLiteral("ｲﾝﾎﾟｰﾄ情報ｸﾘｱ"),
                        this) != common::kMsgOk) {
        return;
    }
    cleared_ = true;
    accept();
}

}  // namespace pelmarin
