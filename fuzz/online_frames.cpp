// Feeds arbitrary bytes as the byte stream of a link: frames are cut as the transport cuts
// them, and each message frame is read by the factory of both roles (the login request among
// them) and dumped; a hello and a login request are checked as the login service checks them,
// and a chat frame is read as a relayed chat line.
#include "FuzzSupport.h"
#include "OnlineFuzzObject.h"
#include "OnlineRoleMessages.h"
#include "online/AccountBook.h"
#include "online/ChatFrame.h"
#include "online/LoginServiceLoginRequest.h"
#include "online/NetFrame.h"
#include "online/NetMessageFactory.h"
#include "online/NetStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool ready = fuzzing::PrepareRoleMessages();
    static AccountBook accounts = [] {
        AccountBook book;
        book.Add("A", 11, DeriveLoginKey("A", "pa"));
        return book;
    }();
    if (!ready)
    {
        return 0;
    }
    const GameObjectPtr object = fuzzing::MakeOnlineObject();
    std::span<const uint8_t> rest(data, size);
    LoginChallenge hello{};
    NetFrame frame;
    while (NetFrame::Parse(rest, frame) == NetFrame::Read::Whole)
    {
        rest = rest.subspan(frame.Size());
        if (frame.kind == NetFrame::kHello && frame.payload.size() == hello.size())
        {
            std::copy(frame.payload.begin(), frame.payload.end(), hello.begin());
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
            if (const AccountBook::Account* account = accounts.Find(login->userName))
            {
                IsLoginProofValid(account->key, hello, login->proof);
            }
        }
    }
    return 0;
}
