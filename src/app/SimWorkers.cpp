/*
 * Splits the matches over forked processes and hands their outcomes back in match order. Each
 * child plays its share in Work and sends one frame per match down its own pipe, then a frame with
 * its totals. Parent polls the pipes, cuts the bytes into frames, holds early outcomes in _waiting
 * and passes them to `take` when _next reaches them. Start must come before Gather, and Parent's
 * destructor ends and collects children that still run.
 */
#include "app/SimWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What a worker sends: each match's outcome, then its totals once all are played.
enum class FrameKind : char {
    Match = 'M',
    Totals = 'T',
};

// Sent as raw memory, followed by textSize and errorSize bytes. That works because both ends are
// the same forked program and agree on layout and byte order.
struct FrameHeader {
    FrameKind kind;
    std::int32_t index;
    std::int32_t status;
    std::uint32_t textSize;
    std::uint32_t errorSize;
};

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string received;
    bool sentTotals = false;
    // It sent an outcome that stops the run, and played no further.
    bool stopped = false;
};

// For the child only: a failed write ends the process. A pipe may take part of the data, so the
// loop goes on with the rest.
void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(1);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void Send(int fd, FrameKind kind, int index, const SimOutcome& outcome) {
    const FrameHeader header{kind, index, outcome.status,
                             static_cast<std::uint32_t>(outcome.text.size()),
                             static_cast<std::uint32_t>(outcome.error.size())};
    std::string frame(reinterpret_cast<const char*>(&header), sizeof header);
    frame += outcome.text;
    frame += outcome.error;
    WriteAll(fd, frame.data(), frame.size());
}

// A worker's life: its share of the matches, then its totals. It leaves with _exit, so
// nothing of the parent's (buffered streams, the report file) is flushed or closed twice.
[[noreturn]] void Work(int fd, int worker, int workers, int count, const SimWorkers::Play& play) {
    try {
        SimSummary summary;
        // With 3 workers and 10 matches, worker 0 plays 0, 3, 6 and 9, and worker 1 plays 1, 4 and
        // 7.
        for (int index = worker; index < count; index += workers) {
            const SimOutcome outcome = play(index, summary);
            Send(fd, FrameKind::Match, index, outcome);
            if (outcome.status != 0)
                _exit(0);
        }
        Send(fd, FrameKind::Totals, -1, SimOutcome{summary.Totals(), 0, ""});
    } catch (...) {
        // An exception must not leave the child, or it would unwind into its copy of the parent's
        // code.
        _exit(1);
    }
    _exit(0);
}

std::string ExitText(int status) {
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

class Parent {
public:
    Parent(int count, const SimWorkers::Take& take) : _count(count), _take(take) {}
    ~Parent() {
        for (Worker& worker : _workers) {
            // The signal goes before the wait, or a busy worker would be waited for until it had
            // played its share. A pid of -1 must not reach kill(), where it addresses all
            // processes.
            if (worker.pid > 0)
                kill(worker.pid, SIGTERM);
            Reap(worker);
        }
    }
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;

    void Start(int workers, const SimWorkers::Play& play) {
        // A forked worker inherits unwritten buffers; there must be none.
        std::cout.flush();
        std::fflush(nullptr);
        for (int worker = 0; worker < workers; ++worker) {
            int fds[2];
            if (pipe2(fds, O_CLOEXEC) != 0)
                throw std::runtime_error(std::string("cannot start a worker: ") +
                                         std::strerror(errno));
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                Work(fds[1], worker, workers, _count, play);
            }
            // Closed before the next fork, so no later worker holds this write end; otherwise the
            // pipe would not report its end when its own worker exits.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                throw std::runtime_error(std::string("cannot start a worker: ") +
                                         std::strerror(errno));
            }
            _workers.push_back(Worker{pid, fds[0], "", false, false});
        }
    }

    // If match 5 arrives failed while 3 is still being played, it waits until 3 and 4 are taken,
    // so the output keeps the order of a run in one process. An empty result means `take` refused
    // an outcome.
    std::optional<SimSummary> Gather() {
        while (_next < _count || !AllSentTotals()) {
            Wait();
            // Outcomes go on in match order, whichever worker was quicker.
            for (auto found = _waiting.find(_next); found != _waiting.end();
                 found = _waiting.find(_next)) {
                if (!_take(found->second))
                    return std::nullopt;
                _waiting.erase(found);
                ++_next;
            }
        }
        for (Worker& worker : _workers) {
            const int status = Reap(worker);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                throw std::runtime_error("a worker process ended with " + ExitText(status));
        }
        return _totals;
    }

