#pragma once

namespace report {

// The page-setup dialog's controls that a failed page-setup check can point at.
enum class PageSetupControl {
    None,
    TopMargin, BottomMargin, LeftMargin, RightMargin,
    PNLocate, PNFontName, PNFontSize, PNFormat, PNStartNumb,
    HFLocate, HFFontName, HFFontSize,
    USLocate, USFontName, USFontSize,
};

}  // namespace report
