/*
 * Carries one text field, which keeps its default unless the sender sets a reason.
 */
#pragma once
// The login service's refusal, with its reason.

#include "online/messages/FieldListMessage.h"
#include "online/messages/client/ClientNetMessage.h"

class ClientLoginFailed : public FieldListMessage<ClientLoginFailed, ClientNetMessage>
{
public:
    ClientLoginFailed() { messageId = MID_CLIENT_LOGINFAILED; }

    // A new field must be added here too.
    auto Fields() { return std::tie(reason); }

    String reason = "no reason given";
};
