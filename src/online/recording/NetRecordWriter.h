#pragma once
// Writes a network session recording (see NetRecordEntry): the messages a connection received,
// each with the poll that delivered it. Each entry is flushed at once, so a recording that ends
// with the program stays readable up to its last whole entry.

#include "core/Strings.h"
#include "core/files/StdioFile.h"

#include <cstdint>

class NetMessage;

class NetRecordWriter
{
public:
    // Creates the file ("wb") with its header, closing one open before; false when that fails.
    bool Open(const WString& path);
    bool IsOpen() const { return m_file != nullptr; }
    void Close();
    // False when the file is not open, the message is over the size limit or writing failed; a
    // failed write closes the file, so a recording never holds a broken entry in its middle.
    bool Write(uint32_t poll, NetMessage& message);

private:
    StdioFile m_file;
};
