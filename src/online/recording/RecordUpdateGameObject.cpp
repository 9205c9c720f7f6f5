/*
 * Stores an object's id, its entry list and the listed values, in that order. Reading needs the
 * same order, because the id and the list tell ReadObjectData whose values follow and which they
 * are.
 */
#include "online/recording/RecordUpdateGameObject.h"

#include "online/messages/NetMessageFactory.h"
#include "online/messages/NetMessageHelpers.h"
#include "online/transport/NetStream.h"

RecordUpdateGameObject::RecordUpdateGameObject(uint32_t objectId) : objectId(objectId)
{
    messageId = MID_RECORD_UPDATEGAMEOBJECT;
}

void RecordUpdateGameObject::WriteBody(NetStream& stream)
{
    stream.Write(objectId);
    WriteDataEntries(stream, entries);
    if (!entries.empty())
    {
        WriteObjectData(stream, objectId, entries);
    }
}

bool RecordUpdateGameObject::ReadBody(NetStream& stream)
{
    // The && chain keeps values from being read with an incomplete id or list.
    return stream.Read(objectId) && ReadDataEntries(stream, entries) &&
           ReadObjectData(objectId, entries, stream);
}

std::unique_ptr<NetMessage> RecordUpdateGameObject::Create(NetStream& stream)
{
    return NetMessageFactory::CreateMessage<RecordUpdateGameObject>(stream);
}
