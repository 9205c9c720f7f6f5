#pragma once
// The packing layer: the variables of one game object, its path and cells of the terrain as
// bit-stream data, and back.
//
// An entry list names the variables a message carries as (data-type code, key) pairs. The
// object data block holds, in list order, the value of each listed variable; it has no length
// of its own. A reader first checks that the receiving object holds every listed variable and
// refuses the whole block otherwise, since a missing one would shift everything after it.
// The path (code 31) travels as a 16-bit length and that many raw bytes of the path store.

#include "online/messages/DataEntry.h"
#include "online/transport/NetDataType.h"

#include <cstdint>
#include <ostream>
#include <vector>

class NetStream;

inline constexpr char kNetMessageHelpersLogSource[] = "Source\\NetMessageHelpers";

void WriteDataEntries(NetStream& stream, const DataEntries& entries);
bool ReadDataEntries(NetStream& stream, DataEntries& entries);

// One value in the encoding of its data-type code; lists as a 16-bit count (the size cut to 16
// bits) and that many elements.
template <typename T> void PackValue(NetStream& stream, const T& value);
template <typename T> bool UnpackValue(NetStream& stream, T& value);

// Appends the block of the object with the id; nothing when there is no such object.
void WriteObjectData(NetStream& stream, uint32_t objectId, const DataEntries& entries);
// Stores the block's values into the object's variables and sets their changed flags. False
// when the object does not exist, lacks a listed variable (nothing is read then) or a read
// fails (values read before stay stored).
bool ReadObjectData(uint32_t objectId, const DataEntries& entries, NetStream& stream);
// Clears the changed flags of the listed variables and, for code 31, the path's.
void ClearObjectDataChanges(uint32_t objectId, const DataEntries& entries);
// The readable text of the object's current values of the listed variables.
void DumpObjectData(uint32_t objectId, const DataEntries& entries, std::ostream& text);

// Height and surface data of the terrain cells of the list. Every index must lie inside both
// grids: otherwise the writer logs it, empties the stream and returns false.
bool WriteTerrainCells(const std::vector<int32_t>& cells, NetStream& stream);
// Stores the cells' data; an index outside the grids is logged and skipped. A block that ends
// early or holds a height or surface value that is not finite is logged and stores nothing.
bool ReadTerrainCells(const std::vector<int32_t>& cells, NetStream& stream);
