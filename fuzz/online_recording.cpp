// Feeds arbitrary bytes as a network session recording: a connection with a handler in every
// slot replays it poll by poll until the recording ends or is refused.
#include "FuzzSupport.h"
#include "OnlineRoleMessages.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "online/messages/NetMessageFactory.h"
#include "online/transport/NetConnection.h"

namespace {
class DumpingHandler final : public NetConnection::Handler
{
public:
    void Invoke(NetMessage* message) override
    {
        String text;
        message->Dump(text);
    }
    bool IsEqual(const NetConnection::Handler& other) const override { return this == &other; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool ready = fuzzing::PrepareRoleMessages();
    if (!ready)
    {
        return 0;
    }
    const fuzzing::InputPath file("net_replay");
    if (!file.Write(data, size))
    {
        return 0;
    }
    NetConnection connection;
    for (uint32_t id = 0; id < NetConnection::kHandlerSlots; ++id)
    {
        connection.SetHandler(id, std::make_unique<DumpingHandler>());
    }
    if (!connection.OpenReplayFile(file.Wide()))
    {
        return 0;
    }
    // Each poll delivers at least the entries of its number; the polls a recording may name
    // are unbounded, so stop where the input could not reach.
    for (size_t poll = 0; poll <= size && connection.HasReplayInput(); ++poll)
    {
        connection.Poll();
    }
    return 0;
}
