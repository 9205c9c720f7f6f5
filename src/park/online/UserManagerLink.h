#pragma once
// What park objects need of the user manager: the active user, the avatar and
// the actors the user owns.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"

#include <cstdint>

class UserManagerLink
{
public:
    virtual ~UserManagerLink() = default;

    virtual uint32_t GetCurrentUserId() const = 0;
    // The active user's avatar; null when there is none.
    virtual GameObjectPtr GetAvatar() const = 0;
    // The object linked to the active user's avatar; when there is none and
    // linkedOnly is false, the first active actor of the avatar's
    // USERACTORLIST; else null.
    virtual GameObjectPtr GetAvatarCompanion(bool linkedOnly) const = 0;
    virtual bool IsInUserActorList(const GameObject& owner, uint32_t actorId) const = 0;
    // Takes the actor out of the owner's USERACTORLIST; owner 0 stands for the
    // actor's own ANIMALOWNER.
    virtual void RemoveUserActor(uint32_t ownerId, uint32_t actorId) = 0;
    // Gives the animal to the active user; false past the user's animal limit.
    virtual bool AddAnimal(uint32_t ownerId, uint32_t actorId, bool listFlag) = 0;
    // The active user's animal limit; 0 means none.
    virtual uint32_t GetAnimalLimit() const = 0;
    // The number of animals of the active user's avatar.
    virtual uint32_t GetAvatarAnimalCount() const = 0;
    // Creates the quest of that name for the active user; false when the
    // quest system has no quest file of the name.
    virtual bool CreateQuest(const WString& questName) = 0;
    // Deletes the active user's running quest of that name, the last one in
    // the avatar's quest list; an empty name deletes all of them. No command
    // list of a deleted quest runs.
    virtual void RemoveQuestByName(const WString& questName) = 0;
    // The owner's user actors of the record and folder (empty names match
    // all) whose bool variable of the flag is true; kAnyFlag skips that test.
    static constexpr HashKey kAnyFlag = static_cast<HashKey>(-1);
    virtual uint32_t CountUserActors(uint32_t ownerId, const WString& recordName,
                                     const WString& folderName, HashKey flag) const = 0;
    // The active user's set of unlocked achievement ids.
    virtual void UnlockAchievement(uint16_t id) = 0;
    virtual void LockAchievement(uint16_t id) = 0;
    // Whether the active user has reached the achievement.
    virtual bool HasAchievement(uint16_t id) const = 0;
};
