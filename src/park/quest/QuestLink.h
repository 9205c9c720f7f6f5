#pragma once
// A quest of the quest system as the user manager handles it: counted, named,
// bound to a location or not, and written into profiles and save games.

#include "core/Strings.h"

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
    virtual void SetOwnerUserName(const WString& name) = 0;
    virtual bool GetExecPreCommands() const = 0;
    // Game clock ticks.
    virtual void SetCreationTime(int64_t ticks) = 0;

    // Writes the quest's own tags into the document's current tag.
    virtual bool Save(XMLDocument& document) = 0;
};
