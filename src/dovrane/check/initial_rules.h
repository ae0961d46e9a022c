#pragma once

#include <QDate>
#include <QString>

namespace dovrane {

// The date message of the initial-conditions window, empty when text is a date.
QString InputDateError(const QString& text, const QDate& today);
// A typed date in the window's form "yyyy/mm/dd"; invalid when text is no date.
QDate ParseInputDate(const QString& text);

// The designer shown for an empty stored one: the setting, else organisation, two blanks and user.
QString DefaultPlanner(const QString& setting, const QString& organisation, const QString& user);

// Which other windows a store of the initial conditions re-shapes, in the order it does so.
struct InitialCascade {
    bool structureWater = false;  // 構造: the water-level section follows the wall kind
    bool wallForm = false;        // 矢板: the frames follow method, kind and standard
    bool stability = false;       // 安定
    bool stabilityHeaving = false;
    bool stabilityBoiling = false;
    bool soilGrid = false;  // 土層: the grids are built again
    bool closeStrutAndSupport = false;
    bool supportStatus = false;  // the support flags and the member window
    bool operator==(const InitialCascade&) const = default;
};
InitialCascade CascadeForInitialStore(bool methodChanged, bool kindChanged, bool standardChanged);

// A free text as read back: right-trimmed.
QString ReadText(const QString& stored);

}  // namespace dovrane
