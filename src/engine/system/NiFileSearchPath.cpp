#include "engine/system/NiFileSearchPath.h"

#include "engine/system/NiFilePath.h"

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
    m_bRefused = path && !StaysInsideSearchFolders(path);
    m_filePath = m_bRefused ? std::string() : Clipped(path, MaxPath);
    return !m_bRefused;
}

bool NiFileSearchPath::StaysInsideSearchFolders(const char* path)
{
    const std::string_view text = path ? path : "";
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if ((!text.empty() && isSeparator(text[0])) || text.find(':') != std::string_view::npos)
    {
        return false;
    }
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = start;
        while (end < text.size() && !isSeparator(text[end]))
        {
            ++end;
        }
        if (text.substr(start, end - start) == "..")
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

void NiFileSearchPath::SetReferencePath(const char* path)
{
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
