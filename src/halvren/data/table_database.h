#pragma once

#include "common/data/catalogue.h"
#include "halvren/data/records.h"

#include <QString>

#include <cstdint>

namespace halvren {

using common::MemberSection;

// One lining plate.
struct PlateSpec {
    double Thickness = 0;
    double aa = 0;
    double zz = 0;
    double ii = 0;
    double Breadth = 0;
    double BoltEdge = 0;

    bool operator==(const PlateSpec&) const = default;
};

using common::DeckPlateSpec;

struct AllowableStresses {
    double Plate = 0;
    double HBeam = 0;
    double Concrete = 0;
};

using common::MemberList;
using PlateList = OneBasedList<PlateSpec>;
using common::DeckPlateTable;  // index = FkID
using common::PaperSizeList;
using SizeList = OneBasedList<double>;

// Query names of the member lists.
inline const QString kHBeamLeaseQuery = QStringLiteral("H鋼ﾘｰｽ用クエリー");
inline const QString kHBeamRawQuery = QStringLiteral("H鋼生材用クエリー");
inline const QString kVerticalBeamLeaseQuery = QStringLiteral("縦梁ﾘｰｽ用クエリー");
inline const QString kVerticalBeamRawQuery = QStringLiteral("縦梁生材用クエリー");
inline const QString kReinforcementQuery = QStringLiteral("補強材クエリー");
inline const QString kDeckGirderQuery = QStringLiteral("覆工主桁クエリー");
inline const QString kDeckBeamQuery = QStringLiteral("覆工受桁クエリー");

// Position of a plate thickness in the plate list; -1 when absent.
int FindPlateIndex(double thickness, const PlateList& plates);

// Halvren's catalogue database (see common/data/catalogue.h for where it lies and how it is read).
class TableDatabase : public common::CatalogueLocation {
public:
    // programFolder: where the delivered catalogue lies; userFolder: where the per-user copy is made
    // (empty: the user's data folder of the program).
    explicit TableDatabase(QString programFolder, QString userFolder = {});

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
    struct OvalSize {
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
};

// Ring pattern text: per plate "curve;straight;".
QString BuildRingPatternText(const ShaftInputData& data, int ring);

}  // namespace halvren
