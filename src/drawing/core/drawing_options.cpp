/*
 * Moves drawing options between a stored row and DrawingOptionValues, one function for each
 * direction. Both use the same column names, so a column renamed or added on one side needs the
 * same change on the other. Text heights alone change unit on the way: the row holds tenths of
 * what the options hold.
 */
#include "drawing/core/drawing_options.h"

#include "common/data/catalogue.h"
#include "platform/vb/numbers.h"

namespace drawing {

namespace {

namespace fio = common::field_io;

// Leaves out as it was when the row yields no number for the name, so a value the caller set
// beforehand survives.
void ReadTextHeight(const fio::StoredRow& row, const QString& name, double& out)
{
    if (const auto n = fio::Number(row, name)) {
        out = *n / 10;
    }
}

// Text heights are kept as whole tenths of a millimetre.
int TenthsOf(double height)
{
    // A height of 3.5 is stored as 35; a part finer than a tenth is lost here.
    return platform::CInt(height * 10);
}

}  // namespace

void ReadDrawingOptionFields(const fio::StoredRow& row, DrawingOptionValues& o, const QString& cataloguePath)
{
    const auto name = [](const char* n) { return QString::fromLatin1(n); };
    common::PaperSize& paper = o.DrawingPaper;
    fio::Read(row, name("PSName"), paper.Name);
    fio::Read(row, name("PSHeight"), paper.Height);
    fio::Read(row, name("PSWidth"), paper.Width);
    fio::Read(row, name("PSLFtMgn"), paper.LeftMargin);
    fio::Read(row, name("PSRgtMgn"), paper.RightMargin);
    fio::Read(row, name("PSTopMgn"), paper.TopMargin);
    fio::Read(row, name("PSBtmMgn"), paper.BottomMargin);
    // One non-positive dimension is enough to call for the default paper. The test has to follow
    // the reads above, since it judges the values they leave in paper.
    if (paper.Height <= 0 || paper.Width <= 0) {
        common::ReadDefaultPaper(cataloguePath, paper);
    }
    fio::Read(row, name("StampH"), o.StampH);
    fio::Read(row, name("StampW"), o.StampW);
    fio::Read(row, name("ScaleMain"), o.ScaleMain);
    fio::Read(row, name("FrameLine"), o.FrameLine);
    fio::Read(row, name("SunpoType"), o.SunpoType);
    ReadTextHeight(row, name("MjhMainTitle"), o.MjhMainTitle);
    ReadTextHeight(row, name("MjhSubTitle"), o.MjhSubTitle);
    ReadTextHeight(row, name("MjhBuzai"), o.MjhBuzai);
    ReadTextHeight(row, name("MjhSunpo"), o.MjhSunpo);
}

// Only sets fields on the record passed in; the paper size goes in as it stands, without the
// reader's fallback to a default.
void SetDrawingOptionFields(platform::DbRecord& row, const DrawingOptionValues& o)
{
    const common::PaperSize& p = o.DrawingPaper;
    const auto set = [&](const char* n, const QVariant& v) { row.Set(QString::fromLatin1(n), v); };
    set("PSName", p.Name);
    set("PSHeight", p.Height);
    set("PSWidth", p.Width);
    set("PSLFtMgn", p.LeftMargin);
    set("PSRgtMgn", p.RightMargin);
    set("PSTopMgn", p.TopMargin);
    set("PSBtmMgn", p.BottomMargin);
    set("StampH", int(o.StampH));
    set("StampW", int(o.StampW));
    set("ScaleMain", int(o.ScaleMain));
    set("FrameLine", o.FrameLine);
    set("SunpoType", int(o.SunpoType));
    set("MjhMainTitle", TenthsOf(o.MjhMainTitle));
    set("MjhSubTitle", TenthsOf(o.MjhSubTitle));
    set("MjhBuzai", TenthsOf(o.MjhBuzai));
    set("MjhSunpo", TenthsOf(o.MjhSunpo));
}

}  // namespace drawing
