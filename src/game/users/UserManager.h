#pragma once
// The game's players ("users"): every user that has a profile file in the
// settings folder, the active user, the active user's avatar and the actors
// and quests the user owns. A user is a name and an id: "default" is always
// 1, every other user gets the next free id from 2. The profile file of a
// user is "<settings folder>\<name>-<id>.usr"; the user's save games and
// pictures lie in "<settings folder>\<name>". A user name is therefore one
// plain path component: names that would leave or widen that folder are
// refused wherever a user is added.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "park/quest/QuestPtr.h"
#include "game/users/PlayerDataLink.h"
#include "objects/variables/HashKey.h"
#include "park/online/UserManagerLink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

class XMLDocument;

class UserManager : public UserManagerLink, public PlayerDataLink
{
public:
    using UserMap = std::unordered_map<uint32_t, WString>;
    using IdList = std::vector<uint32_t>;
    using AchievementList = std::vector<uint16_t>;

    static constexpr uint32_t kDefaultUserId = 1;
    static constexpr char16_t kDefaultUserName[] = u"default";
    // The version written into every profile file.
    static constexpr int32_t kFileVersion = 1;
    // CountUserActors: no flag filter.
    using UserManagerLink::kAnyFlag;

    UserManager();
    ~UserManager() override;
    UserManager(const UserManager&) = delete;
    UserManager& operator=(const UserManager&) = delete;

    // ---- Users ---------------------------------------------------------------
    // Reads the "usermanager" settings and, unless the program runs online,
    // the user files. False when the settings record is missing.
    bool Initialize();
    // Creates the user with a fresh avatar and stores the first profile.
    bool CreateUser(const WString& name);
    // Enters the user and makes it the active user; reseeds the random
    // generator from the name. 0 for a name that is no plain path component.
    uint32_t AddUser(const WString& name);
    // Forgets the user and deletes its profile file and save folder; false
    // when the id is unknown or no profile file of exactly that name existed.
    bool DeleteUser(uint32_t id);
    WString GetUserName(uint32_t id) const;
    bool FindUserId(const WString& name, uint32_t& id) const;
    bool GetUsers(UserMap& users) const;
    uint32_t GetActiveUserId() const override { return m_activeUserId; }
    uint32_t GetCurrentUserId() const override { return m_activeUserId; }
    void SetActiveUserId(uint32_t id) { m_activeUserId = id; }

    // Whether a name can be a user's: one plain path component, and none of
    // the names the settings folder itself uses.
    static bool IsAllowedUserName(std::u16string_view name);
    // Splits "<name>-<id>.usr" at the last "-"; the id must be decimal.
    static bool ParseUserFileName(std::u16string_view path, WString& name, uint32_t& id);

    bool ScanUserFiles();
    uint32_t FindNewestUser();
    bool CreateDefaultUser();
    bool LoadActiveUser() override;
    bool SaveActiveUser();

    // "<settings folder>\<name>"; false when the user has no name.
    bool GetUserSaveFolder(uint32_t id, WString& path) const;
    bool GetActiveUserSaveFolder(WString& path) const;
    // "<settings folder>\<name>-<id>.usr"; empty when the user has no name.
    WString GetUserFilePath(uint32_t id) const;
    // Where the user's avatar stood when the profile was stored.
    bool ReadUserLocation(WString& location, uint32_t id, String& state);

    // ---- Avatar --------------------------------------------------------------
    GameObjectPtr GetAvatar() const override;
    uint32_t GetAvatarId() const;

    // ---- Profile file ----------------------------------------------------------
    // Writes the named user's profile from the current world. A failed write
    // leaves the previous file as it was.
    bool SaveUserObjects(const WString& name);
    // Reads a profile file into the world; ownerId 0 keeps the stored USERID.
    bool LoadUserObjects(uint32_t ownerId, const WString& path);
    // The developer dialogs: load a chosen profile of a known user in place of
    // the current avatar, or store the world as the chosen user's profile.
    void LoadUserDialog();
    void SaveUserDialog();
    // Whether an actor's animation survives storing.
    static bool KeepsAnimation(int32_t animation, uint32_t objectId);

