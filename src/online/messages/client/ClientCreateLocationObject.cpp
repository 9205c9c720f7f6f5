/*
 * Adds the object's id, folder and record to the base class's dump text.
 */
#include "online/messages/client/ClientCreateLocationObject.h"

#include "online/messages/MessageFields.h"

String& ClientCreateLocationObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectRecord(text, objectId, folderName, recordName);
    return text;
}
