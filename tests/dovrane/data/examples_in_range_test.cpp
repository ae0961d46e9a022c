#include "dovrane_fixture.h"

#include "dovrane/data/field_rules.h"
#include "dovrane/data/input_tables.h"

#include <utility>
#include <vector>

namespace dovrane {
namespace {

// The boxes of the input windows with the value each example stores for them. A stored value is shown
// whether or not its switch is on, so one outside its box's range stops the user as soon as he turns the
// switch on: every stored value must pass, not only the ones the calculation reads.
std::vector<std::pair<const char*, OptNumber>> StoredBoxes(const InputTables& t)
{
    const StructureData& s = t.structure;
    const WallSpecData& w = t.wall;
    const StabilityData& a = t.stability;
    const SupportData& h = t.support;
    return {
        {"nmbDepth", s.Depth},
        {"nmbMinNeire", s.MinNeire},
        {"nmbWaterDepth", s.SuiiH},
        {"nmbWaterWeight", s.SuiGamma1},
        {"nmbJousaiStandard", s.JousaiW},
        {"nmbJousaiJuki0", s.JousaiT},
        {"nmbJousaiJuki1", s.SecchiA},
        {"nmbJousaiJuki2", s.SecchiB},
        {"nmbJousaiFuka0", s.FukaW},
        {"nmbJousaiFuka1", s.FukaL1},
        {"nmbJousaiFuka2", s.FukaL2},
        {"nmbJousaiFuka3", s.FukaL3},
        {"nmbJousaiFuka4", s.FukaL4},

        {"nmbDbK0", w.DbK0},
        {"nmbDbK1", w.DbK1},
        {"nmbDbK2", w.DbK2},
        {"nmbRz", w.rz},
        {"nmbRi", w.Ri},
        {"nmbKuiPich", w.KuiPich},
        {"nmbShdHb", w.ShdKHb},
        {"nmbJudHb", w.JudKHb},
        {"nmbYkyitSgm", w.YkyitSgm},
        {"nmbYkyitTau", w.YkyitTau},
        {"nmbSoilSgm", w.SoilSgm},
        {"nmbSoilTau", w.SoilTau},
        {"nmbSgmU0", w.SgmU},
        {"nmbTauU0", w.TauU},
        {"nmbSgmS", w.SgmS},
        {"nmbTauS", w.TauS},
        {"nmbHeni0", w.Heni0},
        {"nmbHeni1", w.Heni1},
        {"nmbKh", w.Kh},
        {"nmbKhEo", w.Eo},
        {"nmbKhB", w.BB},
        {"nmbKhAlpha", w.Alpha},

        {"nmbHvFs", a.HvFs},
        {"nmbHvNenC", a.HvNenC},
        {"nmbHvA", a.HvA},
        {"nmbHvB", a.HvB},
        {"nmbBiFs", a.BiFs},
        {"nmbBiGw", a.BiGw},
        {"nmbBreadth", a.BiBreadth},
        {"nmbLength", a.BiLength},
        {"nmbBiH1", a.BiH1},
        {"nmbBiG1", a.BiG1},
        {"nmbBiG2", a.BiG2},
        {"nmbBiK1", a.BiK1},
        {"nmbBiK2", a.BiK2},

        {"nmbHrW0", h.HrW1},
        {"nmbHrL0", h.HrL1},
        {"nmbKrLi0", h.KrLi1},
        {"nmbKrLo0", h.KrLo1},
        {"nmbKrW0", h.KrW1},
        {"nmbHrW1", h.HrW2},
        {"nmbHrL1", h.HrL2},
        {"nmbKrLi1", h.KrLi2},
        {"nmbKrLo1", h.KrLo2},
        {"nmbKrW1", h.KrW2},
        {"nmbHiW", h.HiW},
        {"nmbHiL", h.HiL},
        {"nmbHiA", h.HiA},
    };
}

class ExamplesInRangeTest : public testing::DovraneFixture {};

TEST_F(ExamplesInRangeTest, EveryStoredValueLiesInItsBoxRange)
{
    for (const char* name : {"braced_sheet_pile.qd2", "braced_soldier_pile.qd2", "braced_smw.qd2",
                             "braced_stability.qd2", "braced_fails.qd2", "self_supporting.qd2"}) {
        platform::Database db = OpenFile(Example(QString::fromLatin1(name)));
        QStringList readNotes;
        const InputTables tables = ReadInputTables(db, readNotes);
        for (const auto& [control, value] : StoredBoxes(tables)) {
            if (!value)
                continue;  // an empty box, or the window's own value for Null
            const NumberFieldRule* rule = NumberFieldRuleOf(QString::fromLatin1(control));
            ASSERT_NE(rule, nullptr) << control;
            EXPECT_EQ(NumberFieldMessage(*rule, value), QString()) << name << " " << control << " = " << *value;
        }
    }
}

}  // namespace
}  // namespace dovrane
