#pragma once

// Running a program's batch calculation on a data file, and comparing two of its outputs line by line.

#include "support/built_files.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace suite_testing {

// The standard output of "<program> calc <file>"; a failed run fails the test with its error output.
inline QByteArray BatchCalc(const QString& program, const QString& file)
{
    QProcess p;
    p.start(BinPath(program), {QStringLiteral("calc"), file});
    EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Line by line, so that a difference names its place.
inline void ExpectSameLines(const QByteArray& actual, const QByteArray& expected)
{
    ASSERT_FALSE(expected.isEmpty());
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        EXPECT_EQ(a[i].toStdString(), b[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(a.size(), b.size());
}

} // namespace suite_testing
