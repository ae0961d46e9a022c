#pragma once

#include <QString>
#include <vector>

namespace dovrane {

// 安定条件 is checked unless the wall is a soldier pile with lagging, or the standard is 2 or 5.
bool StabilityWindowApplies(int wallKind, int designStandard);

// The positions (0 初期条件 … 7 部材選択) of the input windows the pre-calculation check visits, in order:
// 0;1;2, then ;3 when 安定条件 applies, ;4;5 for the braced method, and ;6;7.
std::vector<int> PreCheckWindows(int calcMethod, int wallKind, int designStandard);

}  // namespace dovrane
