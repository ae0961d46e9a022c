#include "platform/widgets/scroll_pane.h"

#include <QEvent>

namespace platform {

ScrollPane::ScrollPane(QWidget* widget, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, the pane itself none: Tab goes from the last of them to the buttons.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(widget);
    widget->installEventFilter(this);
}

// The window's layout learns when the widget's own layout wants another size.
bool ScrollPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

// QScrollArea bounds its hint to a few dozen lines of text; this one wants all of its widget.
QSize ScrollPane::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame)
                    : QScrollArea::sizeHint();
}

}  // namespace platform
