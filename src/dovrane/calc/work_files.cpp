/*
 * Keeps copies of the pressure data in memory so that a later step can bring back an earlier state
 * of the results. Stages, heaving cases and the scratch table have separate stores, but reading a
 * case also writes to the stage store. Reading something that was never saved leaves the caller's
 * arrays unchanged.
 */
#include "dovrane/calc/work_files.h"

#include "platform/vb/vb_error.h"

#include <algorithm>

namespace dovrane {
namespace {

void ReadPressure(const StagePressure& from, CalcResults& r)
{
    if (!from.PressureTable.empty()) {
        r.PressureTable = from.PressureTable;
    }
    if (!from.Diagram.empty()) {
        r.Diagram = from.Diagram;
    }
}

// Reads into the existing entries, as many as both hold.
template <typename T>
void ReadEntries(const std::vector<T>& from, std::vector<T>& to)
{
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

}  // namespace

void WorkFiles::Stage(std::int16_t n, Mode mode, CalcResults& r)
{
    switch (mode) {
    case Mode::Write: stages_[n] = StagePressure{r.PressureTable, r.Diagram}; return;
    case Mode::Read:
    case Mode::ReadAndDelete:
        if (const auto it = stages_.find(n); it != stages_.end()) {
            ReadPressure(it->second, r);
        }
        if (mode == Mode::ReadAndDelete) {
            stages_.erase(n);
        }
        return;
    case Mode::Delete: stages_.erase(n); return;
    }
}

void WorkFiles::Case(std::int16_t k, std::int16_t n, Mode mode, CalcResults& r)
{
    // Checked before the index is formed, and for every mode, since there are just two slots.
    if (k < 1 || k > 2) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    std::optional<CaseData>& slot = cases_[static_cast<std::size_t>(k - 1)];
    switch (mode) {
    case Mode::Write:
        slot = CaseData{StagePressure{r.PressureTable, r.Diagram}, r.Stages, r.Extremes, r.Resultants, r.Forces};
        return;
    case Mode::Read:
    case Mode::ReadAndDelete:
        if (slot) {
            // The case holds its arrays whole: a read replaces the table and diagram even when empty.
            r.PressureTable = slot->Pressure.PressureTable;
            r.Diagram = slot->Pressure.Diagram;
            ReadEntries(slot->Stages, r.Stages);
            ReadEntries(slot->Extremes, r.Extremes);
            ReadEntries(slot->Resultants, r.Resultants);
            ReadEntries(slot->Forces, r.Forces);
        }
        if (mode == Mode::ReadAndDelete) {
            slot.reset();
        }
        // This runs even if the slot was empty; stage n then receives the pressure data that r
        // already held.
        Stage(n, Mode::Write, r);
        return;
    case Mode::Delete: slot.reset(); return;
    }
}

// An empty saved table leaves the caller's as it was, although HasScratch reports true for it. The
// save itself stays until it is deleted.
void WorkFiles::RestoreScratch(std::vector<PressureRow>& table) const
{
    if (scratch_ && !scratch_->empty()) {
        table = *scratch_;
    }
}

}  // namespace dovrane
