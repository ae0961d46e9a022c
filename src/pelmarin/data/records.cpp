/*
 * Selects fields of the project record by number, so that callers can loop over corners or grid
 * columns, and copies the values that are published beside the record. Reading and writing a
 * corner share one lookup, so both agree on the corner order and both raise the subscript error
 * for a corner outside 0..3.
 */
#include "pelmarin/data/records.h"

#include "platform/vb/vb_error.h"

namespace pelmarin {

namespace {

std::int16_t ShaftDrawingData::*CornerField(int corner)
{
    switch (corner) {
    case 0: return &ShaftDrawingData::CnrLU;
    case 1: return &ShaftDrawingData::CnrRU;
    case 2: return &ShaftDrawingData::CnrRD;
    case 3: return &ShaftDrawingData::CnrLD;
    default: platform::RaiseVbError(platform::kErrSubscript);
    }
}

}  // namespace

std::int16_t CornerType(const ShaftDrawingData& s, int corner)
{
    return s.*CornerField(corner);
}

void SetCornerType(ShaftDrawingData& s, int corner, std::int16_t type)
{
    s.*CornerField(corner) = type;
}

BoundedArray<MemberSpec, 1, kMaxStages>& StageMembers(ShaftDrawingData& d, int col)
{
    switch (col) {
    case kColWale: return d.DanHr;
    case kColVerticalStrut: return d.DanKrT;
    case kColHorizontalStrut: return d.DanKrY;
    case kColEndCornerStrut: return d.DanHiTn;
    case kColVerticalCornerStrut: return d.DanHiT;
    // Column 7 and any number outside 2..7 end here, so a wrong column yields this list and no
    // error.
    default: return d.DanHiY;
    }
}

PublishedValues PublishedValues::Of(const ShaftDrawingData& s)
{
    PublishedValues v;
    v.ShapeType = s.Type == 0 ? std::int16_t(kShapeShaft) : s.Type;
    v.WallType = s.Yaita;
    v.ShaftDepth = s.Dpth;
    v.ShaftTopSpace = s.TpSpc;
    v.ShaftWidth = s.Haba;
    v.ShaftLength = s.Naga;
    v.StageCount = s.DanCount;
    v.ProjectTitle = s.TITL;
    return v;
}

}  // namespace pelmarin
