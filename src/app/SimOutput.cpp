/*
 * Writes to a borrowed stream or to a report file it owns, through the same _stream reference.
 * Write and Flush clear errno, act, then let Check record the first failure; from then on _problem
 * blocks further output and keeps its text. Finish closes the file and comes last.
 */
#include "app/SimOutput.h"

#include <cerrno>
#include <system_error>

#include "app/SimInputError.h"

SimOutput::SimOutput(std::ostream& stream, std::string name)
    : _stream(stream), _name(std::move(name)) {}

SimOutput::SimOutput(const std::string& reportPath)
    : _file(std::in_place, reportPath, std::ios::out | std::ios::trunc),
      _stream(*_file),
      _name("the report '" + reportPath + "'") {
    if (!*_file)
        throw SimInputError("cannot write the report '" + reportPath + "'");
}

// The streams keep no reason of their own: errno, cleared before each operation, holds
// the one the failing system call gave.
bool SimOutput::Check() {
    if (_problem.empty() && !_stream) {
        const int error = errno;
        _problem = "cannot write " + _name + ": " +
                   (error != 0 ? std::generic_category().message(error) : "unknown error");
    }
    return _problem.empty();
}

bool SimOutput::Write(const std::function<void(std::ostream&)>& write) {
    if (!_problem.empty())
        return false;
    errno = 0;
    write(_stream);
    return Check();
}

bool SimOutput::Flush() {
    if (!_problem.empty())
        return false;
    errno = 0;
    _stream.flush();
    return Check();
}

bool SimOutput::Finish() {
    if (!Flush())
        return false;
    // Closing can fail after a good flush. A second Finish() would fail on the closed file, so
    // call it once.
    if (_file)
        _file->close();
    return Check();
}
