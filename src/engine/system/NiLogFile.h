#pragma once
// One engine log file with its opening and closing frame.

#include <cstdio>
#include <string>

class NiLogFile
{
public:
    // Mode 0 appends, mode 1 truncates; any other mode opens nothing.
    NiLogFile(const char* name, int mode, bool flush);
    ~NiLogFile();
    NiLogFile(const NiLogFile&) = delete;
    NiLogFile& operator=(const NiLogFile&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    const std::string& GetName() const { return m_name; }
    void Write(const char* text);

private:
    void WriteFrame(const char* event);

    std::string m_name;
    FILE* m_pFile = nullptr;
    bool m_bFlush = false;
};
