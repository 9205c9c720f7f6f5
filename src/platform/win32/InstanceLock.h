#pragma once
// The single-instance check: a named lock held for the life of the program,
// as a lock file in the user's runtime folder. The lock ends with the
// process, so a crashed instance never blocks the next start.

#include <string>

namespace platform {

class InstanceLock
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process holds the lock of that name (or the lock
    // file cannot be made). The name must be a plain file name.
    bool Acquire(const std::string& name);
    void Release();
    bool IsHeld() const { return m_file >= 0; }

    // The folder of the lock files: $XDG_RUNTIME_DIR, else the temporary folder.
    static std::string LockFolder();

private:
    int m_file = -1;
};

} // namespace platform
