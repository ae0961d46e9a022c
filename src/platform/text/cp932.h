#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// What an encoding or decoding could not carry over.
struct Cp932Report {
    int replaced = 0;           // characters or byte sequences replaced
    qsizetype firstIndex = -1;  // index in the input of the first one
};

// Text to code page 932 bytes (the Japanese ANSI code page of files, DXF and ZEP-compatible exports).
// The Unicode forms that other Japanese encodings use for the same JIS characters (〜 − ‖ ¢ £ ¬ —) are
// written as their code page 932 characters. The user-defined area U+E000…U+E757 is 0xF040…0xF9FC.
// A character with no code page 932 form becomes "?" and is counted in `report`; the rest of the text is
// kept.
QByteArray ToCp932(const QString& text, Cp932Report* report = nullptr);

// Code page 932 bytes to text; a byte sequence that is not code page 932 becomes U+FFFD and is counted.
QString FromCp932(const QByteArray& bytes, Cp932Report* report = nullptr);

// The code page 932 form of one character: 0…0xFF single byte, 0x8140… double byte, -1 none.
int Cp932Code(char32_t character);

// The characters of other mappings replaced by those of code page 932 (〜 → ～, − → －, …).
QString NormaliseForCp932(const QString& text);

// True when the text holds a character that takes two bytes in code page 932.
bool HasDoubleByteChar(const QString& text);

// The length of the text in code page 932 bytes (a character without a form counts as its "?").
int Cp932ByteLength(const QString& text);

// User-defined characters (U+E000…U+E757, code page 932 0xF040…0xF9FC).
bool IsUserDefinedChar(char32_t character);

}  // namespace platform
