/*
 * Forks a child that runs the work and writes the resulting bytes to a pipe, while the parent
 * reads them under a deadline and then collects the exit status. Reading comes before waiting: a
 * child with more bytes than the pipe holds blocks until they are read. The end of the pipe alone
 * does not mean success, because a crash closes it too, so the status decides.
 */
#include "platform/d3dx9/shaders/IsolatedCall.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Results larger than this are taken as a runaway child.
constexpr size_t kMaxResultBytes = 64u << 20;

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = write(fd, data, size);
        // A signal may interrupt the call before any byte is written; that is a retry, not a
        // failure.
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written <= 0)
        {
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Reads until the child closes its end, the time runs out or the result
// grows too large; false in the last two cases.
bool ReadAll(int fd, std::chrono::steady_clock::time_point deadline, std::vector<uint8_t>& out)
{
    uint8_t buffer[65536];
    for (;;)
    {
        // Worked out anew in each round, so that interrupted polls and a slow trickle of data
        // cannot stretch the limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            return false;
        }
        pollfd watched{fd, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
        {
            continue;
        }
        if (ready <= 0)
        {
            return false;
        }
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
        {
            continue;
        }
        if (got <= 0)
        {
            return got == 0;
        }
        if (out.size() + size_t(got) > kMaxResultBytes)
        {
            return false;
        }
        out.insert(out.end(), buffer, buffer + got);
    }
}
} // namespace

bool IsolatedCall::Run(const std::function<std::vector<uint8_t>()>& work,
                       std::chrono::milliseconds timeLimit, std::vector<uint8_t>& result,
                       std::string& failure)
{
    result.clear();
    int fds[2];
    if (pipe(fds) != 0)
    {
        failure = std::string("no pipe for the compiler process: ") + std::strerror(errno);
        return false;
    }
    const pid_t child = fork();
    if (child < 0)
    {
        failure = std::string("no compiler process: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0)
    {
        close(fds[0]);
        // The child works on its own copy of the memory. What the work changes there is lost to
        // the parent; just the returned bytes come back.
        const std::vector<uint8_t> bytes = work();
        // No exit handlers: they belong to the parent.
        _exit(WriteAll(fds[1], bytes.data(), bytes.size()) ? 0 : 1);
    }
    // The parent's copy of the write end has to go first, or the read below would never see the
    // end of the data.
    close(fds[1]);
    const bool complete = ReadAll(fds[0], std::chrono::steady_clock::now() + timeLimit, result);
    close(fds[0]);
    if (!complete)
    {
        // The child may still be computing. Without the kill, the wait below could last as long as
        // the work does.
        kill(child, SIGKILL);
    }
    int status = 0;
    // Collects the child in every case, so that no zombie process is left behind.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (!complete)
    {
        failure = "the compiler ran out of time";
        return false;
    }
    // Bytes read before a crash may still be in result, so it is valid only when Run returns true.
    if (WIFSIGNALED(status))
    {
        failure = "the compiler crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        failure = "the compiler process failed";
        return false;
    }
    return true;
}
