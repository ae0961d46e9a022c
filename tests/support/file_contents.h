#pragma once

// A test file's whole content, read or written in one go.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace suite_testing {

// "<missing>" for a file that cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void Write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace suite_testing
