#pragma once
// Compiles the NSF files of a folder tree: each shader of a file that parses
// without error is written as "<shader name>.NSB" beside the file.

#include <cstdint>
#include <string>
#include <vector>

class NSFLoader
{
public:
    static NSFLoader* GetInstance();
    static void Destroy();

    // Returns the number of binary shader files written.
    uint32_t ParseAllNSFFiles(const char* directory, bool recurse);
    uint32_t ParseAllNSFFilesInList();

private:
    std::vector<std::string> m_kPaths;
};
