#pragma once

#include <QDialog>
#include <QPointF>
#include <QSizeF>

class QPushButton;

namespace platform {
class ErrorTipBox;
class NumberBox;
class UpDown;
}  // namespace platform

namespace drawing {

// The coordinate dialog of a part: the sheet position of its reference point, typed or stepped by the
// grid, within the drawing area.
class frmZahyoDaialog : public QDialog {
    Q_OBJECT
public:
    frmZahyoDaialog(const QString& partCaption, QPointF reference, QSizeF area, QSizeF gridSteps,
                    QWidget* parent = nullptr);

    // Puts the top left corner at a screen point, moved left or up to stay on the screen.
    void PlaceAt(QPoint screenPoint);
    // The accepted reference point.
    QPointF Position() const;

    platform::NumberBox* nmbZahyoX() const { return x_; }
    platform::NumberBox* nmbZahyoY() const { return y_; }
    platform::UpDown* updZahyoX() const { return upX_; }
    platform::UpDown* updZahyoY() const { return upY_; }
    platform::ErrorTipBox* ErrorTipBox1() const { return tip_; }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }

    void cmdOK_Click();

private:
    platform::NumberBox* x_;
    platform::NumberBox* y_;
    platform::UpDown* upX_;
    platform::UpDown* upY_;
    platform::ErrorTipBox* tip_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace drawing
