#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace platform {

// Draws an entry's tab characters as a Windows list box does: a stop every 32 dialog units, that is every
// eight average character widths of the list's face (Qt's item views stop every 80 pixels whatever the
// face, so columns a program lines up with tabs fall apart).
class ListTabStopsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The distance between two stops in the view's face, in pixels.
    static qreal TabStopDistance(const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Gives a list its Windows tab stops.
void UseListBoxTabStops(QAbstractItemView* view);

}  // namespace platform