private:
    bool AllSentTotals() const {
        return std::all_of(_workers.begin(), _workers.end(),
                           [](const Worker& worker) { return worker.sentTotals; });
    }

    void Wait() {
        std::vector<pollfd> watched;
        // poll() skips entries with a negative descriptor, so closed pipes keep their place and
        // `watched` stays paired with _workers by index.
        for (const Worker& worker : _workers)
            watched.push_back(
                pollfd{worker.fd, static_cast<short>(worker.fd >= 0 ? POLLIN : 0), 0});
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                return;
            throw std::runtime_error(std::string("cannot wait for the workers: ") +
                                     std::strerror(errno));
        }
        for (std::size_t index = 0; index < _workers.size(); ++index) {
            if (watched[index].revents != 0)
                Read(_workers[index]);
        }
    }

    void Read(Worker& worker) {
        char buffer[1 << 16];
        const ssize_t read = ::read(worker.fd, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            return;
        if (read > 0) {
            worker.received.append(buffer, static_cast<std::size_t>(read));
            TakeFrames(worker);
            return;
        }
        // End of data or a read error. That is expected after the totals or after an outcome that
        // stops the run; otherwise the worker ended early.
        close(worker.fd);
        worker.fd = -1;
        if (!worker.sentTotals && !worker.stopped)
            throw std::runtime_error("a worker process stopped before its matches were played (" +
                                     ExitText(Reap(worker)) + ")");
    }

    // A read may end anywhere in a frame. Two frames of 320 bytes (a 20-byte header and 300 of
    // text) arriving as 500 and 140 bytes give one frame each time, with 180 bytes kept in
    // between.
    void TakeFrames(Worker& worker) {
        std::string& bytes = worker.received;
        std::size_t start = 0;
        FrameHeader header;
        while (bytes.size() - start >= sizeof header) {
            std::memcpy(&header, bytes.data() + start, sizeof header);
            const std::size_t size = sizeof header + header.textSize + header.errorSize;
            if (bytes.size() - start < size)
                break;
            const char* body = bytes.data() + start + sizeof header;
            SimOutcome outcome{std::string(body, header.textSize), header.status,
                               std::string(body + header.textSize, header.errorSize)};
            if (header.kind == FrameKind::Totals) {
                _totals.Add(SimSummary::Parse(outcome.text));
                worker.sentTotals = true;
            } else {
                worker.stopped = outcome.status != 0;
                _waiting.emplace(header.index, std::move(outcome));
            }
            start += size;
        }
        bytes.erase(0, start);
    }

    // Can be called again: pid and fd are reset, so a second call closes and waits for nothing and
    // returns 0.
    static int Reap(Worker& worker) {
        if (worker.fd >= 0)
            close(worker.fd);
        worker.fd = -1;
        int status = 0;
        if (worker.pid > 0) {
            while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        worker.pid = -1;
        return status;
    }

    const int _count;
    const SimWorkers::Take& _take;
    std::vector<Worker> _workers;
    std::map<int, SimOutcome> _waiting;
    int _next = 0;
    SimSummary _totals;
};

}  // namespace

// Jobs of 0 or less mean one worker per online core. The result is capped by the matches but is at
// least 1: 8 cores and 3 matches give 3.
int SimWorkers::Count(int jobs, int matches) {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    const int wanted = jobs > 0 ? jobs : static_cast<int>(std::max(1L, cores));
    return std::max(1, std::min(wanted, matches));
}

std::optional<SimSummary> SimWorkers::Run(int workers, int count, const Play& play,
                                          const Take& take) {
    Parent parent(count, take);
    parent.Start(workers, play);
    return parent.Gather();
}
