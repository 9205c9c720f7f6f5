/*
 * Adds the requested object's id, folder and record to the base dump.
 */
#include "online/messages/locationservice/LocationServiceCreateObject.h"

#include "online/messages/MessageFields.h"

String& LocationServiceCreateObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectRecord(text, objectId, folderName, recordName);
    return text;
}
