#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "report/core/report_writer.h"
#include "support/golden.h"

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

// Compares with the golden of the report tests (support/golden.h).
inline void ExpectGolden(const QString& name, const QString& actual)
{
    suite_testing::ExpectGolden(QStringLiteral("report/core/") + name, actual.toUtf8());
}

}  // namespace report::testing

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
