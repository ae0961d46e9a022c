#pragma once

#include "platform/job/job_context.h"

#include <QRgb>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace dovrane {

inline constexpr std::int16_t kMsgWarning = 512;
inline constexpr std::int16_t kMsgFatal = 1024;
inline constexpr std::int16_t kMsgNote = 2048;
inline constexpr std::int16_t kMsgContinuation = -1;

// The colour of a message line; WindowText follows the system's text colour.
enum class CalcMessageColour { WindowText, Black, Orange, Red, Olive };

QRgb CalcMessageRgb(CalcMessageColour colour, QRgb windowText);

struct CalcMessage {
    QString Text;  // as added, the key of the de-duplication
    QString Line;  // prefix + right-trimmed text, as the window shows it
    std::int16_t Code = 0;
    CalcMessageColour Colour = CalcMessageColour::WindowText;
};

// The message list of one run. A text already added is ignored; codes 512, 1024 and 2048 are counted.
class CalcMessageSink {
public:
    explicit CalcMessageSink(platform::JobContext& job = platform::JobContext::None());

    void AddCalcMessage(const QString& text, std::int16_t code, std::int16_t colourCode = 0);
    void Reset();

    const std::vector<CalcMessage>& Messages() const { return messages_; }
    std::int16_t GetWarningCount() const { return warnings_; }
    std::int16_t GetFatalErrorCount() const { return fatals_; }
    std::int16_t GetNoteCount() const { return notes_; }

    // The window's list and result view; called for every line shown.
    std::function<void(const CalcMessage&)> OnLine;

private:
    platform::JobContext& job_;
    std::vector<CalcMessage> messages_;
    std::int16_t warnings_ = 0;
    std::int16_t fatals_ = 0;
    std::int16_t notes_ = 0;
};

QString RightTrimmed(const QString& text);

}  // namespace dovrane
