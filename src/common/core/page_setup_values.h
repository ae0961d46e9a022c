#pragma once

#include <QString>
#include <cstdint>

namespace common {

// The page part of a program's option record: what the page-setup dialog edits and the report writer
// reads. Zero and empty, as a reset record is.
struct PageSetupValues {
    bool Color = false;
    std::int16_t Border = 0;
    std::int16_t PRTopMgn = 0;
    std::int16_t PRBtmMgn = 0;
    std::int16_t PRLftMgn = 0;
    std::int16_t PRRgtMgn = 0;
    std::int16_t PNLocate = 0;
    QString PNFontName;
    std::int16_t PNFontSize = 0;
    bool PNBold = false;
    bool PNItalic = false;
    QString PNFormat;
    std::int16_t PNStartNumb = 0;
    std::int16_t HFLocate = 0;
    QString HFFontName;
    std::int16_t HFFontSize = 0;
    bool HFBold = false;
    bool HFItalic = false;
    QString UserHdrFtr;
    std::int16_t USLocate = 0;
    QString USFontName;
    std::int16_t USFontSize = 0;
    bool USBold = false;
    bool USItalic = false;
    bool TitleNoBG = false;
    bool NoHeadTitle = false;
    bool NoKenmei = false;
    bool NoHatch = false;
    bool operator==(const PageSetupValues&) const = default;
};

// The page setup of a new project: the defaults a report uses when no project gives its own.
inline PageSetupValues NewProjectPageSetup()
{
    PageSetupValues v;
    v.Color = true;
    v.Border = 3;
    v.PRTopMgn = 24;
    v.PRBtmMgn = 10;
    v.PRLftMgn = 21;
    v.PRRgtMgn = 10;
    v.PNLocate = 5;
    v.PNFontName = QStringLiteral("ＭＳ Ｐゴシック");
    v.PNFontSize = 10;
    v.PNFormat = QStringLiteral("- # -");
    v.PNStartNumb = 1;
    v.HFLocate = 3;
    v.HFFontName = QStringLiteral("ＭＳ Ｐゴシック");
    v.HFFontSize = 11;
    v.USFontName = QStringLiteral("ＭＳ Ｐゴシック");
    v.USFontSize = 8;
    return v;
}

}  // namespace common
