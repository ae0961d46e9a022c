/*
 * Maps a failed page-setup check to the dialog control it concerns.
 */
#include "report/ui/page_setup_control.h"

namespace report {

PageSetupControl PageSetupControlOf(int item, int firstItem)
{
    using C = PageSetupControl;
    // Only the distance from firstItem counts: with firstItem 100, item 109 gives 9, PNFormat.
    // Distances without a case, such as 7, 8 or a negative one, give None.
    switch (item - firstItem) {
    case 0: return C::TopMargin;
    case 1: return C::BottomMargin;
    case 2: return C::LeftMargin;
    case 3: return C::RightMargin;
    case 4: return C::PNLocate;
    case 5: return C::PNFontName;
    case 6: return C::PNFontSize;
    case 9: return C::PNFormat;
    case 10: return C::PNStartNumb;
    case 11: return C::HFLocate;
    case 12: return C::HFFontName;
    case 13: return C::HFFontSize;
    case 17: return C::USLocate;
    case 18: return C::USFontName;
    case 19: return C::USFontSize;
    default: return C::None;
    }
}

}  // namespace report
