#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

#include <stdexcept>

// The agent of `--human exec:COMMAND`: one process (through /bin/sh -c) spoken to one
// line at a time over its standard input and output; its standard error is ours. Every
// wait is bounded by the time-out, waited out in poll(), so a silent or stuck agent
// cannot hold the run. The agent runs in a process group of its own, so ending it ends
// whatever it started too.
class AgentProcess {
public:
    // What went wrong with the agent, in one line.
    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Starts `command`; throws Failure when it cannot. Broken pipes become errors
    // instead of signals for the rest of the run.
    AgentProcess(const std::string& command, double timeoutSeconds);
    // End().
    ~AgentProcess();
    AgentProcess(const AgentProcess&) = delete;
    AgentProcess& operator=(const AgentProcess&) = delete;

    // Writes `line` and a line break; throws Failure when the agent is gone or does not
    // read within the time-out.
    void Send(std::string_view line);
    // The agent's next line, without its line break; throws Failure when the agent
    // exits, closes its output or stays silent past the time-out.
    std::string Receive();
    // Closes the agent's input and gives it a moment to leave; then SIGTERM, and SIGKILL
    // after a short wait. Once only; later calls do nothing.
    void End();

private:
    // Waits for `events` on `fd` until the deadline; false when the time ran out.
    bool WaitFor(int fd, short events, double seconds) const;
    // Reads what the agent wrote until it closes its output or `seconds` pass.
    bool WaitForExit(double seconds);
    std::string TimeoutText() const;

    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    double _timeoutSeconds;
    std::string _received;
};
