#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program the tests start, killed and reaped when it goes out of scope unless it has
// exited.
class ChildProcess {
public:
    // `env` goes before this process's environment. Standard output goes to `outFd` (-1:
    // this process's), standard error to `errPath` (empty: this process's); the child
    // inherits the open pipes. The program is looked up on PATH.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 int outFd = -1, const std::string& errPath = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return _pid > 0; }
    // The exit status (128 + the signal for one that killed it), or nothing when it has
    // not exited within `limit`.
    std::optional<int> Wait(std::chrono::milliseconds limit);

private:
    pid_t _pid = -1;
    std::optional<int> _status;
};
