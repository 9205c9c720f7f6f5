#pragma once
// An object operation on its way to the location service.

#include "online/messages/ObjectOperationMessage.h"
#include "online/messages/locationservice/LocationServiceNetMessage.h"

class LocationServiceObjectOperation : public LocationServiceNetMessage,
                                       public ObjectOperationMessage
{
public:
    LocationServiceObjectOperation() { messageId = MID_LOCATIONSERVICE_OBJECTOPERATION; }

    void WriteBody(NetStream& stream) override { Write(stream); }
    bool ReadBody(NetStream& stream) override { return Read(stream); }
    String& Dump(String& text) override
    {
        NetMessage::Dump(text);
        text += ObjectOperationMessage::Dump();
        return text;
    }
};
