#pragma once

// The drawing part of a program's option record: the paper, the title box, the scale, the frame, the
// dimension style and the text heights that every drawing program keeps in its option row, read and
// written alike.

#include "common/core/paper_size.h"
#include "common/data/field_io.h"

#include <QString>

#include <cstdint>

namespace drawing {

// Lengths in mm.
struct DrawingOptionValues {
    common::PaperSize DrawingPaper;
    std::int16_t StampH = 0;
    std::int16_t StampW = 0;
    std::int16_t ScaleMain = 0;
    bool FrameLine = false;
    std::int16_t SunpoType = 0;
    double MjhMainTitle = 0;
    double MjhSubTitle = 0;
    double MjhBuzai = 0;
    double MjhSunpo = 0;

    bool operator==(const DrawingOptionValues&) const = default;
};

// Reads the drawing fields of an option row (columns PSName … PSBtmMgn, StampH, StampW, ScaleMain,
// FrameLine, SunpoType, MjhMainTitle … MjhSunpo; the text heights are stored in tenths of a mm). A paper
// without height or width becomes the default paper of the catalogue at cataloguePath.
void ReadDrawingOptionFields(const common::field_io::StoredRow& row, DrawingOptionValues& o,
                             const QString& cataloguePath);
// Sets every drawing field in the row.
void SetDrawingOptionFields(platform::DbRecord& row, const DrawingOptionValues& o);

}  // namespace drawing
