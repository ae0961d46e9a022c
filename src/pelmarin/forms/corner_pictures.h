#pragma once

#include <QPixmap>

namespace pelmarin {

// The picture of an end-pile corner type (1..8) at a corner (0..3: 左上, 右上, 右下, 左下), size pixels square:
// the two walls meeting at the corner, and the end pile on the side the type names (types 1 and 5 the left
// side, 2 and 6 the top, 3 and 7 the right, 4 and 8 the bottom), turned out of the shaft for 1..4 and into
// it for 5..8.
QPixmap CornerPicture(int corner, int type, int size);

}  // namespace pelmarin
