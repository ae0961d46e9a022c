#pragma once

// Number boxes and spinners of the input forms, made the same way in every program.

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class NumberBox;
class UpDown;
}  // namespace platform

namespace common {

// A number box named for its range row ("nmbKussakuHaba" → row "KussakuHaba").
platform::NumberBox* NewNumberBox(QWidget* parent, const QString& name,
                                  const QString& format = QStringLiteral("0.000"));
platform::UpDown* NewUpDown(QWidget* parent, const QString& name);
// A box with what belongs beside it (its spinner, a list button, or nothing) and a unit label on one line.
QWidget* BoxRow(QWidget* box, QWidget* beside, const QString& unit = QString());

// The project title of an initial-data form: "工事件名" and txtTitle (at most 50 characters).
QHBoxLayout* NewTitleRow(QWidget* parent, QLineEdit*& txtTitle);

// The OK (default) and ｷｬﾝｾﾙ buttons of a small dialog, side by side.
QHBoxLayout* NewDialogButtons(QWidget* parent, const QString& okCaption, QPushButton*& ok, QPushButton*& cancel);

}  // namespace common
