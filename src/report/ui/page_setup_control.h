#pragma once

namespace report {

// The page-setup dialog's controls that a failed page-setup check can point at.
enum class PageSetupControl {
    None,
    TopMargin,
    BottomMargin,
    LeftMargin,
    RightMargin,
    PNLocate,
    PNFontName,
    PNFontSize,
    PNFormat,
    PNStartNumb,
    HFLocate,
    HFFontName,
    HFFontSize,
    USLocate,
    USFontName,
    USFontSize,
};

// The control of a failed page-setup check item; every program numbers the items in the same order from
// its own first item.
PageSetupControl PageSetupControlOf(int item, int firstItem);

}  // namespace report
