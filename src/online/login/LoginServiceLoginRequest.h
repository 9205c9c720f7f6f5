#pragma once
// A client's login, in two steps over one link: first the user name with the client's nonce,
// then, once the host sent the account's salt and count, the proof of the password (see
// LoginProof.h). The body starts with the login version; a body of another version is read as
// far as the version, so the host can tell that client what it speaks.

#include "online/login/LoginProof.h"
#include "online/messages/NetMessage.h"

#include <memory>

class LoginServiceLoginRequest : public NetMessage
{
public:
    enum Step : uint8_t
    {
        kOtherVersion = 0,
        kFirst = 1,
        kProof = 2,
    };

    LoginServiceLoginRequest() { messageId = MID_LOGINSERVICE_LOGINREQUEST; }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    uint32_t version = kLoginVersion;
    Step step = kFirst;
    // The first step's.
    String userName;
    LoginNonce clientNonce{};
    // The second step's.
    LoginDigest proof{};
};
