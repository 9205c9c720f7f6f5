#pragma once
// Reads a network session recording (see NetRecordEntry) entry by entry. A file that is not a
// recording, an entry cut short, an unknown message id, a recorded object update (which no peer
// sends) or a payload length out of bounds is logged with the file and the byte offset and ends
// the reading: nothing past it is trusted.

#include "core/Strings.h"
#include "core/files/StdioFile.h"

#include <cstdint>

struct NetRecordEntry;

class NetRecordReader
{
public:
    static constexpr char kLogSource[] = "Source\\NetMessageFactory";

    enum class Next
    {
        Entry,
        End,
        Bad,
    };

    // Opens the file ("rb") and checks its header; false, logged unless the file is missing,
    // when it is no recording of this version.
    bool Open(const WString& path);
    bool IsOpen() const { return m_file != nullptr; }
    void Close();
    // The next entry; End at the end of the file; Bad (logged, the file closed) at a fault.
    Next Read(NetRecordEntry& entry);

private:
    Next Refuse(const char* reason);

    StdioFile m_file;
    WString m_path;
    uint64_t m_offset = 0;
};
