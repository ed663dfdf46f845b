#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace maischtakt::powerloss {

// Runs a program of the tests to its end, handing each piece of its stdout
// to onOutput as it comes; returns the status that waitpid gave.
inline int RunPiped(std::vector<std::string> arguments, const std::function<void(std::string_view)>& onOutput) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    char bytes[4096];
    for (ssize_t got = 0; (got = ::read(pipeEnds[0], bytes, sizeof bytes)) > 0;) {
        onOutput(std::string_view(bytes, static_cast<std::size_t>(got)));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace maischtakt::powerloss
