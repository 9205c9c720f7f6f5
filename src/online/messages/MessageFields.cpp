/*
 * Provides the shared wire forms for floats, four-float records, lists and trailing bytes, along
 * with two helpers that format object lines as text. Each write has a matching read that must
 * consume the same form, and the reads report failure through their result. The list functions
 * differ only in the element call they hand to the counted-list templates.
 */
#include "online/messages/MessageFields.h"

#include "core/StringConvert.h"
#include "online/messages/CountedList.h"
#include "online/transport/LittleEndian.h"
#include "online/transport/NetStream.h"

#include <bit>
#include <cstring>

void WriteFloat(NetStream& stream, float value)
{
    // Sends the bit pattern, not a converted number, so each value comes back exactly: 1.0 travels
    // as 0x3F800000.
    stream.WriteRaw32(std::bit_cast<uint32_t>(value));
}

bool ReadFloat(NetStream& stream, float& value)
{
    uint32_t bits = 0;
    if (!stream.ReadRaw32(bits))
    {
        return false;
    }
    value = std::bit_cast<float>(bits);
    return true;
}

void WriteRecord16(NetStream& stream, const float (&values)[4])
{
    uint8_t image[16];
    for (int i = 0; i < 4; ++i)
    {
        // Fixes the byte order whatever the machine: 1.0 becomes 00 00 80 3F, and value i starts
        // at byte 4 * i.
        PutLittleEndian(image + 4 * i, std::bit_cast<uint32_t>(values[i]));
    }
    if (stream.IsPacked())
    {
        // The packed form takes its size in bits, and 128 bits are the same 16 bytes. The reader
        // chooses by its own stream's flag, so both ends must agree on packing.
        stream.WritePackedImage(image, 128);
    }
    else
    {
        stream.WriteBytes(image, 16);
    }
}

bool ReadRecord16(NetStream& stream, float (&values)[4])
{
    uint8_t image[16];
    const bool read =
        stream.IsPacked() ? stream.ReadPackedImage(image, 128) : stream.ReadBytes(image, 16);
    if (!read)
    {
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        values[i] = std::bit_cast<float>(GetLittleEndian(image + 4 * i));
    }
    return true;
}

void WriteIntList(NetStream& stream, const std::vector<int32_t>& list)
{
    WriteCountedList(stream, list, [&](int32_t value) { stream.Write(value); });
}

bool ReadIntList(NetStream& stream, std::vector<int32_t>& list)
{
    // If an element fails partway, the list already has its new length, with default values from
    // that element on. Callers must not use it after false; the same holds for the other list
    // reads.
    return ReadCountedList(stream, list, [&](int32_t& value) { return stream.Read(value); });
}

void WriteIdList(NetStream& stream, const std::vector<uint32_t>& list)
{
    WriteCountedList(stream, list, [&](uint32_t value) { stream.Write(value); });
}

bool ReadIdList(NetStream& stream, std::vector<uint32_t>& list)
{
    return ReadCountedList(stream, list, [&](uint32_t& value) { return stream.Read(value); });
}

void WriteFloatList(NetStream& stream, const std::vector<float>& list)
{
    WriteCountedList(stream, list, [&](float value) { WriteFloat(stream, value); });
}

bool ReadFloatList(NetStream& stream, std::vector<float>& list)
{
    return ReadCountedList(stream, list, [&](float& value) { return ReadFloat(stream, value); });
}

void WriteStringList(NetStream& stream, const std::vector<String>& list)
{
    WriteCountedList(stream, list, [&](const String& value) { stream.WriteString(value); });
}

bool ReadStringList(NetStream& stream, std::vector<String>& list)
{
    return ReadCountedList(stream, list, [&](String& value) { return stream.ReadString(value); });
}

bool ReadRestOfStream(NetStream& stream, std::vector<uint8_t>& bytes)
{
    const BitStream* bits = stream.GetStream();
    if (!bits)
    {
        return false;
    }
    // Rounds down to whole bytes: with 83 bits left it reads 10 bytes and leaves 3 bits unread.
    // With fewer than 8 bits left the result is an empty list and success.
    const int32_t count = bits->GetBitsLeft() / 8;
    bytes.assign(size_t(count), 0);
    return count == 0 || stream.ReadBytes(bytes.data(), count);
}

void AppendObjectTag(String& text, uint32_t objectId)
{
    // Object 42 gives a new line that starts with "[42] ", ready for the caller's text.
    text += "\n[" + ToString(objectId) + "] ";
}

void AppendObjectRecord(String& text, uint32_t objectId, std::u16string_view folderName,
                        std::u16string_view recordName)
{
    AppendObjectTag(text, objectId);
    // Completes the tagged line as folder, backslash, record and a line end, so the next tag
    // leaves a blank line between records.
    text += WideToNarrow(folderName) + "\\" + WideToNarrow(recordName) + "\n";
}
