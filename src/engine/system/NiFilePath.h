#pragma once
// A file path taken apart into drive, directory, file name and extension,
// with an optional sub-directory inserted after the directory when the path
// is put back together.

#include <string>

class NiFilePath
{
public:
    explicit NiFilePath(const char* path);

    void SetDrive(const char* text) { m_drive = text ? text : ""; }
    void SetDirectory(const char* text) { m_directory = text ? text : ""; }
    void SetSubDirectory(const char* text) { m_subDirectory = text ? text : ""; }

    const std::string& GetDrive() const { return m_drive; }
    const std::string& GetDirectory() const { return m_directory; }
    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetExtension() const { return m_extension; }

    std::string GetFullPath() const;

private:
    std::string m_directory;
    std::string m_drive;
    std::string m_extension;
    std::string m_fileName;
    std::string m_subDirectory;
};
