#pragma once

// A generated project of the sweep: an example data file changed by SQL, as the corpus projects are, so that
// the tests and the comparison of two builds draw the same sheets.

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace drawing::testing {

struct SweepProject {
    QString name;     // "h017": the program's letter and the project's number
    QString example;  // the built example it starts from ("oval.hvd")
    QString sql;      // what changes the example into the project
};

// The draws of a generator: the same for a seed on every machine (the engine is fixed by the standard, its
// distributions are not, so none of them is used).
class SweepRandom {
public:
    explicit SweepRandom(std::uint32_t seed) : engine_(seed) {}
    // A whole number from lo to hi, both included.
    int Int(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<std::uint32_t>(hi - lo + 1)); }
    // A multiple of step from lo to hi.
    double Step(double lo, double hi, double step)
    {
        const int n = static_cast<int>((hi - lo) / step + 1e-9);
        return lo + step * Int(0, n);
    }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::mt19937 engine_;
};

// Writes the project's data file: a copy of the built example (encrypted with password) changed by its SQL and
// by `extra` (the scale, say). Throws the database's error where the SQL does not apply.
void WriteSweepProject(const SweepProject& project, const QString& builtExample, const QString& password,
                       const QString& target, const QString& extra = {});

// The number of a value as SQL writes it: "2.5", "0.157".
QString SqlNumber(double value);

}  // namespace drawing::testing
