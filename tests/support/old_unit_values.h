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

// An old-unit value beside or under the SI value it converts, with the units of both.
struct OldUnitPair {
    PrintedNumber si;
    PrintedNumber old;
    QString siText;
    QString oldText;
    int page = 0;
    bool paired = true;  // false: no SI value found for it
    QString siUnit;
    QString oldUnit;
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

// A unit as printed, without brackets and blanks.
inline QString UnitText(QString text)
{
    static const QRegularExpression noise(QStringLiteral("[() \u3000]"));
    return text.remove(noise);
}

// The old-unit values of a dump are the runs in the old-unit colour (or struck through, as a failed value's)
// that open a bracket and hold a number.
// The SI value of each is the nearest number run before it on its line, with no other old-unit value
// between (a value and its old unit side by side), else the nearest number run across on the line above
// (a check line's stacked pair, a table cell's second line) in its type size (no index), the nearest by the
// sum of both distances. An old-unit run with k numbers stands for
// the last k numbers of its SI run.
// The unit of each follows its last number, its raised digits as superscripts ("kN/m" + "3" → "kN/m³"); a
// table cell's numbers have theirs in the shaded head of their column.
inline std::vector<OldUnitPair> OldUnitPairs(const QString& dumpPath,
                                             const QString& oldColour = QStringLiteral("#000080"))
{
    struct Run {
        double x, y, size;
        bool old;
        QString text;
    };
    struct Cell {
        double x, y, w, h;
    };
    QFile f(dumpPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression text(
        QStringLiteral("^T (-?\\d+) (-?\\d+) \".*?\" ([\\d.]+) \\[(\\w*)\\] (\\S+) a=-?\\d+ \"(.*)\"$"));
    static const QRegularExpression cell(QStringLiteral("^R (-?\\d+) (-?\\d+) (\\d+) (\\d+) .*brush=[1-9]"));
    static const QRegularExpression lastNumber(QStringLiteral("^.*\\d"));
    std::vector<OldUnitPair> pairs;
    std::vector<Run> page;
    std::vector<Cell> cells;
    int number = 0;
    // The unit after the last number of a run (after its last bracket when it has no number), with the
    // raised digits that follow it.
    const auto unitOf = [&page](const Run& r) {
        QString unit = QString(r.text).remove(lastNumber);
        if (NumbersIn(r.text).empty() && unit.contains(u'('))
            unit = unit.mid(unit.lastIndexOf(u'('));
        for (auto it = page.begin() + (&r - page.data()) + 1; it != page.end(); ++it) {
            if (!(it->y < r.y && it->y >= r.y - 60 && it->size < r.size))
                break;
            static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
            for (const QChar c : it->text)
                unit += c.isDigit() ? raised[c.digitValue()] : c;
        }
        return UnitText(unit);
    };
    // The unit in the shaded head of the table column above a run: the bracketed one in the old-unit colour
    // for an old-unit value, else the last before it that reads as a unit.
    const auto headOf = [&](const Run& r) -> QString {
        const Cell* head = nullptr;
        for (const Cell& c : cells)
            if (r.x >= c.x && r.x < c.x + c.w && c.y + c.h <= r.y && (!head || c.y > head->y))
                head = &c;
        if (!head)
            return {};
        static const QRegularExpression unitStart(QStringLiteral("(^|\\()\\s*[A-Za-z]"));
        const Run* siHead = nullptr;
        for (const Run& h : page) {
            if (h.x < head->x || h.x >= head->x + head->w || h.y < head->y || h.y >= head->y + head->h ||
                !NumbersIn(h.text).empty() || !h.text.contains(unitStart))
                continue;
            if (h.old)
                return r.old ? unitOf(h) : siHead ? unitOf(*siHead) : QString();
            siHead = &h;
        }
        return !r.old && siHead ? unitOf(*siHead) : QString();
    };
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
                pairs.push_back({{}, olds.front(), QString(), o.text, number, false, QString(), QString()});
                continue;
            }
            QString oldUnit = unitOf(o);
            QString siUnit = unitOf(*si);
            if (oldUnit.isEmpty())
                oldUnit = headOf(o);
            if (siUnit.isEmpty())
                siUnit = headOf(*si);
            // A ditto mark repeats the units of the value above.
            if (!pairs.empty() && siUnit == QStringLiteral("〃") && oldUnit == QStringLiteral("〃")) {
                siUnit = pairs.back().siUnit;
                oldUnit = pairs.back().oldUnit;
            }
            for (std::size_t i = 0; i < olds.size(); ++i)
                pairs.push_back(
                    {sis[sis.size() - olds.size() + i], olds[i], si->text, o.text, number, true, siUnit, oldUnit});
        }
        page.clear();
        cells.clear();
    };
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (l.startsWith(QStringLiteral("page "))) {
            pairPage();
            ++number;
            continue;
        }
        if (const auto m = text.match(l); m.hasMatch())
            page.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                            m.captured(5) == oldColour || m.captured(4).contains(u'S'), m.captured(6)});
        else if (const auto r = cell.match(l); r.hasMatch())
            cells.push_back({r.captured(1).toDouble(), r.captured(2).toDouble(), r.captured(3).toDouble(),
                             r.captured(4).toDouble()});
    }
    pairPage();
    return pairs;
}

