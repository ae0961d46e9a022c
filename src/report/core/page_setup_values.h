#pragma once

#include <QString>
#include <cstdint>

namespace report {

// The page part of a program's option record, as the page-setup dialog edits it.
struct PageSetupValues {
    bool Color = true;
    std::int16_t Border = 3;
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

// Copies the page fields between any two records that name them as the option records do.
template <class From, class To>
void CopyPageSetupFields(const From& f, To& t)
{
    t.Color = f.Color;
    t.Border = f.Border;
    t.PRTopMgn = f.PRTopMgn;
    t.PRBtmMgn = f.PRBtmMgn;
    t.PRLftMgn = f.PRLftMgn;
    t.PRRgtMgn = f.PRRgtMgn;
    t.PNLocate = f.PNLocate;
    t.PNFontName = f.PNFontName;
    t.PNFontSize = f.PNFontSize;
    t.PNBold = f.PNBold;
    t.PNItalic = f.PNItalic;
    t.PNFormat = f.PNFormat;
    t.PNStartNumb = f.PNStartNumb;
    t.HFLocate = f.HFLocate;
    t.HFFontName = f.HFFontName;
    t.HFFontSize = f.HFFontSize;
    t.HFBold = f.HFBold;
    t.HFItalic = f.HFItalic;
    t.UserHdrFtr = f.UserHdrFtr;
    t.USLocate = f.USLocate;
    t.USFontName = f.USFontName;
    t.USFontSize = f.USFontSize;
    t.USBold = f.USBold;
    t.USItalic = f.USItalic;
    t.TitleNoBG = f.TitleNoBG;
    t.NoHeadTitle = f.NoHeadTitle;
    t.NoKenmei = f.NoKenmei;
    t.NoHatch = f.NoHatch;
}

// The dialog's controls that a failed page-setup check can point at.
enum class PageSetupControl {
    None,
    TopMargin, BottomMargin, LeftMargin, RightMargin,
    PNLocate, PNFontName, PNFontSize, PNFormat, PNStartNumb,
    HFLocate, HFFontName, HFFontSize,
    USLocate, USFontName, USFontSize,
};

}  // namespace report
