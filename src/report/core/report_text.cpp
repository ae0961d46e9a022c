/*
 * Converts the chapters' UTF-8 literals to QString and swaps U+2113 for the private-use character
 * U+E020 where a text needs it.
 */
#include "report/core/report_text.h"

#include "platform/vb/format.h"

namespace report {

QString Fmt(double value, const char* pattern)
{
    return platform::Format(value, QString::fromUtf8(pattern));
}

QString Utf(const char* text)
{
    return QString::fromUtf8(text);
}

QString Ell(const char* text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QChar(0x2113), QChar(0xE020));
    return s;
}

}  // namespace report
