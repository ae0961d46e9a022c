#pragma once

// Watches that run what the test sets, for the windows that report to a watch.

#include "common/ui/run_watch.h"

#include <functional>

namespace suite_testing {

template <class Window>
struct TestRunWatch : common::RunWatch<Window> {
    std::function<void(Window&, int percent)> progress;
    std::function<void(Window&)> ended;
    void Progress(Window& window, int percent) override
    {
        if (progress)
            progress(window, percent);
    }
    void Ended(Window& window) override
    {
        if (ended)
            ended(window);
    }
};

}  // namespace suite_testing
