#include "platform/job/job_context.h"

#include "platform/vb/vb_error.h"

namespace platform {

void JobContext::Step()
{
    Yield();
    if (CancelRequested())
        throw VbError(kErrUserCancel);
}

JobContext& JobContext::None()
{
    // Holds no state, so one instance serves every thread.
    static JobContext none;
    return none;
}

}  // namespace platform
