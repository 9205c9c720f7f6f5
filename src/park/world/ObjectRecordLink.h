#pragma once
// The game recording as the actor helpers use it: whether a game is being
// recorded or replayed, and the record of an object's changed variables.

#include "park/online/LocationObjectMessage.h"

#include <cstdint>
#include <vector>

class ObjectRecordLink
{
public:
    virtual ~ObjectRecordLink() = default;

    virtual bool IsRecording() const = 0;
    // While a recorded game is played back the recorded updates drive the
    // objects, so the helpers write nothing of their own.
    virtual bool IsReplaying() const = 0;
    // Writes the record of the object's changed variables, stamped with the AI
    // clock's tick; false (nothing written) while replaying, when not
    // recording or when the list is empty.
    virtual bool AddObjectRecord(uint32_t objectId,
                                 const std::vector<LocationObjectMessage::Entry>& entries) = 0;
};
