#pragma once

#include <QScrollArea>

namespace platform {

// A frameless scroll area that asks for room for the whole of its widget and scrolls only when its window
// gives it less (a form taller than the space its main window has for it).
class ScrollPane : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPane(QWidget* widget, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
