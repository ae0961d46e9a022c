/*
 * Checks that a job step first lets events run and then looks for a cancel, which it reports as a
 * VbError. The shared None context never cancels, however many steps it takes.
 */
#include "platform/job/job_context.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Cancels once the user has pressed the button, which happens while events run.
class ButtonJob : public JobContext {
public:
    int yields = 0;
    int pressAt = 0;
    void Yield() override { ++yields; }
    // Zero means the button is never pressed. With 3, the third Yield makes this true, so the same
    // Step must throw.
    bool CancelRequested() const override { return pressAt > 0 && yields >= pressAt; }
};

TEST(JobContext, StepLetsEventsRunBeforeItChecksTheCancel)
{
    ButtonJob job;
    job.pressAt = 3;
    job.Step();
    job.Step();
    try {
        job.Step();
        FAIL() << "the third step should stop the job";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kErrUserCancel);
    }
    EXPECT_EQ(job.yields, 3);
}

TEST(JobContext, NoneNeverCancels)
{
    JobContext& none = JobContext::None();
    EXPECT_EQ(&none, &JobContext::None());
    for (int i = 0; i < 1000; ++i)
        none.Step();
    EXPECT_FALSE(none.CancelRequested());
}

}  // namespace
}  // namespace platform
