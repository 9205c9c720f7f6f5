#pragma once
// The changed variables of one game object, recorded for replay: the object's id, the entry
// list naming the variables, and their values. Reading it back stores the values into the
// object. Registered in the message factory under its own id by the game's start-up.

#include "online/messages/DataEntry.h"
#include "online/recording/RecordMessage.h"

#include <memory>

class RecordUpdateGameObject : public RecordMessage
{
public:
    RecordUpdateGameObject() : RecordUpdateGameObject(0) {}
    explicit RecordUpdateGameObject(uint32_t objectId);

    void AddEntry(uint8_t dataType, HashKey key) { entries.push_back({dataType, key}); }
    bool IsEmpty() const override { return entries.empty(); }

    void WriteBody(NetStream& stream) override;
    bool ReadBody(NetStream& stream) override;

    // The factory's create function of the message.
    static std::unique_ptr<NetMessage> Create(NetStream& stream);

    uint32_t objectId = 0;
    DataEntries entries;
};
