/*
 * Open writes the file header, and each Write turns a message into bytes through a temporary bit
 * stream and appends them behind a 15-byte entry header. The offsets used here must match those
 * NetRecordReader reads.
 */
#include "online/recording/NetRecordWriter.h"

#include "online/messages/NetMessage.h"
#include "online/recording/NetRecordEntry.h"
#include "online/transport/BitStream.h"
#include "online/transport/LittleEndian.h"
#include "online/transport/NetStream.h"
#include "platform/win32/FileSystem.h"

#include <cstdio>
#include <memory>
#include <vector>

bool NetRecordWriter::Open(const WString& path)
{
    Close();
    m_file.reset(_wfopen(path.c_str(), u"wb"));
    if (!m_file)
    {
        return false;
    }
    uint8_t header[NetRecordEntry::kFileHeaderBytes];
    std::copy(std::begin(NetRecordEntry::kMagic), std::end(NetRecordEntry::kMagic), header);
    PutLittleEndian(header + 4, NetRecordEntry::kVersion);
    // The flush also brings out a failure that fwrite's buffering would hide until later.
    if (std::fwrite(header, 1, sizeof(header), m_file.get()) != sizeof(header) ||
        std::fflush(m_file.get()))
    {
        Close();
        return false;
    }
    return true;
}

void NetRecordWriter::Close()
{
    m_file.reset();
}

bool NetRecordWriter::Write(uint32_t poll, NetMessage& message)
{
    if (!m_file)
    {
        return false;
    }
    NetStream stream(std::make_unique<BitStream>());
    message.WriteHeader(stream);
    int32_t bits = 0;
    // The bit count is dropped: the file stores whole bytes, the last one padded with zero bits.
    const std::vector<uint8_t> payload = stream.GetStream()->CopyOut(bits);
    // This refusal leaves the file open and untouched, so later messages can still be recorded;
    // the reader would refuse such a length.
    if (payload.empty() || payload.size() > NetRecordEntry::kMaxPayload)
    {
        return false;
    }
    std::vector<uint8_t> bytes(NetRecordEntry::kEntryHeaderBytes);
    PutLittleEndian(bytes.data(), poll);
    PutLittleEndian(bytes.data() + 4, message.address);
    bytes[8] = uint8_t(message.port);
    bytes[9] = uint8_t(message.port >> 8);
    bytes[10] = message.messageId;
    PutLittleEndian(bytes.data() + 11, uint32_t(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    // Header and payload go out in one call; after a failure the file may end in a partial entry,
    // so nothing more may follow it.
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size() ||
        std::fflush(m_file.get()))
    {
        Close();
        return false;
    }
    return true;
}
