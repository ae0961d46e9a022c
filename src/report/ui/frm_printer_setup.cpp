/*
 * Lets the user pick a printer, paper and orientation and keeps the accepted choice in the host's
 * printer defaults. PrinterSetup works on a printer object made from those defaults, so a choice
 * can be questioned, repeated or dropped before the defaults change. The dialog class loads its
 * controls from the printer it is given and, on OK, writes them back to it as PrinterDefaults.
 * Papers travel as Windows paper numbers, both as item data of the list and in paperSize.
 */
#include "report/ui/frm_printer_setup.h"

#include "platform/widgets/window_services.h"
#include "report/ui/print_devices.h"
#include "report/ui/report_host.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

namespace report {

namespace {

// The papers offered when the printer names none (the PDF printer).
constexpr QPageSize::PageSizeId kCommonPapers[] = {QPageSize::A3, QPageSize::A4,     QPageSize::A5,   QPageSize::B4,
                                                   QPageSize::B5, QPageSize::Letter, QPageSize::Legal};

// The printer-setup dialog: which printer, which paper, which way up. Printing itself starts elsewhere.
class PrinterChoiceDialog : public QDialog {
public:
    PrinterChoiceDialog(QPrinter& printer, QWidget* parent, PrinterChoice choice)
        : QDialog(parent), printer_(printer), printers_(new QComboBox(this)), papers_(new QComboBox(this)),
          portrait_(new QRadioButton(QStringLiteral("縦(&O)"), this)),
          landscape_(new QRadioButton(QStringLiteral("横(&A)"), this)), withPaper_(choice == PrinterChoice::WithPaper)
    {
        setWindowTitle(QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        printers_->setObjectName(QStringLiteral("cboPrinter"));
        papers_->setObjectName(QStringLiteral("cboPaper"));
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("ﾌﾟﾘﾝﾀ名(&N):"), printers_);
        form->addRow(QStringLiteral("用紙ｻｲｽﾞ(&Z):"), papers_);
        // Without a paper choice this row and the orientation box are hidden but still filled;
        // accept() then keeps the printer's own values instead of reading them.
        form->setRowVisible(papers_, withPaper_);
        auto* orientation = new QGroupBox(QStringLiteral("印刷の向き"), this);
        orientation->setVisible(withPaper_);
        auto* row = new QHBoxLayout(orientation);
        row->addWidget(portrait_);
        row->addWidget(landscape_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(orientation);
        layout->addWidget(buttons);

        printers_->addItems(QPrinterInfo::availablePrinterNames());
        printers_->addItem(PdfPrinterName());
        // A name that is not in the list leaves the first entry current. The change signal is
        // connected only after this and the first FillPapers, because that first call must find
        // the paper list empty to start from the printer's own paper.
        printers_->setCurrentText(PrinterDisplayName(printer_));
        FillPapers();
        connect(printers_, &QComboBox::currentTextChanged, this, [this] { FillPapers(); });
        const bool landscape = printer_.pageLayout().orientation() == QPageLayout::Landscape;
        (landscape ? landscape_ : portrait_)->setChecked(true);
        platform::FixDialogSize(this);
    }

    void accept() override
    {
        const PrinterDefaults before = ReadPrinterDefaults(printer_);
        PrinterDefaults chosen;
        chosen.deviceName = printers_->currentText();
        // A bin number belongs to one printer, so it is kept only while the printer stays the
        // same; another printer starts with 0.
        chosen.paperBin = chosen.deviceName == before.deviceName ? before.paperBin : 0;
        chosen.paperSize = withPaper_ ? papers_->currentData().toInt() : before.paperSize;
        chosen.orientation = !withPaper_               ? before.orientation
                             : landscape_->isChecked() ? kOrientationLandscape
                                                       : kOrientationPortrait;
        ApplyPrinterDefaults(printer_, chosen);
        QDialog::accept();
    }

private:
    void FillPapers()
    {
        // The paper to keep: at first the printer's, after a change of printer the one selected in
        // the list. It must be read before clear() empties the list.
        const int current =
            papers_->count() > 0 ? papers_->currentData().toInt() : printer_.pageLayout().pageSize().windowsId();
        QList<QPageSize> sizes;
        if (printers_->currentText() != PdfPrinterName())
            sizes = QPrinterInfo::printerInfo(printers_->currentText()).supportedPageSizes();
        // Holds for the PDF printer, which is not looked up, and also for a printer that reports
        // no sizes.
        if (sizes.isEmpty())
            for (QPageSize::PageSizeId id : kCommonPapers)
                sizes << QPageSize(id);
        papers_->clear();
        // A size without a Windows number is left out, since that number is what accept() stores.
        for (const QPageSize& size : sizes)
            if (size.windowsId() > 0)
                papers_->addItem(size.name(), size.windowsId());
        const int index = papers_->findData(current);
        // Falls back to A4, then to the first entry: findData gives -1 for a missing paper and max
        // turns it into 0.
        papers_->setCurrentIndex(index >= 0 ? index : std::max(0, papers_->findData(kPaperA4)));
    }

    QPrinter& printer_;
    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    bool withPaper_;
};

}  // namespace

bool ShowPrinterChoiceDialog(QPrinter& printer, QWidget* owner, PrinterChoice choice)
{
    PrinterChoiceDialog dialog(printer, owner, choice);
    return dialog.exec() == QDialog::Accepted;
}

frmPrinterSetup::frmPrinterSetup(ReportHost& host) : host_(host) {}

bool frmPrinterSetup::PrinterSetup(bool storeAndInvalidate)
{
    auto printer = host_.Printers().MakePrinter(host_.Printer());
    // Each round uses the same printer object, so after No the dialog starts from the previous
    // choice and not from the host's defaults again.
    for (;;) {
        if (!host_.Printers().ChoosePrinter(*printer, host_.MainWindow(), PrinterChoice::WithPaper))
            return false;
        const PrinterDefaults chosen = ReadPrinterDefaults(*printer);
        QString question;
        // This test comes first because such a paper is not A4 either: 300 gets the unknown-size
        // question, while A5 or A4 landscape gets the A4 one.
        if (chosen.paperSize >= 256)
            question =
                QStringLiteral("選択された用紙サイズはシステムは認識できません。| |このままの設定でよろしいですか。");
        else if ((chosen.paperSize != kPaperA4 && chosen.paperSize != kPaperA4Small) ||
                 chosen.orientation != kOrientationPortrait)
            question = QStringLiteral(
                "Ａ４サイズ、縦方向 以外の用紙設定では正常に印刷されません。| |このままの設定でよろしいですか。");
        if (!question.isEmpty()) {
            // The second button, No, is the default, so Enter leads back to the dialog instead of
            // accepting the paper.
            const int answer =
                host_.MsgBox(question, common::kMsgYesNoCancel | common::kMsgExclamation | common::kMsgDefaultButton2,
                             QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
            if (answer == common::kMsgNo)
                continue;
            if (answer != common::kMsgYes)
                return false;
        }
        // Only here does this method write the host's defaults; a cancelled dialog or question has
        // returned earlier and left them alone.
        PrinterDefaults& stored = host_.Printer();
        stored.deviceName = chosen.deviceName;
        stored.paperBin = chosen.paperBin;
        stored.orientation = chosen.orientation;
        stored.paperSize = chosen.paperSize;
        if (storeAndInvalidate)
            host_.EnablePrintCommands(false);
        return true;
    }
}

}  // namespace report
