/*
 * Adds the object's id to the base class's dump text.
 */
#include "online/messages/client/ClientDestroyLocationObject.h"

#include "online/messages/MessageFields.h"

String& ClientDestroyLocationObject::Dump(String& text)
{
    NetMessage::Dump(text);
    AppendObjectTag(text, objectId);
    return text;
}
