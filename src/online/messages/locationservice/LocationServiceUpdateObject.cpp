/*
 * Both constructors end here, so an update has its timestamp flag and id set even when made
 * without an object id.
 */
#include "online/messages/locationservice/LocationServiceUpdateObject.h"

LocationServiceUpdateObject::LocationServiceUpdateObject(uint32_t objectId) : update(objectId)
{
    hasTimestamp = true;
    messageId = MID_LOCATIONSERVICE_UPDATEOBJECT;
}

String& LocationServiceUpdateObject::Dump(String& text)
{
    NetMessage::Dump(text);
    update.Dump(text);
    return text;
}
