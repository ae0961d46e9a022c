#pragma once

#include "common/core/round_value.h"
#include "dovrane/calc/calc_input.h"
#include "dovrane/calc/calc_messages.h"
#include "dovrane/calc/calc_results.h"
#include "dovrane/calc/work_files.h"
#include "dovrane/data/option_settings.h"
#include "platform/job/job_context.h"

#include <cstdint>
#include <functional>

namespace dovrane {

// A run ended by a message already in the list (a search that reached its bound); never a cancel.
inline constexpr int kErrCalcStopped = 1024;
[[noreturn]] void StopRun(CalcMessageSink& messages, const QString& text);

// What the calculation remembers from one run to the next while the program runs.
struct CalcMemory {
    std::int16_t LastDisplacementCandidate = 0;
    std::int16_t LastSelectionCandidate = 0;
    // The self-supporting method's selection and rank-up keep their own.
    std::int16_t LastSelfSelectionCandidate = 0;
    std::int16_t LastSelfDisplacementCandidate = 0;
};

// Everything one run reads and writes; every step of the calculation receives it.
struct CalcRun {
    CalcRun(const CalcInput& input, const OptionSettings& options, CalcResults& results, CalcMessageSink& messages,
            CalcMemory& remembered, platform::JobContext& context = platform::JobContext::None())
        : in(input), opt(options), r(results), msg(messages), memory(remembered), job(context)
    {}

    const CalcInput& in;
    const OptionSettings& opt;
    CalcResults& r;
    CalcMessageSink& msg;
    CalcMemory& memory;
    platform::JobContext& job;

    // The progress text and bar of the run window.
    std::function<void(const QString&, std::int16_t)> OnProgress;
    void SetCalcProgress(const QString& text, std::int16_t percent) const
    {
        if (OnProgress) {
            OnProgress(text, percent);
        }
    }

    WorkFiles files;
    bool UseMinActivePressure = false;
    bool CalcDisplacement = true;
    bool CalcErrorFlag = false;

    double RoundValue(double x, std::int16_t n, std::int16_t mode = 0) const
    {
        return common::RoundValue(x, n, mode, opt.CalRound);
    }
    // Layer n, 1-based; a bad index raises 9.
    const SoilLayer& Layer(int n) const;
    const StrutLevel& Strut(int level) const;
    StageResult& Stage(int stage);
    std::int16_t StageCount() const { return in.StageCount(); }
    // The unit weight of water for water pressures.
    double WaterGamma() const { return in.Structure.WaterPressureGamma; }
};

}  // namespace dovrane
