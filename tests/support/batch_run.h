#pragma once

// Running a program built beside the tests and keeping what it printed.

#include "support/built_files.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace suite_testing {

struct BatchRun {
    int exitCode = -1;  // -1 when the program crashed or did not finish
    QByteArray out;
    QString err;
};

// program: found on the path ("qpdf") or a path.
inline BatchRun RunProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    const bool finished = p.waitForFinished(120000);
    return {finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// A program built beside the tests ("halvren-batch").
inline BatchRun RunBuilt(const QString& name, const QStringList& args)
{
    return RunProgram(BinPath(name), args);
}

}  // namespace suite_testing
