/*
 * Reads the catalogue tables into lists and writes back the diameters and ring patterns of saved
 * projects. Reading goes through ReadPath(), writing through WritablePath(). Loaders that convert
 * rows here build a local list and hand it over only when complete, so an exception leaves the
 * caller's list as it was. Writing is a sequence: the two Add methods insert the size rows, then
 * StoreRingPattern updates the patterns on them. The size tables hold whole millimetres, the
 * project diameters metres.
 */
#include "halvren/data/table_database.h"

#include "halvren/data/field_io.h"
#include "halvren/data/program_values.h"
#include "platform/db/database.h"
#include "platform/files/program_files.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>

namespace halvren {

namespace fio = field_io;

namespace {

const QString kCircularSizes = QStringLiteral("円形半径");
const QString kOvalShortSizes = QStringLiteral("小判型短径");
const QString kOvalLongSizes = QStringLiteral("小判型長径");
constexpr int kMaxLongDiametersPerShort = 20;

using common::CatalogueText;
using common::OpenCatalogue;
using common::ReadCatalogueRows;
using common::RequiredInt;
using common::RequiredNumber;
using common::RequireRows;

// Turns metres into the whole-millimetre key of the size tables. Rounding matters: 1.005 * 1000
// lands just below 1005, and truncation would give 1004 and miss the row.
int WholeMillimetres(double metres)
{
    return platform::CLng(metres * 1000);
}

}  // namespace

// Compares exactly, so only the same double as in the list is found. The result counts from 1 and
// the first match wins; -1 is also what ptt holds for a typed thickness.
int FindPlateIndex(double thickness, const PlateList& plates)
{
    for (int i = 1; i <= plates.Count(); ++i) {
        if (plates(i).Thickness == thickness) {
            return i;
        }
    }
    return -1;
}

TableDatabase::TableDatabase(QString programFolder, QString userFolder)
    : common::CatalogueLocation(kTableDatabaseFileName, std::move(programFolder),
                                userFolder.isEmpty() ? platform::UserDataFolder(kProgram.name) : std::move(userFolder))
{}

// Uses the first row only. A null or absent Concrete gives 0, while the other two are required.
// The outputs are set one by one, so an exception can leave some of them already changed.
void TableDatabase::ReadAllowableStress(double& hbeam, double& plate, double& concrete) const
{
    const QString table = QStringLiteral("許容応力度");
    const QList<platform::DbRecord> rows = RequireRows(ReadCatalogueRows(ReadPath(), table), table);
    const platform::DbRecord& row = rows.first();
    plate = RequiredNumber(row, "Plate", table);
    hbeam = RequiredNumber(row, "HBeam", table);
    concrete = fio::IsNullOrMissing(row, QStringLiteral("Concrete")) ? 0 : RequiredNumber(row, "Concrete", table);
}

AllowableStresses TableDatabase::ReadAllowableStress() const
{
    AllowableStresses s;
    ReadAllowableStress(s.HBeam, s.Plate, s.Concrete);
    return s;
}

int TableDatabase::ReadPlateTable(PlateList& list) const
{
    const QString table = QStringLiteral("プレート");
    const QList<platform::DbRecord> rows = RequireRows(ReadCatalogueRows(ReadPath(), table), table);
    PlateList read;
    for (const platform::DbRecord& r : rows) {
        read.Append(PlateSpec{RequiredNumber(r, "Thickness", table), RequiredNumber(r, "aa", table),
                              RequiredNumber(r, "zz", table), RequiredNumber(r, "ii", table),
                              RequiredNumber(r, "Breadth", table), RequiredNumber(r, "BoltEdge", table)});
    }
    list = std::move(read);
    return list.Count();
}

int TableDatabase::LoadDeckPlateTable(DeckPlateTable& table) const
{
    return common::LoadDeckPlateTable(ReadPath(), table);
}

void TableDatabase::LoadPaperSizes(PaperSizeList& list) const
{
    common::LoadPaperSizes(ReadPath(), list);
}

// Gives the short diameters for an oval shaft, otherwise the circular sizes, in ascending order.
// Stored millimetres become metres: 3500 is appended as 3.5.
void TableDatabase::LoadSizeList(bool oval, SizeList& list) const
{
    const QString table = oval ? kOvalShortSizes : kCircularSizes;
    platform::Database db = OpenCatalogue(ReadPath(), true);
    const QList<platform::DbRecord> rows = RequireRows(
        db.Query(QStringLiteral("SELECT Size FROM %1 ORDER BY Size").arg(platform::QuoteIdentifier(table))), table);
    db.Close();
    SizeList read;
    for (const platform::DbRecord& r : rows) {
        read.Append(RequiredNumber(r, "Size", table) / 1000);
    }
    list = std::move(read);
}

void TableDatabase::LoadMemberList(MemberList& list, const QString& queryName) const
{
    MemberList read;
    for (const platform::DbRecord& r : RequireRows(ReadCatalogueRows(ReadPath(), queryName), queryName)) {
        MemberSection m;
        m.h = RequiredInt(r, "h", queryName);
        m.b = RequiredInt(r, "b", queryName);
        m.wt = RequiredNumber(r, "wt", queryName);
        m.ft = RequiredNumber(r, "ft", queryName);
        m.iy = RequiredNumber(r, "iy", queryName);
        m.rz = RequiredNumber(r, "rz", queryName);
        m.zy = RequiredNumber(r, "zy", queryName);
        m.A = RequiredNumber(r, "A", queryName);
        m.w = RequiredNumber(r, "w", queryName);
        m.KIND = CatalogueText(r, "KIND");
        m.Type = CatalogueText(r, "Type");
        read.Append(m);
    }
    list = std::move(read);
}

// Kind 2 selects the lease query; any other value, the unset 0 included, gets the raw one.
// LoadVerticalBeamMembers follows the same rule.
void TableDatabase::LoadHBeamMembers(MemberList& list, int kind) const
{
    LoadMemberList(list, kind == 2 ? kHBeamLeaseQuery : kHBeamRawQuery);
}

void TableDatabase::LoadVerticalBeamMembers(MemberList& list, int kind) const
{
    LoadMemberList(list, kind == 2 ? kVerticalBeamLeaseQuery : kVerticalBeamRawQuery);
}

void TableDatabase::LoadReinforcementMembers(MemberList& list) const
{
    LoadMemberList(list, kReinforcementQuery);
}

void TableDatabase::LoadDeckGirderMembers(MemberList& list) const
{
    LoadMemberList(list, kDeckGirderQuery);
}

void TableDatabase::LoadDeckBeamMembers(MemberList& list) const
{
    LoadMemberList(list, kDeckBeamQuery);
}

// Sizes stay in millimetres here, unlike the metres of LoadSizeList, and a table without rows
// gives an empty list.
OneBasedList<TableDatabase::OvalSize> TableDatabase::LoadOvalSizes() const
{
    OneBasedList<OvalSize> sizes;
    for (const platform::DbRecord& r : ReadCatalogueRows(ReadPath(), kOvalLongSizes)) {
        sizes.Append(OvalSize{RequiredInt(r, "Tankei", kOvalLongSizes), RequiredInt(r, "Choukei", kOvalLongSizes),
                              CatalogueText(r, "PatternA"), CatalogueText(r, "PatternB")});
    }
    return sizes;
}

// The size is the millimetre key, 3500 for 3.5 m. An unknown size gives an empty text; a pattern
// stored by StoreRingPattern has the format of BuildRingPatternText.
QString TableDatabase::LoadCircularPattern(int size) const
{
    platform::Database db = OpenCatalogue(ReadPath(), true);
    const QList<platform::DbRecord> rows =
        db.FindRows(kCircularSizes, platform::DbRecord{{QStringLiteral("Size"), size}});
    db.Close();
    return rows.isEmpty() ? QString() : CatalogueText(rows.first(), "Pattern");
}

void TableDatabase::AddShortDiameterSize(const ShaftInputData& data) const
{
    const int s = WholeMillimetres(data.Tnki);
    if (s <= 0) {
        return;  // no diameter entered yet: nothing worth offering again
    }
    // Only type 2 goes to the circular table; an unset type 0 counts as oval.
    const QString table = data.Type == 2 ? kCircularSizes : kOvalShortSizes;
    platform::Database db = OpenCatalogue(WritablePath(), false);
    const platform::DbRecord key{{QStringLiteral("Size"), s}};
    if (db.CountRows(table, key) == 0) {
        db.InsertRow(table, key);
    }
    db.Close();
}

void TableDatabase::AddLongDiameterSize(const ShaftInputData& data) const
{
    if (data.Type == 2) {
        return;
    }
    const int t = WholeMillimetres(data.Tnki);
    const int c = WholeMillimetres(data.Chki);
    if (t <= 0 || c <= 0) {
        return;
    }
    platform::Database db = OpenCatalogue(WritablePath(), false);
    const platform::DbRecord both{{QStringLiteral("Choukei"), c}, {QStringLiteral("Tankei"), t}};
    // The pair must be new and its short diameter must have fewer than 20 rows. With 20 long
    // diameters already stored for 3000, a new 4500 is not added, and StoreRingPattern then finds
    // no row to update.
    if (db.CountRows(kOvalLongSizes, both) == 0 &&
        db.CountRows(kOvalLongSizes, platform::DbRecord{{QStringLiteral("Tankei"), t}}) < kMaxLongDiametersPerShort) {
        db.InsertRow(kOvalLongSizes, both);
    }
    db.Close();
}

// Curve comes before Straight, the reverse of the struct, and every number ends with a semicolon:
// a plate with Curve 10 and Straight 0, then one with Curve 6 and Straight 4, give 10;0;6;4;
QString BuildRingPatternText(const ShaftInputData& data, int ring)
{
    QString text;
    const int plates = std::clamp<int>(data.RingLayoutCount[ring], 0, kMaxRingPlates);
    for (int j = 1; j <= plates; ++j) {
        const PlatePitches& p = data.RingLayout[ring][j];
        text += QString::number(p.Curve) + QLatin1Char(';') + QString::number(p.Straight) + QLatin1Char(';');
    }
    return text;
}

void TableDatabase::StoreRingPattern(const ShaftInputData& data) const
{
    const bool circular = data.Type == 2;
    // The perimeter the plates must add up to: a circle of diameter Tnki, plus two straight sides
    // of Chki - Tnki for an oval. With Tnki 3 and Chki 4.57 that is 9.42478 + 3.14 = 12.56478, met
    // by 60 curve and 20 straight pitches.
    const double expected =
        circular ? platform::kPi * data.Tnki : platform::kPi * data.Tnki + 2 * (data.Chki - data.Tnki);
    for (int ring = 0; ring <= (circular ? 0 : 1); ++ring) {
        double sum = 0;
        const int plates = std::clamp<int>(data.RingLayoutCount[ring], 0, kMaxRingPlates);
        for (int j = 1; j <= plates; ++j) {
            const PlatePitches& p = data.RingLayout[ring][j];
            sum += p.Curve * kCurvePitch + (circular ? 0 : p.Straight * kStraightPitch);
        }
        // The tolerance is 0.1 mm, far below one pitch of about 157 mm. One ring that does not fit
        // ends the method, so an oval stores both patterns or neither.
        if (std::abs(sum - expected) > 0.0001) {
            return;
        }
    }
    const int t = WholeMillimetres(data.Tnki);
    platform::Database db = OpenCatalogue(WritablePath(), false);
    if (circular) {
        // Updates only: with no row of this size nothing is stored, which is why
        // AddShortDiameterSize has to run first.
        db.UpdateRows(kCircularSizes, platform::DbRecord{{QStringLiteral("Size"), t}},
                      platform::DbRecord{{QStringLiteral("Pattern"), BuildRingPatternText(data, 0)}});
    } else {
        const int c = WholeMillimetres(data.Chki);
        db.UpdateRows(kOvalLongSizes, platform::DbRecord{{QStringLiteral("Tankei"), t}, {QStringLiteral("Choukei"), c}},
                      platform::DbRecord{{QStringLiteral("PatternA"), BuildRingPatternText(data, 0)},
                                         {QStringLiteral("PatternB"), BuildRingPatternText(data, 1)}});
    }
    db.Close();
}

}  // namespace halvren
