/*
 * Builds a shell command for hearts-sim, collects its standard output through a pipe and its
 * standard error through a file, and offers helpers to split and filter the text.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "SimTestFiles.h"
#include "platform/core/Files.h"

// Runs the hearts-sim program itself, as a user would, through the shell.

struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

// The arguments enter the command unquoted, so the shell splits them and callers must quote paths
// with spaces. An exit code of -1 means the pipe did not open or the shell did not exit normally.
inline RunResult RunSim(const std::string& arguments) {
    const std::string errPath = WriteTestFile("stderr.txt", "");
    const std::string command =
        std::string("'") + HEARTS_SIM_PATH + "' " + arguments + " 2>'" + errPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, "", ""};
    std::string out;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, read);
    // Waits for the program to end, so the error file is complete before it is read.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out,
            platform::Files::ReadAll(errPath).value_or("")};
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The lines of stderr that are not the engine's own log lines.
inline std::vector<std::string> ProblemLines(const std::string& err) {
    std::vector<std::string> problems;
    for (const std::string& line : Lines(err)) {
        if (line.rfind("hearts-sim: ", 0) == 0)
            problems.push_back(line);
    }
    return problems;
}

inline std::string ReadFile(const std::string& path) {
    return platform::Files::ReadAll(path).value_or("<missing>");
}
