#include "online/messages/locationservice/LocationServiceCreateObject.h"

#include "online/messages/MessageFields.h"
#include "online/transport/NetStream.h"

void LocationServiceCreateObject::WriteBody(NetStream& stream)
{
    stream.WriteWString(recordName);
    stream.WriteWString(folderName);
    stream.Write(userId);
    stream.Write(objectId);
}

bool LocationServiceCreateObject::ReadBody(NetStream& stream)
{
    return stream.ReadWString(recordName) && stream.ReadWString(folderName) &&
           stream.Read(userId) && stream.Read(objectId);
}

String& LocationServiceCreateObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectRecord(text, objectId, folderName, recordName);
    return text;
}
