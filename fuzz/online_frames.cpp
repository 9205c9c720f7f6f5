// Feeds arbitrary bytes as the byte stream of a link: frames are cut as the transport cuts
// them, and each message frame is read by the factory of both roles (the login request among
// them) and dumped; a hello and the login's requests are checked as the login service checks
// them, a login challenge is read as a client reads it, and a chat frame is read as a relayed
// chat line.
#include "FuzzSupport.h"
#include "OnlineFuzzObject.h"
#include "OnlineRoleMessages.h"
#include "online/chat/ChatFrame.h"
#include "online/login/LoginProof.h"
#include "online/login/LoginServiceLoginRequest.h"
#include "online/messages/NetMessageFactory.h"
#include "online/transport/NetFrame.h"
#include "online/transport/NetStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool ready = fuzzing::PrepareRoleMessages();
    static const LoginVerifier account = [] {
        LoginChallenge challenge;
        challenge.iterations = kMinLoginIterations;
        LoginVerifier verifier;
        MakeLoginVerifier("pa", challenge, verifier);
        return verifier;
    }();
    const LoginChallenge accountChallenge{account.salt, account.iterations};
    if (!ready)
    {
        return 0;
    }
    const GameObjectPtr object = fuzzing::MakeOnlineObject();
    std::span<const uint8_t> rest(data, size);
    LoginNonce hello{};
    LoginServiceLoginRequest first;
    NetFrame frame;
    while (NetFrame::Parse(rest, frame) == NetFrame::Read::Whole)
    {
        rest = rest.subspan(frame.Size());
        if (frame.kind == NetFrame::kHello && frame.payload.size() == hello.size())
        {
            std::copy(frame.payload.begin(), frame.payload.end(), hello.begin());
            continue;
        }
        if (frame.kind == NetFrame::kLoginChallenge &&
            frame.payload.size() == LoginChallenge::kBytes)
        {
            LoginChallenge::Decode(frame.payload.first<LoginChallenge::kBytes>());
            continue;
        }
        if (frame.kind == NetFrame::kChat)
        {
            // As a client reads a relayed line.
            String name;
            String text;
            ChatFrame::DecodeRelayed(frame.payload, name, text);
            continue;
        }
        if (frame.kind != NetFrame::kMessage || frame.payload.empty())
        {
            continue;
        }
        BitStream bits(frame.payload.data(), int32_t(frame.payload.size()));
        NetStream stream(bits);
        std::unique_ptr<NetMessage> message = NetMessageFactory::Create(frame.id, stream);
        if (!message)
        {
            continue;
        }
        String text;
        message->Dump(text);
        if (auto* login = dynamic_cast<LoginServiceLoginRequest*>(message.get()))
        {
            if (login->step == LoginServiceLoginRequest::kFirst)
            {
                first.userName = login->userName;
                first.clientNonce = login->clientNonce;
            }
            else if (login->step == LoginServiceLoginRequest::kProof)
            {
                const std::vector<uint8_t> authMessage =
                    LoginAuthMessage(first.userName, first.clientNonce, hello, accountChallenge);
                IsClientLoginProofValid(account.storedKey, authMessage, login->proof);
            }
        }
    }
    return 0;
}
