#pragma once
// The field kinds that several message bodies share beyond the stream's own value kinds: floats
// as raw 32-bit images, 16-byte records, lists with a 16-bit count, and a trailing data block
// that runs to the end of the message.

#include "core/Strings.h"

#include <cstdint>
#include <vector>

class NetStream;

// Never packed.
void WriteFloat(NetStream& stream, float value);
bool ReadFloat(NetStream& stream, float& value);

// Four floats as one 128-bit memory image, packed per mode.
void WriteRecord16(NetStream& stream, const float (&values)[4]);
bool ReadRecord16(NetStream& stream, float (&values)[4]);

// The count is the low 16 bits of the size; only that many elements are written.
void WriteIntList(NetStream& stream, const std::vector<int32_t>& list);
bool ReadIntList(NetStream& stream, std::vector<int32_t>& list);
void WriteIdList(NetStream& stream, const std::vector<uint32_t>& list);
bool ReadIdList(NetStream& stream, std::vector<uint32_t>& list);
void WriteFloatList(NetStream& stream, const std::vector<float>& list);
bool ReadFloatList(NetStream& stream, std::vector<float>& list);
// A packed stream carries only the count, so reading a packed list with elements fails.
void WriteStringList(NetStream& stream, const std::vector<String>& list);
bool ReadStringList(NetStream& stream, std::vector<String>& list);

// The whole bytes that remain after the read position. Bits short of a whole byte are the
// padding of the sender's last byte and are left unread.
bool ReadRestOfStream(NetStream& stream, std::vector<uint8_t>& bytes);

// The dump lines of the object messages: a line end, "[<id>] ", and for a creation the
// folder, "\", the record and a line end.
void AppendObjectTag(String& text, uint32_t objectId);
void AppendObjectRecord(String& text, uint32_t objectId, std::u16string_view folderName,
                        std::u16string_view recordName);
