/*
 * Gives the report window tests a host that needs no user, and a sample report to show. The host
 * is its own dialog provider: what the windows report to it is kept in public members, and what
 * they ask for is answered from members the test fills in beforehand. The sample report is written
 * through the preview's canvas with predictable text, so that tests can recognise a page by its
 * heading and lines.
 */
#pragma once

#include "common/ui/user_dialogs.h"
#include "platform/settings/app_settings.h"
#include "report/ui/frm_print_out.h"
#include "report/ui/report_host.h"
#include "support/pdf_print_devices.h"
#include "support/settings_root.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace report::test {

// A main window stand-in that records what the report windows ask of it; it answers the dialogs too.
class FakeHost : public ReportHost, public common::UserDialogs {
public:
    FakeHost()
    {
        // Created in the body, when the temporary folder and the settings root declared before it
        // are already in place.
        settings = std::make_unique<platform::AppSettings>(QStringLiteral("Software\\Test\\Report\\1.0\\"));
        main.resize(1000, 760);
    }

    QWidget* MainWindow() override { return &main; }
    QString ProgramTitle() const override { return QStringLiteral("ライナープレート"); }
    platform::AppSettings& Settings() override { return *settings; }
    void SetStatusText(const QString& text) override { status = text; }
    void ShowStatusProgress(const QString& text, int maximum) override { progress.push_back({text, maximum}); }
    void StepStatusProgress() override { ++steps; }
    void SetProgressValue(int value) override { progressValue = value; }
    common::UserDialogs& Dialogs() override { return *this; }
    // Records the message, then takes the next queued answer from the front. With the queue empty
    // the answer is Yes: if only Cancel is queued, the first message gets Cancel and the second
    // gets Yes. Queue an answer for each message whose reply matters.
    int AnswerMsgBox(const QString& prompt, int style, const QString& title, QWidget*) override
    {
        messages.push_back({prompt, style, title});
        if (answers.empty())
            return common::kMsgYes;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    QString FileDialog(QWidget*, const platform::FileDialogRequest& request) override
    {
        return fileDialog ? fileDialog(request) : QString();
    }
    QString FolderDialog(QWidget*, const QString&) override { return {}; }
    Qt::KeyboardModifiers HeldKeys() override { return heldKeys; }
    void EnablePrintCommands(bool on) override { printEnabled.push_back(on); }
    void PreviewClosed() override { ++previewClosed; }
    PrinterDefaults& Printer() override { return printer; }
    PreviewMemory& Preview() override { return memory; }
    PrintDevices& Printers() override { return printers; }

    struct Message {
        QString prompt;
        int style;
        QString title;
    };
    struct Progress {
        QString text;
        int maximum;
    };

    // The folder has to stay ahead of the settings root, which is built from its path. Members are
    // destroyed in reverse order, so the folder is removed after everything declared below it is
    // gone.
    QTemporaryDir dir;
    suite_testing::SettingsRoot settingsRoot{dir.path()};
    std::unique_ptr<platform::AppSettings> settings;
    QMainWindow main;
    QString status;
    std::vector<Progress> progress;
    int steps = 0;
    int progressValue = 0;
    std::vector<Message> messages;
    std::deque<int> answers;
    // One entry per call, in order, so an empty list proves that the print commands were never
    // switched, which a single flag could not show.
    std::vector<bool> printEnabled;
    int previewClosed = 0;
    PrinterDefaults printer;
    PreviewMemory memory;
    // Prints and the printer dialog (the system's until the test says otherwise).
    suite_testing::PdfPrintDevices printers;
    // Answers the file dialogs (cancelled when unset).
    std::function<QString(const platform::FileDialogRequest&)> fileDialog;
    Qt::KeyboardModifiers heldKeys = Qt::NoModifier;
};

// Writes a report of the given pages into the preview: page i holds the heading "第i章" and a few lines,
// and the outline gets the title row and one row per chapter.
inline void WriteSampleReport(frmPrintOut& preview, int pages, const QString& title = QStringLiteral("サンプル工事"))
{
    platform::ReportCanvas& c = preview.ReportPrinter();
    c.SetPageSize(11906, 16838);
    c.State().marginLeft = c.State().marginRight = c.State().marginTop = c.State().marginBottom = 1134;
    c.StartDoc();
    preview.ClearOutline();
    preview.AddOutlineRow(title, 0, QStringLiteral("$"));
    for (int i = 1; i <= pages; ++i) {
        // The document already starts on its first page. A break before chapter 1 as well would
        // give one page too many.
        if (i > 1)
            c.NewPage();
        const QString heading = QStringLiteral("第%1章 検討").arg(i);
        c.PrintParagraph(heading);
        preview.AddOutlineRow(heading, 0, heading);
        // Lines are numbered from 0, so the last one on page 3 reads "本文 3-4".
        for (int line = 0; line < 5; ++line)
            c.PrintParagraph(QStringLiteral("本文 %1-%2").arg(i).arg(line));
    }
    c.EndDoc();
    // Print job names begin with this title: "A" with six pages gives "A P.1- P.6".
    preview.ReportTitle = title;
}

}  // namespace report::test
