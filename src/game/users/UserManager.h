#pragma once
// The game's players ("users"): every user that has a profile file in the
// settings folder, the active user, the active user's avatar and the actors
// and quests the user owns. A user is a name and an id: "default" is always
// 1, every other user gets the next free id from 2. The profile file of a
// user is "<settings folder>\<name>-<id>.usr"; the user's save games and
// pictures lie in "<settings folder>\<name>". A user name is therefore one
// plain path component: names that would leave or widen that folder are
// refused wherever a user is added.

#include "core/Strings.h"
#include "game/users/PlayerDataLink.h"
#include "objects/variables/HashKey.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/QuestPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

class XMLDocument;

class UserManager : public UserManagerLink, public PlayerDataLink
{
public:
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
    bool CreateUser(const WString& name) override;
    uint32_t AddUser(const WString& name) override;
    bool DeleteUser(uint32_t id) override;
    WString GetUserName(uint32_t id) const override;
    bool FindUserId(const WString& name, uint32_t& id) const override;
    bool GetUsers(UserMap& users) const override;
    uint32_t GetActiveUserId() const override { return m_activeUserId; }
    uint32_t GetCurrentUserId() const override { return m_activeUserId; }
    void SetActiveUserId(uint32_t id) override { m_activeUserId = id; }

    // Whether a name can be a user's: one plain path component, and none of
    // the names the settings folder itself uses.
    static bool IsAllowedUserName(std::u16string_view name);
    // Splits "<name>-<id>.usr" at the last "-"; the id must be decimal.
    static bool ParseUserFileName(std::u16string_view path, WString& name, uint32_t& id);

    bool ScanUserFiles() override;
    uint32_t FindNewestUser() override;
    bool CreateDefaultUser();
    bool LoadActiveUser() override;
    bool SaveActiveUser() override;

    bool GetUserSaveFolder(uint32_t id, WString& path) const override;
    bool GetActiveUserSaveFolder(WString& path) const override;
    // "<settings folder>\<name>-<id>.usr"; empty when the user has no name.
    WString GetUserFilePath(uint32_t id) const;
    bool ReadUserLocation(WString& location, uint32_t id, String& state) override;

    // ---- Avatar --------------------------------------------------------------
    GameObjectPtr GetAvatar() const override;

    // ---- Profile file ----------------------------------------------------------
    bool SaveUserObjects(const WString& name) override;
    bool LoadUserObjects(uint32_t ownerId, const WString& path) override;
    void LoadUserDialog() override;
    void SaveUserDialog() override;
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
    bool PickAnimal(uint32_t id, bool client) override;
    bool PlaceUserActors() override;

    // ---- Quests ------------------------------------------------------------------
    bool GetUserQuests(QuestList& quests) const override;
    bool FindUserQuest(const WString& name, QuestPtr& quest) const override;
    bool HasQuestNamed(const String& name) const override;
    bool AssignQuest(uint32_t questId);
    bool CreateQuest(const WString& questName) override;
    bool CreateQuestFromSave(const WString& questName, uint32_t& questId);
    void RemoveQuest(uint32_t questId, bool destroy) override;
    void RemoveQuestByName(const WString& name) override;
    bool RemoveAllUserQuests() override;
    bool RemoveLocationQuests(const String& location) override;
    bool SaveQuests(XMLDocument& document) override;
    bool LoadQuests(XMLDocument& document, const WString& locationPath) override;
    void ApplyQuestLocation() override;
    // The quests that go with the user, in a profile file.
    bool SaveProfileQuests(XMLDocument& document, const WString& userName);
    bool LoadProfileQuests(XMLDocument& document, const WString& path);
    const String& GetLevelName() const { return m_levelName; }
    void ResetLevel() override;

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
