#pragma once

namespace drawing {

// Room that WriteFixedNumber needs for a value below 1e15 in magnitude and at most three decimals.
inline constexpr int kFixedNumberRoom = 24;

// Bytes WriteFixedNumber may write for value with `places` decimals (0 to 9).
int FixedNumberRoom(double value, int places);

// Writes value with `places` decimals (0 to 9) as the runtime's fixed format does: rounded half away
// from zero on the 15-significant-digit decimal it prints as, a minus for any negative value (also
// one that rounds to zero). Raises overflow (6) for infinity and NaN. Returns the end.
char* WriteFixedNumber(char* out, double value, int places);

}  // namespace drawing
