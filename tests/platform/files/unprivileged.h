#pragma once

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// Runs `scenario` in a child process that, when the tests run as root, becomes an ordinary user first,
// so that read-only folders and files refuse writes as they do for the people using the programs.
// Returns the scenario's result (0 = as expected), or -1 when the child did not finish normally.
inline int RunAsOrdinaryUser(const std::function<int()>& scenario)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        ::_exit(scenario());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
