#pragma once
// The base of the messages of the client role. The role id is the id of the client that the
// location service sends the message to.

#include "online/messages/RoleNetMessage.h"

class ClientNetMessage : public RoleNetMessage
{
};
