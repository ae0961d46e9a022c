#include "report/ui/frm_printer_setup.h"

#include "report/ui/report_host.h"

#include <QPrintDialog>

namespace report {

namespace {

std::function<bool(QPrinter&)>& Hook()
{
    static std::function<bool(QPrinter&)> hook;
    return hook;
}

}  // namespace

void frmPrinterSetup::SetSystemDialogHookForTest(std::function<bool(QPrinter&)> hook) { Hook() = std::move(hook); }

frmPrinterSetup::frmPrinterSetup(ReportHost& host) : host_(host) {}

bool frmPrinterSetup::ShowSystemDialog(QPrinter& printer)
{
    if (Hook())
        return Hook()(printer);
    QPrintDialog dialog(&printer, host_.MainWindow());
    dialog.setWindowTitle(QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    return dialog.exec() == QDialog::Accepted;
}

bool frmPrinterSetup::PrinterSetup(bool storeAndInvalidate)
{
    auto printer = MakePrinter(host_.Printer());
    for (;;) {
        if (!ShowSystemDialog(*printer))
            return false;
        const PrinterDefaults chosen = ReadPrinterDefaults(*printer);
        QString question;
        if (chosen.paperSize >= 256)
            question = QStringLiteral("選択された用紙サイズはシステムは認識できません。| |このままの設定でよろしいですか。");
        else if ((chosen.paperSize != kPaperA4 && chosen.paperSize != kPaperA4Small) ||
                 chosen.orientation != kOrientationPortrait)
            question = QStringLiteral("Ａ４サイズ、縦方向 以外の用紙設定では正常に印刷されません。| |このままの設定でよろしいですか。");
        if (!question.isEmpty()) {
            const int answer = host_.MsgBox(question, common::kMsgYesNoCancel | common::kMsgExclamation | common::kMsgDefaultButton2,
                                            QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
            if (answer == common::kMsgNo)
                continue;
            if (answer != common::kMsgYes)
                return false;
        }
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
