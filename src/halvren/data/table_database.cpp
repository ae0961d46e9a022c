#include "halvren/data/table_database.h"

#include "halvren/data/field_io.h"
#include "halvren/data/program_values.h"
#include "platform/db/database.h"
#include "platform/files/program_files.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace halvren {

namespace fio = field_io;

namespace {

const QString kCircularSizes = QStringLiteral("円形半径");
const QString kOvalShortSizes = QStringLiteral("小判型短径");
const QString kOvalLongSizes = QStringLiteral("小判型長径");
constexpr int kMaxLongDiametersPerShort = 20;

platform::Database OpenCatalogue(const QString& path, bool readOnly)
{
    platform::Database::OpenFlags flags = platform::Database::Exclusive;
    if (readOnly) {
        flags |= platform::Database::ReadOnly;
    }
    return platform::Database::Open(path, QString(), flags);
}

QList<platform::DbRecord> ReadAll(const QString& path, const QString& table)
{
    platform::Database db = OpenCatalogue(path, true);
    QList<platform::DbRecord> rows = db.ReadRows(table);
    db.Close();
    return rows;
}

// A catalogue without a single row offers nothing to choose from: the reader fails.
QList<platform::DbRecord> NonEmpty(QList<platform::DbRecord> rows, const QString& table)
{
    if (rows.isEmpty()) {
        throw platform::VbError(platform::kDbNoCurrentRecord,
                                QStringLiteral("表「%1」にデータがありません。").arg(table));
    }
    return rows;
}

// A numeric catalogue value; a Null or a text there ends the reader.
double Required(const platform::DbRecord& row, const char* column, const QString& table)
{
    const QString name = QString::fromLatin1(column);
    if (const auto n = fio::Number(row, name)) {
        return *n;
    }
    if (!row.Contains(name)) {
        throw platform::VbError(platform::kDbItemNotFound,
                                QStringLiteral("表「%1」に項目 %2 がありません。").arg(table, name));
    }
    throw platform::VbError(platform::kErrTypeMismatch,
                            QStringLiteral("表「%1」の項目 %2 に数値でない値があります。").arg(table, name));
}

std::int16_t RequiredInt(const platform::DbRecord& row, const char* column, const QString& table)
{
    return platform::CInt(Required(row, column, table));
}

QString TextOf(const platform::DbRecord& row, const char* column)
{
    QString text;
    fio::Read(row, QString::fromLatin1(column), text);
    return text;
}

int WholeMillimetres(double metres)
{
    return platform::CLng(metres * 1000);
}

}  // namespace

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
    : programFolder_(std::move(programFolder)), userFolder_(std::move(userFolder))
{
    if (userFolder_.isEmpty()) {
        userFolder_ = platform::UserDataFolder(kProgramName);
    }
}

QString TableDatabase::ProgramPath() const
{
    return QDir(programFolder_).filePath(kTableDatabaseFileName);
}

QString TableDatabase::UserCopyPath() const
{
    return QDir(userFolder_).filePath(kTableDatabaseFileName);
}

QString TableDatabase::ReadPath() const
{
    // Once a per-user copy exists it holds the sizes recorded so far.
    return QFileInfo::exists(UserCopyPath()) ? UserCopyPath() : ProgramPath();
}

QString TableDatabase::WritablePath() const
{
    return platform::WritableProgramFile(kTableDatabaseFileName, userFolder_, programFolder_);
}

void TableDatabase::ReadAllowableStress(double& hbeam, double& plate, double& concrete) const
{
    const QString table = QStringLiteral("許容応力度");
    const QList<platform::DbRecord> rows = NonEmpty(ReadAll(ReadPath(), table), table);
    const platform::DbRecord& row = rows.first();
    plate = Required(row, "Plate", table);
    hbeam = Required(row, "HBeam", table);
    concrete = fio::IsNullOrMissing(row, QStringLiteral("Concrete")) ? 0 : Required(row, "Concrete", table);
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
    const QList<platform::DbRecord> rows = NonEmpty(ReadAll(ReadPath(), table), table);
    PlateList read;
    for (const platform::DbRecord& r : rows) {
        read.Append(PlateSpec{Required(r, "Thickness", table), Required(r, "aa", table), Required(r, "zz", table),
                              Required(r, "ii", table), Required(r, "Breadth", table),
                              Required(r, "BoltEdge", table)});
    }
    list = std::move(read);
    return list.Count();
}

