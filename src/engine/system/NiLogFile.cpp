/*
 * Writes text to one file between an opening and a closing banner. The constructor settles whether
 * the file is open at all; after a failed open, Write and the destructor do nothing, so callers
 * may use the object without testing IsOpen.
 */
#include "engine/system/NiLogFile.h"

#include "engine/system/NiText.h"
#include "platform/win32/FileSystem.h"

#include <ctime>

namespace {
constexpr size_t MaxName = 255;
} // namespace

NiLogFile::NiLogFile(const char* name, int mode, bool flush)
    : m_name(name ? name : ""), m_bFlush(flush)
{
    if (m_name.size() > MaxName)
    {
        m_name.resize(MaxName);
    }
    // Text mode and commit-on-flush are Windows runtime modes; here every
    // flush reaches the file system anyway.
    const char16_t* openMode = mode == 0 ? u"a+" : (mode == 1 ? u"w" : nullptr);
    if (!openMode)
    {
        return;
    }
    m_pFile = _wfopen(NiWidenPath(m_name.c_str()).c_str(), openMode);
    if (m_pFile)
    {
        WriteFrame("Opened");
    }
}

NiLogFile::~NiLogFile()
{
    if (m_pFile)
    {
        // The closing banner goes through the stream, so it comes before fclose.
        WriteFrame("Closed");
        std::fclose(m_pFile);
    }
}

// Needs an open file, which both callers check first. The time is UTC; tm_mon counts from 0 and
// tm_year from 1900, hence the additions.
void NiLogFile::WriteFrame(const char* event)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::fprintf(m_pFile, "/******************************************************\n");
    std::fprintf(m_pFile, "* %s - Log File %s\n", m_name.c_str(), event);
    std::fprintf(m_pFile, "*     %02d/%02d/%04d - %2d:%02d:%02d\n", utc.tm_mon + 1, utc.tm_mday,
                 utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    std::fprintf(m_pFile, "******************************************************/\n");
    if (m_bFlush)
    {
        std::fflush(m_pFile);
    }
}

void NiLogFile::Write(const char* text)
{
    if (!m_pFile || !text)
    {
        return;
    }
    // fputs adds no line break, so the text must bring its own.
    std::fputs(text, m_pFile);
    if (m_bFlush)
    {
        std::fflush(m_pFile);
    }
}