// Each unit pair of the reports with the one way between them: old = SI × 10 / (g × 10^power) at the factor
// g, or old = SI × fixed where the old unit does not depend on gravity (a length in centimetres). A value
// followed by its own qualifier ("/本", "/m") converts as its unit without it.
struct UnitPairRule {
    const char* si;
    const char* old;
    int power;
    double fixed = 0;
};
inline const UnitPairRule kUnitPairs[] = {
    {"kN", "tf", 1},           // 1 tf = g kN
    {"kN/m", "tf/m", 1},       //
    {"kN/m²", "tf/m²", 1},     //
    {"kN/m³", "tf/m³", 1},     //
    {"kN･m", "tf･m", 1},       //
    {"kN･m/m", "tf･m/m", 1},   //
    {"N", "kgf", 1},           // 1 kgf = g N
    {"N/cm", "kgf/cm", 1},     //
    {"N/mm²", "kgf/cm²", -1},  // 1 kgf/cm² = g / 100 N/mm²
    {"kN/m²", "kgf/cm²", 2},   // 1 kgf/cm² = 10 g kN/m²
    {"kN/m³", "kgf/cm³", 4},   // 1 kgf/cm³ = 1000 g kN/m³
    {"m", "cm", 0, 100},       // a length beside its value in centimetres
};

// The rule of a pair of units, nullptr when the pair is none of the table's.
inline const UnitPairRule* UnitPairRuleOf(QString si, QString old)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (const UnitPairRule& rule : kUnitPairs)
            if (si == QString::fromUtf8(rule.si) && old == QString::fromUtf8(rule.old))
                return &rule;
        // The same qualifier after both units: compare the units without it.
        const qsizetype a = si.lastIndexOf(u'/');
        const qsizetype b = old.lastIndexOf(u'/');
        if (a <= 0 || b <= 0 || si.mid(a) != old.mid(b))
            return nullptr;
        si.truncate(a);
        old.truncate(b);
    }
    return nullptr;
}

// Whether the old value is the SI value converted as gravity does between their units at the factor g,
// within what the two printed numbers round away. The SI value may have been converted at one decimal less
// than it prints (a wale's reaction). A pair of units the table does not know fails.
inline bool ConvertsAsGravityDoes(const OldUnitPair& p, double g)
{
    const UnitPairRule* rule = p.paired ? UnitPairRuleOf(p.siUnit, p.oldUnit) : nullptr;
    if (!rule)
        return false;
    const double k = rule->fixed != 0 ? rule->fixed : 10 / (g * std::pow(10.0, rule->power));
    const double tolerance =
        0.5 * std::pow(10.0, -p.old.decimals) + 0.5 * std::pow(10.0, -std::max(p.si.decimals - 1, 0)) * k + 1e-9;
    return std::abs(p.old.value - p.si.value * k) <= tolerance;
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
            off << QStringLiteral("page %1: %2 → %3 [%4 → %5]")
                       .arg(p.page)
                       .arg(p.siText.trimmed(), p.oldText.trimmed(), p.siUnit, p.oldUnit);
    }
    return off;
}

}  // namespace suite_testing
