/*
 * Dumps the base message's text first, then the object id as a tag.
 */
#include "online/messages/locationservice/LocationServiceDestroyObject.h"

#include "online/messages/MessageFields.h"

String& LocationServiceDestroyObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectTag(text, objectId);
    return text;
}
