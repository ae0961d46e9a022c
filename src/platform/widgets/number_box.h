#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>

namespace platform {

class ErrorTipBox;

// A text box for one number: Number is its text ("" = empty), shown with a decimal Format such as "0.000";
// MinNumber and MaxNumber bound it ("" = no bound) and PermissionEmpty allows an empty box.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    QString Number() const { return text(); }
    void SetNumber(const QString& number);
    void SetNumber(double value);
    bool IsEmpty() const { return text().trimmed().isEmpty(); }
    double Value() const;

    QString Format() const { return format_; }
    void SetFormat(const QString& format);
    QString MinNumber() const { return min_; }
    QString MaxNumber() const { return max_; }
    void SetMinNumber(const QString& min) { min_ = min; }
    void SetMaxNumber(const QString& max) { max_ = max; }
    bool PermissionEmpty() const { return permissionEmpty_; }
    void SetPermissionEmpty(bool on) { permissionEmpty_ = on; }
    // A text that stands for a value known to lie within the range although the number it reads does not (a
    // bound rounded for another unit); the box takes it as in range while it shows it. "" for none.
    void SetInRangeText(const QString& text) { inRangeText_ = text; }
    // The message of a value below MinNumber, when the box has its own ("" = the general range text).
    void SetMinErrorMessage(const QString& message) { minErrorMessage_ = message; }

    // Set while the program (not the user) writes the value, so that change handlers leave it alone.
    bool ProgramWriting() const { return programWriting_; }
    void SetProgramWriting(bool on) { programWriting_ = on; }

    // When the user moves the focus from the box to another control of its form, the box shows its range
    // error in tip and takes the focus back, unless that control is one of skip (a button that stores, an
    // option that switches the box off). Without a tip the range is checked only when the form checks.
    void SetErrorSkipControls(ErrorTipBox* tip, const QList<QWidget*>& skip);

    // True when the value lies outside the box's range (or is empty where that is not allowed); message
    // then says so.
    bool NumberRangeError(QString& message) const;

    // value written with the box's number pattern ("0.000", "#0.###"); no pattern gives the plain number.
    static QString FormatNumber(double value, const QString& format);

    // Wide enough for the digits of its range and format (at least four), not the width of a text line.
    QSize sizeHint() const override;

signals:
    // The Format changed (the box shows another unit).
    void FormatChanged();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString format_;
    QString min_;
    QString max_;
    bool permissionEmpty_ = false;
    QString minErrorMessage_;
    QString inRangeText_;
    bool programWriting_ = false;
    ErrorTipBox* errorTip_ = nullptr;
    QList<QWidget*> errorSkip_;
};

}  // namespace platform
