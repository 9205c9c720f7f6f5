#pragma once
// Two log files of a network connection. The primary one is opened by Open; the secondary one
// stands for the connection's link to its peer (see NetConnection::IsConnected).

#include "core/Strings.h"

#include <cstdio>

class NetLog
{
public:
    NetLog() = default;
    virtual ~NetLog();
    NetLog(const NetLog&) = delete;
    NetLog& operator=(const NetLog&) = delete;

    // Closes an open primary file and opens the path for binary writing; false when that fails.
    virtual bool Open(const WString& path);

    bool IsPrimaryOpen() const { return m_primary != nullptr; }

private:
    FILE* m_primary = nullptr;
    FILE* m_secondary = nullptr;
};
