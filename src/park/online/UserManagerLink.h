#pragma once
// The user manager as every layer reaches it, through PARKSERVICES().users:
// the users and their profiles, the active user, the avatar, the actors and
// quests the user owns, and the achievements. The game's UserManager
// implements it.

#include "core/Strings.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "park/quest/QuestPtr.h"

#include <cstdint>
#include <unordered_map>

class XMLDocument;

class UserManagerLink
{
public:
    using UserMap = std::unordered_map<uint32_t, WString>;

    virtual ~UserManagerLink() = default;

    // ---- Users ---------------------------------------------------------------
    // Creates the user with a fresh avatar and stores the first profile.
    virtual bool CreateUser(const WString& name) = 0;
    // Enters the user and makes it the active user; reseeds the random
    // generator from the name. 0 for a name that is no plain path component.
    virtual uint32_t AddUser(const WString& name) = 0;
    // Forgets the user and deletes its profile file and save folder; false
    // when the id is unknown or no profile file of exactly that name existed.
    virtual bool DeleteUser(uint32_t id) = 0;
    virtual WString GetUserName(uint32_t id) const = 0;
    virtual bool FindUserId(const WString& name, uint32_t& id) const = 0;
    virtual bool GetUsers(UserMap& users) const = 0;
    virtual void SetActiveUserId(uint32_t id) = 0;
    // Enters every user that has a profile file in the settings folder and
    // makes the newest the active user.
    virtual bool ScanUserFiles() = 0;
    // The user whose profile file was written last; "default" when there is none.
    virtual uint32_t FindNewestUser() = 0;
    virtual bool LoadActiveUser() = 0;
    virtual bool SaveActiveUser() = 0;
    // "<settings folder>\<name>"; false when the user has no name.
    virtual bool GetUserSaveFolder(uint32_t id, WString& path) const = 0;
    virtual bool GetActiveUserSaveFolder(WString& path) const = 0;
    // Where the user's avatar stood when the profile was stored.
    virtual bool ReadUserLocation(WString& location, uint32_t id, String& state) = 0;
    // Writes the named user's profile from the current world. A failed write
    // leaves the previous file as it was.
    virtual bool SaveUserObjects(const WString& name) = 0;
    // Reads a profile file into the world; ownerId 0 keeps the stored USERID.
    virtual bool LoadUserObjects(uint32_t ownerId, const WString& path) = 0;
    // The developer dialogs: load a chosen profile of a known user in place of
    // the current avatar, or store the world as the chosen user's profile.
    virtual void LoadUserDialog() = 0;
    virtual void SaveUserDialog() = 0;

    virtual uint32_t GetCurrentUserId() const = 0;

    // ---- Avatar and user actors ------------------------------------------------
    // The active user's avatar; null when there is none.
    virtual GameObjectPtr GetAvatar() const = 0;
    // The avatar's id; 0 when there is none.
    uint32_t GetAvatarId() const
    {
        const GameObjectPtr avatar = GetAvatar();
        return avatar ? avatar->id : 0;
    }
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
    // The owner's user actors of the record and folder (empty names match
    // all) whose bool variable of the flag is true; kAnyFlag skips that test.
    static constexpr HashKey kAnyFlag = static_cast<HashKey>(-1);
    virtual uint32_t CountUserActors(uint32_t ownerId, const WString& recordName,
                                     const WString& folderName, HashKey flag) const = 0;
    // The player picked the object: one of the user's animals (for a client, whose animals the
    // server keeps, any animal) is selected in the animal list and its status window shown.
    // False for any other object.
    virtual bool PickAnimal(uint32_t id, bool client) = 0;
    // Places the avatar and the user's actors on entering a location state.
    virtual bool PlaceUserActors() = 0;

    // ---- Quests ------------------------------------------------------------------
    // Creates the quest of that name for the active user; false when the
    // quest system has no quest file of the name.
    virtual bool CreateQuest(const WString& questName) = 0;
    // Deletes the active user's running quest of that name, the last one in
    // the avatar's quest list; an empty name deletes all of them. No command
    // list of a deleted quest runs.
    virtual void RemoveQuestByName(const WString& questName) = 0;
    virtual bool GetUserQuests(QuestList& quests) const = 0;
    virtual bool FindUserQuest(const WString& name, QuestPtr& quest) const = 0;
    virtual bool HasQuestNamed(const String& name) const = 0;
    virtual void RemoveQuest(uint32_t questId, bool destroy) = 0;
    virtual bool RemoveAllUserQuests() = 0;
    virtual bool RemoveLocationQuests(const String& location) = 0;
    // The location-bound quests of a save game.
    virtual bool SaveQuests(XMLDocument& document) = 0;
    // Before a level is created or loaded, while the avatar still exists: the
    // user's quests go, and the level name is forgotten. The level's save
    // game and the profile give the quests back with their progress.
    virtual void ResetLevel() = 0;

    // ---- Achievements ------------------------------------------------------------
    // The active user's set of unlocked achievement ids.
    virtual void UnlockAchievement(uint16_t id) = 0;
    virtual void LockAchievement(uint16_t id) = 0;
    // Whether the active user has reached the achievement.
    virtual bool HasAchievement(uint16_t id) const = 0;
};
