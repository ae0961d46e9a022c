// Member labels must stay readable: on every view of the example sheets, no two label texts (the member
// designations and the words before them) share any part of their text boxes.

#include "drawing_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace pelmarin::testing {
namespace {

// The box a text covers on paper: its length is the cells times the size plus the pitch between them,
// its height the size, turned about the base point by the text's angle.
QRectF TextBox(const TextPrim& t)
{
    const double n = t.text.size();
    const double length = n * t.size + (n - 1) * t.pitch;
    const double a = t.angle * M_PI / 180;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double xs[] = {t.x, t.x + c * length, t.x - s * t.size, t.x + c * length - s * t.size};
    const double ys[] = {t.y, t.y + s * length, t.y + c * t.size, t.y + s * length + c * t.size};
    const auto [x0, x1] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [y0, y1] = std::minmax_element(std::begin(ys), std::end(ys));
    return QRectF(QPointF(*x0, *y0), QPointF(*x1, *y1));
}

// A member designation ("2H-300×300×10×15", "[-150×75×6.5×10", "L-100×75×7", "1400×150×40", "鋼矢板 Ⅳ 型")
// or the word that names the member in front of it.
bool IsLabel(const QString& text)
{
    static const QRegularExpression designation(QStringLiteral("×|^鋼矢板 "));
    static const QStringList words = {QStringLiteral("腹起し"), QStringLiteral("切梁"),    QStringLiteral("火打"),
                                      QStringLiteral("横矢板"), QStringLiteral("覆工板"),  QStringLiteral("主桁"),
                                      QStringLiteral("桁受"),   QStringLiteral("天端継材")};
    return designation.match(text).hasMatch() || words.contains(text);
}

// Boxes that merely touch, or overlap by less than a hairline, do not hide each other.
bool Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.05 && common.height() > 0.05;
}

class LabelOverlapTest : public DrawingFixture {};

TEST_F(LabelOverlapTest, NoTwoLabelsOfAViewShareTheirTextBoxes)
{
    const char* const examples[] = {"closed_sheet_pile", "closed_soldier_pile", "continuous_sheet_pile"};
    for (const char* example : examples) {
        LoadExample(example);
        const drawing::PlotSub plot = Draw();
        for (int part = 3; part <= 6; ++part) {
            std::vector<TextPrim> labels;
            for (const TextPrim& t : TextsOf(plot, part))
                if (IsLabel(t.text))
                    labels.push_back(t);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    EXPECT_FALSE(Overlap(TextBox(labels[i]), TextBox(labels[j])))
                        << example << " part " << part << ": \"" << labels[i].text.toStdString() << "\" and \""
                        << labels[j].text.toStdString() << "\"";
                }
            }
        }
    }
}

}  // namespace
}  // namespace pelmarin::testing
