/*
 * Maps a message id to a function that builds the message and reads its header from a stream. All
 * state sits in one singleton behind the static methods. Initialize has to run before Create, and
 * before Register too, because it empties the table.
 */
#include "online/messages/NetMessageFactory.h"

#include "core/ErrorImpl.h"
#include "online/messages/NetworkConnectionLost.h"
#include "online/messages/NetworkPing.h"

namespace {
NetMessageFactory& Factory()
{
    return Singleton<NetMessageFactory>::Instance();
}
} // namespace

bool NetMessageFactory::Initialize()
{
    NetMessageFactory& factory = Factory();
    if (factory.m_initialized)
    {
        return false;
    }
    // Clears every slot, so a function registered earlier would be lost here.
    factory.m_slots = {};
    factory.m_slots[MID_NETWORK_CONNECTIONLOST] = &CreateMessage<NetworkConnectionLost>;
    factory.m_slots[MID_NETWORK_PING] = &CreateMessage<NetworkPing>;
    factory.m_initialized = true;
    return true;
}

bool NetMessageFactory::IsInitialized()
{
    return Factory().m_initialized;
}

bool NetMessageFactory::Register(uint8_t id, CreateFunction create)
{
    if (id >= kSlotCount)
    {
        return false;
    }
    Factory().m_slots[id] = create;
    return true;
}

std::unique_ptr<NetMessage> NetMessageFactory::Create(uint32_t id, NetStream& stream)
{
    NetMessageFactory& factory = Factory();
    if (!factory.m_initialized)
    {
        ERRORLOG().At(kLogSource, 135).Console("NetMessageFactory not initialized!");
        return nullptr;
    }
    // An id of 257 is cut to 1 and selects slot 1; the range test below sees the cut value.
    const uint8_t slot = uint8_t(id & 0xFF);
    if (slot >= kSlotCount || !factory.m_slots[slot])
    {
        ERRORLOG()
            .At(kLogSource, 148)
            .Console("No Create-function defined for netmessage [#]!", MessageIdName(slot));
        return nullptr;
    }
    return factory.m_slots[slot](stream);
}
