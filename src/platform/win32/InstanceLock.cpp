/*
 * Keeps one lock per object through flock on a file named after the lock; the open descriptor in
 * m_file stands for both the lock and the held state.
 */
#include "platform/win32/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

InstanceLock::~InstanceLock()
{
    Release();
}

std::string InstanceLock::LockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
    {
        return runtime;
    }
    const char* temporary = std::getenv("TMPDIR");
    return temporary && temporary[0] == '/' ? temporary : "/tmp";
}

bool InstanceLock::Acquire(const std::string& name)
{
    if (IsHeld())
    {
        return true;
    }
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    {
        return false;
    }
    const std::string path = LockFolder() + "/tolvenar-" + name + ".lock";
    // Close-on-exec matters because flock belongs to the open file: a child program that inherited
    // the descriptor would keep the lock after this process ended.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
    {
        return false;
    }
    // Non-blocking, so a lock held elsewhere fails at once instead of waiting.
    if (flock(file, LOCK_EX | LOCK_NB) != 0)
    {
        close(file);
        return false;
    }
    m_file = file;
    return true;
}

void InstanceLock::Release()
{
    if (m_file >= 0)
    {
        flock(m_file, LOCK_UN);
        close(m_file);
        m_file = -1;
    }
}

} // namespace platform
