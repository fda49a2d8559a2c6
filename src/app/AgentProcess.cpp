#include "app/AgentProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

namespace {

// A well-behaved agent leaves when its input closes; one that does not gets this long
// after each signal.
constexpr double kExitWaitSeconds = 0.5;
// No answer is that long: a line without its end by then is not one.
constexpr std::size_t kLongestLine = 1 << 20;

using Clock = std::chrono::steady_clock;

// Whichever pipe notices first, it is the same fault.
constexpr const char* kGone = "the agent exited or closed its input or output";

[[noreturn]] void Fail(const std::string& message) {
    throw AgentProcess::Failure(message);
}

std::string SystemReason() {
    return std::strerror(errno);
}

void CloseQuietly(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

}  // namespace

AgentProcess::AgentProcess(const std::string& command, double timeoutSeconds)
    : _timeoutSeconds(timeoutSeconds) {
    // A write to an agent that has gone must fail with EPIPE, not end hearts-sim.
    signal(SIGPIPE, SIG_IGN);
    int toAgent[2];
    int fromAgent[2];
    if (pipe2(toAgent, O_CLOEXEC) != 0)
        Fail("cannot start the agent: " + SystemReason());
    if (pipe2(fromAgent, O_CLOEXEC) != 0) {
        const std::string reason = SystemReason();
        close(toAgent[0]);
        close(toAgent[1]);
        Fail("cannot start the agent: " + reason);
    }
    _pid = fork();
    if (_pid == 0) {
        setpgid(0, 0);
        // An ignored signal stays ignored across exec.
        signal(SIGPIPE, SIG_DFL);
        dup2(toAgent[0], STDIN_FILENO);
        dup2(fromAgent[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string reason = _pid < 0 ? SystemReason() : "";
    close(toAgent[0]);
    close(fromAgent[1]);
    _input = toAgent[1];
    _output = fromAgent[0];
    if (_pid < 0) {
        CloseQuietly(_input);
        CloseQuietly(_output);
        Fail("cannot start the agent: " + reason);
    }
    // Set here too: the group must exist before End() signals it, whoever runs first.
    setpgid(_pid, _pid);
    fcntl(_input, F_SETFL, fcntl(_input, F_GETFL) | O_NONBLOCK);
    fcntl(_output, F_SETFL, fcntl(_output, F_GETFL) | O_NONBLOCK);
}

AgentProcess::~AgentProcess() {
    End();
}

std::string AgentProcess::TimeoutText() const {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, _timeoutSeconds);
    return std::string(digits, written.ptr) + " s (--agent-timeout)";
}

bool AgentProcess::WaitFor(int fd, short events, double seconds) const {
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(seconds));
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{fd, events, 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready > 0)
            return true;
        if (ready == 0)
            return false;
        if (errno != EINTR)
            Fail("cannot wait for the agent: " + SystemReason());
    }
}

void AgentProcess::Send(std::string_view line) {
    std::string text(line);
    text += '\n';
    std::size_t sent = 0;
    while (sent < text.size()) {
        if (_input < 0 || !WaitFor(_input, POLLOUT, _timeoutSeconds))
            Fail("the agent read nothing within " + TimeoutText());
        const ssize_t written = write(_input, text.data() + sent, text.size() - sent);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (errno == EPIPE) {
            Fail(kGone);
        } else if (errno != EAGAIN && errno != EINTR) {
            Fail("cannot write to the agent: " + SystemReason());
        }
    }
}

std::string AgentProcess::Receive() {
    const Clock::time_point deadline =
        Clock::now() +
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_timeoutSeconds));
    for (;;) {
        const std::size_t end = _received.find('\n');
        if (end != std::string::npos) {
            std::string line = _received.substr(0, end);
            _received.erase(0, end + 1);
            return line;
        }
        if (_received.size() > kLongestLine)
            Fail("the agent wrote a line longer than " + std::to_string(kLongestLine) + " bytes");
        const std::chrono::duration<double> left = deadline - Clock::now();
        if (_output < 0 || !WaitFor(_output, POLLIN, std::max(0.0, left.count())))
            Fail("the agent gave no answer within " + TimeoutText());
        char buffer[4096];
        const ssize_t read = ::read(_output, buffer, sizeof buffer);
        if (read > 0)
            _received.append(buffer, static_cast<std::size_t>(read));
        else if (read == 0)
            Fail(kGone);
        else if (errno != EAGAIN && errno != EINTR)
            Fail("cannot read from the agent: " + SystemReason());
    }
}

bool AgentProcess::WaitForExit(double seconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(seconds));
    while (_output >= 0) {
        const std::chrono::duration<double> left = deadline - Clock::now();
        if (left.count() <= 0.0 || !WaitFor(_output, POLLIN, left.count()))
            return false;
        char buffer[4096];
        const ssize_t read = ::read(_output, buffer, sizeof buffer);
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR))
            CloseQuietly(_output);
    }
    return true;
}

void AgentProcess::End() {
    if (_pid <= 0)
        return;
    CloseQuietly(_input);
    // Its output closes when the agent (and all it started) has gone.
    if (!WaitForExit(kExitWaitSeconds)) {
        kill(-_pid, SIGTERM);
        WaitForExit(kExitWaitSeconds);
    }
    CloseQuietly(_output);
    // Whatever is left of the group, even with its output closed; the group cannot be
    // anybody else's while the agent is not yet reaped.
    kill(-_pid, SIGKILL);
    int status = 0;
    while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
}
