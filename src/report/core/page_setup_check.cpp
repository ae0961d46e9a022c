/*
 * Checks page setup values against ranges, installed fonts and a usable page number format, and
 * repairs them for printing. CheckPageSetup walks the items by offset and reports the first fault
 * as an item number with a message. PageSetupForReport calls it again and again, putting the
 * reported item right in a working copy each time, until nothing is reported. Both find an item's
 * field through the same tables, so an offset must mean the same item in each.
 */
#include "report/core/page_setup_check.h"

#include "platform/vb/format.h"

#include <exception>

namespace report {

namespace {

using Page = common::PageSetupValues;

// The page values with a range, as the page setup's number boxes and lists hold them; offsets from the
// program's first item.
struct PageRange {
    int offset;
    const char* label;
    std::int16_t Page::*field;
    int min;
    int max;
};

// Offsets 5, 12 and 18 are the fonts and 9 is the page number format, which are checked in other
// ways. 7, 8 and 14 to 16 have no check and pass.
const PageRange kPageRanges[] = {
    {0, "上余白", &Page::PRTopMgn, 5, 30},
    {1, "下余白", &Page::PRBtmMgn, 1, 20},
    {2, "左余白", &Page::PRLftMgn, 5, 30},
    {3, "右余白", &Page::PRRgtMgn, 3, 20},
    {4, "ページ番号の印刷位置", &Page::PNLocate, 0, 6},
    {6, "ページ番号のフォントサイズ", &Page::PNFontSize, 8, 16},
    {10, "先頭ﾍﾟｰｼﾞ番号", &Page::PNStartNumb, 1, 999},
    {11, "入力件名の印刷位置", &Page::HFLocate, 0, 6},
    {13, "入力件名のフォントサイズ", &Page::HFFontSize, 8, 16},
    {17, "ユーザー設定の印刷位置", &Page::USLocate, 0, 6},
    {19, "ユーザー設定のフォントサイズ", &Page::USFontSize, 8, 16},
};
constexpr int kLastMarginOffset = 3;
constexpr int kPageNumberFormatOffset = 9;
constexpr int kLastOffset = 19;

const PageRange* FindPageRange(int offset)
{
    for (const PageRange& r : kPageRanges) {
        if (r.offset == offset)
            return &r;
    }
    return nullptr;
}

// The font of a font item, or nullptr for another item.
QString Page::*PageFont(int offset)
{
    switch (offset) {
    case 5: return &Page::PNFontName;
    case 12: return &Page::HFFontName;
    case 18: return &Page::USFontName;
    default: return nullptr;
    }
}

// Tries the format on the number 1: an exception or an empty result means that it cannot print a
// page number.
bool FormatsPageNumbers(const QString& format)
{
    try {
        return !platform::Format(1.0, format).isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

// Both limits are allowed values.
bool Outside(double value, double min, double max)
{
    return value < min || value > max;
}

}  // namespace

// Returns 0 when nothing is wrong, so firstItem must be above 0 to keep the first item apart from
// that. With firstItem 20, a bottom margin of 25 lies outside 1 to 20 and returns 21.
int CheckPageSetup(const common::PageSetupValues& page, const QStringList& installedFonts, int firstItem, bool checkAll,
                   QString& message)
{
    message.clear();
    // Items in their order; only the margins without check-all.
    for (int offset = 0; offset <= kLastOffset; ++offset) {
        if (offset > kLastMarginOffset && !checkAll)
            return 0;
        const int item = firstItem + offset;
        if (const PageRange* r = FindPageRange(offset); r && Outside(page.*(r->field), r->min, r->max)) {
            message = kNumberRangeMessage;
            return item;
        }
        // PageFont gives a pointer to the member, so one test serves all three fonts. The empty
        // name is tested first to get its own message.
        if (const auto font = PageFont(offset)) {
            if ((page.*font).isEmpty()) {
                message = QStringLiteral("フォントが指定されていません。");
                return item;
            }
            if (!installedFonts.contains(page.*font)) {
                message = QStringLiteral("指定されたフォントが見つかりません。");
                return item;
            }
        }
        if (offset == kPageNumberFormatOffset && !FormatsPageNumbers(page.PNFormat)) {
            message = QStringLiteral("ページ番号の書式が正しくありません。修正して下さい。");
            return item;
        }
    }
    return 0;
}

common::PageSetupValues PageSetupForReport(const common::PageSetupValues& stored, const QStringList& installedFonts,
                                           int firstItem, QStringList& notes)
{
    const Page defaults = common::NewProjectPageSetup();
    Page page = stored;
    Page checked = stored;  // what the check sees: a missing font is the writer's to replace
    // Each round puts one item right, so there are at most as many rounds as items.
    for (int round = 0; round <= kLastOffset; ++round) {
        QString message;
        const int item = CheckPageSetup(checked, installedFonts, firstItem, true, message);
        if (item == 0)
            break;
        const int offset = item - firstItem;
        if (const auto font = PageFont(offset)) {
            // Only the checked copy gets the default font, so that the next round can pass this
            // item. The returned page keeps the stored name, and no note is added.
            checked.*font = defaults.*font;
        } else if (const PageRange* r = FindPageRange(offset)) {
            notes.append(
                QStringLiteral(
                    "ﾍﾟｰｼﾞ設定の%1（%2）は、数値の許容範囲を外れています。| %3 ≦ V ≦ %4 |%1は %5 で印刷します。")
                    .arg(QString::fromUtf8(r->label))
                    .arg(page.*(r->field))
                    .arg(r->min)
                    .arg(r->max)
                    .arg(defaults.*(r->field)));
            // Both copies change: the page for printing, the checked one so that the item is not
            // reported again. A top margin of 40 is noted with its range 5 to 30 and replaced by
            // the default.
            page.*(r->field) = checked.*(r->field) = defaults.*(r->field);
        } else {
            // Neither a font nor a range item, so it can only be the page number format, the one
            // other thing the check reports. Both texts go in with a single arg call, so a percent
            // sign with a digit in the stored format is not taken for a place marker.
            notes.append(
                QStringLiteral(
                    "ﾍﾟｰｼﾞ設定のページ番号の書式（%1）が正しくありません。|ページ番号の書式は %2 で印刷します。")
                    .arg(page.PNFormat, defaults.PNFormat));
            page.PNFormat = checked.PNFormat = defaults.PNFormat;
        }
    }
    return page;
}

}  // namespace report
