/*
 * Runs the client's half of the login as a small state machine: a start stores the name and
 * password, the host's nonce leads to the first request, and the host's challenge leads to the
 * proof. The step moves forward only once a request was fully made, so a caller can keep calling
 * Advance until there is something to send. The final signature check relies on the digest stored
 * while the proof was made.
 */
#include "online/login/ClientLogin.h"

#include "online/login/LoginServiceLoginRequest.h"
#include "online/transport/MessageTransport.h"

#include <openssl/crypto.h>

#include <string_view>

void ClientLogin::Start(const String& userName, const String& password)
{
    // Clearing first drops the nonces and expected signature of an earlier attempt, so a restart
    // in mid-login begins clean.
    Clear();
    m_userName = userName;
    m_password.Assign(password);
    m_step = Step::kAwaitingHello;
}

void ClientLogin::Clear()
{
    m_step = Step::kIdle;
    m_password.Clear();
    OPENSSL_cleanse(m_clientNonce.data(), m_clientNonce.size());
    OPENSSL_cleanse(m_serverNonce.data(), m_serverNonce.size());
    OPENSSL_cleanse(m_expectedSignature.data(), m_expectedSignature.size());
}

ClientLogin::Next ClientLogin::Advance(MessageTransport& transport, uint32_t address, uint16_t port,
                                       LoginServiceLoginRequest& request, std::u16string& reason)
{
    request.destinationAddress = address;
    request.destinationPort = port;
    if (m_step == Step::kAwaitingHello)
    {
        LoginNonce hello{};
        // A failed random source also ends in kWait: the step stays the same, so a later call asks
        // the transport again.
        return transport.GetHello(address, port, hello) && MakeFirstRequest(hello, request)
                   ? Next::kSend
                   : Next::kWait;
    }
    LoginChallenge challenge;
    if (m_step != Step::kAwaitingChallenge ||
        !transport.GetLoginChallenge(address, port, challenge))
    {
        return Next::kWait;
    }
    return MakeProof(challenge, request, reason) ? Next::kSend : Next::kFail;
}

bool ClientLogin::MakeFirstRequest(const LoginNonce& serverNonce, LoginServiceLoginRequest& request)
{
    if (m_step != Step::kAwaitingHello || !FillLoginRandom(m_clientNonce))
    {
        return false;
    }
    m_serverNonce = serverNonce;
    request.step = LoginServiceLoginRequest::kFirst;
    request.userName = m_userName;
    request.clientNonce = m_clientNonce;
    m_step = Step::kAwaitingChallenge;
    return true;
}

bool ClientLogin::MakeProof(const LoginChallenge& challenge, LoginServiceLoginRequest& request,
                            std::u16string& reason)
{
    if (m_step != Step::kAwaitingChallenge)
    {
        reason = u"the service answered out of turn";
        return false;
    }
    // Checked before the derivation because the host's count sets how much work PBKDF2 does here.
    // Both bounds are accepted: 4096 passes, 4095 is refused.
    if (challenge.iterations < kMinLoginIterations || challenge.iterations > kMaxLoginIterations)
    {
        reason = u"the service asks for a key strength this client does not use";
        return false;
    }
    SecretString clientKey;
    SecretString serverKey;
    const std::span<const uint8_t> password = m_password.Bytes();
    const bool derived = DeriveLoginKeys(
        std::string_view(reinterpret_cast<const char*>(password.data()), password.size()),
        challenge, clientKey, serverKey);
    // Cleared before the result is looked at, so success and failure both drop the password. The
    // span taken above must not be used after this.
    m_password.Clear();
    if (!derived)
    {
        reason = u"the login key could not be made";
        return false;
    }
    const std::vector<uint8_t> authMessage =
        LoginAuthMessage(m_userName, m_clientNonce, m_serverNonce, challenge);
    request.step = LoginServiceLoginRequest::kProof;
    request.proof = ClientLoginProof(clientKey, authMessage);
    // Computed now because the server key is local to this call; only the digest is kept for the
    // later check.
    m_expectedSignature = ServerLoginSignature(serverKey, authMessage);
    m_step = Step::kAwaitingData;
    return true;
}

bool ClientLogin::IsHostSignatureValid(const LoginDigest& signature) const
{
    // Before the proof is made the digest holds no computed value, so the step is tested first.
    return m_step == Step::kAwaitingData && AreLoginDigestsEqual(m_expectedSignature, signature);
}
