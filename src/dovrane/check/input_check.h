#pragma once

// The check 計算開始 makes before a calculation, on the stored tables alone: each input window's own
// rules in the order the check visits the windows, then the limits of what a calculation can take. The
// shell runs it after the windows' checks and the batch tool runs it instead of them, so that both refuse
// the same projects with the same message.

#include "dovrane/data/member_catalogue.h"
#include "dovrane/data/option_settings.h"
#include "dovrane/data/records.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dovrane {

// The options window, whose conversion factor the calculation takes its unit weights from.
inline constexpr int kOptionsWindow = 8;

struct InputFault {
    // the window's position (0 初期条件 … 7 部材選択, or kOptionsWindow); -1 when the project passes
    int window = -1;
    QString item;     // the field, cell or list at fault as the window names it
    QString message;  // the window's message ("|" breaks lines)
    // No window shows it (rows beyond its grid, a value no calculation takes): it is refused before the
    // windows are checked, since their store would cut the rows the window cannot show.
    bool beyondWindows = false;
    bool Passed() const { return window < 0; }
};

struct InputCheckSubject {
    InputTables tables;
    ProgramValues values;
    OptionSettings options;
    QList<int> augerDiameters;  // the member database's SMW削孔径 list
    MemberCatalogue members;    // the lists the member window offers
    QString membersFailure;     // why the member database could not be read; empty when it was
    QDate today;
};

class Project;

// The subject of an open project, checked today: its stored tables, kept values and options, and the
// auger diameters and member lists of the member database (none when it cannot be read). Reading the
// tables may throw VbError.
InputCheckSubject InputCheckSubjectOf(Project& project, const QString& memberDatabasePath);

InputFault CheckProjectInput(const InputCheckSubject& subject);

// The window's title, e.g. "支保工条件の入力", "ｵﾌﾟｼｮﾝ".
QString InputWindowTitle(int position);
// "<title>：<item>|<message>"; empty when the project passed.
QString InputFaultText(const InputFault& fault);

}  // namespace dovrane
