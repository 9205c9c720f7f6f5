#pragma once
// The process-wide table of create functions, one slot per message id 0 to 52, through which
// a message is made from a stream that holds its header. Initialize fills the slots of the
// factory's own messages (1 and 2); the game's start-up and the connection managers register
// the others. The first Initialize wins.

#include "core/Singleton.h"
#include "online/messages/MessageIds.h"
#include "online/messages/NetMessage.h"

#include <array>
#include <cstdint>
#include <memory>

class NetStream;

class NetMessageFactory
{
public:
    // Reads a message from the stream (positioned at its header); null when it cannot.
    using CreateFunction = std::unique_ptr<NetMessage> (*)(NetStream& stream);

    static constexpr size_t kSlotCount = MID_NUM_IDS;
    static constexpr char kLogSource[] = "Source\\NetMessageFactory";

    // False, changing nothing, when already initialised.
    static bool Initialize();
    static bool IsInitialized();
    // Stores the create function in the id's slot, replacing an earlier one; false for an id
    // without a slot.
    static bool Register(uint8_t id, CreateFunction create);
    // The message of the id read from the stream, which is handed over before the message's
    // header. Only the low 8 bits of the id count; an id without a create function is logged
    // and reads nothing.
    static std::unique_ptr<NetMessage> Create(uint32_t id, NetStream& stream);

    // The create function of a message class: constructs it and reads its header.
    template <typename T> static std::unique_ptr<NetMessage> CreateMessage(NetStream& stream)
    {
        auto message = std::make_unique<T>();
        if (!message->ReadHeader(stream))
        {
            return nullptr;
        }
        return message;
    }

private:
    std::array<CreateFunction, kSlotCount> m_slots{};
    bool m_initialized = false;
};
