/*
 * Asks for page range, copies and collation of the previewed report and hands them to PrintPages.
 * The constructor fills the boxes from the preview's page count, then EnablePrintOptions switches
 * copies and collation on or off by what the host's current printer can do. cmdSet_Click may
 * change that printer, so it runs EnablePrintOptions again and warns when the printer differs from
 * the one the report was laid out for. cmdOK_Click reads the controls, refuses a reversed range,
 * prints and closes the dialog.
 */
#include "report/ui/frm_printstart.h"

#include "platform/widgets/twips.h"
#include "platform/widgets/window_services.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/frm_printer_setup.h"
#include "report/ui/preview_logic.h"
#include "report/ui/print_devices.h"
#include "report/ui/print_job.h"
#include "report/ui/report_host.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace report {

namespace {

using platform::kTwipsPerPixel;

// The fill is opaque, so a sheet hides what was drawn under it; callers must draw the back sheet
// first.
void DrawSheet(QPainter& p, QRectF r, int number)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.drawText(r, Qt::AlignCenter, QString::number(number));
}

}  // namespace

// The loops over i count down so that the front sheet is drawn last. The sheets stay inside 110 by
// 40: the rearmost one of the second collated set starts at x = 4 + 52 + 16 = 72, y = 4 + 10 = 14
// and ends at 90, 36.
QPixmap CollatePicture(bool collated)
{
    QPixmap pixmap(110, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    if (collated) {
        // Two sets, each 1 2 3 fanned with page 1 in front.
        for (int set = 0; set < 2; ++set)
            for (int i = 2; i >= 0; --i)
                DrawSheet(p, QRectF(4 + set * 52 + i * 8, 4 + i * 5, 18, 22), i + 1);
    } else {
        // Three stacks of two copies of the same page.
        for (int page = 0; page < 3; ++page)
            for (int i = 1; i >= 0; --i)
                DrawSheet(p, QRectF(4 + page * 35 + i * 7, 4 + i * 6, 18, 22), page + 1);
    }
    return pixmap;
}

frmPrintstart::frmPrintstart(ReportHost& host, frmPrintOut& preview, QWidget* parent)
    : QDialog(parent), host_(host), preview_(preview), lblPrinterName_(new QLabel(this)),
      optAll_(new QRadioButton(this)), optRange_(new QRadioButton(QStringLiteral("ﾍﾟｰｼﾞ指定(&G)"), this)),
      txtStartPage_(new QSpinBox(this)), txtEndPage_(new QSpinBox(this)), txtCopies_(new QSpinBox(this)),
      chkCollate_(new QCheckBox(QStringLiteral("部単位で印刷（&O)"), this)), imgCollate_(new QLabel(this)),
      cmdOK_(new QPushButton(QStringLiteral("印刷開始"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("中止"), this)),
      cmdSet_(new QPushButton(QStringLiteral("設定(&S)..."), this))
{
    setObjectName(QStringLiteral("frmPrintstart"));
    setWindowTitle(QStringLiteral("印刷"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    lblPrinterName_->setObjectName(QStringLiteral("lblPrinterName"));
    txtStartPage_->setObjectName(QStringLiteral("txtStartPage"));
    txtEndPage_->setObjectName(QStringLiteral("txtEndPage"));
    txtCopies_->setObjectName(QStringLiteral("txtCopies"));
    chkCollate_->setObjectName(QStringLiteral("chkCollate"));

    auto* layout = new QVBoxLayout(this);
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(QStringLiteral("使用するﾌﾟﾘﾝﾀ"), this));
    printerRow->addWidget(lblPrinterName_, 1);
    layout->addLayout(printerRow);

    auto* rangeFrame = new QGroupBox(QStringLiteral("印刷範囲"), this);
    auto* rangeGrid = new QGridLayout(rangeFrame);
    rangeGrid->addWidget(optAll_, 0, 0, 1, 4);
    rangeGrid->addWidget(optRange_, 1, 0, 1, 4);
    auto* fromLabel = new QLabel(QStringLiteral("ﾍﾟｰｼﾞから(&F)"), rangeFrame);
    fromLabel->setBuddy(txtStartPage_);
    auto* toLabel = new QLabel(QStringLiteral("ﾍﾟｰｼﾞまで(&T)"), rangeFrame);
    toLabel->setBuddy(txtEndPage_);
    rangeGrid->addWidget(txtStartPage_, 2, 0);
    rangeGrid->addWidget(fromLabel, 2, 1);
    rangeGrid->addWidget(txtEndPage_, 2, 2);
    rangeGrid->addWidget(toLabel, 2, 3);
    layout->addWidget(rangeFrame);

    auto* copiesFrame = new QGroupBox(QStringLiteral("印刷部数"), this);
    auto* copiesGrid = new QGridLayout(copiesFrame);
    auto* copiesLabel = new QLabel(QStringLiteral("部数(&C)"), copiesFrame);
    copiesLabel->setBuddy(txtCopies_);
    copiesGrid->addWidget(copiesLabel, 0, 0);
    copiesGrid->addWidget(txtCopies_, 0, 1);
    copiesGrid->addWidget(imgCollate_, 0, 2, 2, 1);
    copiesGrid->addWidget(chkCollate_, 1, 0, 1, 2);
    layout->addWidget(copiesFrame);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSet_);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);
    cmdOK_->setDefault(true);

    // The two range buttons exclude each other, so the signal of one covers both.
    connect(optAll_, &QRadioButton::toggled, this, [this] { PageBoxesEnabled(); });
    connect(chkCollate_, &QCheckBox::toggled, this, [this] { ShowCollatePicture(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdSet_, &QPushButton::clicked, this, [this] { cmdSet_Click(); });

    // Load.
    const int count = preview_.ReportPageCount();
    optAll_->setText(QStringLiteral("全") + QString::number(count) + QStringLiteral("ﾍﾟｰｼﾞ(&A)"));
    optAll_->setChecked(true);
    // The upper limit is at least 1, so a report with no pages still gives the boxes a valid
    // range.
    for (QSpinBox* box : {txtStartPage_, txtEndPage_})
        box->setRange(1, std::max(1, count));
    txtStartPage_->setValue(1);
    txtEndPage_->setValue(std::max(1, count));
    txtCopies_->setRange(1, 999);
    txtCopies_->setValue(1);
    chkCollate_->setChecked(false);
    EnablePrintOptions();
    platform::FixDialogSize(this);
    // Uses width() and height(), so it has to follow FixDialogSize.
    PlaceBesideMain();
}

// The offsets from the main window's corner are twips turned into pixels. The clamp to 0 comes
// last and wins when the dialog does not fit the screen, so its top left corner never gets a
// negative coordinate. Without a main window the dialog is not moved.
void frmPrintstart::PlaceBesideMain()
{
    QWidget* main = host_.MainWindow();
    if (!main)
        return;
    QPoint pos = main->frameGeometry().topLeft() + QPoint(440 / kTwipsPerPixel, 1200 / kTwipsPerPixel);
    if (const QScreen* screen = main->screen()) {
        const QRect avail = screen->geometry();
        pos.setX(std::min(pos.x(), avail.right() - 30 / kTwipsPerPixel - width()));
        pos.setY(std::min(pos.y(), avail.bottom() - 400 / kTwipsPerPixel - height()));
    }
    move(std::max(0, pos.x()), std::max(0, pos.y()));
}

// Finds out what the printer can do by trying it on a throwaway printer made from the host's
// defaults: a copy count of 2 that does not read back as 2 means no copies, and without copies
// there is no collation either. Run it again whenever the host's printer may have changed.
void frmPrintstart::EnablePrintOptions()
{
    auto probe = host_.Printers().MakePrinter(host_.Printer());
    lblPrinterName_->setText(PrinterDisplayName(*probe));
    probe->setCopyCount(2);
    const bool copies = probe->supportsMultipleCopies() && probe->copyCount() == 2;
    txtCopies_->setEnabled(copies);
    if (!copies)
        txtCopies_->setValue(1);
    probe->setCollateCopies(true);
    const bool collate = copies && probe->collateCopies();
    // Disabling the box does not clear its tick, so cmdOK_Click also tests isEnabled() before it
    // collates.
    chkCollate_->setEnabled(collate);
    PageBoxesEnabled();
    ShowCollatePicture();
}

void frmPrintstart::PageBoxesEnabled()
{
    const bool range = optRange_->isChecked();
    txtStartPage_->setEnabled(range);
    txtEndPage_->setEnabled(range);
}

void frmPrintstart::ShowCollatePicture()
{
    imgCollate_->setPixmap(CollatePicture(chkCollate_->isChecked()));
}

// Compares the host's printer with the one used for the layout, not with the one before the setup
// dialog, so the message also appears after a Cancel if the two already differed. Device and paper
// are tested separately and can both be named in one message.
void frmPrintstart::cmdSet_Click()
{
    frmPrinterSetup setup(host_);
    // False leaves the print commands on, as the report in the preview is still to be printed from
    // here.
    setup.PrinterSetup(false);
    const PrinterDefaults& now = host_.Printer();
    const PrinterDefaults& calc = preview_.CalcTimePrinter;
    QString message;
    if (now.deviceName != calc.deviceName)
        message = QStringLiteral("計算時のプリンタ設定と異なるため正常に印刷されない可能性が有ります。|");
    if (now.orientation != calc.orientation || now.paperSize != calc.paperSize) {
        if (!message.isEmpty())
            message += QStringLiteral(" |");
        message += QStringLiteral("用紙設定の変更は次回の計算から有効になります。");
    }
    if (!message.isEmpty()) {
        message += QStringLiteral("||今回の設定を有効にしたい場合は、再度計算を行って下さい。|");
        host_.MsgBox(message, common::kMsgInformation, QStringLiteral("印刷"));
    }
    EnablePrintOptions();
}

// A report with no pages gives 1 to 0 when all pages are chosen, which cmdOK_Click refuses as a
// reversed range.
void frmPrintstart::PageRange(int& first, int& last) const
{
    if (optAll_->isChecked()) {
        first = 1;
        last = preview_.ReportPageCount();
    } else {
        first = txtStartPage_->value();
        last = txtEndPage_->value();
    }
}

// Follows the controls as they stand, without checking that the range is in order.
QString frmPrintstart::JobName() const
{
    int first = 1, last = 1;
    PageRange(first, last);
    return PageRangeJobName(preview_.ReportTitle, first, last);
}

// The spin boxes already keep each page within the report, so only the order of the two needs a
// check. A refused range leaves the dialog open for correction.
void frmPrintstart::cmdOK_Click()
{
    PrintRange range;
    PageRange(range.firstPage, range.lastPage);
    // A range that ends before it starts would be asked a file name for and then fail: say so here.
    if (range.firstPage > range.lastPage) {
        host_.MsgBox(
            QStringLiteral("印刷範囲 %1 ～ %2 ﾍﾟｰｼﾞが正しくありません。|開始ﾍﾟｰｼﾞは終了ﾍﾟｰｼﾞ以下にして下さい。")
                .arg(range.firstPage)
                .arg(range.lastPage),
            common::kMsgExclamation, QStringLiteral("印刷"));
        txtStartPage_->setFocus();
        txtStartPage_->selectAll();
        return;
    }
    range.copies = txtCopies_->isEnabled() ? txtCopies_->value() : 1;
    range.collate = chkCollate_->isEnabled() && chkCollate_->isChecked();
    range.jobName = JobName();
    // The pages are taken from the document the preview already holds; a printer changed in
    // cmdSet_Click does not lay it out anew.
    PrintPages(host_, preview_.vsPrinter1()->Document(), range);
    accept();
}

}  // namespace report
