#pragma once

namespace platform {

// What a long job needs of the window that runs it: a chance to let pending window events run (its
// timer and its cancel button) and the user's cancel request. Headless callers pass None(), which
// never cancels.
class JobContext {
public:
    virtual ~JobContext() = default;

    virtual void Yield() {}
    virtual bool CancelRequested() const { return false; }

    // One step of a long loop: lets events run, then raises error 1300 when the user cancelled.
    void Step();

    static JobContext& None();
};

}  // namespace platform
