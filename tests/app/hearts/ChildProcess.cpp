/*
 * Starts a program with posix_spawnp and follows it by its process id until its exit status is
 * collected. The constructor leaves the id at -1 when the start fails, Wait polls and keeps the
 * status, and the destructor kills and reaps a child whose status was not collected.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, int outFd,
                           const std::string& errPath) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> fullEnv = env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        fullEnv.emplace_back(*entry);
    // The pointers are taken once fullEnv is complete, because its growth could move the strings
    // they point into.
    std::vector<char*> envp;
    for (const std::string& entry : fullEnv)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    if (!errPath.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawnp(&_pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
        _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (_pid > 0 && !_status) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!_status && _pid > 0) {
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == _pid) {
            // A child can be reaped once, so the status is kept for later calls. Death by SIGKILL,
            // signal 9, gives 137.
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        // Checked after the poll, so even a zero limit looks once.
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return _status;
}
