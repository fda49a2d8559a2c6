/*
 * Cuts the bytes read from a file descriptor into lines, keeping whatever follows a newline in the
 * buffer for the next call.
 */
#include "LineReader.h"

#include <poll.h>
#include <unistd.h>

std::optional<std::string> LineReader::Next(std::chrono::steady_clock::time_point deadline) {
    while (true) {
        // The buffer is searched before the clock is read, so a line already received is returned
        // even after the deadline.
        const std::size_t end = _buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{_fd, POLLIN, 0};
        // The time left is cut to whole milliseconds, so less than one counts as expired.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t read = ::read(_fd, chunk, sizeof chunk);
        // At the end of the pipe, text without a closing newline stays in the buffer and is not
        // returned.
        if (read <= 0)
            return std::nullopt;
        _buffer.append(chunk, static_cast<std::size_t>(read));
    }
}
