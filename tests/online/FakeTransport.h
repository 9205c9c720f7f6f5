#pragma once
// A transport that records what a connection sends (as wire bytes with the destination) and
// delivers messages a test queues, so a manager can be driven without sockets.
#include "WireBytes.h"
#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetMessage.h"
#include "online/messages/NetMessageFactory.h"
#include "online/transport/MessageTransport.h"
#include "online/transport/NetConnection.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FakeTransport final : public MessageTransport
{
public:
    struct Sent
    {
        uint8_t id = 0;
        uint32_t address = 0;
        uint16_t port = 0;
        std::vector<uint8_t> wire;
    };

    // Shared with the test, which keeps a pointer after handing the transport over.
    bool connected = true;
    LoginNonce hello{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // The host's parts of a login, there once set.
    std::optional<LoginChallenge> challenge;
    std::optional<LoginDigest> signature;
    std::vector<Sent> sent;
    int disconnects = 0;

    bool Connect(uint32_t, uint16_t) override { return connected; }
    bool GetHello(uint32_t, uint16_t, LoginNonce& out) override
    {
        out = hello;
        return connected;
    }
    bool GetLoginChallenge(uint32_t, uint16_t, LoginChallenge& out) override
    {
        out = challenge.value_or(LoginChallenge{});
        return challenge.has_value();
    }
    bool GetLoginSignature(uint32_t, uint16_t, LoginDigest& out) override
    {
        out = signature.value_or(LoginDigest{});
        return signature.has_value();
    }
    bool Send(NetMessage& message) override
    {
        NetStream stream(std::make_unique<BitStream>());
        message.WriteHeader(stream);
        sent.push_back({message.messageId, message.destinationAddress, message.destinationPort,
                        WireBytes(stream)});
        return connected;
    }
    void Disconnect() override { ++disconnects; }
    void Poll(NetConnection&) override {}

    // The host's part of the login started last: gives the account's salt and count, has the
    // client take them (poll), takes its proof and, when the proof holds for the account, gives
    // the host's signature. Whether the proof held.
    bool AnswerLogin(const LoginVerifier& account, const std::function<void()>& poll)
    {
        auto first = Last<LoginServiceLoginRequest>(MID_LOGINSERVICE_LOGINREQUEST);
        if (!first || first->step != LoginServiceLoginRequest::kFirst)
        {
            return false;
        }
        challenge = LoginChallenge{account.salt, account.iterations};
        poll();
        auto proof = Last<LoginServiceLoginRequest>(MID_LOGINSERVICE_LOGINREQUEST);
        if (!proof || proof->step != LoginServiceLoginRequest::kProof)
        {
            return false;
        }
        const std::vector<uint8_t> authMessage =
            LoginAuthMessage(first->userName, first->clientNonce, hello, *challenge);
        if (!IsClientLoginProofValid(account.storedKey, authMessage, proof->proof))
        {
            return false;
        }
        signature = ServerLoginSignature(account.serverKey, authMessage);
        return true;
    }

    // The sent messages of the id, read back through the factory's create function.
    template <typename T> std::unique_ptr<T> Last(uint8_t id) const
    {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        {
            if (it->id == id)
            {
                BitStream bits(it->wire.data(), int32_t(it->wire.size()));
                NetStream stream(bits);
                auto message = std::make_unique<T>();
                return message->ReadHeader(stream) ? std::move(message) : nullptr;
            }
        }
        return nullptr;
    }
};
