/*
 * Moves the drawing options between their single database row and OptionSettings, and checks their
 * ranges. One function builds the row for both ways of writing, so saving the whole project and
 * saving the options alone store the same columns. Colour and YaitaNoCut are handled here, the
 * rest by the shared drawing-option functions.
 */
#include "pelmarin/data/option_settings.h"

#include "common/core/paper_size.h"
#include "common/data/data_file.h"
#include "common/data/field_io.h"
#include "pelmarin/data/validators.h"
#include "platform/db/database.h"

namespace pelmarin {

namespace fio = common::field_io;

void ReadOptionSettings(platform::Database& db, OptionSettings& options, const QString& cataloguePath,
                        QStringList& notes)
{
    const fio::StoredRow row = fio::SingleRow(db, kOptionTable, notes);
    // Without a row the options stay as the caller passed them, and the catalogue is not consulted
    // for a paper.
    if (row.IsEmpty()) {
        return;
    }
    fio::Read(row, QStringLiteral("Color"), options.Color);
    drawing::ReadDrawingOptionFields(row, options.drawing, cataloguePath);
    fio::Read(row, QStringLiteral("YaitaNoCut"), options.YaitaNoCut);
}

platform::DbRecord OptionSettingsRow(const OptionSettings& options)
{
    platform::DbRecord row{{QStringLiteral("Color"), options.Color}};
    drawing::SetDrawingOptionFields(row, options.drawing);
    row.Set(QStringLiteral("YaitaNoCut"), options.YaitaNoCut);
    return row;
}

void WriteOptionSettings(const QString& path, const QString& password, platform::Database* db,
                         const OptionSettings& options)
{
    const platform::DbRecord row = OptionSettingsRow(options);
    // The caller's connection is used as it stands, so the write belongs to the caller's open
    // transaction, and closing stays with the caller.
    if (db) {
        db->UpdateFirstRow(kOptionTable, row);
        return;
    }
    platform::Database own = common::OpenProjectDatabase(path, password, true, false);
    own.UpdateFirstRow(kOptionTable, row);
    own.Close();
}

int CheckOptionSettings(const OptionSettings& options, QString& message, bool checkPaper)
{
    const drawing::DrawingOptionValues& o = options.drawing;
    message.clear();
    if (checkPaper) {
        message = common::PaperRefusal(o.DrawingPaper);
        if (!message.isEmpty()) {
            return 2;
        }
    }
    // Bounds are inclusive and the order decides which item is reported: with ScaleMain 0 and
    // MjhBuzai 0 the result is 5, not 11.
    const std::pair<int, bool> items[] = {
        {3, o.StampH >= 0 && o.StampH <= 200},
        {4, o.StampW >= 0 && o.StampW <= 200},
        {5, o.ScaleMain >= 1 && o.ScaleMain <= 1000},
        {9, o.MjhMainTitle >= 0.1 && o.MjhMainTitle <= 30},
        {10, o.MjhSubTitle >= 0.1 && o.MjhSubTitle <= 30},
        {11, o.MjhBuzai >= 0.1 && o.MjhBuzai <= 30},
        {12, o.MjhSunpo >= 0.1 && o.MjhSunpo <= 30},
    };
    for (const auto& [item, valid] : items) {
        if (!valid) {
            message = kRangeMessage;
            return item;
        }
    }
    return 0;
}

}  // namespace pelmarin
