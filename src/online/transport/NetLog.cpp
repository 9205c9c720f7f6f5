/*
 * Opens and closes the log files; the old primary closes before its replacement opens, so a failed
 * Open leaves none.
 */
#include "online/transport/NetLog.h"

#include "platform/win32/FileSystem.h"

NetLog::~NetLog()
{
    if (m_primary)
    {
        std::fclose(m_primary);
    }
    if (m_secondary)
    {
        std::fclose(m_secondary);
    }
}

bool NetLog::Open(const WString& path)
{
    if (m_primary)
    {
        std::fclose(m_primary);
    }
    m_primary = _wfopen(path.c_str(), u"wb");
    return m_primary != nullptr;
}
