#pragma once

#include "platform/job/job_context.h"

#include <functional>
#include <utility>

namespace drawing {

// What a long export needs from its caller beyond the yield and the cancel request: where to put its
// progress. A headless caller passes an ExportJob as is.
class ExportJob : public platform::JobContext {
public:
    // Number of primitives to write; set once before the first.
    virtual void SetTotal(long total) { total_ = total; }
    // Primitives written so far; advanced before each one.
    virtual void SetCount(long count) { count_ = count; }

    long Total() const { return total_; }
    long Count() const { return count_; }

private:
    long total_ = 0;
    long count_ = 0;
};

// The export state the progress window reads: kind (1 ZEP-compatible, 2 DXF), total, count and the
// cancel flag that its 中止 button sets. Yield runs the caller's event processing.
class ConvertProgress : public ExportJob {
public:
    static constexpr int kZep = 1;
    static constexpr int kDxf = 2;

    explicit ConvertProgress(int kind, std::function<void()> yield = {}) : kind_(kind), yield_(std::move(yield)) {}

    void Yield() override
    {
        if (yield_)
            yield_();
    }
    bool CancelRequested() const override { return cancel_; }
    void Cancel() { cancel_ = true; }

    int Kind() const { return kind_; }
    // Percent written, for the 100 ms timer; 0 while the total is unknown.
    int Percent() const;

private:
    int kind_;
    std::function<void()> yield_;
    bool cancel_ = false;
};

}  // namespace drawing
