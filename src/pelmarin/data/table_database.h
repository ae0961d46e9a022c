#pragma once

// The table database of Pelmarin (PelmarinTable.db beside the program, read only): sheet piles, the
// section queries, channels, unequal angles, deck plates and papers. Every reader opens the database,
// replaces the caller's list and closes it; a missing database, table, column or an empty table throws
// platform::VbError with a message naming the table.

#include "common/core/member_records.h"
#include "common/core/paper_size.h"
#include "common/data/catalogue.h"
#include "platform/vb/bounded_array.h"

#include <QString>

#include <cstdint>

namespace pelmarin {

// One row of a channel table; thicknesses in mm (one decimal occurs).
struct ChannelRow {
    QString Type;
    std::int16_t h = 0;
    std::int16_t b = 0;
    double wt = 0;
    double ft = 0;

    bool operator==(const ChannelRow&) const = default;
};

// One row of the unequal-angle table; thickness in mm.
struct AngleRow {
    QString Type;
    std::int16_t h = 0;
    std::int16_t b = 0;
    double t = 0;

    bool operator==(const AngleRow&) const = default;
};

// One sheet pile: its designation, effective width and section height in mm.
struct SheetPileRow {
    QString Name;
    std::int16_t w = 0;
    std::int16_t h = 0;

    bool operator==(const SheetPileRow&) const = default;
};

using common::MemberList;
using ChannelList = platform::OneBasedList<ChannelRow>;
using AngleList = platform::OneBasedList<AngleRow>;
using SheetPileList = platform::OneBasedList<SheetPileRow>;

inline const QString kSheetPileQuery = QStringLiteral("鋼矢板クエリー");
inline const QString kSoldierPileQuery = QStringLiteral("親杭用クエリー");
inline const QString kShoringSingleQuery = QStringLiteral("支保H鋼 クエリー");
inline const QString kShoringDoubleQuery = QStringLiteral("支保2H鋼 クエリー");
inline const QString kDeckGirderQuery = QStringLiteral("覆工主桁クエリー");
inline const QString kDeckBeamQuery = QStringLiteral("覆工Ｈ鋼桁受クエリー");
inline const QString kChannelTable = QStringLiteral("溝形鋼");
inline const QString kAngleTable = QStringLiteral("不等辺山形鋼");

class TableDatabase {
public:
    explicit TableDatabase(QString path) : path_(std::move(path)) {}

    const QString& Path() const { return path_; }

    void LoadSheetPileList(SheetPileList& list) const;
    // Any section query, each entry counted as a single member.
    void LoadSectionList(MemberList& list, const QString& queryName) const;
    void LoadSoldierPileMembers(MemberList& list) const;
    // The single sections followed by the double ones (counted 2).
    void LoadShoringSections(MemberList& list) const;
    void LoadDeckGirderMembers(MemberList& list) const;
    void LoadDeckBeamMembers(MemberList& list) const;
    void LoadChannelList(ChannelList& list) const;
    void LoadAngleList(AngleList& list) const;
    // Returns the highest FkID.
    int LoadDeckPlateTable(common::DeckPlateTable& table) const;
    void LoadPaperSizes(common::PaperSizeList& list) const;

private:
    QString path_;
};

// The catalogue lists the checks of the project need, read once.
struct CheckCatalogue {
    SheetPileList sheetPiles;
    common::DeckPlateTable deckPlates;

    // Reads both lists; failures throw platform::VbError.
    static CheckCatalogue Read(const TableDatabase& tables);
};

}  // namespace pelmarin