int TableDatabase::LoadDeckPlateTable(DeckPlateTable& table) const
{
    const QString name = QStringLiteral("覆工板");
    const QList<platform::DbRecord> rows = NonEmpty(ReadAll(ReadPath(), name), name);
    int highest = -999;
    for (const platform::DbRecord& r : rows) {
        highest = std::max<int>(highest, RequiredInt(r, "FkID", name));
    }
    DeckPlateTable entries;
    entries.Resize(std::max(highest, 0));
    int rowNumber = 0;
    for (const platform::DbRecord& r : rows) {
        ++rowNumber;
        const int id = RequiredInt(r, "FkID", name);
        if (id < 1) {
            continue;
        }
        entries(id) = DeckPlateSpec{static_cast<std::int16_t>(rowNumber), RequiredInt(r, "Length", name),
                                  RequiredInt(r, "Breadth", name), RequiredInt(r, "Thickness", name)};
    }
    table = std::move(entries);
    return highest;
}

void TableDatabase::LoadPaperSizes(PaperSizeList& list) const
{
    const QString table = QStringLiteral("用紙サイズ");
    PaperSizeList read;
    for (const platform::DbRecord& r : NonEmpty(ReadAll(ReadPath(), table), table)) {
        read.Append(PaperSize{TextOf(r, "Name"), Required(r, "Width", table), Required(r, "Height", table),
                              Required(r, "LeftMargin", table), Required(r, "RightMargin", table),
                              Required(r, "TopMargin", table), Required(r, "BottomMargin", table)});
    }
    list = std::move(read);
}

void TableDatabase::LoadSizeList(bool oval, SizeList& list) const
{
    const QString table = oval ? kOvalShortSizes : kCircularSizes;
    platform::Database db = OpenCatalogue(ReadPath(), true);
    const QList<platform::DbRecord> rows = NonEmpty(
        db.Query(QStringLiteral("SELECT Size FROM %1 ORDER BY Size").arg(platform::QuoteIdentifier(table))), table);
    db.Close();
    SizeList read;
    for (const platform::DbRecord& r : rows) {
        read.Append(Required(r, "Size", table) / 1000);
    }
    list = std::move(read);
}

void TableDatabase::LoadMemberList(MemberList& list, const QString& queryName) const
{
    MemberList read;
    for (const platform::DbRecord& r : NonEmpty(ReadAll(ReadPath(), queryName), queryName)) {
        MemberSection m;
        m.h = RequiredInt(r, "h", queryName);
        m.b = RequiredInt(r, "b", queryName);
        m.wt = Required(r, "wt", queryName);
        m.ft = Required(r, "ft", queryName);
        m.iy = Required(r, "iy", queryName);
        m.rz = Required(r, "rz", queryName);
        m.zy = Required(r, "zy", queryName);
        m.A = Required(r, "A", queryName);
        m.w = Required(r, "w", queryName);
        m.KIND = TextOf(r, "KIND");
        m.Type = TextOf(r, "Type");
        read.Append(m);
    }
    list = std::move(read);
}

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

OneBasedList<TableDatabase::OvalSize> TableDatabase::LoadOvalSizes() const
{
    OneBasedList<OvalSize> sizes;
    for (const platform::DbRecord& r : ReadAll(ReadPath(), kOvalLongSizes)) {
        sizes.Append(OvalSize{RequiredInt(r, "Tankei", kOvalLongSizes), RequiredInt(r, "Choukei", kOvalLongSizes),
                              TextOf(r, "PatternA"), TextOf(r, "PatternB")});
    }
    return sizes;
}

QString TableDatabase::LoadCircularPattern(int size) const
{
    platform::Database db = OpenCatalogue(ReadPath(), true);
    const QList<platform::DbRecord> rows = db.FindRows(kCircularSizes, platform::DbRecord{{QStringLiteral("Size"), size}});
    db.Close();
    return rows.isEmpty() ? QString() : TextOf(rows.first(), "Pattern");
}

void TableDatabase::AddShortDiameterSize(const ShaftInputData& data) const
{
    const int s = WholeMillimetres(data.Tnki);
    if (s <= 0) {
        return;  // no diameter entered yet: nothing worth offering again
    }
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
    if (db.CountRows(kOvalLongSizes, both) == 0 &&
        db.CountRows(kOvalLongSizes, platform::DbRecord{{QStringLiteral("Tankei"), t}}) < kMaxLongDiametersPerShort) {
        db.InsertRow(kOvalLongSizes, both);
    }
    db.Close();
}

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
    const double expected =
        circular ? platform::kPi * data.Tnki : platform::kPi * data.Tnki + 2 * (data.Chki - data.Tnki);
    for (int ring = 0; ring <= (circular ? 0 : 1); ++ring) {
        double sum = 0;
        const int plates = std::clamp<int>(data.RingLayoutCount[ring], 0, kMaxRingPlates);
        for (int j = 1; j <= plates; ++j) {
            const PlatePitches& p = data.RingLayout[ring][j];
            sum += p.Curve * kCurvePitch + (circular ? 0 : p.Straight * kStraightPitch);
        }
        if (std::abs(sum - expected) > 0.0001) {
            return;
        }
    }
    const int t = WholeMillimetres(data.Tnki);
    platform::Database db = OpenCatalogue(WritablePath(), false);
    if (circular) {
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
