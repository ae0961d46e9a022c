#pragma once

// Running a program's batch calculation on a data file, and comparing two of its outputs line by line.

#include "support/batch_run.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace suite_testing {

// The standard output of "<program> calc <file>"; a failed run fails the test with its error output.
inline QByteArray BatchCalc(const QString& program, const QString& file)
{
    const BatchRun run = RunBuilt(program, {QStringLiteral("calc"), file});
    EXPECT_EQ(run.exitCode, 0) << program.toStdString() << " " << run.err.toStdString();
    return run.out;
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

}  // namespace suite_testing
