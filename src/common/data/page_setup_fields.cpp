/*
 * Moves page setup values between one table row and a PageSetupValues. Reading handles a missing
 * value in two ways: some fields are first set to a fixed fallback, while the others keep what the
 * caller's object already held. Font sizes and the starting page number are then corrected if they
 * are too small. Writing stores the values as they stand, under the same column names, so a column
 * renamed on one side must be renamed on the other.
 */
#include "common/data/page_setup_fields.h"

namespace common {

void ReadPageSetupFields(const field_io::StoredRow& row, PageSetupValues& o)
{
    namespace fio = field_io;
    const auto name = [](const char* n) { return QString::fromLatin1(n); };
    // The fallback is assigned before the read, so it stays when the column is missing, Null or
    // refused. A stored value replaces it, even a zero margin or an empty font name.
    const auto withDefault = [&](const char* n, auto& out, const auto& fallback) {
        out = fallback;
        fio::Read(row, name(n), out);
    };
    // Fields read without a fallback keep the caller's value when nothing usable is stored, so the
    // object must be initialised before the call.
    fio::Read(row, name("Color"), o.Color);
    fio::Read(row, name("Border"), o.Border);
    withDefault("PRTopMgn", o.PRTopMgn, std::int16_t(24));
    withDefault("PRBtmMgn", o.PRBtmMgn, std::int16_t(10));
    withDefault("PRLftMgn", o.PRLftMgn, std::int16_t(21));
    withDefault("PRRgtMgn", o.PRRgtMgn, std::int16_t(10));
    fio::Read(row, name("PNLocate"), o.PNLocate);
    withDefault("PNFontName", o.PNFontName, kDefaultPageFont);
    fio::Read(row, name("PNFontSize"), o.PNFontSize);
    // Checked after the read, so it catches a stored zero or negative size as well as one the
    // object brought along: -3 becomes 10.
    if (o.PNFontSize <= 0) {
        o.PNFontSize = 10;
    }
    fio::Read(row, name("PNBold"), o.PNBold);
    fio::Read(row, name("PNItalic"), o.PNItalic);
    withDefault("PNFormat", o.PNFormat, QStringLiteral("- # -"));
    fio::Read(row, name("PNStartNumb"), o.PNStartNumb);
    // Numbering starts at 1 or later; a stored 0 becomes 1, while 5 stays 5.
    if (o.PNStartNumb < 1) {
        o.PNStartNumb = 1;
    }
    fio::Read(row, name("HFLocate"), o.HFLocate);
    withDefault("HFFontName", o.HFFontName, kDefaultPageFont);
    fio::Read(row, name("HFFontSize"), o.HFFontSize);
    if (o.HFFontSize <= 0) {
        o.HFFontSize = 11;
    }
    fio::Read(row, name("HFBold"), o.HFBold);
    fio::Read(row, name("HFItalic"), o.HFItalic);
    // Cleared first, so text from an earlier load does not remain when the row has none.
    withDefault("UserHdrFtr", o.UserHdrFtr, QString());
    fio::Read(row, name("USLocate"), o.USLocate);
    withDefault("USFontName", o.USFontName, kDefaultPageFont);
    fio::Read(row, name("USFontSize"), o.USFontSize);
    if (o.USFontSize <= 0) {
        o.USFontSize = 8;
    }
    fio::Read(row, name("USBold"), o.USBold);
    fio::Read(row, name("USItalic"), o.USItalic);
    fio::Read(row, name("NoHeadTitle"), o.NoHeadTitle);
    fio::Read(row, name("NoKenmei"), o.NoKenmei);
    fio::Read(row, name("TitleNoBG"), o.TitleNoBG);
    fio::Read(row, name("NoHatch"), o.NoHatch);
}

// No fallback or lower limit is applied here: a font size of 0 is stored as 0 and corrected only
// when the row is read again.
void SetPageSetupFields(platform::DbRecord& row, const PageSetupValues& o)
{
    const auto set = [&](const char* n, const QVariant& v) { row.Set(QString::fromLatin1(n), v); };
    set("Color", o.Color);
    set("Border", int(o.Border));
    set("PRTopMgn", int(o.PRTopMgn));
    set("PRBtmMgn", int(o.PRBtmMgn));
    set("PRLftMgn", int(o.PRLftMgn));
    set("PRRgtMgn", int(o.PRRgtMgn));
    set("PNLocate", int(o.PNLocate));
    set("PNFontName", o.PNFontName);
    set("PNFontSize", int(o.PNFontSize));
    set("PNBold", o.PNBold);
    set("PNItalic", o.PNItalic);
    set("PNFormat", o.PNFormat);
    set("PNStartNumb", int(o.PNStartNumb));
    set("HFLocate", int(o.HFLocate));
    set("HFFontName", o.HFFontName);
    set("HFFontSize", int(o.HFFontSize));
    set("HFBold", o.HFBold);
    set("HFItalic", o.HFItalic);
    set("UserHdrFtr", o.UserHdrFtr);
    set("USLocate", int(o.USLocate));
    set("USFontName", o.USFontName);
    set("USFontSize", int(o.USFontSize));
    set("USBold", o.USBold);
    set("USItalic", o.USItalic);
    set("NoHeadTitle", o.NoHeadTitle);
    set("NoKenmei", o.NoKenmei);
    set("TitleNoBG", o.TitleNoBG);
    set("NoHatch", o.NoHatch);
}

}  // namespace common
