/*
 * Checks a drawing paper's sides first and its margins after, and returns the refusal text or an
 * empty string.
 */
#include "common/core/paper_size.h"

namespace common {

QString PaperRefusal(const PaperSize& paper)
{
    // Written as negated comparisons so that a NaN side is refused too.
    if (!(paper.Height > 0) || !(paper.Width > 0))
        return QStringLiteral("図面用紙が選択されていません。");
    const bool sides = paper.Width <= kLongestPaperSide && paper.Height <= kLongestPaperSide;
    // The sums must stay strictly below the side: margins of 100 and 110 on a width of 210 leave
    // nothing and are refused.
    const bool margins = paper.LeftMargin >= 0 && paper.RightMargin >= 0 && paper.TopMargin >= 0 &&
                         paper.BottomMargin >= 0 && paper.LeftMargin + paper.RightMargin < paper.Width &&
                         paper.TopMargin + paper.BottomMargin < paper.Height;
    if (sides && margins)
        return {};
    return QStringLiteral(
               "図面用紙の寸法が不正です。|用紙の縦横は %1㎜ 以下、余白は 0㎜ 以上で、|"
               "余白の内側が残る大きさにして下さい。")
        .arg(kLongestPaperSide);
}

}  // namespace common
