#pragma once

namespace common {

// What the one who opens a calculation run window sees of its run: the report's progress and the end of
// the run (finished, cancelled or failed). The programs watch nothing; tests act on the window there (for
// instance, press 中止).
template <class Window>
class RunWatch {
public:
    virtual ~RunWatch() = default;
    virtual void Progress(Window& window, int percent) = 0;
    virtual void Ended(Window& window) = 0;
};

}  // namespace common
