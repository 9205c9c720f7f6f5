/*
 * The working folder and XDG_DATA_HOME belong to the whole process, so objects of this class must
 * be nested, not overlapped, for each to restore what it found.
 */
#pragma once
// Runs a test inside a fresh temporary folder as the working folder, with the
// user's data folder below it, and restores both afterwards.

#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class WorkingFolder
{
public:
    WorkingFolder() : m_previous(std::filesystem::current_path())
    {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        m_hadDataHome = dataHome != nullptr;
        // Copies the value before setenv, which may invalidate the pointer that getenv returned.
        // The separate flag tells an unset variable from an empty one.
        m_dataHome = dataHome ? dataHome : "";
        ::setenv("XDG_DATA_HOME", (m_folder.Path() / "userdata").c_str(), 1);
        std::filesystem::current_path(m_folder.Path());
    }
    ~WorkingFolder()
    {
        // Leaves the temporary folder before m_folder is destroyed, which happens only after this
        // body ends.
        std::filesystem::current_path(m_previous);
        if (m_hadDataHome)
        {
            ::setenv("XDG_DATA_HOME", m_dataHome.c_str(), 1);
        }
        else
        {
            ::unsetenv("XDG_DATA_HOME");
        }
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    std::filesystem::path Write(std::string_view relative, std::string_view content) const
    {
        return m_folder.Write(relative, content);
    }
    const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    TempFolder m_folder;
    std::filesystem::path m_previous;
    bool m_hadDataHome = false;
    std::string m_dataHome;
};
