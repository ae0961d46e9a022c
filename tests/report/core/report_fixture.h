#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "report/core/report_writer.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace report::testing {

// A writer bound to a fresh A4 canvas with the default options, without frame and decorations unless a
// test asks for them.
struct ReportFixture {
    platform::ReportCanvas canvas;
    ReportWriter w;

    explicit ReportFixture(bool decorations = false)
    {
        w.options.page.Border = 1;
        if (!decorations) {
            w.options.page.PNLocate = 0;
            w.options.page.HFLocate = 0;
        }
        w.ReportTitle = QStringLiteral("テスト工事");
    }
    void Begin() { BeginReport(w, kPaged, canvas); }
    QString Dump(int page = 0) const { return platform::DumpPage(canvas.Document(), page); }
};

// Compares with tests/golden/report/core/<name>; UPDATE_GOLDEN=1 in the environment rewrites the file.
inline void ExpectGolden(const QString& name, const QString& actual)
{
    const QString path = QStringLiteral(SUITE_SOURCE_DIR "/tests/golden/report/core/") + name;
    QFile file(path);
    if (qEnvironmentVariableIsSet("UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(actual.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing golden " << path.toStdString();
    EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), actual.toStdString()) << name.toStdString();
}

}  // namespace report::testing

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
