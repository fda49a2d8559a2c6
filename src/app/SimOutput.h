#pragma once

#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

// Where hearts-sim writes its lines (standard output or the report file), checked
// after every write and at the final flush and close: a full disk or a closed pipe
// must not pass for a complete report. The first failure is one line naming the output
// and the system's reason.
class SimOutput {
public:
    // Writes to `stream`, named `name` in the failure line.
    SimOutput(std::ostream& stream, std::string name);
    // Creates (or truncates) the report file; throws SimInputError when it cannot.
    explicit SimOutput(const std::string& reportPath);

    // Runs `write` on the stream; false once a write has failed.
    bool Write(const std::function<void(std::ostream&)>& write);
    // Flushes, so a reader at the other end of a pipe has every line so far; false when
    // that or an earlier write failed.
    bool Flush();
    // Flushes, and closes a report file; false when that or an earlier write failed.
    bool Finish();
    // The failure's line (without "hearts-sim: "), or empty.
    const std::string& Problem() const { return _problem; }

private:
    bool Check();

    std::optional<std::ofstream> _file;
    std::ostream& _stream;
    std::string _name;
    std::string _problem;
};
