#pragma once

#include <QString>

namespace report {

// Shorthands of the chapters' texts: a number in a format pattern, a UTF-8 literal, and a text whose ℓ
// (script l) prints through the symbol font's span-length character.
QString Fmt(double value, const char* pattern);
QString Utf(const char* text);
QString Ell(const char* text);

}  // namespace report
