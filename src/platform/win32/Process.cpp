/*
 * Starts children with posix_spawn and collects their exit codes with waitpid; StartProcess
 * returns the id that WaitForProcess takes, and a failure in either gives -1.
 */
#include "platform/win32/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace platform {

int StartProcess(const std::string& path, const std::vector<std::string>& arguments)
{
    if (path.empty() || path.front() != '/')
    {
        return -1;
    }
    std::vector<char*> argv;
    // Two extra slots: argv[0] is the path and a null pointer ends the vector.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
    {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    {
        return -1;
    }
    return static_cast<int>(child);
}

int WaitForProcess(int processId)
{
    // waitpid reads 0 and negative ids as groups or any child, so they are refused, including the
    // -1 of a failed start.
    if (processId <= 0)
    {
        return -1;
    }
    int status = 0;
    pid_t result = -1;
    do
    {
        result = waitpid(static_cast<pid_t>(processId), &status, 0);
    } while (result < 0 && errno == EINTR);
    if (result < 0 || !WIFEXITED(status))
    {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::string OwnProgramPath()
{
    char buffer[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

} // namespace platform
