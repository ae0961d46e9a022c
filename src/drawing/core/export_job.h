#pragma once

namespace drawing {

// What a long export needs from its caller: where to put its progress, how to let pending window
// events run, and whether the user asked to stop. A headless caller passes an ExportJob as is.
class ExportJob {
public:
    virtual ~ExportJob() = default;

    // Number of primitives to write; set once before the first.
    virtual void SetTotal(long total) { total_ = total; }
    // Primitives written so far; advanced before each one.
    virtual void SetCount(long count) { count_ = count; }
    // Lets pending window events run (the progress window's timer and its cancel button).
    virtual void Yield() {}
    virtual bool CancelRequested() const { return false; }

    long Total() const { return total_; }
    long Count() const { return count_; }

private:
    long total_ = 0;
    long count_ = 0;
};

}  // namespace drawing
