#pragma once

#include "common/ui/calc_pictures.h"

namespace halvren {

// The run window's pictures: 204 when every check passes, 201 when any fails.
inline constexpr int kPictureAllPass = common::kPictureAllPass;
inline constexpr int kPictureFailed = common::kPictureFatal;
using common::CalcAnimation;
using common::ResultPicture;

}  // namespace halvren
