/*
 * Fills the caller's lists from the catalogue tables of the database file. The loaders that go row
 * by row collect into a local list and move it into the caller's list only after the last row, so
 * a throw on a missing column or an empty table leaves the old list as it was. The section loaders
 * for piles, shoring and deck share one reader and differ in the query and the count. Deck plates
 * and paper sizes are handed to the shared readers in common.
 */
#include "pelmarin/data/table_database.h"

namespace pelmarin {

namespace {

// The table name goes in twice: to select the rows and to name the table in the error when there
// are none.
QList<platform::DbRecord> Rows(const QString& path, const QString& table)
{
    return common::RequireRows(common::ReadCatalogueRows(path, table), table);
}

}  // namespace

void TableDatabase::LoadSheetPileList(SheetPileList& list) const
{
    SheetPileList read;
    for (const platform::DbRecord& r : Rows(path_, kSheetPileQuery)) {
        read.Append({common::CatalogueText(r, "Name"), common::RequiredInt(r, "w", kSheetPileQuery),
                     common::RequiredInt(r, "h", kSheetPileQuery)});
    }
    list = std::move(read);
}

void TableDatabase::LoadSectionList(MemberList& list, const QString& queryName) const
{
    MemberList read;
    for (const platform::DbRecord& r : Rows(path_, queryName)) {
        common::MemberSection m;
        m.h = common::RequiredInt(r, "h", queryName);
        m.b = common::RequiredInt(r, "b", queryName);
        m.wt = common::RequiredNumber(r, "wt", queryName);
        m.ft = common::RequiredNumber(r, "ft", queryName);
        m.KIND = common::CatalogueText(r, "KIND");
        m.Type = common::CatalogueText(r, "Type");
        // One member per entry is the default here; LoadShoringSections overwrites it for the
        // double sections.
        m.Count = 1;
        read.Append(m);
    }
    list = std::move(read);
}

void TableDatabase::LoadSoldierPileMembers(MemberList& list) const
{
    LoadSectionList(list, kSoldierPileQuery);
}

void TableDatabase::LoadShoringSections(MemberList& list) const
{
    // Both queries are read before the caller's list is touched. Doubles are appended after the
    // singles, so with 20 singles the first double is entry 21 of the one-based list.
    MemberList singles;
    MemberList doubles;
    LoadSectionList(singles, kShoringSingleQuery);
    LoadSectionList(doubles, kShoringDoubleQuery);
    for (common::MemberSection& m : doubles) {
        m.Count = 2;
        singles.Append(m);
    }
    list = std::move(singles);
}

void TableDatabase::LoadDeckGirderMembers(MemberList& list) const
{
    LoadSectionList(list, kDeckGirderQuery);
}

void TableDatabase::LoadDeckBeamMembers(MemberList& list) const
{
    LoadSectionList(list, kDeckBeamQuery);
}

void TableDatabase::LoadChannelList(ChannelList& list) const
{
    ChannelList read;
    for (const platform::DbRecord& r : Rows(path_, kChannelTable)) {
        read.Append({common::CatalogueText(r, "Type"), common::RequiredInt(r, "h", kChannelTable),
                     common::RequiredInt(r, "b", kChannelTable), common::RequiredNumber(r, "wt", kChannelTable),
                     common::RequiredNumber(r, "ft", kChannelTable)});
    }
    list = std::move(read);
}

void TableDatabase::LoadAngleList(AngleList& list) const
{
    AngleList read;
    for (const platform::DbRecord& r : Rows(path_, kAngleTable)) {
        read.Append({common::CatalogueText(r, "Type"), common::RequiredInt(r, "h", kAngleTable),
                     common::RequiredInt(r, "b", kAngleTable), common::RequiredNumber(r, "t", kAngleTable)});
    }
    list = std::move(read);
}

int TableDatabase::LoadDeckPlateTable(common::DeckPlateTable& table) const
{
    return common::LoadDeckPlateTable(path_, table);
}

void TableDatabase::LoadPaperSizes(common::PaperSizeList& list) const
{
    common::LoadPaperSizes(path_, list);
}

// A throw from either reader passes through, so a half-filled catalogue is not returned.
CheckCatalogue CheckCatalogue::Read(const TableDatabase& tables)
{
    CheckCatalogue c;
    tables.LoadSheetPileList(c.sheetPiles);
    tables.LoadDeckPlateTable(c.deckPlates);
    return c;
}

}  // namespace pelmarin
