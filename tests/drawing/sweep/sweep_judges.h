#pragma once

// A sheet of the sweep judged as the corpus tests judge theirs, its faults sorted by the judge that found them,
// and the recorded faults of every sheet that a change may not add to.

#include "../core/sheet_labels.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace drawing::testing {

// The faults of one sheet by judge: "overprint" (texts over each other), "run-together" (two texts end to end on
// one line less than half a character apart), "notation" (a value's notation), "value" (a value read as another
// bay), "label" (leaders, order, levels), "label-line" (a label printed on a line) and "label-dimension" (a
// label over a dimension value or a chain line). Judges that found nothing are left out.
using SheetFaults = std::map<std::string, std::vector<std::string>>;

// Judges the parts of the sheet: every part listed for its texts and labels, the views for their values.
SheetFaults JudgeSheet(const PlotSub& plot, const std::vector<int>& parts, const std::vector<int>& views,
                       const std::function<double(int)>& mmPerPaperMm, const std::vector<SheetMember>& members,
                       const char* (*partName)(int));

// The recorded fault counts of the sweep's sheets (a golden file of lines "sheet judge count"), each sheet named
// by its project and scale ("h017 1:200"). A sheet that shows more faults of a judge than recorded fails; one
// that shows fewer is reported, so that the record is tightened (UPDATE_GOLDEN=1 rewrites it). SWEEP_SHOW=<regular
// expression> prints every fault of the sheets it matches ("h079 1:200", "p01[0-9]").
class SweepBaseline {
public:
    // The record at tests/golden/<relative>.
    explicit SweepBaseline(QString relative);
    void Judge(const std::string& sheet, const SheetFaults& faults);
    // Fails the test on the sheets that gained faults and prints those that lost some; when updating, writes the
    // record of every sheet judged instead.
    void Finish();
    int Sheets() const { return static_cast<int>(made_.size()); }

private:
    QString relative_;
    std::map<std::string, std::map<std::string, int>> recorded_;
    std::map<std::string, std::map<std::string, int>> made_;
    std::string gained_;
    std::string lost_;
};

// One shard of the sweep: every shards-th project from the shard on. For each, `drawProject` writes and opens it
// and, where the program's checks let it pass, judges each of its sheets into the shard's record
// (tests/golden/<record>); it returns false for a project the checks refuse. Fails where a sheet gained a fault
// or where fewer than three projects in four pass the checks.
void SweepShard(int shard, int shards, int projects, const QString& record,
                const std::function<bool(int id, SweepBaseline& baseline)>& drawProject);

}  // namespace drawing::testing
