#include "online/messages/client/ClientCreateLocationObject.h"

#include "online/messages/MessageFields.h"
#include "online/transport/NetStream.h"

void ClientCreateLocationObject::WriteBody(NetStream& stream)
{
    stream.Write(locationId);
    stream.Write(objectId);
    stream.WriteWString(recordName);
    stream.WriteWString(folderName);
}

bool ClientCreateLocationObject::ReadBody(NetStream& stream)
{
    return stream.Read(locationId) && stream.Read(objectId) && stream.ReadWString(recordName) &&
           stream.ReadWString(folderName);
}

String& ClientCreateLocationObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectRecord(text, objectId, folderName, recordName);
    return text;
}
