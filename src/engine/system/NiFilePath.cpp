/*
 * Takes a path apart once, in the constructor, and joins the parts again on request. Each step
 * cuts its part off the working string, so the order drive, directory, extension matters.
 */
#include "engine/system/NiFilePath.h"

namespace {
bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}
} // namespace

NiFilePath::NiFilePath(const char* path)
{
    // Split like the runtime library: "X:" drive, directory up to the last
    // separator, then the file name and the extension from its last dot.
    std::string rest = path ? path : "";
    if (rest.size() >= 2 && rest[1] == ':')
    {
        m_drive = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    const size_t lastSeparator = rest.find_last_of("\\/");
    if (lastSeparator != std::string::npos)
    {
        m_directory = rest.substr(0, lastSeparator + 1);
        rest.erase(0, lastSeparator + 1);
    }
    // With the directory already gone, a dot in a folder name cannot start an extension: C:\a.b\c
    // gives C:, \a.b\, c and no extension.
    const size_t dot = rest.find_last_of('.');
    if (dot != std::string::npos)
    {
        m_extension = rest.substr(dot);
        rest.erase(dot);
    }
    m_fileName = rest;
}

std::string NiFilePath::GetFullPath() const
{
    std::string directory = m_directory;
    // A directory without a closing separator gets one here: a with sub-directory b gives a\b,
    // while an empty directory adds none.
    if (!m_subDirectory.empty())
    {
        if (!directory.empty() && !IsSeparator(directory.back()))
        {
            directory += '\\';
        }
        directory += m_subDirectory;
    }
    std::string full = m_drive;
    full += directory;
    if (!directory.empty() && !IsSeparator(directory.back()))
    {
        full += '\\';
    }
    full += m_fileName;
    if (!m_extension.empty() && m_extension.front() != '.')
    {
        full += '.';
    }
    full += m_extension;
    return full;
}
