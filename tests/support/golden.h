#pragma once

// Golden files: what a test made, kept in the repository to compare with.
//
// Every golden lives under tests/golden/ at the path of the test's own folder below tests/ (the report
// tests of tests/report/core keep theirs in tests/golden/report/core/). With UPDATE_GOLDEN set in the
// environment a test writes what it made over its golden instead of comparing, so that after a wanted
// change one command rewrites them all (then review the diff):
//
//     UPDATE_GOLDEN=1 scripts/test

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace suite_testing {

inline QString GoldenPath(const QString& relative)
{
    return QStringLiteral(SUITE_SOURCE_DIR "/tests/golden/") + relative;
}

inline bool UpdatingGoldens()
{
    return qEnvironmentVariableIsSet("UPDATE_GOLDEN");
}

// The golden's bytes (empty, with a failure, when it is missing); when updating, `made` is written there
// first.
inline QByteArray Golden(const QString& relative, const QByteArray& made)
{
    const QString path = GoldenPath(relative);
    if (UpdatingGoldens()) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(made);
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing golden " << path.toStdString() << " (UPDATE_GOLDEN=1 writes it)";
        return {};
    }
    return in.readAll();
}

// A text golden: a difference names the first line that differs rather than printing both files.
inline void ExpectGolden(const QString& relative, const QByteArray& made)
{
    const QByteArray golden = Golden(relative, made);
    if (golden == made)
        return;
    const QList<QByteArray> a = made.split('\n');
    const QList<QByteArray> b = golden.split('\n');
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    ADD_FAILURE() << relative.toStdString() << " differs from line " << i + 1 << " (" << a.size() << " lines made, "
                  << b.size() << " in the golden)\n  made:   " << a.value(i).toStdString()
                  << "\n  golden: " << b.value(i).toStdString();
}

}  // namespace suite_testing
