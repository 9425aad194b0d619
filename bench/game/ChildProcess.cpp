/*
 * Builds the child's environment and arguments as strings, spawns the program with both output
 * streams going to one file, and blocks until it ends. The parent's own environment is only read,
 * so one run's changes do not carry over to the next.
 */
#include "bench/game/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace benchgame {

int RunChild(const std::string& program, const std::vector<std::string>& args, const std::vector<EnvChange>& env,
             const std::string& outputFile, std::string& error) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool changed = false;
        // The "=" keeps longer names apart: a change to GL drops "GL=1" but leaves "GLX=1".
        for (const EnvChange& c : env) changed = changed || entry.rfind(c.name + "=", 0) == 0;
        if (!changed) environment.push_back(entry);
    }
    for (const EnvChange& c : env)
        if (c.value) environment.push_back(c.name + "=" + *c.value);
    // These arrays only borrow the strings' storage, so program, args and environment must stay
    // unchanged until the spawn returns.
    std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open above: stderr copies whatever descriptor 1 is by then.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        error = "cannot run " + program + ": " + std::strerror(spawned);
        return -1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        error = program + " did not finish (see " + outputFile + ")";
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace benchgame
