#pragma once
// Reads a user's profile back into the world: creates the stored objects with
// fresh ids, re-links parents, interactors and linked objects through their
// global ids, equips the items, then reads the quests, the random generator's
// state and the achievements. Counts in the file bound nothing but the loops:
// every loop ends after the entries present.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <unordered_map>

class UserManager;
class XMLDocument;

class UserProfileReader
{
public:
    UserProfileReader(UserManager& users, XMLDocument& document);

    enum class Result
    {
        Failed,
        // The file holds no objects: nothing further was read.
        Empty,
        Loaded
    };

    // The document is open on the file; ownerId 0 keeps the stored USERID.
    Result Read(uint32_t ownerId, const WString& path);
    // Why the last read failed, for the caller's one line about the file.
    const char* Refusal() const { return m_refusal; }

private:
    enum class Outcome
    {
        Read,
        Skipped,
        Failed
    };

    Result Refuse(const char* reason);
    bool ReadObjects(uint32_t ownerId, int32_t size);
    // The object of the current tag.
    Outcome ReadObject(uint32_t ownerId);
    void PlaceItem(const GameObjectPtr& object, uint32_t parentGlobalId);
    void LinkObjects();
    void RestoreInteractor();
    void EquipActorItems();
    uint32_t MapGlobalId(uint32_t globalId) const;
    void ReadRandomState();

    UserManager& m_users;
    XMLDocument& m_document;
    int32_t m_version = 0;
    GameObjectPtr m_avatar;
    bool m_hasInteractor = false;
    std::unordered_map<uint32_t, uint32_t> m_objectIds;
    const char* m_refusal = "";
};
