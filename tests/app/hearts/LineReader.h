#pragma once

#include <chrono>
#include <optional>
#include <string>

// The lines another process writes into a pipe, each wait with its own deadline.
class LineReader {
public:
    explicit LineReader(int fd) : _fd(fd) {}

    // The next line, or nothing when none came before the deadline or the pipe closed.
    std::optional<std::string> Next(std::chrono::steady_clock::time_point deadline);

private:
    int _fd;
    std::string _buffer;
};
