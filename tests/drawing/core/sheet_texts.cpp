#include "sheet_texts.h"

#include "drawing/core/text_placement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace drawing::testing {

std::vector<SheetText> SheetTexts(const PlotSub& plot)
{
    std::vector<SheetText> texts;
    for (const PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible())
            continue;
        for (const PlotPrimitive& p : s.Prims) {
            if (p.Kind != kPrimText)
                continue;
            const QString text = s.TextOf(p);
            if (text.trimmed().isEmpty())
                continue;
            const QRectF local = TextBox(s, p);
            texts.push_back({s.Id, text, p.Coords[0], p.Coords[1], local, local.translated(s.OriginX, s.OriginY)});
        }
    }
    return texts;
}

std::vector<int> PartsFittingPaper(const PlotSub& plot, const QRectF& area)
{
    std::vector<int> parts;
    for (const PlotSegment& s : plot.Segments())
        if (s.Id != 1 && s.IsVisible() && !s.Prims.empty() && s.MaxX - s.MinX <= area.width() &&
            s.MaxY - s.MinY <= area.height())
            parts.push_back(s.Id);
    return parts;
}

QString NotationFault(const QString& text)
{
    static const QRegularExpression kRun(
        QStringLiteral(R"((\d+)@(\d+(?:\.\d+)?)((?:\+\d+(?:\.\d+)?)*)(?:=(\d+(?:\.\d+)?))?)"));
    // A plate thickness is written with its one decimal on purpose ("(t=4.0)").
    static const QRegularExpression kPointZero(QStringLiteral(R"((?<![\d.=])\d+\.0(?![\d.]))"));
    for (auto it = kRun.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int count = m.captured(1).toInt();
        if (count == 0)
            return QStringLiteral("a run of 0 bays");
        if (m.captured(4).isEmpty())
            return QStringLiteral("a run without its total");
        double sum = count * m.captured(2).toDouble();
        for (const QString& rest : m.captured(3).split(QLatin1Char('+'), Qt::SkipEmptyParts))
            sum += rest.toDouble();
        if (std::fabs(sum - m.captured(4).toDouble()) > 0.01)
            return QStringLiteral("a run whose bays do not add up to its total");
    }
    if (kPointZero.match(text).hasMatch())
        return QStringLiteral("a whole value written with \".0\"");
    return {};
}

namespace {

// A word (a text without digits) followed on its line by another text: a label's word and its designation,
// or the words of one phrase (a table's 「Ⅳ」 and 「型」), meant to read as one.
bool WordFirst(const SheetText& a, const SheetText& b)
{
    // Rows read left to right, columns upwards.
    const SheetText& first =
        (Upright(a.angle) ? a.sheet.top() < b.sheet.top() : a.sheet.left() < b.sheet.left()) ? a : b;
    return std::none_of(first.text.begin(), first.text.end(), [](QChar ch) { return ch.isDigit(); });
}

}  // namespace

std::vector<std::string> TextFaults(const PlotSub& plot, const std::vector<int>& parts, const char* (*partName)(int))
{
    std::vector<SheetText> texts = SheetTexts(plot);
    std::erase_if(texts,
                  [&](const SheetText& t) { return std::find(parts.begin(), parts.end(), t.part) == parts.end(); });
    const auto where = [&](const SheetText& t) {
        std::ostringstream o;
        o << partName(t.part) << " \"" << t.text.toStdString() << "\" at (" << t.sheet.left() << ", "
          << t.sheet.bottom() << ")";
        return o.str();
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const SheetText& a = texts[i];
            const SheetText& b = texts[j];
            if (a.part != b.part)
                continue;
            if (BoxesOverlap(a.sheet, b.sheet))
                faults.push_back(where(a) + " overprints " + where(b));
            else if (TextsRunTogether(a.sheet, a.size, a.angle, b.sheet, b.size, b.angle) && !WordFirst(a, b))
                faults.push_back(where(a) + " runs into " + where(b));
        }
        const QString fault = NotationFault(texts[i].text);
        if (!fault.isEmpty())
            faults.push_back(where(texts[i]) + ": " + fault.toStdString());
    }
    return faults;
}

}  // namespace drawing::testing
