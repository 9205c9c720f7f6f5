#pragma once
// A client's login: the user name and the proof of its password over the host's hello.

#include "online/LoginProof.h"
#include "online/NetMessage.h"

#include <memory>

class LoginServiceLoginRequest : public NetMessage
{
public:
    LoginServiceLoginRequest() { messageId = MID_LOGINSERVICE_LOGINREQUEST; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    String userName;
    LoginDigest proof{};
};
