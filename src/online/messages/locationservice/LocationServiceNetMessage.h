#pragma once
// The base of the messages of the location-service role. A client's send stores its current
// location id in the role id; the location service reads it as the sending client's id.

#include "online/messages/RoleNetMessage.h"

class LocationServiceNetMessage : public RoleNetMessage
{
};
