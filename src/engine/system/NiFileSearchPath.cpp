/*
 * Hands out candidate paths one per call, driven by the counter m_iNextPath. The file path and the
 * reference path are set first; GetNextSearchPath then builds each candidate from a fresh split of
 * the file path. Setting a new path leaves the counter where it is, so a reused object needs Reset
 * before another search.
 */
#include "engine/system/NiFileSearchPath.h"

#include "engine/system/NiFilePath.h"
#include "platform/win32/RelativePath.h"

#include <string_view>

std::string NiFileSearchPath::ms_defaultPath;

namespace {
std::string Clipped(const char* path, size_t maximum)
{
    std::string text = path ? path : "";
    if (text.size() > maximum)
    {
        text.resize(maximum);
    }
    return text;
}
} // namespace

bool NiFileSearchPath::SetFilePath(const char* path)
{
    // The whole path is checked before it is clipped to MaxPath. Null is not refused and counts as
    // an empty name.
    m_bRefused = path && !StaysInsideSearchFolders(path);
    m_filePath = m_bRefused ? std::string() : Clipped(path, MaxPath);
    return !m_bRefused;
}

bool NiFileSearchPath::StaysInsideSearchFolders(const char* path)
{
    return StaysBelowRoot(std::string_view(path ? path : ""));
}

void NiFileSearchPath::SetReferencePath(const char* path)
{
    // The part after the last separator is dropped, so a folder needs its closing separator:
    // C:\a\b keeps only C:\a\.
    const NiFilePath split(Clipped(path, MaxPath).c_str());
    m_referencePath = split.GetDrive() + split.GetDirectory();
}

void NiFileSearchPath::SetDefaultPath(const char* path)
{
    ms_defaultPath = Clipped(path, MaxPath);
}

bool NiFileSearchPath::GetNextSearchPath(std::string& out)
{
    if (m_bRefused)
    {
        return false;
    }
    NiFilePath path(m_filePath.c_str());
    const std::string directory = path.GetDirectory();
    switch (m_iNextPath)
    {
    case 0:
        break;
    case 1:
        path.SetDrive("");
        path.SetDirectory("");
        break;
    case 2:
        path.SetDrive("");
        path.SetDirectory(m_referencePath.c_str());
        path.SetSubDirectory(directory.c_str());
        break;
    case 3:
        path.SetDrive("");
        path.SetDirectory(m_referencePath.c_str());
        break;
    case 4:
        if (ms_defaultPath.empty())
        {
            return false;
        }
        path.SetDrive("");
        path.SetDirectory(ms_defaultPath.c_str());
        break;
    default:
        return false;
    }
    out = path.GetFullPath();
    ++m_iNextPath;
    return true;
}
