#pragma once
// A quest of the quest system as the user manager handles it: counted, named,
// bound to a location or not, with objectives whose progress is stored in
// profiles and save games.

#include "core/Strings.h"

#include <cstddef>
#include <cstdint>

class XMLDocument;

class QuestLink
{
public:
    virtual ~QuestLink() = default;

    // The quest is destroyed when its count falls below 1.
    virtual void AddReference() = 0;
    virtual void ReleaseReference() = 0;

    virtual uint32_t GetId() const = 0;
    // The base name of the quest file.
    virtual const WString& GetName() const = 0;
    // The base name of the location the quest belongs to; empty for a quest
    // that goes with the user.
    virtual const String& GetAssignedLocation() const = 0;
    virtual void SetAssignedLocation(const String& location) = 0;
    virtual void SetOwnerUserName(const WString& name) = 0;
    virtual bool GetExecPreCommands() const = 0;
    // Game clock ticks.
    virtual void SetCreationTime(int64_t ticks) = 0;
    virtual void SetTimeToLive(uint16_t timeToLive) = 0;

    virtual size_t GetObjectiveCount() const = 0;
    virtual void SetObjectiveFulfilled(size_t index) = 0;
    // The start time of a countdown objective; other objectives ignore it.
    virtual void SetCountdownStart(size_t index, int64_t ticks) = 0;

    // Writes the quest's own tags into the document's current tag.
    virtual bool Save(XMLDocument& document) = 0;
};
