#pragma once
// An object operation on its way to the location service.

#include "online/messages/ObjectOperationNetMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceObjectOperation : public ObjectOperationNetMessage<LocationServiceNetMessage>
{
public:
    LocationServiceObjectOperation() { messageId = MID_LOCATIONSERVICE_OBJECTOPERATION; }
};
