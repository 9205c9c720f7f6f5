/*
 * Writes and reads the request's record, folder, user and inventory flag. Both names are wide
 * strings, so swapping them would compile but exchange their meaning.
 */
#include "online/messages/locationservice/LocationServiceCreateUserObject.h"

#include "online/transport/NetStream.h"

void LocationServiceCreateUserObject::WriteBody(NetStream& stream)
{
    stream.WriteWString(recordName);
    stream.WriteWString(folderName);
    stream.Write(userId);
    stream.WriteBool(inventory);
}

bool LocationServiceCreateUserObject::ReadBody(NetStream& stream)
{
    return stream.ReadWString(recordName) && stream.ReadWString(folderName) &&
           stream.Read(userId) && stream.ReadBool(inventory);
}
