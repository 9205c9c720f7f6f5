#pragma once
// The client's side of one login (see LoginProof.h): holds the password only until the host's
// salt and count arrive, makes the two requests and checks the host's signature. Everything
// it holds is wiped when the login ends.

#include "core/SecretString.h"
#include "core/Strings.h"
#include "online/login/LoginProof.h"

#include <cstdint>
#include <string>

class LoginServiceLoginRequest;
class MessageTransport;

class ClientLogin
{
public:
    enum class Step
    {
        kIdle,
        kAwaitingHello,
        kAwaitingChallenge,
        kAwaitingData,
    };

    enum class Next
    {
        kWait,
        kSend,
        kFail,
    };

    void Start(const String& userName, const String& password);
    // Wipes the password, keys and nonces.
    void Clear();
    Step GetStep() const { return m_step; }

    // The login's next request to the host at the address, once the host's part for it came
    // over the transport: kSend with the request filled, kWait while nothing is to be sent,
    // kFail with the reason for the player.
    Next Advance(MessageTransport& transport, uint32_t address, uint16_t port,
                 LoginServiceLoginRequest& request, std::u16string& reason);
    // Whether the host's signature shows that it holds the account's server key.
    bool IsHostSignatureValid(const LoginDigest& signature) const;

private:
    // The first request for the host's nonce (its hello); false without a random source.
    bool MakeFirstRequest(const LoginNonce& serverNonce, LoginServiceLoginRequest& request);
    // The proof for the host's salt and count; false, with the reason, when the count is out
    // of the range a client does work for or the derivation failed.
    bool MakeProof(const LoginChallenge& challenge, LoginServiceLoginRequest& request,
                   std::u16string& reason);

    Step m_step = Step::kIdle;
    String m_userName;
    SecretString m_password;
    LoginNonce m_clientNonce{};
    LoginNonce m_serverNonce{};
    LoginDigest m_expectedSignature{};
};
