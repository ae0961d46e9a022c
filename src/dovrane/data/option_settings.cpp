/*
 * Loads and stores the single row of project options and supplies the SI factor for calculations.
 * Ranges and defaults are applied on loading; writing stores the record as it stands, so a MaxNH
 * of 0 is written and comes back as 3.
 */
#include "dovrane/data/option_settings.h"

#include "common/data/data_file.h"
#include "common/data/field_io.h"
#include "common/data/page_setup_fields.h"
#include "common/data/record_fields.h"
#include "platform/db/database.h"

#include <cmath>

namespace dovrane {

namespace fio = common::field_io;

namespace {

QString N(const char* name)
{
    return QString::fromLatin1(name);
}

// A whole number within the bounds, else the default.
std::int16_t WholeOr(const fio::StoredRow& row, const char* column, int lo, int hi, std::int16_t fallback)
{
    const auto v = common::OptionalWhole(row, N(column));
    return v && *v >= lo && *v <= hi ? *v : fallback;
}

// Any number other than 0 counts as true, so a stored -1 and 1 read alike.
bool FlagOr(const fio::StoredRow& row, const char* column, bool fallback)
{
    const auto n = fio::Number(row, N(column));
    return n ? *n != 0 : fallback;
}

}  // namespace

void LoadOptionSettings(platform::Database& db, OptionSettings& o, QStringList& notes)
{
    const fio::StoredRow r = fio::FirstRow(db, kOptionTable, notes);
    if (r.IsEmpty()) {
        return;
    }
    constexpr int kMax = 32767;

    // Passing the record's own value as the fallback keeps the previous setting; fields given a
    // constant are reset to it when the column has no usable value.
    o.BothUnit = FlagOr(r, "BothUnit", o.BothUnit);
    const auto factor = fio::Number(r, N("SICnvrt"));
    // A stored 0 is valid and kept, as it turns the old-unit display off; Null, a negative or a
    // non-finite number becomes 10.
    o.SICnvrt = factor && std::isfinite(*factor) && *factor >= 0 ? *factor : 10;
    o.SIItalicOn = FlagOr(r, "SIItalicOn", o.SIItalicOn);
    o.SISmallOn = FlagOr(r, "SISmallOn", o.SISmallOn);
    o.CalRound = FlagOr(r, "CalRound", o.CalRound);
    o.NirInp = FlagOr(r, "NirInp", false);
    o.NnckRnd = FlagOr(r, "NnckRnd", o.NnckRnd);
    o.LspOk = FlagOr(r, "LspOk", false);
    o.MaxNH = WholeOr(r, "MaxNH", 1, kMax, 3);
    o.YtRound = WholeOr(r, "YtRound", 0, 5, 0);
    o.EoType = WholeOr(r, "EoType", 1, 3, 2);
    o.CalHKind = WholeOr(r, "CalHKind", 1, 2, 1);
    o.CalChukibo = FlagOr(r, "CalChukibo", o.CalChukibo);
    o.GesKaso = FlagOr(r, "GesKaso", o.GesKaso);
    o.GesMinPa = FlagOr(r, "GesMinPa", o.GesMinPa);
    o.BetaIKd = FlagOr(r, "BetaIKd", false);
    o.HeniChng = FlagOr(r, "HeniChng", false);
    o.HRSndnChng = FlagOr(r, "HRSndnChng", false);
    common::ReadPageSetupFields(r, o.page);
}

namespace {

platform::DbRecord OptionRow(const OptionSettings& o)
{
    // The names must match those read in LoadOptionSettings, or a setting would not survive saving
    // and loading.
    platform::DbRecord row{
        {N("BothUnit"), o.BothUnit},     {N("SICnvrt"), o.SICnvrt},    {N("SIItalicOn"), o.SIItalicOn},
        {N("SISmallOn"), o.SISmallOn},   {N("CalRound"), o.CalRound},  {N("NirInp"), o.NirInp},
        {N("NnckRnd"), o.NnckRnd},       {N("LspOk"), o.LspOk},        {N("MaxNH"), int(o.MaxNH)},
        {N("YtRound"), int(o.YtRound)},  {N("EoType"), int(o.EoType)}, {N("CalHKind"), int(o.CalHKind)},
        {N("CalChukibo"), o.CalChukibo}, {N("GesKaso"), o.GesKaso},    {N("GesMinPa"), o.GesMinPa},
        {N("BetaIKd"), o.BetaIKd},       {N("HeniChng"), o.HeniChng},  {N("HRSndnChng"), o.HRSndnChng},
    };
    common::SetPageSetupFields(row, o.page);
    return row;
}

}  // namespace

void WriteOptionSettings(const QString& path, platform::Database* db, const OptionSettings& options)
{
    // A database passed in belongs to the caller and stays open.
    if (db) {
        db->UpdateFirstRow(kOptionTable, OptionRow(options));
        return;
    }
    platform::Database own = common::OpenProjectDatabase(path, QString(), true, false);
    own.UpdateFirstRow(kOptionTable, OptionRow(options));
    own.Close();
}

double CalculationSiFactor(const OptionSettings& options)
{
    // The record may hold 0 by default or after loading, so it is tested again here: 0, negatives
    // and NaN fail the comparison, and infinity fails isfinite.
    return options.SICnvrt > 0 && std::isfinite(options.SICnvrt) ? options.SICnvrt : 10;
}

}  // namespace dovrane
