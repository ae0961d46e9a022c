#pragma once

#include "dovrane/calc/calc_results.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace dovrane {

// The pressure data of each stage and of the two heaving cases, kept between the computing part of a
// driver and its report part. In memory: nothing of a run is written to a shared folder.
class WorkFiles {
public:
    enum class Mode { Write, Read, ReadAndDelete, Delete };

    // Stage snapshot n: the pressure table and the diagram. Reading a count of 0 (or a stage never
    // written) leaves that array as it was.
    void Stage(std::int16_t n, Mode mode, CalcResults& r);

    // Case snapshot k (1 before, 2 after the heaving correction): the pressure data and the four per-stage
    // arrays. Reading it rewrites stage snapshot n with the pressure data just read.
    void Case(std::int16_t k, std::int16_t n, Mode mode, CalcResults& r);

    // The scratch save of the embedment search, kept apart from the stage snapshots.
    void SaveScratch(const std::vector<PressureRow>& table) { scratch_ = table; }
    void RestoreScratch(std::vector<PressureRow>& table) const;
    void DeleteScratch() { scratch_.reset(); }
    bool HasScratch() const { return scratch_.has_value(); }

    bool HasStage(std::int16_t n) const { return stages_.count(n) != 0; }

private:
    struct CaseData {
        StagePressure Pressure;
        std::vector<StageResult> Stages;
        std::vector<PressureExtremes> Extremes;
        std::vector<PressureResultants> Resultants;
        std::vector<SectionForces> Forces;
    };

    std::map<std::int16_t, StagePressure> stages_;
    std::array<std::optional<CaseData>, 2> cases_;
    std::optional<std::vector<PressureRow>> scratch_;
};

}  // namespace dovrane
