#pragma once
// The changed variables of one game object as the update messages of both roles carry them:
// the object id, the entry list and the values as a data block to the end of the message.
// Destroying it clears the changed flags of the listed variables once it was written or
// applied, so a sender acknowledges what it sent by destroying the message; an update a
// receiver refused leaves the named object's flags alone.

#include "core/Strings.h"
#include "online/messages/DataEntry.h"

#include <cstdint>
#include <vector>

class NetStream;

class ObjectUpdateData
{
public:
    explicit ObjectUpdateData(uint32_t objectId = 0) : objectId(objectId) {}
    ~ObjectUpdateData();
    ObjectUpdateData(const ObjectUpdateData&) = delete;
    ObjectUpdateData& operator=(const ObjectUpdateData&) = delete;

    void AddEntry(uint8_t dataType, HashKey key) { entries.push_back({dataType, key}); }

    // The object id, the entries and the block of the object's current values; an update that
    // was read writes the block as it came (a recording of received messages must neither
    // change nor acknowledge it).
    void Write(NetStream& stream);
    // Takes the block as it came and stores it into the object; false when the object is
    // unknown or the block does not fit it.
    bool Read(NetStream& stream);
    // Reads the object id, the entries and the block without storing it, so that a receiver
    // can check the sender's right first and Apply after; the block is read as packed as the
    // stream it came in.
    bool ReadOnly(NetStream& stream);
    bool Apply();
    // A line end, the object's values of the listed variables and a line end.
    void Dump(String& text) const;

    uint32_t objectId = 0;
    DataEntries entries;
    std::vector<uint8_t> objectData;

private:
    bool m_bHandled = false;
    bool m_bReceived = false;
    bool m_bPacked = false;
};
