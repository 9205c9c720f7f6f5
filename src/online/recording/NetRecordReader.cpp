/*
 * Open checks the file header, then each Read call takes one entry, checking its fixed part before
 * its payload. Every refusal goes through Refuse, which logs and closes the file, so a Read after
 * a fault returns End.
 */
#include "online/recording/NetRecordReader.h"

#include "core/ErrorImpl.h"
#include "online/messages/MessageIds.h"
#include "online/recording/NetRecordEntry.h"
#include "online/transport/LittleEndian.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

bool NetRecordReader::Open(const WString& path)
{
    Close();
    m_file.reset(_wfopen(path.c_str(), u"rb"));
    if (!m_file)
    {
        return false;
    }
    m_path = path;
    // The offset moves only past accepted data, so a refusal names the start of the bad entry, not
    // the byte where reading stopped.
    m_offset = 0;
    uint8_t header[NetRecordEntry::kFileHeaderBytes];
    if (std::fread(header, 1, sizeof(header), m_file.get()) != sizeof(header) ||
        !std::equal(std::begin(NetRecordEntry::kMagic), std::end(NetRecordEntry::kMagic), header) ||
        GetLittleEndian(header + 4) != NetRecordEntry::kVersion)
    {
        Refuse("no network recording of this version");
        return false;
    }
    m_offset = sizeof(header);
    return true;
}

void NetRecordReader::Close()
{
    m_file.reset();
}

NetRecordReader::Next NetRecordReader::Read(NetRecordEntry& entry)
{
    if (!m_file)
    {
        return Next::End;
    }
    uint8_t header[NetRecordEntry::kEntryHeaderBytes];
    const size_t got = std::fread(header, 1, sizeof(header), m_file.get());
    // Only a file that ends exactly between two entries ends normally; 1 to 14 header bytes, or a
    // read error, count as an entry cut short.
    if (got == 0 && std::feof(m_file.get()))
    {
        Close();
        return Next::End;
    }
    if (got != sizeof(header))
    {
        return Refuse("an entry cut short");
    }
    const uint8_t id = header[10];
    const uint32_t length = GetLittleEndian(header + 11);
    if (id >= MID_NUM_IDS)
    {
        return Refuse("an unknown message id");
    }
    // The connection never receives one (reading it would store its values into an object).
    if (id == MID_RECORD_UPDATEGAMEOBJECT)
    {
        return Refuse("a message no peer sends");
    }
    // Checked before the resize, so a damaged length cannot ask for up to 4 GiB.
    if (length == 0 || length > NetRecordEntry::kMaxPayload)
    {
        return Refuse("a message length out of bounds");
    }
    // The payload is the first part of the entry to change: after a short read it is altered while
    // the other fields keep their old values.
    entry.payload.resize(length);
    if (std::fread(entry.payload.data(), 1, length, m_file.get()) != length)
    {
        return Refuse("a message cut short");
    }
    entry.poll = GetLittleEndian(header);
    entry.address = GetLittleEndian(header + 4);
    entry.port = uint16_t(header[8] | header[9] << 8);
    entry.id = id;
    // With a 20-byte payload the first entry moves the offset from 8 to 8 + 15 + 20 = 43.
    m_offset += sizeof(header) + length;
    return Next::Entry;
}

NetRecordReader::Next NetRecordReader::Refuse(const char* reason)
{
    ERRORLOG()
        .At(kLogSource, __LINE__)
        .Error("Network replay # refused at byte #: #", m_path, m_offset, reason);
    Close();
    return Next::Bad;
}
