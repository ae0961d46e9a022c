/*
 * Collects the messages of a run, dropping repeats, counting three severities and passing each new
 * line to the OnLine callback. AddCalcMessage works in a fixed order: duplicate check, prefix and
 * count, colour, store, callback, then a yield to the job. Colours stay symbolic until
 * CalcMessageRgb resolves them with the caller's text colour.
 */
#include "dovrane/calc/calc_messages.h"

#include <QColor>

namespace dovrane {
namespace {

CalcMessageColour ColourOfCode(std::int16_t code)
{
    switch (code) {
    case kMsgWarning: return CalcMessageColour::Orange;
    case kMsgFatal: return CalcMessageColour::Red;
    case kMsgNote: return CalcMessageColour::Olive;
    default: return CalcMessageColour::WindowText;
    }
}

}  // namespace

QRgb CalcMessageRgb(CalcMessageColour colour, QRgb windowText)
{
    switch (colour) {
    case CalcMessageColour::Black: return qRgb(0, 0, 0);
    case CalcMessageColour::Orange: return qRgb(255, 128, 0);
    case CalcMessageColour::Red: return qRgb(255, 0, 0);
    case CalcMessageColour::Olive: return qRgb(128, 128, 0);
    case CalcMessageColour::WindowText: break;
    }
    return windowText;
}

// Strips ASCII spaces only, so a trailing full-width space stays; an all-blank text becomes empty.
QString RightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return text.left(end);
}

CalcMessageSink::CalcMessageSink(platform::JobContext& job) : job_(job) {}

void CalcMessageSink::Reset()
{
    // OnLine stays connected, and a text shown before may appear again.
    messages_.clear();
    warnings_ = fatals_ = notes_ = 0;
}

void CalcMessageSink::AddCalcMessage(const QString& text, std::int16_t code, std::int16_t colourCode)
{
    // Compares the untrimmed text and ignores the code, so the same text under another severity is
    // dropped uncounted.
    for (const CalcMessage& m : messages_) {
        if (m.Text == text) {
            return;
        }
    }
    CalcMessage m;
    m.Text = text;
    m.Code = code;
    QString prefix;
    switch (code) {
    case kMsgWarning:
        prefix = QStringLiteral("警　告ｴﾗｰ ： ");
        ++warnings_;
        break;
    case kMsgFatal:
        prefix = QStringLiteral("致命的ｴﾗｰ ： ");
        ++fatals_;
        break;
    case kMsgNote:
        prefix = QStringLiteral("＜注意＞  ： ");
        ++notes_;
        break;
    case kMsgContinuation: prefix = QStringLiteral("　　　　     "); break;
    default: break;
    }
    m.Colour = code == kMsgContinuation ? CalcMessageColour::Black : ColourOfCode(code);
    // Overrides the colour alone: a continuation line with colour code 512 turns orange but adds
    // no warning.
    if (colourCode > 0) {
        m.Colour = ColourOfCode(colourCode);
    }
    m.Line = prefix + RightTrimmed(text);
    messages_.push_back(m);
    if (OnLine) {
        OnLine(messages_.back());
    }
    job_.Yield();
}

}  // namespace dovrane
