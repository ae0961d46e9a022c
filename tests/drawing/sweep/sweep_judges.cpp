/*
 * Sorts the faults found on drawn sheets by judge and holds their numbers against a recorded
 * baseline, so that a sweep over many projects fails only where a sheet got worse. SweepShard
 * loads the record, hands the baseline to a callback for each project and closes with Finish.
 * Judge notes each sheet's counts and collects gains and losses as text; Finish either writes the
 * counts as the new record or reports those texts. Finish has to come after the last sheet,
 * because it takes recorded sheets not judged by then as not drawn.
 */
#include "sweep_judges.h"

#include "support/golden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <iostream>
#include <sstream>

namespace drawing::testing {

SheetFaults JudgeSheet(const PlotSub& plot, const std::vector<int>& parts, const std::vector<int>& views,
                       const std::function<double(int)>& mmPerPaperMm, const std::vector<SheetMember>& members,
                       const char* (*partName)(int))
{
    SheetFaults faults;
    for (const std::string& fault : TextFaults(plot, parts, partName)) {
        // The kind of text fault is read from the wording of its message. A change to that wording
        // in TextFaults would move the fault to "notation" and upset the recorded counts.
        const char* judge = fault.find(") overprints ") != std::string::npos  ? "overprint"
                            : fault.find(") runs into ") != std::string::npos ? "run-together"
                                                                              : "notation";
        faults[judge].push_back(fault);
    }
    // A judge that found nothing gets no entry. The assignment replaces the whole list, so a judge
    // added here needs a name of its own, apart from the three text kinds above.
    const auto add = [&](const char* judge, std::vector<std::string> found) {
        if (!found.empty())
            faults[judge] = std::move(found);
    };
    add("value", ValueFaults(plot, views, mmPerPaperMm, partName));
    add("label", LabelFaults(plot, parts, members, partName));
    add("label-line", LabelLineFaults(plot, parts, members, partName));
    add("label-dimension", LabelDimensionFaults(plot, parts, partName));
    return faults;
}

SweepBaseline::SweepBaseline(QString relative) : relative_(std::move(relative))
{
    QFile in(suite_testing::GoldenPath(relative_));
    if (!in.open(QIODevice::ReadOnly)) {
        // While the record is being made its absence is expected. Otherwise the test fails, yet
        // the sweep goes on against an empty record and lists every fault as gained.
        if (!suite_testing::UpdatingGoldens())
            ADD_FAILURE() << "missing record " << in.fileName().toStdString() << " (UPDATE_GOLDEN=1 writes it)";
        return;
    }
    std::istringstream lines(in.readAll().toStdString());
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // "h017 1:200 overprint 3": the sheet is the first two words.
        std::istringstream words(line);
        std::string project, scale, judge;
        int count = 0;
        words >> project >> scale >> judge >> count;
        // A line without a readable number is recorded as 0.
        recorded_[project + " " + scale][judge] = count;
    }
}

void SweepBaseline::Judge(const std::string& sheet, const SheetFaults& faults)
{
    // SWEEP_SHOW (a regular expression of sheets, "h079 1:200" say) prints their faults, recorded or not.
    static const QRegularExpression show(qEnvironmentVariable("SWEEP_SHOW"));
    // An unset variable gives an empty pattern, which matches every sheet, hence the separate test
    // that it is set.
    if (qEnvironmentVariableIsSet("SWEEP_SHOW") && show.match(QString::fromStdString(sheet)).hasMatch())
        for (const auto& [judge, found] : faults)
            for (const std::string& fault : found)
                std::cout << sheet << " " << judge << ": " << fault << "\n";
    // This makes an entry even for a sheet without faults, which is how Finish can tell a clean
    // sheet from one not drawn.
    std::map<std::string, int>& counts = made_[sheet];
    const auto it = recorded_.find(sheet);
    const std::map<std::string, int> recorded = it == recorded_.end() ? std::map<std::string, int>() : it->second;
    for (const auto& [judge, found] : faults) {
        counts[judge] = static_cast<int>(found.size());
        const auto r = recorded.find(judge);
        const int before = r == recorded.end() ? 0 : r->second;
        // Only numbers are compared: 3 recorded and 4 found reads "3 → 4". The record keeps no
        // messages, so all 4 are listed, not just the new one.
        if (counts[judge] > before) {
            gained_ +=
                "\n" + sheet + " " + judge + ": " + std::to_string(before) + " → " + std::to_string(counts[judge]);
            for (const std::string& fault : found)
                gained_ += "\n    " + fault;
        }
    }
    // Runs over the record because a judge whose last fault is gone has no entry in faults; it
    // counts as 0 here.
    for (const auto& [judge, before] : recorded)
        if (!faults.contains(judge) || static_cast<int>(faults.at(judge).size()) < before)
            lost_ += "\n" + sheet + " " + judge + ": " + std::to_string(before) + " → " +
                     std::to_string(faults.contains(judge) ? faults.at(judge).size() : 0);
}

void SweepBaseline::Finish()
{
    // Returns before the comparison, so gains do not fail a run that records them. A sheet without
    // faults leaves no line in the record.
    if (suite_testing::UpdatingGoldens()) {
        std::string text = "# The faults each sheet of the sweep still has, by judge (sheet judge count).\n";
        for (const auto& [sheet, counts] : made_)
            for (const auto& [judge, count] : counts)
                text += sheet + " " + judge + " " + std::to_string(count) + "\n";
        suite_testing::Golden(relative_, QByteArray::fromStdString(text));
        return;
    }
    // A sheet recorded but no longer judged (its project refused or no view fitting) lost its faults too.
    for (const auto& [sheet, counts] : recorded_)
        if (!made_.contains(sheet))
            for (const auto& [judge, before] : counts)
                lost_ += "\n" + sheet + " " + judge + ": " + std::to_string(before) + " → not drawn";
    // Gains fail the test; losses are only printed below.
    EXPECT_TRUE(gained_.empty()) << "sheets that gained faults:" << gained_;
    if (!lost_.empty())
        std::cout << "sheets that lost faults (UPDATE_GOLDEN=1 records them):" << lost_ << std::endl;
}

// Takes every shards-th project from shard on: shard 1 of 4 over 10 projects draws 1, 5 and 9.
// shards must be above 0 or the loop never ends. The record has to belong to this shard alone,
// since sheets of other shards would be reported as not drawn and dropped when it is rewritten.
void SweepShard(int shard, int shards, int projects, const QString& record,
                const std::function<bool(int id, SweepBaseline& baseline)>& drawProject)
{
    SweepBaseline baseline(record);
    int drawn = 0;
    int accepted = 0;
    for (int id = shard; id < projects; id += shards) {
        ++drawn;
        accepted += drawProject(id, baseline) ? 1 : 0;
    }
    baseline.Finish();
    std::cout << accepted << " of " << drawn << " projects pass the checks, " << baseline.Sheets() << " sheets judged"
              << std::endl;
    // Three quarters in whole numbers: of 8 projects drawn at least 6 must be accepted, and a
    // shard without projects passes with 0 on both sides.
    EXPECT_GE(accepted * 4, drawn * 3) << "the generator makes too many projects the checks refuse";
}

}  // namespace drawing::testing
