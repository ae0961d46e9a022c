#pragma once

// The old-unit values of a report dump, each with the SI value it stands for, and the check that one is
// the other converted as gravity does.

#include "platform/db/database.h"
#include "support/batch_run.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace suite_testing {

// One number as printed, with its decimals.
struct PrintedNumber {
    double value = 0;
    int decimals = 0;
};

// An old-unit value beside or under the SI value it converts.
struct OldUnitPair {
    PrintedNumber si;
    PrintedNumber old;
    QString siText;
    QString oldText;
    int page = 0;
    bool paired = true;  // false: no SI value found for it
};

inline std::vector<PrintedNumber> NumbersIn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(\\.(\\d+))?"));
    std::vector<PrintedNumber> numbers;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        numbers.push_back({m.captured(0).toDouble(), static_cast<int>(m.captured(2).size())});
    }
    return numbers;
}

// The old-unit values of a dump are the runs in the old-unit colour (or struck through, as a failed value's)
// that open a bracket and hold a number.
// The SI value of each is the nearest number run before it on its line, with no other old-unit value
// between (a value and its old unit side by side), else the nearest number run across on the line above
// (a check line's stacked pair, a table cell's second line) in its type size (no index), the nearest by the
// sum of both distances. An old-unit run with k numbers stands for
// the last k numbers of its SI run.
inline std::vector<OldUnitPair> OldUnitPairs(const QString& dumpPath,
                                             const QString& oldColour = QStringLiteral("#000080"))
{
    struct Run {
        double x, y, size;
        bool old;
        QString text;
    };
    QFile f(dumpPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression text(
        QStringLiteral("^T (-?\\d+) (-?\\d+) \".*?\" ([\\d.]+) \\[(\\w*)\\] (\\S+) a=-?\\d+ \"(.*)\"$"));
    std::vector<OldUnitPair> pairs;
    std::vector<Run> page;
    int number = 0;
    auto pairPage = [&] {
        for (const Run& o : page) {
            const QString t = o.text.trimmed().remove(QChar(0x3000));
            if (!o.old || !t.startsWith(u'(') || NumbersIn(t).empty())
                continue;
            // The nearest number run before it on its line, when that is no other old-unit value.
            const Run* si = nullptr;
            for (const Run& r : page)
                if (r.y == o.y && r.x < o.x && (!si || r.x > si->x) && !NumbersIn(r.text).empty())
                    si = &r;
            if (si && si->old)
                si = nullptr;
            if (!si) {
                for (const Run& r : page) {
                    if (r.old || r.size != o.size || r.y >= o.y || r.y < o.y - 600 || NumbersIn(r.text).empty())
                        continue;
                    const auto distance = [&o](const Run& c) { return std::abs(c.x - o.x) + o.y - c.y; };
                    if (!si || distance(r) < distance(*si))
                        si = &r;
                }
            }
            const std::vector<PrintedNumber> olds = NumbersIn(t);
            const std::vector<PrintedNumber> sis = si ? NumbersIn(si->text) : std::vector<PrintedNumber>{};
            if (sis.size() < olds.size()) {
                pairs.push_back({{}, olds.front(), QString(), o.text, number, false});
                continue;
            }
            for (std::size_t i = 0; i < olds.size(); ++i)
                pairs.push_back({sis[sis.size() - olds.size() + i], olds[i], si->text, o.text, number});
        }
        page.clear();
    };
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (l.startsWith(QStringLiteral("page "))) {
            pairPage();
            ++number;
            continue;
        }
        const auto m = text.match(l);
        if (m.hasMatch())
            page.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                            m.captured(5) == oldColour || m.captured(4).contains(u'S'), m.captured(6)});
    }
    pairPage();
    return pairs;
}

// Whether the old value is the SI value in some old unit at the factor g: old = SI × 10 / (g × 10^n) for a
// power n, within what the two printed numbers round away. The SI value may have been converted at one
// decimal less than it prints (a wale's reaction).
inline bool ConvertsAsGravityDoes(const OldUnitPair& p, double g)
{
    for (int n = -3; n <= 6 && p.paired; ++n) {
        const double k = 10 / (g * std::pow(10.0, n));
        const double tolerance =
            0.5 * std::pow(10.0, -p.old.decimals) + 0.5 * std::pow(10.0, -std::max(p.si.decimals - 1, 0)) * k + 1e-9;
        if (std::abs(p.old.value - p.si.value * k) <= tolerance)
            return true;
    }
    return false;
}

// The report of a copy of an example written by a batch program (`program`) with both unit systems on, in
// colour, at the factor g; what does not convert as gravity does, one text per value ("SI → old").
inline QStringList OldUnitValuesOffGravity(const QString& program, const QString& example, const QString& password,
                                           double g, const QDir& folder)
{
    const QString name = QStringLiteral("%1_%2").arg(QString::number(g), example);
    const QString file = folder.filePath(name);
    QFile::remove(file);
    if (!QFile::copy(CopyOfExample(example, folder), file))
        return {QStringLiteral("no copy of ") + example};
    {
        platform::Database db = platform::Database::Open(file, password, platform::Database::Exclusive);
        db.ExecuteScript(QStringLiteral("UPDATE \"オプション設定\" SET BothUnit = 1, Color = 1, SICnvrt = %1;")
                             .arg(QString::number(g, 'g', 17)));
    }
    const QString dump = folder.filePath(name + QStringLiteral(".txt"));
    const BatchRun run =
        RunBuilt(program, {QStringLiteral("report"), file, QStringLiteral("--pdf"),
                           folder.filePath(name + QStringLiteral(".pdf")), QStringLiteral("--dump"), dump});
    if (run.exitCode != 0)
        return {QStringLiteral("no report: ") + run.err};
    const std::vector<OldUnitPair> pairs = OldUnitPairs(dump);
    if (pairs.empty())
        return {QStringLiteral("no old-unit values")};
    QStringList off;
    for (const OldUnitPair& p : pairs) {
        // The elastic moduli print the old standard's own round value (2.1×10⁶ kgf/cm² beside 2.0×10⁵ N/mm²).
        if (p.oldText.contains(QStringLiteral("×10")))
            continue;
        if (!ConvertsAsGravityDoes(p, g))
            off << QStringLiteral("page %1: %2 → %3").arg(p.page).arg(p.siText.trimmed(), p.oldText.trimmed());
    }
    return off;
}

}  // namespace suite_testing
