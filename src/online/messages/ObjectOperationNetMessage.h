#pragma once
// An object operation on its way to one role: the role's message whose body
// is the operation.

#include "online/messages/NetMessage.h"
#include "online/messages/ObjectOperationMessage.h"

template <class TRoleMessage>
class ObjectOperationNetMessage : public TRoleMessage, public ObjectOperationMessage
{
public:
    void WriteBody(NetStream& stream) override { Write(stream); }
    bool ReadBody(NetStream& stream) override { return Read(stream); }
    String& Dump(String& text) override
    {
        this->NetMessage::Dump(text);
        text += ObjectOperationMessage::Dump();
        return text;
    }
};
