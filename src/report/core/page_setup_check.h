#pragma once

#include "common/core/page_setup_values.h"

#include <QString>
#include <QStringList>

namespace report {

// The message of a value outside its number box's range; the dialog shows the box's own range text.
inline const QString kNumberRangeMessage = QStringLiteral("NmbRng");

// The page-setup check: the item number of the first failure with its message, 0 when all pass. Items run
// from firstItem (the program's numbering): the four margins, then the page number, title and user-text
// decorations; without checkAll only the margins are checked. Ranges fail with kNumberRangeMessage, fonts
// when empty or not installed, the page-number format when it does not format 1 to a text.
int CheckPageSetup(const common::PageSetupValues& page, const QStringList& installedFonts, int firstItem, bool checkAll,
                   QString& message);

// The page setup a report prints with. A stored value the check refuses takes the value of a new project,
// with a note that says so; a font that is not installed is left for the report writer, which replaces it
// with the nearest one.
common::PageSetupValues PageSetupForReport(const common::PageSetupValues& page, const QStringList& installedFonts,
                                           int firstItem, QStringList& notes);

}  // namespace report
