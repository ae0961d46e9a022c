#pragma once

#include "platform/canvas/display_list.h"

#include <QString>

namespace platform {

// A line per item, positions in whole twips, for golden comparisons:
//   page 1
//   T x y "font" size [BIUS] #rrggbb a=angle "text"
//   L x1 y1 x2 y2 pen   P/G n x,y ... pen brush   R x y w h pen brush   E x y w h start span pen brush
//   I x y w h   #tag page y "text"
QString DumpDocument(const CanvasDocument& doc);
QString DumpPage(const CanvasDocument& doc, int pageIndex);

}  // namespace platform
