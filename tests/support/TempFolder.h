#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.

#include "core/Strings.h"
#include "platform/win32/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

class TempFolder
{
public:
    TempFolder()
    {
        // Digits only after the prefix: some tests need a path without the letters "log".
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("tolvenar_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // The host path of the folder or of a path below it.
    std::filesystem::path Host(const std::string& below = "") const
    {
        return below.empty() ? m_path : m_path / below;
    }

    // The same path in the program's form ("\\" between levels).
    WString Wide(const std::string& below = "") const
    {
        return WString(platform::FromHostPath(Host(below).string()));
    }

    // Writes a file below the folder, making its parent folders.
    std::filesystem::path Write(std::string_view relative, std::string_view content) const
    {
        const auto file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(content.data(), content.size());
        return file;
    }

private:
    std::filesystem::path m_path;
};