    // ---- User actors -----------------------------------------------------------
    bool AddAnimal(uint32_t ownerId, uint32_t actorId, bool listFlag) override;
    uint32_t GetAnimalLimit() const override { return m_maxAnimals; }
    uint32_t GetAvatarAnimalCount() const override;
    void RemoveUserActor(uint32_t ownerId, uint32_t actorId) override;
    bool IsInUserActorList(uint32_t ownerId, uint32_t actorId) const;
    bool IsInUserActorList(const GameObject& owner, uint32_t actorId) const override;
    // The owner's USERACTORLIST; an empty list when the owner is missing or
    // owns no actors.
    const IdList& GetUserActorList(uint32_t ownerId) const;
    // Empty names match every record and folder; kAnyFlag matches every object.
    uint32_t CountUserActors(uint32_t ownerId, const WString& recordName, const WString& folderName,
                             HashKey flag) const override;
    GameObjectPtr GetCompanion(bool linkedOnly) const;
    GameObjectPtr GetAvatarCompanion(bool linkedOnly) const override
    {
        return GetCompanion(linkedOnly);
    }
    void SendUserActorChanges(GameObjectPtr object);
    // The player picked the object: one of the user's animals (for a client, whose animals the
    // server keeps, any animal) is selected in the animal list and its status window shown.
    // False for any other object.
    bool PickAnimal(uint32_t id, bool client);
    // Places the avatar and the user's actors on entering a location state.
    bool PlaceUserActors();

    // ---- Quests ------------------------------------------------------------------
    bool GetUserQuests(QuestList& quests) const;
    bool FindUserQuest(const WString& name, QuestPtr& quest) const;
    bool HasQuestNamed(const String& name) const;
    bool AssignQuest(uint32_t questId);
    bool CreateQuest(const WString& questName) override;
    bool CreateQuestFromSave(const WString& questName, uint32_t& questId);
    void RemoveQuest(uint32_t questId, bool destroy);
    void RemoveQuestByName(const WString& name) override;
    bool RemoveAllUserQuests();
    bool RemoveLocationQuests(const String& location);
    // The location-bound quests of a save game.
    bool SaveQuests(XMLDocument& document) override;
    bool LoadQuests(XMLDocument& document, const WString& locationPath) override;
    void ApplyQuestLocation() override;
    // The quests that go with the user, in a profile file.
    bool SaveProfileQuests(XMLDocument& document, const WString& userName);
    bool LoadProfileQuests(XMLDocument& document, const WString& path);
    const String& GetLevelName() const { return m_levelName; }
    // Before a level is created or loaded, while the avatar still exists: the
    // user's quests go, and the level name is forgotten. The level's save
    // game and the profile give the quests back with their progress.
    void ResetLevel();

    // ---- Achievements ------------------------------------------------------------
    void UnlockAchievement(uint16_t id) override { m_achievements.insert(id); }
    void LockAchievement(uint16_t id) override { m_achievements.erase(id); }
    bool HasAchievement(uint16_t id) const override { return m_achievements.contains(id); }
    const std::set<uint16_t>& GetAchievements() const { return m_achievements; }
    static bool SaveAchievements(const AchievementList& ids, XMLDocument& document);
    static bool LoadAchievements(XMLDocument& document, AchievementList& ids);

    // ---- Settings ----------------------------------------------------------------
    const WString& GetDefaultAvatarFolder() const { return m_defaultAvatarFolder; }
    const WString& GetDefaultAvatarRecord() const { return m_defaultAvatarRecord; }
    uint16_t GetMaxAnimals() const { return m_maxAnimals; }
    XMLDocument& GetDocument() { return *m_document; }

private:
    friend class UserProfileWriter;
    friend class UserProfileReader;

    void ReadSettings();
    // The user files of the settings folder and its sub-folders.
    WStringList CollectUserFiles() const;
    void SetAchievements(const AchievementList& ids);
    AchievementList ListAchievements() const;
    // Writes or reads the quest section; location-bound quests go to save
    // games, the others to profiles.
    bool WriteQuestSection(XMLDocument& document, bool locationQuests, const WString* ownerName);
    enum class QuestEntry
    {
        Read,
        Skipped,
        // The avatar or its QUESTIDLIST is missing.
        NoQuestList
    };
    bool ReadQuestEntries(XMLDocument& document, bool locationQuests);
    bool RemoveUserQuestsIf(const std::function<bool(const QuestLink&)>& matches);
    QuestEntry ReadQuestEntry(XMLDocument& document, bool locationQuests);
    // Puts the quest on the avatar's QUESTIDLIST unless the user has it (or
    // one of its name); false without an avatar list.
    bool ListQuest(const QuestLink& quest);

    UserMap m_users;
    uint32_t m_activeUserId = 0;
    std::unique_ptr<XMLDocument> m_document;
    WString m_defaultAvatarFolder;
    WString m_defaultAvatarRecord;
    uint16_t m_maxAnimals = 0;
    String m_levelName;
    std::set<uint16_t> m_achievements;
};

inline UserManager& USERMANAGER()
{
    return Singleton<UserManager>::Instance();
}
