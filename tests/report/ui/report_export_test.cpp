/*
 * Checks the export of a report to PDF and Word, from the proposed file name to the written file.
 * The path helpers are called directly. The export tests use a preview holding a four-page report
 * and a host whose file dialog returns a prepared path and keeps each request. The path to
 * remember is passed in and may be changed by the export, so the tests compare it afterwards. The
 * Word test needs Python with its docx module.
 */
#include "report/ui/report_export.h"

#include "platform/widgets/file_dialogs.h"
#include "report_ui_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace report {
namespace {

using test::FakeHost;
using test::WriteSampleReport;

TEST(ExportReport, DialogStartsFromTheRememberedPathOrTheDataFile)
{
    QString folder, name;
    ExportDialogStart(QString(), QStringLiteral("/data/work/shaft1.hvd"), folder, name);
    EXPECT_EQ(folder, QStringLiteral("/data/work"));
    EXPECT_EQ(name, QStringLiteral("shaft1"));
    // A remembered file wins over the data file for both folder and name.
    ExportDialogStart(QStringLiteral("/out/report.pdf"), QStringLiteral("/data/work/shaft1.hvd"), folder, name);
    EXPECT_EQ(folder, QStringLiteral("/out"));
    EXPECT_EQ(name, QStringLiteral("report"));
    // A remembered folder only (after another file was opened) proposes the data file's name there.
    ExportDialogStart(QStringLiteral("/out/"), QStringLiteral("/data/work/shaft1.hvd"), folder, name);
    EXPECT_EQ(folder, QStringLiteral("/out"));
    EXPECT_EQ(name, QStringLiteral("shaft1"));
}

TEST(ExportReport, ExtensionIsAppendedUnlessAlreadyThereInAnyCase)
{
    EXPECT_EQ(WithExportExtension(QStringLiteral("/a/b"), kExportPdf), QStringLiteral("/a/b.pdf"));
    EXPECT_EQ(WithExportExtension(QStringLiteral("/a/b.PdF"), kExportPdf), QStringLiteral("/a/b.PdF"));
    // Another extension counts as part of the name: it is kept, and ".pdf" goes after it.
    EXPECT_EQ(WithExportExtension(QStringLiteral("/a/b.txt"), kExportPdf), QStringLiteral("/a/b.txt.pdf"));
    EXPECT_EQ(WithExportExtension(QStringLiteral("/a/b"), kExportWord), QStringLiteral("/a/b.docx"));
}

class Exporting : public ::testing::Test {
protected:
    void SetUp() override { WriteSampleReport(preview, 4); }
    // Sets the path that later file dialogs return; an empty one means cancelled. The path is
    // captured by value because the dialog opens only after this function has returned.
    void Answer(const QString& path)
    {
        host.fileDialog = [this, path](const platform::FileDialogRequest& r) {
            requests.push_back(r);
            return path;
        };
    }

    FakeHost host;
    frmPrintOut preview{host};
    std::vector<platform::FileDialogRequest> requests;
};

TEST_F(Exporting, PdfGetsItsExtensionAndThePathIsRemembered)
{
    const QString base = host.dir.filePath(QStringLiteral("report"));
    Answer(base);
    QString remembered;
    ExportReport(host, preview, kExportPdf, remembered, host.dir.filePath(QStringLiteral("shaft.hvd")), {});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, QStringLiteral("PDFﾌｧｲﾙへｴｸｽﾎﾟｰﾄ"));
    EXPECT_EQ(requests[0].filter, QStringLiteral("PDFﾌｧｲﾙ (*.pdf)|*.pdf"));
    // Nothing is remembered yet, so the proposed name comes from the data file, shaft.hvd.
    EXPECT_EQ(requests[0].fileName, QStringLiteral("shaft"));
    EXPECT_EQ(remembered, base + QStringLiteral(".pdf"));
    EXPECT_TRUE(QFile::exists(remembered));
    EXPECT_TRUE(host.messages.empty());
    ASSERT_FALSE(host.progress.empty());
    EXPECT_EQ(host.progress.front().text, QStringLiteral("ｴｸｽﾎﾟｰﾄ中... "));
    // The progress starts with the page count as its maximum, 4 here, and its last report has a
    // maximum of 0.
    EXPECT_EQ(host.progress.front().maximum, 4);
    EXPECT_EQ(host.progress.back().maximum, 0);
}

TEST_F(Exporting, CancelledDialogWritesNothing)
{
    Answer(QString());
    QString remembered = QStringLiteral("/keep/this.pdf");
    ExportReport(host, preview, kExportPdf, remembered, QString(), {});
    // Cancelling leaves the earlier path as it was, and the progress display is never started.
    EXPECT_EQ(remembered, QStringLiteral("/keep/this.pdf"));
    EXPECT_TRUE(host.progress.empty());
}

TEST_F(Exporting, UnwritablePdfSaysSoAndStillRemembersThePath)
{
    // The parent folders do not exist, so the PDF cannot be created.
    const QString path = host.dir.filePath(QStringLiteral("missing/folder/out.pdf"));
    Answer(path);
    QString remembered;
    ExportReport(host, preview, kExportPdf, remembered, QString(), {});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].prompt.endsWith(QStringLiteral(" に出力できません。|パスが見つかりません。")));
    EXPECT_EQ(host.messages[0].title, QStringLiteral("PDF出力"));
    EXPECT_EQ(remembered, path);
}

TEST_F(Exporting, WordDocumentHasOnePicturePerPage)
{
    const QString path = host.dir.filePath(QStringLiteral("report.docx"));
    Answer(path);
    QString remembered;
    ExportReport(host, preview, kExportWord, remembered, QString(), {});
    ASSERT_TRUE(QFile::exists(path));
    QProcess p;
    // The script adds up the pictures set in the text and the anchored ones, since a page picture
    // may be stored either way.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import docx,sys; d=docx.Document(sys.argv[1]); "
                            "print(len(d.inline_shapes) + d.element.body.xml.count('wp:anchor'))"),
             path});
    p.waitForFinished();
    // Output that is empty or no number converts to 0, so a script that fails also fails this
    // check.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt() >= 4, true);
    // After the export the preview stands on the last page.
    EXPECT_EQ(preview.vsPrinter1()->PreviewPage(), 4);
}

}  // namespace
}  // namespace report
