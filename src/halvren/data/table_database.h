#pragma once

#include "halvren/data/records.h"
#include "halvren/data/bounded_array.h"

#include <QString>

#include <cstdint>

namespace halvren {

// One steel member of a member query.
struct MemberSection
{
    std::int16_t h = 0;
    std::int16_t b = 0;
    double wt = 0;
    double ft = 0;
    double iy = 0;
    double rz = 0;
    double zy = 0;
    double A = 0;
    double w = 0;
    QString KIND;
    QString Type;

    bool operator==(const MemberSection&) const = default;
};

// One lining plate.
struct PlateSpec
{
    double Thickness = 0;
    double aa = 0;
    double zz = 0;
    double ii = 0;
    double Breadth = 0;
    double BoltEdge = 0;

    bool operator==(const PlateSpec&) const = default;
};

// One deck plate type, kept at the index of its FkID; RowNumber 0 marks an FkID that does not occur.
struct DeckPlateSpec
{
    std::int16_t RowNumber = 0;
    std::int16_t Length = 0;
    std::int16_t Breadth = 0;
    std::int16_t Thickness = 0;

    bool operator==(const DeckPlateSpec&) const = default;
};

struct AllowableStresses
{
    double Plate = 0;
    double HBeam = 0;
    double Concrete = 0;
};

using MemberList = OneBasedList<MemberSection>;
using PlateList = OneBasedList<PlateSpec>;
using DeckPlateTable = OneBasedList<DeckPlateSpec>;  // index = FkID
using PaperSizeList = OneBasedList<PaperSize>;
using SizeList = OneBasedList<double>;

// Query names of the member lists.
inline const QString kHBeamLeaseQuery = QStringLiteral("H鋼ﾘｰｽ用クエリー");
inline const QString kHBeamRawQuery = QStringLiteral("H鋼生材用クエリー");
inline const QString kVerticalBeamLeaseQuery = QStringLiteral("縦梁ﾘｰｽ用クエリー");
inline const QString kVerticalBeamRawQuery = QStringLiteral("縦梁生材用クエリー");
inline const QString kReinforcementQuery = QStringLiteral("補強材クエリー");
inline const QString kDeckGirderQuery = QStringLiteral("覆工主桁クエリー");
inline const QString kDeckBeamQuery = QStringLiteral("覆工受桁クエリー");

// The catalogue database delivered next to the executable. Where the program folder cannot be
// written, the writers work on a per-user copy, and the readers read that copy from then on.
// Every call opens the database and closes it before returning; failures throw platform::VbError.
// Position of a plate thickness in the plate list; -1 when absent.
int FindPlateIndex(double thickness, const PlateList& plates);

class TableDatabase
{
public:
    // programFolder: where the delivered catalogue lies; userFolder: where the per-user copy is made
    // (empty: the user's data folder of the program).
    explicit TableDatabase(QString programFolder, QString userFolder = {});

    // The file the readers read: the per-user copy when one exists, else the delivered catalogue.
    QString ReadPath() const;
    QString ProgramPath() const;
    QString UserCopyPath() const;

    void ReadAllowableStress(double& hbeam, double& plate, double& concrete) const;
    AllowableStresses ReadAllowableStress() const;
    int ReadPlateTable(PlateList& list) const;
    int LoadDeckPlateTable(DeckPlateTable& table) const;  // returns the highest FkID
    void LoadPaperSizes(PaperSizeList& list) const;
    void LoadSizeList(bool oval, SizeList& list) const;  // metres, ascending
    void LoadMemberList(MemberList& list, const QString& queryName) const;
    void LoadHBeamMembers(MemberList& list, int kind) const;         // 2 = lease
    void LoadVerticalBeamMembers(MemberList& list, int kind) const;  // 2 = lease
    void LoadReinforcementMembers(MemberList& list) const;
    void LoadDeckGirderMembers(MemberList& list) const;
    void LoadDeckBeamMembers(MemberList& list) const;

    // Stored long diameters and ring patterns of the oval sizes used so far (whole mm).
    struct OvalSize
    {
        int Tankei = 0;
        int Choukei = 0;
        QString PatternA;
        QString PatternB;
    };
    OneBasedList<OvalSize> LoadOvalSizes() const;
    // The stored pattern of a circular size (whole mm); empty when none.
    QString LoadCircularPattern(int size) const;

    // Writers run after each save, in this order. Where the program folder cannot be written they work
    // on the per-user copy.
    void AddShortDiameterSize(const ShaftInputData& data) const;
    void AddLongDiameterSize(const ShaftInputData& data) const;
    void StoreRingPattern(const ShaftInputData& data) const;

private:
    QString WritablePath() const;

    QString programFolder_;
    QString userFolder_;
};

// Ring pattern text: per plate "curve;straight;".
QString BuildRingPatternText(const ShaftInputData& data, int ring);

}  // namespace halvren
