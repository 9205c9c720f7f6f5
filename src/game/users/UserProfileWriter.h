#pragma once
// Writes a user's profile: the avatar, the actors of its USERACTORLIST and the
// items of its INVENTORYLIST, with object ids replaced by global ids (avatar 1,
// actor k of the list k + 2), then the user's quests, the random generator's
// state and the unlocked achievements. The file is streamed under a temporary
// name and replaces the old profile only when every part was written.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class UserManager;
class XMLDocument;

class UserProfileWriter
{
public:
    UserProfileWriter(UserManager& users, XMLDocument& document);

    bool Write(const WString& path, uint32_t userId, const WString& userName);

private:
    enum class Outcome
    {
        Written,
        Skipped,
        Failed
    };

    // The objects in writing order and their global ids; false without an avatar.
    bool Collect();
    bool WriteObjects(uint32_t userId);
    Outcome WriteObject(const GameObjectPtr& object, uint32_t userId, int32_t number);
    uint32_t GlobalId(uint32_t objectId) const;
    bool WriteRandomState();

    UserManager& m_users;
    XMLDocument& m_document;
    std::vector<uint32_t> m_objectIds;
    std::unordered_map<uint32_t, uint32_t> m_globalIds;
};
