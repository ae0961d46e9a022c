#pragma once

// The project options of Dovrane: the one row of オプション設定.

#include "common/core/page_setup_values.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform {
class Database;
}

namespace dovrane {

inline const QString kOptionTable = QStringLiteral("オプション設定");

// Fields in record order.
struct OptionSettings {
    bool NirInp = false;
    bool NnckRnd = false;
    bool BothUnit = false;
    double SICnvrt = 0;  // 0: no old-unit display
    bool SIItalicOn = false;
    bool SISmallOn = false;
    bool CalRound = false;
    std::int16_t YtRound = 0;
    std::int16_t EoType = 0;
    std::int16_t CalHKind = 0;
    bool CalChukibo = false;
    bool GesKaso = false;
    bool GesMinPa = false;
    bool BetaIKd = false;
    bool LspOk = false;
    bool HeniChng = false;
    bool HRSndnChng = false;
    std::int16_t MaxNH = 0;
    // Color … NoHatch: the page setup, shared with the report's page-setup window.
    common::PageSetupValues page;

    bool operator==(const OptionSettings&) const = default;
};

// Fills the record from オプション設定. A field that is Null or out of range takes its default; a field
// without a default (the "previous value" fields) keeps the record's value, and so does the whole record
// when the table has no row. A missing table or column is no failure; a value that cannot be taken is
// noted (see field_io).
void LoadOptionSettings(platform::Database& db, OptionSettings& options, QStringList& notes);

// Writes every field into the single row (an emptied user header/footer text is stored too). With db
// null the file at path is opened exclusively without a password (the blank template), written and
// closed. Failures throw VbError.
void WriteOptionSettings(const QString& path, platform::Database* db, const OptionSettings& options);

// The SI factor that calculations multiply by: the option, or 10 when the option is 0 (no old-unit
// display) or unusable, so that no calculated value is ever multiplied by 0.
double CalculationSiFactor(const OptionSettings& options);

}  // namespace dovrane
