/*
 * Moves the listed variables between a game object and a block of bytes. A sender's Write builds
 * the block from the object, while a receiver's ReadOnly keeps the bytes until Apply stores them.
 */
#include "online/messages/ObjectUpdateData.h"

#include "online/messages/MessageFields.h"
#include "online/messages/NetMessageHelpers.h"
#include "online/transport/NetStream.h"

#include <sstream>

ObjectUpdateData::~ObjectUpdateData()
{
    if (m_bHandled)
    {
        ClearObjectDataChanges(objectId, entries);
    }
}

void ObjectUpdateData::Write(NetStream& stream)
{
    stream.Write(objectId);
    WriteDataEntries(stream, entries);
    if (!m_bReceived)
    {
        m_bHandled = true;
        BitStream bits;
        // The block takes the outer stream's packing because the receiver decodes it with that
        // same setting.
        NetStream block(bits, stream.IsPacked());
        WriteObjectData(block, objectId, entries);
        int32_t used = 0;
        objectData = bits.CopyOut(used);
    }
    stream.WriteBytes(objectData.data(), int32_t(objectData.size()));
}

bool ObjectUpdateData::ReadOnly(NetStream& stream)
{
    m_bReceived = true;
    m_bPacked = stream.IsPacked();
    return stream.Read(objectId) && ReadDataEntries(stream, entries) &&
           ReadRestOfStream(stream, objectData);
}

bool ObjectUpdateData::Apply()
{
    // Set before the values are read, so the flags are cleared on destruction even if the block
    // fails to fit.
    m_bHandled = true;
    BitStream bits(objectData.data(), int32_t(objectData.size()));
    NetStream block(bits, m_bPacked);
    return ReadObjectData(objectId, entries, block);
}

bool ObjectUpdateData::Read(NetStream& stream)
{
    return ReadOnly(stream) && Apply();
}

void ObjectUpdateData::Dump(String& text) const
{
    std::ostringstream values;
    // Shows the object's current values, not the bytes in objectData.
    DumpObjectData(objectId, entries, values);
    text += "\n" + values.str() + "\n";
}
