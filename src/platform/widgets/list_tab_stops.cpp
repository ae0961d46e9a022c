/*
 * Paints list entries in two passes: the style draws the item with its text taken out, then the
 * delegate draws that text itself with tab stops measured from the item's font. UseListBoxTabStops
 * puts the delegate on a view, which then calls paint for the entries it shows.
 */
#include "platform/widgets/list_tab_stops.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace platform {

namespace {

QTextOption TabOption(const QFont& font)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(ListTabStopsDelegate::TabStopDistance(font));
    return option;
}

}  // namespace

qreal ListTabStopsDelegate::TabStopDistance(const QFont& font)
{
    // The dialog base unit is the mean width of the 52 Latin letters; a dialog unit is a quarter of it.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Fractions are kept: letters measuring 390 pixels together give a base unit of 7.5 and a stop
    // every 32 * 7.5 / 4 = 60 pixels.
    const qreal baseUnit = QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
    return 32 * baseUnit / 4;
}

void ListTabStopsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
    // Emptied so that the style does not draw the text as well; it is put back before the text
    // rectangle is asked for, since that depends on it.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection and focus frame as the style draws them; the text with the stops on top.
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    item.text = text;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role = item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, role));
    QTextOption textOption = TabOption(item.font);
    textOption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(QRectF(area.adjusted(margin, 0, -margin, 0)), text, textOption);
    painter->restore();
}

void UseListBoxTabStops(QAbstractItemView* view)
{
    // A view does not take ownership of its delegate, so the view is made its parent and deletes
    // it.
    view->setItemDelegate(new ListTabStopsDelegate(view));
}

}  // namespace platform
