#pragma once
// Candidate locations of a file named inside another file: the path as given,
// the bare name, then the path and the bare name below the referring file's
// folder. A name that could reach outside those folders (absolute, with a
// drive, or with a ".." level) yields no candidate at all.

#include <string>

class NiFileSearchPath
{
public:
    virtual ~NiFileSearchPath() = default;

    // False when the path is refused and the search yields nothing.
    bool SetFilePath(const char* path);
    // Keeps only the drive and folder of the path.
    void SetReferencePath(const char* path);
    const std::string& GetReferencePath() const { return m_referencePath; }

    virtual void Reset() { m_iNextPath = 0; }
    // Writes the next candidate to out; false when they are exhausted.
    virtual bool GetNextSearchPath(std::string& out);

    // True for a relative path without ".." levels; "\\" and "/" both
    // separate levels.
    static bool StaysInsideSearchFolders(const char* path);

    // A folder tried last; empty unless an application sets it.
    static void SetDefaultPath(const char* path);

private:
    static constexpr size_t MaxPath = 259;

    int m_iNextPath = 0;
    bool m_bRefused = false;
    std::string m_filePath;
    std::string m_referencePath;
    static std::string ms_defaultPath;
};
