#pragma once

namespace report {

// What a long job needs of the window that runs it: a chance to let pending window messages run and
// the user's cancel request. Headless callers use the base class, which never cancels.
class JobContext {
public:
    virtual ~JobContext() = default;
    virtual void Yield() {}
    virtual bool CancelRequested() const { return false; }
};

}  // namespace report
