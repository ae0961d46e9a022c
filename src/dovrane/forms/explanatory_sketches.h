#pragma once

#include <QSize>

namespace platform {
class SketchCanvas;
}

namespace dovrane {

// The explanatory pictures of the input windows, drawn in twips so that they keep their proportions at
// any screen resolution.

// The surcharge behind the wall: 0 the uniform load ω, 1 the wheel load T of a heavy vehicle on its
// contact area ａ×ｂ, 2 the fill strip Fw ℓ1 from the wall, rising over ℓ2, flat over ℓ3, falling over ℓ4.
inline constexpr QSize kSurchargeSketchTwips{2400, 1560};
void DrawSurchargeSketch(platform::SketchCanvas& canvas, int kind);

// The formula of the horizontal subgrade reaction coefficient with the units of its symbols: in SI
// (widths in m, the reference width 0.3 m) or in the old units (widths in cm, 30 cm).
inline constexpr QSize kKhFormulaTwips{3900, 1080};
void DrawKhFormula(platform::SketchCanvas& canvas, bool si);

}  // namespace dovrane
