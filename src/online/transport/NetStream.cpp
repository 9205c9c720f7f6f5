/*
 * Encodes and decodes typed values on a bit stream that is either owned or borrowed. m_stream is
 * the working pointer in both cases and m_owned only decides the lifetime, so the two must change
 * together. Values whose form depends on the mode go through WriteValue and ReadValue, plain ones
 * through WriteBytes and ReadBytes. The larger values are built from these, so each write and its
 * read must keep the same order and the same choice of form.
 */
#include "online/transport/NetStream.h"

#include "core/StringConvert.h"
#include "platform/winsock/Winsock.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {
// A length counts the characters and the terminating zero in 16 bits.
constexpr size_t kMaxTextCharacters = std::numeric_limits<uint16_t>::max() - 1;
} // namespace

// m_owned is declared before m_stream and so is initialized first; get() already sees the moved
// pointer.
NetStream::NetStream(std::unique_ptr<BitStream> stream, bool packed)
    : m_owned(std::move(stream)), m_stream(m_owned.get()), m_packed(packed)
{
}

NetStream::NetStream(BitStream& stream, bool packed) : m_stream(&stream), m_packed(packed) {}

void NetStream::Destroy()
{
    m_owned.reset();
    m_stream = nullptr;
}

void NetStream::Reset(bool fresh)
{
    if (fresh)
    {
        // A stream that borrowed its bit stream becomes an owner here; the caller's bit stream is
        // left as it is.
        Replace(BitStream::Fresh());
    }
    else if (m_stream)
    {
        m_stream->Clear();
    }
}

void NetStream::Replace(std::unique_ptr<BitStream> other)
{
    m_owned = std::move(other);
    m_stream = m_owned.get();
}

bool NetStream::HostIsBigEndian()
{
    // htonl returns its argument unchanged only where network order is the host's own; a
    // little-endian host turns 0x3039 into 0x39300000.
    static const bool bigEndian = winsock::htonl(12345) == 12345;
    return bigEndian;
}

void NetStream::ReverseOnBigEndianHost(uint8_t* bytes, size_t count)
{
    if (HostIsBigEndian())
    {
        std::reverse(bytes, bytes + count);
    }
}

void NetStream::WriteValue(const uint8_t* bytes, int32_t count)
{
    if (!m_stream)
    {
        return;
    }
    if (m_packed)
    {
        // The packed calls count bits, the plain ones bytes: a 32-bit integer passes 32 here and 4
        // below.
        m_stream->WritePacked(bytes, 8 * count);
    }
    else
    {
        m_stream->WriteBytes(bytes, count);
    }
}

bool NetStream::ReadValue(uint8_t* bytes, int32_t count)
{
    if (!m_stream)
    {
        return false;
    }
    return m_packed ? m_stream->ReadPacked(bytes, 8 * count) : m_stream->ReadBytes(bytes, count);
}

void NetStream::WriteBytes(const uint8_t* bytes, int32_t count)
{
    if (m_stream)
    {
        m_stream->WriteBytes(bytes, count);
    }
}

bool NetStream::ReadBytes(uint8_t* bytes, int32_t count)
{
    return m_stream && m_stream->ReadBytes(bytes, count);
}

bool NetStream::PeekRaw8(uint8_t& value)
{
    if (!m_stream)
    {
        return false;
    }
    const int32_t position = m_stream->GetReadPosition();
    const bool read = m_stream->ReadBits(&value, 8);
    // Restored after a failed read as well, so a peek never moves the position.
    m_stream->SetReadPosition(position);
    return read;
}

void NetStream::WriteBool(bool value)
{
    if (m_stream)
    {
        m_stream->WriteBit(value);
    }
}

bool NetStream::ReadBool(bool& value)
{
    return m_stream && m_stream->ReadBit(value);
}

void NetStream::WritePoint3(const NiPoint3& point)
{
    for (const float v : {point.x, point.y, point.z})
    {
        WriteRaw(std::bit_cast<uint32_t>(v));
    }
}

bool NetStream::ReadPoint3(NiPoint3& point)
{
    // Read into locals first, so a stream that ends early leaves the point unchanged.
    uint32_t bits[3];
    if (!ReadRaw(bits[0]) || !ReadRaw(bits[1]) || !ReadRaw(bits[2]))
    {
        return false;
    }
    point.x = std::bit_cast<float>(bits[0]);
    point.y = std::bit_cast<float>(bits[1]);
    point.z = std::bit_cast<float>(bits[2]);
    return true;
}

void NetStream::WriteInt3(int32_t first, int32_t second, int32_t third)
{
    // The third value leads: (1, 2, 3) travels as 3, 1, 2, and ReadInt3 must follow that order. A
    // read that fails midway has already overwritten the earlier values.
    Write(third);
    Write(first);
    Write(second);
}

bool NetStream::ReadInt3(int32_t& first, int32_t& second, int32_t& third)
{
    return Read(third) && Read(first) && Read(second);
}

void NetStream::WriteByteInt(uint8_t byte, uint32_t value)
{
    WriteRaw8(byte);
    Write(value);
}

bool NetStream::ReadByteInt(uint8_t& byte, uint32_t& value)
{
    return ReadRaw8(byte) && Read(value);
}

void NetStream::WritePackedImage(const uint8_t* image, int32_t n)
{
    if (m_stream)
    {
        m_stream->WritePacked(image, n);
    }
}

bool NetStream::ReadPackedImage(uint8_t* image, int32_t n)
{
    return m_stream && m_stream->ReadPacked(image, n);
}

void NetStream::WriteText(std::string_view text, bool lengthPerMode)
{
    // At most 65534 characters remain, so the length reaches 65535 at most; one character more
    // would wrap it to 0.
    text = text.substr(0, std::min(text.size(), kMaxTextCharacters));
    const auto length = uint16_t(text.size() + 1);
    if (lengthPerMode)
    {
        Write(length);
    }
    else
    {
        WriteRaw(length);
    }
    WriteBytes(reinterpret_cast<const uint8_t*>(text.data()), int32_t(text.size()));
    WriteRaw8(0);
}

bool NetStream::ReadText(String& text, bool lengthPerMode)
{
    uint16_t length = 0;
    if (!(lengthPerMode ? Read(length) : ReadRaw(length)))
    {
        return false;
    }
    // The length includes the terminator: "abc" arrives as 4, then three characters and a zero.
    std::vector<uint8_t> bytes(length);
    if (!ReadBytes(bytes.data(), length))
    {
        return false;
    }
    // Without a zero byte the search stops at the end and all the bytes are kept; a zero inside
    // the text cuts it there.
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t(0));
    text.assign(bytes.begin(), end);
    return true;
}

void NetStream::WriteString(std::string_view text)
{
    if (!m_packed)
    {
        WriteText(text, false);
    }
}

bool NetStream::ReadString(String& text)
{
    return !m_packed && ReadText(text, false);
}

void NetStream::WriteWString(std::u16string_view text)
{
    // Narrowed first, so the length and its limit count narrow characters, not wide ones.
    WriteText(WideToNarrow(text), true);
}

bool NetStream::ReadWString(WString& text)
{
    String narrow;
    if (!ReadText(narrow, true))
    {
        return false;
    }
    text = NarrowToWide(narrow);
    return true;
}
