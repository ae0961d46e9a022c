#pragma once

#include "platform/vb/vb_error.h"

#include <functional>

namespace platform {

// The number of the VbError that `f` raises, 0 when it raises none.
inline int VbErrorNumberOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace platform
