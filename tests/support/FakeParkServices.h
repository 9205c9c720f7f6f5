/*
 * Replaces the park's global service table with fakes that share one call log and answer from
 * values a test sets. FakeParkServices owns the log and the fakes; its constructor puts their
 * addresses into PARKSERVICES(), the code under test reaches them through the table, and the
 * destructor empties it again. Many commands are recorded without being carried out, while some
 * fakes keep a small state, such as item lists or the carried actor, that later queries read. Many
 * plain queries and some setters leave no line, so a missing line does not prove that a call was
 * skipped.
 */
#pragma once
// Recording fakes of the services that park objects, the AI core and the
// weather call in other subsystems. Every call appends one line to a call log
// shared by all fakes ("Service::Method arg arg ..."; objects by id, wide
// texts as UTF-8), so a test can check the order of calls across services.
// Answers come from public fields. FakeParkServices installs every fake in
// PARKSERVICES() for its lifetime; a test may clear a slot to see the call
// skipped.

#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ActorActions.h"
#include "park/ObjectSync.h"
#include "park/ParkServices.h"
#include "park/TargetStateListener.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/FacilityRatingLink.h"
#include "park/economy/InventoryLink.h"
#include "park/economy/ItemRegistry.h"
#include "park/economy/ItemTableLink.h"
#include "park/economy/KontorLink.h"
#include "park/economy/MarketLink.h"
#include "park/economy/MarketingLink.h"
#include "park/economy/MonthData.h"
#include "park/economy/ObjectRatingLink.h"
#include "park/economy/StatisticLink.h"
#include "park/economy/VisitorItemsLink.h"
#include "park/level/GameLevelLink.h"
#include "park/level/LevelSettingsLink.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/PortalLink.h"
#include "park/online/UserManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/CameraControllerLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/DialogSystemLink.h"
#include "park/ui/GraphicSystem.h"
#include "park/ui/GuiConsole.h"
#include "park/ui/GuiDepositLink.h"
#include "park/ui/GuiInventoryLink.h"
#include "park/ui/GuiManager.h"
#include "park/ui/GuiMouseGesturesLink.h"
#include "park/ui/MessageSystemLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/LightSystemLink.h"
#include "park/world/ObjectRecordLink.h"
#include "park/world/ObjectSetManagerLink.h"
#include "park/world/PlantSway.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoSystemLink.h"
#include "park/world/WaterQueries.h"
#include "park/world/WayManagerLink.h"
#include "park/world/WeatherSystemLink.h"
#include "support/FakeFocusList.h"
#include "support/FakeMessageNews.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The lines of every call, in call order.
class ParkCallLog
{
public:
    // Public, so a test can compare the whole sequence. The text is what Add builds, so a change
    // of the format there changes the lines that tests expect.
    std::vector<std::string> lines;

    // Writes the call name and then a space and the text of each argument:
    // Add("EcoSim::GetSalary", staff) with id 12 gives "EcoSim::GetSalary 12". An empty text still
    // gets its space, so a call whose last argument is empty ends with a blank, and the expected
    // line needs that blank too.
    template <typename... Args> void Add(const char* call, const Args&... args)
    {
        std::ostringstream line;
        line << call;
        ((line << ' ' << Text(args)), ...);
        lines.push_back(line.str());
    }

    // The calls whose line starts with prefix, in order.
    std::vector<std::string> Starting(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& line : lines)
        {
            // rfind from position 0 can match at the start alone, so this is a prefix test. The
            // prefix is plain text: "EcoSim::Reset" also finds "EcoSim::ResetAccounts". End it
            // with a space to select one method that has arguments.
            if (line.rfind(prefix, 0) == 0)
            {
                found.push_back(line);
            }
        }
        return found;
    }
    // Compares the whole line, arguments included: "UndoSystem::AddObject" does not match
    // "UndoSystem::AddObject 5 true false".
    bool Has(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Position of the first equal line; lines.size() when there is none.
    size_t IndexOf(const std::string& line) const
    {
        // To check an order, compare two positions, but make sure first that the later line
        // exists: a missing line yields lines.size(), which is greater than the position of any
        // line present.
        return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }
    void Clear() { lines.clear(); }

private:
    // The Text overloads choose the log form by argument type. An ordinary function wins over the
    // template below when both fit equally well, so a bool prints as a word and an object as its
    // id, and the remaining types go through their stream operator.
    static std::string Text(const GameObject& object) { return std::to_string(object.id); }
    static std::string Text(const GameObjectPtr& object)
    {
        // A null pointer is written as a word, so it can be told from an object whose id is 0.
        return object ? std::to_string(object->id) : std::string("null");
    }
    static std::string Text(const WString& text)
    {
        const String narrow = WideToNarrow(text);
        return std::string(narrow.data(), narrow.size());
    }
    static std::string Text(const String& text) { return std::string(text.data(), text.size()); }
    static std::string Text(const char* text) { return text; }
    static std::string Text(bool value) { return value ? "true" : "false"; }
    static std::string Text(const NiPoint3& p)
    {
        // A point takes three places in the line: (1, 2.5, 0) is logged as "1 2.5 0".
        return Text(p.x) + ' ' + Text(p.y) + ' ' + Text(p.z);
    }
    template <typename T> static std::string Text(const T& value)
    {
        // The default stream format applies: a float shows up to six significant digits, so 0.1f
        // becomes 0.1, 50.0f becomes 50 and 1234567.0f becomes 1.23457e+06. Expected lines must
        // use the same short form.
        std::ostringstream text;
        text << value;
        return text.str();
    }
};

// Shared base that gives the fakes their log. They inherit it privately, so it stays out of their
// public interface, and take over its constructor, which is why {log} is enough to create one.
class FakeParkService
{
public:
    explicit FakeParkService(ParkCallLog& log) : m_log(log) {}

protected:
    // A reference, so a const query can still append a line: a const method does not make the
    // object behind a reference const. The log must outlive the fake.
    ParkCallLog& m_log;
};

class FakeLocationStates : public LocationStatesLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Gates both FindPortalId and GetCurrentLocation; set it to false to act as a state without a
    // location. NamesLocationState and GetStateLocation do not look at it.
    bool isLocationState = true;
    std::map<std::pair<std::u16string, std::string>, uint32_t> portals;
    bool FindPortalId(const WString& location, const String& state,
                      uint32_t& portalId) const override
    {
        // Logged before the lookup, so a failed search leaves its line as well.
        m_log.Add("LocationStates::FindPortalId", location, state);
        const auto found = portals.find({std::u16string(location.data(), location.size()),
                                         std::string(state.data(), state.size())});
        // A known portal is still refused outside a location state. On refusal portalId keeps the
        // caller's value.
        if (!isLocationState || found == portals.end())
        {
            return false;
        }
        portalId = found->second;
        return true;
    }
    WString currentLocation;
    bool GetCurrentLocation(WString& location) const override
    {
        // The name is handed over even when the answer is false, so a caller that ignores the
        // result sees currentLocation.
        location = currentLocation;
        return isLocationState;
    }
    String currentState;
    String GetCurrentStateName() const override { return currentState; }
    // This set and stateLocations are independent: NamesLocationState accepts "outdoor" while
    // GetStateLocation fails for it, because no location is entered by default. Fill both when the
    // code under test uses both.
    std::set<std::string> locationStateNames{"outdoor", "stabling", "training", "medicroom"};
    bool NamesLocationState(const String& name) const override
    {
        return locationStateNames.contains(std::string(name.data(), name.size()));
    }
    // The location states by name; other states are plain ones.
    std::map<std::string, std::u16string> stateLocations;
    bool GetStateLocation(const String& stateName, WString& location) const override
    {
        const auto found = stateLocations.find(std::string(stateName.data(), stateName.size()));
        if (found == stateLocations.end())
        {
            return false;
        }
        location.assign(found->second.data(), found->second.size());
        return true;
    }
};

class FakeObjectSetManager : public ObjectSetManagerLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // One switch for LoadObjectSet and LoadSet. With false both leave the caller's list alone.
    bool loadResult = true;
    std::vector<uint32_t> loadedIds;
    bool LoadObjectSet(std::vector<uint32_t>& ids, const WString& name,
                       const WString& folder) override
    {
        m_log.Add("ObjectSetManager::LoadObjectSet", name, folder);
        if (loadResult)
        {
            // Replaces what the caller had, whereas LoadSet appends: with loadedIds {4, 5} and a
            // list {1}, this gives {4, 5} and LoadSet gives {1, 4, 5}.
            ids = loadedIds;
        }
        return loadResult;
    }
    void RemoveObjectSet(uint32_t id) override
    {
        m_log.Add("ObjectSetManager::RemoveObjectSet", id);
    }
    // What SaveSet was given and answers; LoadSet answers loadedIds.
    bool saveResult = true;
    std::vector<std::set<uint32_t>> savedSets;
    bool SaveSet(const WString& path, const WString& setName,
                 const std::set<uint32_t>& ids) override
    {
        m_log.Add("ObjectSetManager::SaveSet", path, setName);
        // The ids are kept whatever the result is, so a refused save is recorded too; the log line
        // holds just the path and the set name.
        savedSets.push_back(ids);
        return saveResult;
    }
    bool LoadSet(std::vector<uint32_t>& newIds, const WString& setName,
                 const WString& path) override
    {
        m_log.Add("ObjectSetManager::LoadSet", setName, path);
        if (loadResult)
        {
            newIds.insert(newIds.end(), loadedIds.begin(), loadedIds.end());
        }
        return loadResult;
    }
};

// Mixes a small state with fixed answers. The user id, the achievements and the configured counts
// can be read back, while adding or removing actors and quests is at most logged and leaves
// userActors and questFiles as the test set them.
class FakeUserManager : public UserManagerLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    uint32_t userId = 0;
    GameObjectPtr avatar;
    GameObjectPtr companion;
    std::set<uint32_t> userActors;
    uint32_t GetCurrentUserId() const override { return userId; }
    GameObjectPtr GetAvatar() const override { return avatar; }
    GameObjectPtr GetAvatarCompanion(bool linkedOnly) const override
    {
        // linkedOnly is logged but does not filter; the same companion comes back for both values.
        m_log.Add("UserManager::GetAvatarCompanion", linkedOnly);
        return companion;
    }
    bool IsInUserActorList(const GameObject& owner, uint32_t actorId) const override
    {
        m_log.Add("UserManager::IsInUserActorList", owner, actorId);
        // The owner goes into the log but not into the test: one list serves all owners.
        return userActors.contains(actorId);
    }
    void RemoveUserActor(uint32_t ownerId, uint32_t actorId) override
    {
        m_log.Add("UserManager::RemoveUserActor", ownerId, actorId);
    }
    // The answer of AddAnimal. Accepting an animal changes neither userActors nor
    // avatarAnimalCount, so a test that counts afterwards has to raise the numbers itself.
    bool addAnimalResult = true;
    bool AddAnimal(uint32_t ownerId, uint32_t actorId, bool listFlag) override
    {
        m_log.Add("UserManager::AddAnimal", ownerId, actorId, listFlag);
        return addAnimalResult;
    }
    // The quest names that have quest files.
    std::set<std::string> questFiles;
    bool CreateQuest(const WString& questName) override
    {
        m_log.Add("UserManager::CreateQuest", questName);
        const String narrow = WideToNarrow(questName);
        // Success means that the name is in questFiles; no quest is created. The set holds narrow
        // names, so the wide name is converted first.
        return questFiles.contains(std::string(narrow.data(), narrow.size()));
    }
    void RemoveQuestByName(const WString& questName) override
    {
        m_log.Add("UserManager::RemoveQuestByName", questName);
    }
    uint32_t userActorCount = 0;
    uint32_t CountUserActors(uint32_t ownerId, const WString& recordName, const WString& folderName,
                             HashKey flag) const override
    {
        m_log.Add("UserManager::CountUserActors", ownerId, recordName, folderName, flag);
        // One count for every owner, name, folder and flag; a test that needs different counts
        // changes the field between calls.
        return userActorCount;
    }
    uint32_t animalLimit = 0;
    uint32_t avatarAnimalCount = 0;
    uint32_t GetAnimalLimit() const override { return animalLimit; }
    uint32_t GetAvatarAnimalCount() const override { return avatarAnimalCount; }
    std::set<uint16_t> achievements;
    // A set, so unlocking twice keeps one entry, and locking an achievement that is not held
    // changes nothing. Neither call is logged.
    void UnlockAchievement(uint16_t id) override { achievements.insert(id); }
    void LockAchievement(uint16_t id) override { achievements.erase(id); }
    bool HasAchievement(uint16_t id) const override { return achievements.contains(id); }

    // The users, profiles and quests: nothing stored, nothing found.
    bool CreateUser(const WString&) override { return false; }
    // Adds no user and answers the current id, as FindNewestUser does; with the default userId
    // both give 0.
    uint32_t AddUser(const WString&) override { return userId; }
    bool DeleteUser(uint32_t) override { return false; }
    WString GetUserName(uint32_t) const override { return {}; }
    bool FindUserId(const WString&, uint32_t&) const override { return false; }
    bool GetUsers(UserMap&) const override { return false; }
    void SetActiveUserId(uint32_t id) override { userId = id; }
    bool ScanUserFiles() override { return false; }
    uint32_t FindNewestUser() override { return userId; }
    bool LoadActiveUser() override { return false; }
    bool SaveActiveUser() override { return false; }
    bool GetUserSaveFolder(uint32_t, WString&) const override { return false; }
    bool GetActiveUserSaveFolder(WString&) const override { return false; }
    bool ReadUserLocation(WString&, uint32_t, String&) override { return false; }
    bool SaveUserObjects(const WString&) override { return false; }
    bool LoadUserObjects(uint32_t, const WString&) override { return false; }
    void LoadUserDialog() override {}
    void SaveUserDialog() override {}
    bool PickAnimal(uint32_t, bool) override { return false; }
    bool PlaceUserActors() override { return false; }
    bool GetUserQuests(QuestList&) const override { return false; }
    bool FindUserQuest(const WString&, QuestPtr&) const override { return false; }
    bool HasQuestNamed(const String&) const override { return false; }
    void RemoveQuest(uint32_t, bool) override {}
    bool RemoveAllUserQuests() override { return false; }
    bool RemoveLocationQuests(const String&) override { return false; }
    bool SaveQuests(XMLDocument&) override { return false; }
    void ResetLevel() override {}
};

class FakePortals : public PortalLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void UsePortal(GameObjectPtr portal) override { m_log.Add("Portal::UsePortal", portal); }
};

class FakeTargetStateListener : public TargetStateListener, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void OnTargetStateChanged(GameObjectPtr object, int32_t state) override
    {
        m_log.Add("TargetStateListener::OnTargetStateChanged", object, state);
    }
};

// Level and depth are separate settings: the depth is not computed from the level, and the
// position asked for is ignored.
class FakeWaterQueries : public WaterQueries, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    float level = 0.0f;
    float depth = 0.0f;
    // The depth an obstacle is asked for, when it differs from depth.
    std::optional<float> obstacleDepth;
    float GetWaterLevel() const override { return level; }
    float GetWaterDepth(float, float, bool obstacle) const override
    {
        // The optional tells "not set" from a depth of 0. With depth 10 and obstacleDepth 0, an
        // obstacle query gives 0 and a normal one 10; with obstacleDepth unset both give 10.
        return obstacle && obstacleDepth ? *obstacleDepth : depth;
    }
};

// The queries read interactors and seated, which the commands do not update: after
// SetActorInteractor, GetInteractor still answers what the test entered. The movement calls leave
// the object where it is, except AlignObjectToGround.
class FakeActorActions : public ActorActions, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Interactors by the asking object's id.
    std::map<uint32_t, GameObjectPtr> interactors;
    std::set<uint32_t> seated;
    GameObjectPtr GetInteractor(const GameObject& object) const override
    {
        const auto found = interactors.find(object.id);
        return found == interactors.end() ? GameObjectPtr() : found->second;
    }
    bool IsAnimationOfKind7(const GameObject& object) const override
    {
        // The answer does not depend on the object's animation, just on its id being listed in
        // seated.
        return seated.contains(object.id);
    }
    void SetActorInteractor(GameObject& actor, const GameObject& interactor) override
    {
        m_log.Add("ActorActions::SetActorInteractor", actor, interactor);
    }
    void SetActorInteractorTarget(GameObject& actor, int32_t animCode) override
    {
        m_log.Add("ActorActions::SetActorInteractorTarget", actor, animCode);
    }
    void SetGravityMode(GameObject& actor, bool on) override
    {
        m_log.Add("ActorActions::SetGravityMode", actor, on);
    }
    void SetObjectRotation(GameObject& object, float angle) override
    {
        m_log.Add("ActorActions::SetObjectRotation", object, angle);
    }
    void SetObjectTranslation(GameObject& object, const NiPoint3& translation) override
    {
        m_log.Add("ActorActions::SetObjectTranslation", object, translation);
    }
    void SetTargetAnimSequence(GameObject& object, int32_t animCode) override
    {
        m_log.Add("ActorActions::SetTargetAnimSequence", object, animCode);
    }
    void StopActor(GameObject& actor) override { m_log.Add("ActorActions::StopActor", actor); }
    // Stands the object on the ground at groundHeight.
    float groundHeight = 0.0f;
    void AlignObjectToGround(GameObject& object) override
    {
        m_log.Add("ActorActions::AlignObjectToGround", object);
        // The one call here that changes the object: z of its TRANSLATION becomes groundHeight
        // while x and y stay, so code that reads the height afterwards gets the value the test
        // chose.
        object.GetVariable<NiPoint3>(TRANSLATION).z = groundHeight;
    }
    void TriggerEmitter(GameObject& post) override
    {
        m_log.Add("ActorActions::TriggerEmitter", post);
    }
    void RefreshObjectPosition(GameObject& object) override
    {
        m_log.Add("ActorActions::RefreshObjectPosition", object);
    }
    void RemoveEmittedObject(GameObject& staff) override
    {
        m_log.Add("ActorActions::RemoveEmittedObject", staff);
    }
};

class FakeItemRegistry : public ItemRegistry, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // What a registered path stands for. The fee defaults to 0, the same number GetItemDefaultFee
    // gives for an unknown path, so use IsItemRegistered to tell the two apart.
    struct Item
    {
        std::u16string recordName;
        int32_t fee = 0;
    };
    std::map<std::string, Item> registered;
    bool IsItemRegistered(const String& path) const override
    {
        return registered.contains(Key(path));
    }
    WString GetTextOrEmpty(const String& path) const override
    {
        // An unknown path and an item with an empty record name both give an empty text.
        const auto found = registered.find(Key(path));
        return found == registered.end()
                   ? WString()
                   : WString(found->second.recordName.data(), found->second.recordName.size());
    }
    int32_t GetItemDefaultFee(const String& path) const override
    {
        const auto found = registered.find(Key(path));
        return found == registered.end() ? 0 : found->second.fee;
    }

private:
    static std::string Key(const String& path) { return std::string(path.data(), path.size()); }
};

class FakeObjectSync : public ObjectSync, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // The object form and the id form log different method names, so a test must expect the one
    // the code really called: "ObjectSync::StartObjectSynced 8" or
    // "ObjectSync::StartObjectSyncedById 8".
    void StartObjectSynced(GameObject& object) override
    {
        m_log.Add("ObjectSync::StartObjectSynced", object);
    }
    void StopObjectSynced(GameObject& object) override
    {
        m_log.Add("ObjectSync::StopObjectSynced", object);
    }
    void StartObjectSyncedById(uint32_t id) override
    {
        m_log.Add("ObjectSync::StartObjectSyncedById", id);
    }
    void StopObjectSyncedById(uint32_t id) override
    {
        m_log.Add("ObjectSync::StopObjectSyncedById", id);
    }
};

// Money is not simulated. Bookings, fees and purchases are logged and leave deposit, income and
// outgo as they are; SetDeposit alone moves the balance. The visitors' decisions are flags that
// ignore who asks, and purchases are refused by item index.
class FakeEcoSim : public EcoSimLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    int32_t salary = 0;
    std::set<String> blocked;
    int32_t GetSalary(const GameObject& staff) const override
    {
        m_log.Add("EcoSim::GetSalary", staff);
        // The same salary for every staff member; the log shows whose was asked for.
        return salary;
    }
    void Book(const String& account, int32_t amount, float factor, bool expense,
              bool reverse) override
    {
        // The factor is logged as given and not multiplied into the amount, so a test checks both
        // numbers: an amount of 100 with factor 0.5, expense true and reverse false ends the line
        // with "100 0.5 true false".
        m_log.Add("EcoSim::Book", account, amount, factor, expense, reverse);
    }
    int64_t deposit = 0;
    int64_t GetDeposit() const override { return deposit; }
    // Not logged; read deposit to see the new value.
    void SetDeposit(int64_t value) override { deposit = value; }
    void Reset() override { m_log.Add("EcoSim::Reset"); }
    StringList accountTypes;
    Totals income;
    Totals outgo;
    // The three getters from here on return references to the members, so code that keeps one sees
    // a test's later changes.
    const StringList& GetAccountTypes() const override { return accountTypes; }
    const Totals& GetIncomeTotals() const override { return income; }
    const Totals& GetOutgoTotals() const override { return outgo; }
    void ResetAccounts() override { m_log.Add("EcoSim::ResetAccounts"); }
    void BookObjectFee(GameObject& object, const String& account, bool expense, bool swapValues,
                       float factor) override
    {
        m_log.Add("EcoSim::BookObjectFee", object, account, expense, swapValues, factor);
    }
    bool IsAccountBlocked(const String& account) const override
    {
        // No account is blocked until a test names it.
        return blocked.contains(account);
    }
    void UpdateDay() override { m_log.Add("EcoSim::UpdateDay"); }
    float interestRate = 0.0f;
    float GetInterestRate() const override { return interestRate; }
    // The answer of PayFacilityFee.
    bool paysFee = true;
    bool PayFacilityFee(const GameObjectPtr& visitor, const GameObjectPtr& facility) override
    {
        m_log.Add("EcoSim::PayFacilityFee", visitor, facility);
        // With false the attempt is still logged, so a refused payment can be told from one that
        // was not tried.
        return paysFee;
    }
    // The answers of the two judgements.
    bool attractive = true;
    bool visitable = true;
    bool IsAttractiveEnough(const GameObjectPtr&, const GameObjectPtr&, NeedCode, bool) override
    {
        // This judgement, like CanVisitFacility, CanUseItem and CanAffordItem, writes no log line.
        return attractive;
    }
    bool CanVisitFacility(const GameObjectPtr&, const GameObjectPtr&, NeedCode, bool) override
    {
        return visitable;
    }
    // The answers of the visitors' admission and purchases; a purchase of an
    // index in refusedItems is refused.
    bool admits = true;
    bool canUseItem = true;
    bool canAffordItem = true;
    std::set<uint32_t> refusedItems;
    bool CanEnterPark(const GameObjectPtr& visitor, const GameObjectPtr& entrance,
                      bool writeBlog) override
    {
        m_log.Add("EcoSim::CanEnterPark", visitor, entrance, writeBlog);
        return admits;
    }
    bool PayEntranceFee(const GameObjectPtr& visitor, const GameObjectPtr& entrance) override
    {
        m_log.Add("EcoSim::PayEntranceFee", visitor, entrance);
        // Paying succeeds whatever admits says; a refusal at the gate is set up through
        // CanEnterPark.
        return true;
    }
    bool CanUseItem(const GameObjectPtr&, const GameObjectPtr&, uint32_t, NeedCode) override
    {
        return canUseItem;
    }
    bool CanAffordItem(const GameObjectPtr&, const GameObjectPtr&, uint32_t, bool) override
    {
        return canAffordItem;
    }
    bool BuyItem(const GameObjectPtr& visitor, const GameObjectPtr& facility,
                 uint32_t item) override
    {
        m_log.Add("EcoSim::BuyItem", visitor, facility, item);
        // With refusedItems {2}, buying item 2 fails and other indices succeed. The attempt is
        // logged in both cases, so the number of lines is the number of tries, not of sales.
        return !refusedItems.contains(item);
    }
};

class FakeLevelSettings : public LevelSettingsLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    bool unlimitedCreditLine = false;
    bool parkLevelLocked = false;
    MarketSettings market;
    bool IsUnlimitedCreditLine() const override { return unlimitedCreditLine; }
    bool IsParkLevelLocked() const override { return parkLevelLocked; }
    // A copy, so the caller cannot change the settings through it, unlike the reference from
    // Rules().
    MarketSettings GetMarketSettings() const override { return market; }
    void SetFlag(Flag flag, bool value) override
    {
        m_log.Add("LevelSettings::SetFlag", static_cast<int>(flag), value);
        // These flags also change the field that the matching getter reads, so code that sets a
        // flag and asks again sees the new value. unlimitedCreditLine has no case here and is set
        // by a test directly.
        switch (flag)
        {
        case Flag::marketAnimals:
            market.animalsEnabled = value;
            break;
        case Flag::marketStaff:
            market.staffEnabled = value;
            break;
        case Flag::disposal:
            market.disposalEnabled = value;
            break;
        case Flag::lockedParkLevel:
            parkLevelLocked = value;
            break;
        }
    }
    LevelRules rules;
    // Hands out the member itself: what the code under test writes into the rules stays there for
    // later calls and for the test to read.
    LevelRules& Rules() override { return rules; }
    // Records the call and keeps the fields, so flags set before a reset stay set.
    // FakeGameLevel::ResetLevelSettings writes the same line, so the text does not show which of
    // the two was called.
    void Reset() override { m_log.Add("LevelSettings::Reset"); }
    void SetDefaultLocationSource() override
    {
        m_log.Add("LevelSettings::SetDefaultLocationSource");
    }
};

// An item table of records given by name.
class FakeItemTable : public ItemTableLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // An empty optional means that the record lacks the field and makes the matching getter fail;
    // a value of 0 is a real answer. The need and the flags have plain defaults instead.
    struct Item
    {
        std::optional<int32_t> maxFee;
        std::optional<int32_t> price;
        std::optional<float> attractiveness;
        std::optional<int32_t> maintenance;
        NeedCode need = NeedCode(0);
        bool warming = false;
        bool cooling = false;
        bool roofing = false;
        bool visitor = false;
        WString name;
        WString folder;
    };
    std::map<String, Item> records;

    bool GetItemMaxFee(const String& item, int32_t& value) const override
    {
        return Get(item, &Item::maxFee, value);
    }
    bool GetItemPrice(const String& item, int32_t& value) const override
    {
        return Get(item, &Item::price, value);
    }
    bool GetItemAttractiveness(const String& item, float& value) const override
    {
        return Get(item, &Item::attractiveness, value);
    }
    bool GetItemMaintenance(const String& item, int32_t& value) const override
    {
        return Get(item, &Item::maintenance, value);
    }
    bool GetItemNeedCode(const String& item, NeedCode& value) const override
    {
        const Item* found = Find(item);
        if (found)
        {
            // Succeeds for any record in the table, even when the test left need at its default.
            value = found->need;
        }
        return found != nullptr;
    }
    bool IsItemWarming(const String& item) const override { return Flag(item, &Item::warming); }
    bool IsItemCooling(const String& item) const override { return Flag(item, &Item::cooling); }
    bool IsItemRoofing(const String& item) const override { return Flag(item, &Item::roofing); }
    bool IsVisitorItem(const String& item) const override { return Flag(item, &Item::visitor); }
    WString GetTextOrEmpty(const String& item) const override
    {
        const Item* found = Find(item);
        return found ? found->name : WString();
    }
    WString GetItemFolder(const String& item) const override
    {
        const Item* found = Find(item);
        return found ? found->folder : WString();
    }

private:
    const Item* Find(const String& item) const
    {
        const auto found = records.find(item);
        return found == records.end() ? nullptr : &found->second;
    }
    // An unknown item and a flag that is off both give false.
    bool Flag(const String& item, bool Item::*flag) const
    {
        const Item* found = Find(item);
        return found && found->*flag;
    }
    // Shared lookup of the optional fields; the member pointer selects which one. For an item with
    // price 5 and no maxFee, GetItemPrice writes 5 and answers true, while GetItemMaxFee answers
    // false and leaves value alone, as it does for an unknown item.
    template <typename T>
    bool Get(const String& item, std::optional<T> Item::*field, T& value) const
    {
        const Item* found = Find(item);
        if (!found || !(found->*field))
        {
            return false;
        }
        value = *(found->*field);
        return true;
    }
};

// One number per question for the whole park: object and need are ignored, and the three queries
// are not logged.
class FakeFacilityRating : public FacilityRatingLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    float attractiveness = 0.0f;
    float needAttractiveness = 0.0f;
    float reachableNeedAttractiveness = 0.0f;
    float GetAttractiveness(const GameObject& /*object*/) const override { return attractiveness; }
    float GetNeedAttractiveness(const GameObject& /*facility*/, NeedCode /*need*/) const override
    {
        return needAttractiveness;
    }
    float GetReachableNeedAttractiveness(const GameObject& /*facility*/,
                                         NeedCode /*need*/) const override
    {
        return reachableNeedAttractiveness;
    }
    void AddBlogEntry(GameObject& object, const String& label, const WString& substitution,
                      const WString& author, float satisfaction, uint32_t level) override
    {
        // Writes the parts of the entry into the log in parameter order and does not touch the
        // object, so label, texts and satisfaction are checked there.
        m_log.Add("FacilityRating::AddBlogEntry", object, label, substitution, author, satisfaction,
                  level);
    }
};

class FakeVisitorItems : public VisitorItemsLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Items carried, by owner id: wide name and folder.
    std::map<uint32_t, std::set<std::pair<WString, WString>>> carried;
    // A plain answer that does not depend on the visitor or on the carried items.
    bool needsRoofing = false;
    uint32_t FindItem(const GameObject& owner, const WString& name,
                      const WString& folder) const override
    {
        const auto found = carried.find(owner.id);
        // 1 here means "found" and is not the id of an object, so it must not be looked up. Name
        // and folder both have to match.
        return found != carried.end() && found->second.contains({name, folder}) ? 1 : 0;
    }
    bool NeedsRoofing(const GameObject& /*visitor*/) const override { return needsRoofing; }
};

class FakeNotices : public NoticeLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Holds shown and queued notices together, in call order; the log tells them apart by method
    // name.
    std::vector<NoticeData> shown;
    void ShowNotice(const NoticeData& notice) override
    {
        m_log.Add("Notice::ShowNotice", notice.key);
        shown.push_back(notice);
        // The new notice takes the place of the one on show. QueueNotice leaves showing alone, and
        // closing the current notice does not bring a queued one up: after showing "a", queueing
        // "b" and closing "a", nothing is on show.
        showing = std::string(notice.key.data(), notice.key.size());
    }
    void QueueNotice(const NoticeData& notice) override
    {
        m_log.Add("Notice::QueueNotice", notice.key, notice.text);
        shown.push_back(notice);
    }
    // The key of the notice on show; empty while the pop-up is closed.
    std::string showing;
    bool IsShowing(std::string_view key) const override
    {
        // An empty key asks whether there is a notice at all, a filled one whether that very
        // notice is on show.
        return key.empty() ? !showing.empty() : showing == key;
    }
    void ClearNotices() override
    {
        m_log.Add("Notice::ClearNotices");
        showing.clear();
    }
    void CloseNotice(std::string_view key) override
    {
        m_log.Add("Notice::CloseNotice", std::string(key));
        // Closing a key that is not on show is logged and changes nothing.
        if (showing == key)
        {
            showing.clear();
        }
    }
};

class FakeGuiMouseGestures : public GuiMouseGesturesLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Follows Show and Hide; ShowGesture does not open the panel here.
    bool shown = false;
    void ShowGesture(const NiPoint3& gesture) override
    {
        // The z of the gesture is left out of the line, so a test cannot see it in the log.
        m_log.Add("GuiMouseGestures::ShowGesture", gesture.x, gesture.y);
    }
    void ClearArrows() override { m_log.Add("GuiMouseGestures::ClearArrows"); }
    bool IsShownOrShowing() const override { return shown; }
    void Show() override
    {
        m_log.Add("GuiMouseGestures::Show");
        shown = true;
    }
    void Hide() override
    {
        m_log.Add("GuiMouseGestures::Hide");
        shown = false;
    }
};

class FakeGuiDeposit : public GuiDepositLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void RefreshDeposit() override { m_log.Add("GuiDeposit::RefreshDeposit"); }
    void ToggleNewsList() override { m_log.Add("GuiDeposit::ToggleNewsList"); }
    void ShowStatisticsClosed() override { m_log.Add("GuiDeposit::ShowStatisticsClosed"); }
};

class FakeInventory : public InventoryLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Item lists by owner id; AddItem and RemoveItem keep them. Equipped items
    // by owner id, whatever the target.
    std::map<uint32_t, std::vector<uint32_t>> items;
    std::map<uint32_t, std::vector<uint32_t>> equipped;
    // Answers CanAddItem, while addResult decides AddItem and AcceptsItem. The two are not linked:
    // AddItem lists the item even if canAdd is false.
    bool canAdd = true;
    // AddItem's answer; a refused item is not listed.
    bool addResult = true;
    bool AddItem(uint32_t ownerId, uint32_t itemId, bool refresh) override
    {
        m_log.Add("Inventory::AddItem", ownerId, itemId, refresh);
        if (addResult)
        {
            // There is no check for duplicates: adding an item twice lists it twice, and
            // RemoveItem then takes out the first of them.
            items[ownerId].push_back(itemId);
        }
        return addResult;
    }
    bool RemoveItem(uint32_t ownerId, uint32_t itemId) override
    {
        m_log.Add("Inventory::RemoveItem", ownerId, itemId);
        // Looking up with [] gives an unknown owner an empty list, which GetItemList reports in
        // the same way as no entry.
        auto& list = items[ownerId];
        const auto found = std::find(list.begin(), list.end(), itemId);
        if (found == list.end())
        {
            return false;
        }
        list.erase(found);
        return true;
    }
    bool CanAddItem(uint32_t, const WString&, const WString&, bool) const override
    {
        return canAdd;
    }
    bool AcceptsItem(uint32_t, uint32_t, bool) const override { return addResult; }
    // The first listed, registered item of the owner that passes the test; 0 when none does.
    template <typename Test> uint32_t FirstListed(uint32_t ownerId, Test test) const
    {
        // Listed returns a copy, so the loop is not upset if the test changes the inventory. Ids
        // the object manager does not know are skipped: with items {3, 8} and just 8 registered,
        // the test sees 8 alone. Items must therefore be registered before FindItem can find them.
        for (const uint32_t id : Listed(items, ownerId))
        {
            const GameObjectPtr item = GAMEOBJECTMANAGER().FindObject(id);
            if (item && test(*item))
            {
                return id;
            }
        }
        return 0;
    }
    IdList GetItemList(uint32_t ownerId) const override { return Listed(items, ownerId); }
    uint32_t CountItems(uint32_t, const WString&, const WString&) const override { return 0; }
    // The first listed item whose object has the record and folder names.
    uint32_t FindItem(uint32_t ownerId, const WString& recordName,
                      const WString& folderName) const override
    {
        return FirstListed(ownerId, [&](const GameObject& item) {
            return item.recordName == recordName && item.folderName == folderName;
        });
    }
    // The first listed item that is registered and carries the flag.
    uint32_t FindItemWithFlag(uint32_t ownerId, HashKey key) const override
    {
        return FirstListed(ownerId,
                           [key](const GameObject& item) { return item.HasVariable<bool>(key); });
    }
    bool IsEquipped(uint32_t ownerId, uint32_t itemId, uint32_t) const override
    {
        const IdList list = Listed(equipped, ownerId);
        return std::find(list.begin(), list.end(), itemId) != list.end();
    }
    bool GetEquippedItems(uint32_t ownerId, IdList& list, uint32_t targetId) const override
    {
        m_log.Add("Inventory::GetEquippedItems", ownerId, targetId);
        list = Listed(equipped, ownerId);
        // Succeeds with an empty list too; the caller's list is replaced in either case.
        return true;
    }
    bool CanEquip(uint32_t, uint32_t) const override { return true; }
    bool EquipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId, bool companions,
                   bool refresh, bool activate) override
    {
        m_log.Add("Inventory::EquipItem", ownerId, itemId, targetId, companions, refresh, activate);
        // The item need not be in items and is not taken out of it, so one id can be listed and
        // equipped at once. Equipping twice adds it twice, since earlier entries are not checked.
        equipped[ownerId].push_back(itemId);
        return true;
    }
    bool UnequipItem(uint32_t ownerId, uint32_t itemId, uint32_t targetId, bool restoreDefaults,
                     uint32_t replacingId, bool refresh) override
    {
        m_log.Add("Inventory::UnequipItem", ownerId, itemId, targetId, restoreDefaults, replacingId,
                  refresh);
        auto& list = equipped[ownerId];
        const auto found = std::find(list.begin(), list.end(), itemId);
        // The call is in the log even if the item was not equipped; the answer alone shows the
        // failure.
        if (found == list.end())
        {
            return false;
        }
        list.erase(found);
        return true;
    }
    bool IsDefaultBaseAttachment(uint32_t, uint32_t) const override { return false; }
    bool HasDefaultBaseAttachment(const WString&, uint32_t) const override { return false; }

private:
    // Looks up with find, because operator[] would add an entry and cannot be used on a const map.
    // An unknown owner gets an empty list.
    static IdList Listed(const std::map<uint32_t, IdList>& lists, uint32_t ownerId)
    {
        const auto found = lists.find(ownerId);
        return found == lists.end() ? IdList() : found->second;
    }
};

class FakeGuiInventory : public GuiInventoryLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void Refresh() override { m_log.Add("GuiInventory::Refresh"); }
    bool IsShownOrShowing() const override { return shown; }
    int32_t GetCategory() const override { return category; }
    void ShowCategory(int32_t code) override
    {
        m_log.Add("GuiInventory::ShowCategory", code);
        // Opening a category also shows the panel. Hide keeps the category, so GetCategory still
        // answers the last one after closing.
        category = code;
        shown = true;
    }
    void Hide() override
    {
        m_log.Add("GuiInventory::Hide");
        shown = false;
    }
    bool shown = false;
    int32_t category = 0;
};

class FakeKontor : public KontorLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    uint32_t objectId = 0;
    uint32_t GetObjectId() const override { return objectId; }
    void SetObjectId(uint32_t id) override
    {
        m_log.Add("Kontor::SetObjectId", id);
        objectId = id;
    }
    void ClearOffers() override { m_log.Add("Kontor::ClearOffers"); }
    void UpdateOffers(bool clear, const Filter&) override
    {
        // The filter does not appear in the line, so two updates with different filters look the
        // same in the log.
        m_log.Add("Kontor::UpdateOffers", clear);
    }
    // A shop without offers: nothing to count or name, and every purchase and
    // sale refused after it is logged.
    bool initialised = false;
    // Assigns and answers true in one step, so a later IsInitialised agrees. Until this call, or
    // until a test sets the field, the shop counts as not initialised.
    bool InitDefaultShop() override { return initialised = true; }
    bool IsInitialised() const override { return initialised; }
    const std::vector<KontorOffer>& GetOffers() const override { return m_offers; }
    uint32_t CountItems(const WString&) const override { return 0; }
    bool GetItemAt(uint32_t, WString&, WString&) const override { return false; }
    bool GetItemIndex(const WString&, const WString&, uint32_t&) const override { return false; }
    bool GetCategoryNames(WStringList&, const WString&, bool) const override { return false; }
    bool GetItemNames(WStringList&, const WString&, bool) const override { return false; }
    int32_t GetItemPrice(const WString&, const WString&) const override { return 0; }
    bool BuyItem(const WString& category, uint32_t ownerId, const WString& recordName,
                 uint32_t amount) override
    {
        m_log.Add("Kontor::BuyItem", category, ownerId, recordName, amount);
        return false;
    }
    bool BuyItemAt(uint32_t ownerId, uint32_t index) override
    {
        m_log.Add("Kontor::BuyItemAt", ownerId, index);
        return false;
    }
    bool SellItem(uint32_t ownerId, uint32_t itemId) override
    {
        m_log.Add("Kontor::SellItem", ownerId, itemId);
        return false;
    }

private:
    // Stays empty; GetOffers returns a reference and needs a member that lives as long as the
    // fake.
    std::vector<KontorOffer> m_offers;
};

class FakeWayManager : public WayManagerLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Waypoint ids in path order, by way id. This one table feeds CollectWaypoints,
    // GetWaypointList and both index lookups. ways and wayTypes are separate and keyed by the
    // object asked about, so a waypoint listed here still needs its own entry in ways.
    std::map<uint32_t, std::vector<uint32_t>> waypoints;
    std::map<uint32_t, GameObjectPtr> ways;
    std::map<uint32_t, int32_t> wayTypes;
    bool CollectWaypoints(const GameObject& way, std::vector<uint32_t>& list) const override
    {
        const auto found = waypoints.find(way.id);
        list = found == waypoints.end() ? std::vector<uint32_t>() : found->second;
        // The caller's list is replaced in both cases. A way with an empty list answers false,
        // just like an unknown way.
        return !list.empty();
    }
    void DetachWaypoint(uint32_t waypointId, bool removedItself) override
    {
        // The waypoint remains in waypoints, so the index lookups still find it after this call.
        m_log.Add("WayManager::DetachWaypoint", waypointId, removedItself);
    }
    GameObjectPtr GetWayOf(const GameObject& object) const override
    {
        const auto found = ways.find(object.id);
        return found == ways.end() ? GameObjectPtr() : found->second;
    }
    bool IsWayOfType(const GameObject& object, int32_t wayType) const override
    {
        const auto found = wayTypes.find(object.id);
        // An object without an entry is of no type, so the answer is false for whatever wayType is
        // asked, 0 and -1 included.
        return found != wayTypes.end() && found->second == wayType;
    }
    // The waypoint each object stands at, by object id.
    std::map<uint32_t, GameObjectPtr> currentWayPoints;
    GameObjectPtr GetCurrentWayPoint(const GameObject& object) const override
    {
        const auto found = currentWayPoints.find(object.id);
        return found == currentWayPoints.end() ? GameObjectPtr() : found->second;
    }
    int32_t GetWayPointIndex(const GameObject& waypoint) const override
    {
        return IndexOf(waypoint.id);
    }
    void SetObjectWay(GameObject& object, uint32_t wayId, int32_t index) override
    {
        // The object is not changed; GetWayOf goes on answering from ways.
        m_log.Add("WayManager::SetObjectWay", object, wayId, index);
    }
    // Finds, makes and edits no way: every change is refused.
    uint32_t FindWay(const WString&) const override { return 0; }
    uint32_t CreateWay(const WString&, bool, int32_t) override { return 0; }
    uint32_t CopyWay(uint32_t) override { return 0; }
    uint32_t AddWaypoint(uint32_t, const NiPoint3&, float, AnimCode, float, int32_t, uint32_t,
                         const WString&) override
    {
        return 0;
    }
    bool InsertWaypoint(uint32_t, uint32_t, uint16_t) override { return false; }
    bool RemoveWaypoint(uint32_t, bool) override { return false; }
    std::vector<uint32_t> GetWaypointList(uint32_t wayId) const override
    {
        const auto found = waypoints.find(wayId);
        return found == waypoints.end() ? std::vector<uint32_t>() : found->second;
    }
    uint16_t GetWaypointIndex(uint32_t waypointId) const override
    {
        const int32_t index = IndexOf(waypointId);
        // The index is unsigned here, so "not listed" becomes 0xFFFF instead of the -1 that
        // GetWayPointIndex gives. With way 5 listing {10, 11}, waypoint 11 gives 1 and waypoint 12
        // gives 65535.
        return index < 0 ? uint16_t{0xFFFF} : static_cast<uint16_t>(index);
    }
    bool MoveWaypoint(const GameObjectPtr&, const NiPoint3&, float) override { return false; }
    bool PlaceWaypointOnCircle(const GameObjectPtr&) override { return false; }
    bool UpdateWaypointPath(const GameObjectPtr&) override { return false; }
    bool UpdateWay(uint32_t) override { return false; }

private:
    // The waypoint's position in the first way listing it, -1 when none does.
    int32_t IndexOf(uint32_t waypointId) const
    {
        // Ways are visited by ascending id, so a waypoint listed in two ways gets its position in
        // the way with the smaller id.
        for (const auto& [way, list] : waypoints)
        {
            const auto found = std::find(list.begin(), list.end(), waypointId);
            if (found != list.end())
            {
                return static_cast<int32_t>(found - list.begin());
            }
        }
        return -1;
    }
};

class FakeBuildSystem : public BuildSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Set by TakeIntoHand or by a test. StartPlacing, Place, FinishAction and Reset leave it as it
    // is, so a test that plays several steps has to clear it itself.
    uint32_t currentObjectId = 0;
    // Objects whose links fail the jamb test.
    std::set<uint32_t> badJambLinks;
    uint32_t GetCurrentObjectId() const override { return currentObjectId; }
    bool HasFreeLink(const GameObject& object) const override
    {
        m_log.Add("BuildSystem::HasFreeLink", object);
        // Objects pass unless a test lists them; CheckPlacement and CanRemove follow the same rule
        // with their own sets.
        return !badJambLinks.contains(object.id);
    }
    void DetachRailSegment(GameObject& rail) override
    {
        m_log.Add("BuildSystem::DetachRailSegment", rail);
    }
    void PlaceWall(GameObject& fence) override { m_log.Add("BuildSystem::PlaceWall", fence); }
    // Objects whose placement is refused.
    std::set<uint32_t> badPlacements;
    bool CheckPlacement(GameObject& object) override
    {
        m_log.Add("BuildSystem::CheckPlacement", object);
        return !badPlacements.contains(object.id);
    }
    bool Reset() override
    {
        // Adds just a line: the carried actor, the settings and the current object keep their
        // values.
        m_log.Add("BuildSystem::Reset");
        return true;
    }
    // Objects whose influence area the build tool shows.
    std::set<uint32_t> shownInfluence;
    bool HasInfluenceArea(const GameObject& object) const override
    {
        return shownInfluence.contains(object.id);
    }

    // What the player's orders ask of build mode: each order is logged with its arguments,
    // and the settings are plain fields.
    WString buildFolder;
    WString toolName;
    // 0 means that no actor is carried; PickUpActor and DropCarried keep this up to date.
    uint32_t carriedActor = 0;
    bool gridSnapDefault = false;
    float gridSnapInterval = 50.0f;
    float heightOffset = 0.0f;
    int32_t pointerMode = 0;
    uint32_t moveThreshold = 20;
    uint32_t moveSpecialDelay = 3;
    std::optional<NiPoint3> overridePosition;
    // Objects that may not be removed.
    std::set<uint32_t> fixedObjects;
    void SetBuildFolder(const WString& folder) override
    {
        m_log.Add("BuildSystem::SetBuildFolder", folder);
        buildFolder = folder;
    }
    const WString& GetBuildFolder() const override { return buildFolder; }
    // Not changed by StartPlacing; a test sets toolName when the code under test asks for it.
    const WString& GetToolName() const override { return toolName; }
    bool StartPlacing(const WString& record, uint32_t wayParent) override
    {
        m_log.Add("BuildSystem::StartPlacing", record, wayParent);
        return true;
    }
    bool MoveInHand(const NiPoint3& groundPoint) override
    {
        // The point is logged and the call reports success without moving an object.
        m_log.Add("BuildSystem::MoveInHand", groundPoint);
        return true;
    }
    void RotateInHand(float angle) override { m_log.Add("BuildSystem::RotateInHand", angle); }
    void ShowPlacementState(bool free, const GameObjectPtr& object) override
    {
        m_log.Add("BuildSystem::ShowPlacementState", free, object);
    }
    bool Place(const GameObjectPtr& target) override
    {
        m_log.Add("BuildSystem::Place", target);
        return true;
    }
    void AddRailAfterPlace(uint32_t anchorId) override
    {
        m_log.Add("BuildSystem::AddRailAfterPlace", anchorId);
    }
    bool FinishAction() override
    {
        m_log.Add("BuildSystem::FinishAction");
        return true;
    }
    bool DragPathStep() override
    {
        m_log.Add("BuildSystem::DragPathStep");
        // Answers false, while Place and FinishAction answer true; a test of a successful drag
        // step needs its own override.
        return false;
    }
    void DiscardSubordinates(uint32_t id) override
    {
        m_log.Add("BuildSystem::DiscardSubordinates", id);
    }
    uint32_t CreateObjectTree(const WString& record, const WString& folder,
                              const NiPoint3& position, float heading, int64_t lifeCount) override
    {
        // The position adds three numbers to the line, between folder and heading. No object is
        // made, and the returned id is 0.
        m_log.Add("BuildSystem::CreateObjectTree", record, folder, position, heading, lifeCount);
        return 0;
    }
    bool CreateDefaultAttachments(const GameObjectPtr& object) override
    {
        m_log.Add("BuildSystem::CreateDefaultAttachments", object);
        return true;
    }
    bool CanAffordObjects() const override { return true; }
    void HighlightObject(const GameObjectPtr& object, bool editorHighlight, bool obstacleHighlight,
                         bool freeHighlight) override
    {
        m_log.Add("BuildSystem::HighlightObject", object, editorHighlight, obstacleHighlight,
                  freeHighlight);
    }
    void ShowInfluence(const GameObjectPtr& object) override
    {
        m_log.Add("BuildSystem::ShowInfluence", object);
    }
    void DeleteFocused() override { m_log.Add("BuildSystem::DeleteFocused"); }
    bool DeleteMultiSelection() override
    {
        m_log.Add("BuildSystem::DeleteMultiSelection");
        return true;
    }
    bool CanRemove(const GameObject& object) const override
    {
        return !fixedObjects.contains(object.id);
    }
    bool PickUpActor(uint32_t id) override
    {
        m_log.Add("BuildSystem::PickUpActor", id);
        // The id is taken over without looking the object up, and an actor already carried is
        // replaced without a drop being logged.
        carriedActor = id;
        return true;
    }
    bool DropCarried(bool released) override
    {
        m_log.Add("BuildSystem::DropCarried", released);
        // Empties the hand for both values of released; the log keeps the difference.
        carriedActor = 0;
        return true;
    }
    uint32_t GetCarriedActor() const override { return carriedActor; }
    bool TakeIntoHand(uint32_t id) override
    {
        m_log.Add("BuildSystem::TakeIntoHand", id);
        currentObjectId = id;
        return true;
    }
    bool StampObject(const GameObjectPtr& object) override
    {
        m_log.Add("BuildSystem::StampObject", object);
        return true;
    }
    bool AddRailFromObject(const GameObjectPtr& object) override
    {
        m_log.Add("BuildSystem::AddRailFromObject", object);
        return true;
    }
    void RotateFocused(float angle) override { m_log.Add("BuildSystem::RotateFocused", angle); }
    void NudgeSelection(const NiPoint3& offset) override
    {
        m_log.Add("BuildSystem::NudgeSelection", offset);
    }
    void NudgeObject(uint32_t id, const NiPoint3& offset, bool relativeToObject) override
    {
        // The offset takes three places, so the line reads, for example, "BuildSystem::NudgeObject
        // 7 0 10 0 true" for object 7 moved by (0, 10, 0).
        m_log.Add("BuildSystem::NudgeObject", id, offset, relativeToObject);
    }
    void SelectGroundCell(float x, float y) override
    {
        m_log.Add("BuildSystem::SelectGroundCell", x, y);
    }
    void ClearGroundSelection() override { m_log.Add("BuildSystem::ClearGroundSelection"); }
    void BeginGroundStroke() override { m_log.Add("BuildSystem::BeginGroundStroke"); }
    // From here to the end of the class the settings are plain storage without log lines: a test
    // sets or reads the field and does not look for a call.
    bool IsGridSnapDefault() const override { return gridSnapDefault; }
    void SetGridSnapDefault(bool on) override { gridSnapDefault = on; }
    float GetGridSnapInterval() const override { return gridSnapInterval; }
    float GetHeightOffset() const override { return heightOffset; }
    void SetHeightOffset(float offset) override { heightOffset = offset; }
    int32_t GetPointerMode() const override { return pointerMode; }
    void SetPointerMode(int32_t mode) override { pointerMode = mode; }
    uint32_t GetMoveThreshold() const override { return moveThreshold; }
    uint32_t GetMoveSpecialDelay() const override { return moveSpecialDelay; }
    // Optional, so the origin can be a real override position; an empty value means that there is
    // none.
    const std::optional<NiPoint3>& GetOverridePosition() const override { return overridePosition; }
    void SetOverridePosition(const std::optional<NiPoint3>& point) override
    {
        overridePosition = point;
    }
};

// Ground changes are logged and not applied. What the code reads back comes from fields:
// SetTerrainToolActive and SetGridSnap store their argument, while groundChanged, integrateAnswer
// and flatGround change through the test.
class FakeTerraformSystem : public TerraformSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void FlattenUnderObject(GameObject& object) override
    {
        m_log.Add("TerraformSystem::FlattenUnderObject", object);
    }
    void LockGroundUnderObject(GameObject& object) override
    {
        m_log.Add("TerraformSystem::LockGroundUnderObject", object);
    }
    void UnlockGroundUnderObject(GameObject& object) override
    {
        m_log.Add("TerraformSystem::UnlockGroundUnderObject", object);
    }
    void LoadSettings() override { m_log.Add("TerraformSystem::LoadSettings"); }
    bool integrateAnswer = false;
    bool Integrate(float time) override
    {
        m_log.Add("TerraformSystem::Integrate", time);
        return integrateAnswer;
    }
    bool groundChanged = false;
    bool GroundChanged() const override { return groundChanged; }
    bool flatGround = true;
    bool CheckGroundUnderObject(const GameObject& object, bool lockedMode, float&) override
    {
        m_log.Add("TerraformSystem::CheckGroundUnderObject", object, lockedMode);
        // The float output is not written, so the caller's value stays, and flatGround answers for
        // every object and both modes.
        return flatGround;
    }
    bool FlattenAt(float x, float y, float z) override
    {
        // The line reads the same as with three separate numbers, because a point is logged as x,
        // y and z with spaces between.
        m_log.Add("TerraformSystem::FlattenAt", NiPoint3(x, y, z));
        return true;
    }
    bool terrainToolActive = false;
    void SetTerrainToolActive(bool active) override
    {
        m_log.Add("TerraformSystem::SetTerrainToolActive", active);
        terrainToolActive = active;
    }
    bool gridSnap = false;
    void SetGridSnap(bool on) override
    {
        m_log.Add("TerraformSystem::SetGridSnap", on);
        gridSnap = on;
    }
    void SetPlateauHeight(float worldHeight) override
    {
        m_log.Add("TerraformSystem::SetPlateauHeight", worldHeight);
    }
    void EndPlateauStroke() override { m_log.Add("TerraformSystem::EndPlateauStroke"); }
    bool BulldozeSurfaces() override
    {
        m_log.Add("TerraformSystem::BulldozeSurfaces");
        return false;
    }
    void SetPainting(bool painting) override
    {
        m_log.Add("TerraformSystem::SetPainting", painting);
    }
    bool PaintCell(int32_t cell, int32_t surface) override
    {
        m_log.Add("TerraformSystem::PaintCell", cell, surface);
        return true;
    }
    // Painted cells are not remembered, so reverting and committing differ in the log alone.
    void RevertPaint() override { m_log.Add("TerraformSystem::RevertPaint"); }
    void CommitPaint() override { m_log.Add("TerraformSystem::CommitPaint"); }
    void RefreshPaintedCells(bool area, bool painted) override
    {
        m_log.Add("TerraformSystem::RefreshPaintedCells", area, painted);
    }
};

// Keeps no history: the recording steps succeed in whatever order they come, and Undo and Redo
// answer true with nothing recorded. The order of BeginRecord, the added parts and Commit has to
// be checked through the log.
class FakeUndoSystem : public UndoSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    bool BeginRecord() override
    {
        m_log.Add("UndoSystem::BeginRecord");
        return true;
    }
    bool AddObject(const GameObjectPtr& object, bool charged, bool withChildren) override
    {
        m_log.Add("UndoSystem::AddObject", object, charged, withChildren);
        return true;
    }
    bool AddRemovedObject(const GameObject& object, bool charged) override
    {
        m_log.Add("UndoSystem::AddRemovedObject", object, charged);
        return true;
    }
    bool AddHeights(const std::set<int32_t>& cells) override
    {
        // The log gets the number of cells, not their indices: {4, 9, 10} gives
        // "UndoSystem::AddHeights 3". AddSurfaces does the same with its entries.
        m_log.Add("UndoSystem::AddHeights", cells.size());
        return true;
    }
    bool AddSurfaces(const std::map<int32_t, UndoRecord::SurfaceEntry>& entries) override
    {
        m_log.Add("UndoSystem::AddSurfaces", entries.size());
        return true;
    }
    bool Commit() override
    {
        m_log.Add("UndoSystem::Commit");
        return true;
    }
    void SuspendRecording(bool suspended) override
    {
        // Calls that follow a suspension are still logged and accepted; the fake does not act on
        // the flag.
        m_log.Add("UndoSystem::SuspendRecording", suspended);
    }
    bool Undo() override
    {
        m_log.Add("UndoSystem::Undo");
        return true;
    }
    bool Redo() override
    {
        m_log.Add("UndoSystem::Redo");
        return true;
    }
    void Clear() override { m_log.Add("UndoSystem::Clear"); }
};

class FakeQuestSystem : public QuestSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Ids that RemoveQuest accepts. They are separate from found, which FindQuest reads, so
    // removing a quest here does not hide it from FindQuest.
    std::set<uint32_t> quests;
    std::vector<ObjectiveEvent> events;
    void NotifyObjective(const ObjectiveEvent& event) override
    {
        // Four fields go to the log and the event itself to events, where a test can check it in
        // full.
        m_log.Add("QuestSystem::NotifyObjective", event.typeCode, event.recordName,
                  event.folderName, event.marker);
        events.push_back(event);
    }
    bool NotifyObjective(const Objective*) override
    {
        // Same method name as the event form but without arguments. Has with the bare text
        // "QuestSystem::NotifyObjective" finds these calls, while Starting with that text finds
        // both forms.
        m_log.Add("QuestSystem::NotifyObjective");
        return false;
    }
    bool RemoveQuest(uint32_t questId) override
    {
        m_log.Add("QuestSystem::RemoveQuest", questId);
        // erase returns the number of ids removed, so the first removal of a known quest answers
        // true and a second one false.
        return quests.erase(questId) > 0;
    }
    uint32_t CreateQuest(const WString& name, const WString& userName) override
    {
        m_log.Add("QuestSystem::CreateQuest", name, userName);
        // No quest is made, and the returned id is 0, as in RestoreQuest.
        return 0;
    }
    uint32_t RestoreQuest(XMLDocument&, const String& location, const WString& userName) override
    {
        m_log.Add("QuestSystem::RestoreQuest", location, userName);
        return 0;
    }
    // The quests FindQuest answers, by id.
    std::map<uint32_t, QuestLink*> found;
    QuestLink* FindQuest(uint32_t questId) override
    {
        const auto quest = found.find(questId);
        // The fake neither owns nor deletes these quests; the test must keep them alive while they
        // are listed in found.
        return quest == found.end() ? nullptr : quest->second;
    }
    void SetLocationName(const String& location) override
    {
        m_log.Add("QuestSystem::SetLocationName", location);
        // Stored as well as logged, so GetLocationName gives the name back.
        locationName = location;
    }
    const String& GetLocationName() const override { return locationName; }
    void SetEnabled(bool enabled) override { m_log.Add("QuestSystem::SetEnabled", enabled); }
    // The quest files QuestFileExists finds, by base name.
    std::set<WString> questFiles;
    // Asks by wide name, whereas FakeUserManager::questFiles holds narrow ones; a quest that both
    // services should know has to be entered in both sets.
    bool QuestFileExists(const WString& name) override { return questFiles.contains(name); }
    void DailyRandomQuest() override { m_log.Add("QuestSystem::DailyRandomQuest"); }
    String locationName;
};

class FakeGraphicSystem : public GraphicSystem, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Ids that HasObject confirms. AddObject and RemoveObject keep the set, and a test may also
    // fill it beforehand.
    std::set<uint32_t> drawn;
    // The hook installed last. The fake does not call it; a test can, to act as the graphic
    // system.
    ActivationHook hook = nullptr;
    bool GetNodeTransform(const String&, GameObjectPtr, bool, NiXform&, bool&) override
    {
        // No node is found, and both outputs are left as passed in.
        return false;
    }
    bool HasObject(const GameObject& object) const override { return drawn.contains(object.id); }
    void AddObject(GameObjectPtr object) override
    {
        m_log.Add("GraphicSystem::AddObject", object);
        // A null object leaves the line "GraphicSystem::AddObject null" and adds nothing, since
        // there is no id to enter.
        if (object)
        {
            drawn.insert(object->id);
        }
    }
    void RemoveObject(uint32_t id) override
    {
        m_log.Add("GraphicSystem::RemoveObject", id);
        drawn.erase(id);
    }
    void EnableParticles(GameObject& object, bool on) override
    {
        m_log.Add("GraphicSystem::EnableParticles", object, on);
    }
    void SetActivationHook(ActivationHook activationHook) override { hook = activationHook; }
};

// The log lines of this fake begin with "CameraSystemLink::", not "CameraSystem::", and those of
// the light, weather, record and dialog fakes carry the word Link too. Starting and Has compare
// plain text, so the expected text must include it.
class FakeCameraSystem : public CameraSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void CreateCamera(GameObject& object) override
    {
        m_log.Add("CameraSystemLink::CreateCamera", object);
    }
    void RemoveCamera(uint32_t id) override { m_log.Add("CameraSystemLink::RemoveCamera", id); }
    // The current camera's frame; none until a test sets one.
    bool hasCurrentCamera = false;
    CameraFrame currentFrame;
    bool GetCurrentCameraFrame(CameraFrame& frame) const override
    {
        // Without a camera the caller's frame is left alone; filling currentFrame has no effect
        // until hasCurrentCamera is set too.
        if (hasCurrentCamera)
        {
            frame = currentFrame;
        }
        return hasCurrentCamera;
    }
    uint32_t master = 0;
    // Changes just the id; masterRotation and masterPosition are set by a test and do not follow
    // the object.
    void SetMaster(uint32_t objectId) override { master = objectId; }
    uint32_t GetMaster() const override { return master; }

    void Initialize() override {}
    void UpdateCamera(GameObjectPtr) override {}
    void Update() override {}
    bool SetCamera(std::u16string_view) override { return false; }
    // Null even when hasCurrentCamera is set: code under test gets the frame but no camera object
    // from this fake.
    NiCamera* GetCurrentCamera() const override { return nullptr; }
    NiRotMatrix masterRotation = NiRotMatrix::IDENTITY;
    NiPoint3 masterPosition;
    const NiRotMatrix& GetMasterRotation() const override { return masterRotation; }
    const NiPoint3& GetMasterPosition() const override { return masterPosition; }
};

// Logs the objects' lights; the sun is a set of values a test may change.
class FakeLightSystem : public LightSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void AddObjectLight(GameObject& object) override
    {
        m_log.Add("LightSystemLink::AddObjectLight", object);
    }
    void RemoveObjectLights(uint32_t id) override
    {
        m_log.Add("LightSystemLink::RemoveObjectLights", id);
    }

    bool Initialize() override { return true; }
    void Release() override {}
    void Update() override {}
    // Reports success without reading the document, so the light values stay as the test set them.
    bool Load(XMLDocument&) override { return true; }
    bool AttachAffectedNode(NiNode*) override { return true; }
    bool DetachAffectedNode(NiNode*) override { return true; }

    NiPoint3 sunDirection;
    float dimmer = 1.0f;
    float shadowFactor = 0.0f;
    GameObjectPtr master;
    std::array<ColorSet, 2> colorSets;
    int32_t activeColorSet = kObjectColors;
    const NiPoint3& GetSunDirection() const override { return sunDirection; }
    float GetDimmer() const override { return dimmer; }
    float GetShadowFactor() const override { return shadowFactor; }
    void SetShadowFactor(float factor) override { shadowFactor = factor; }
    NiLight* GetMasterLight() const override { return nullptr; }
    const GameObjectPtr& GetMasterObject() const override { return master; }
    const ColorSet& GetColorSet(int32_t index) const override
    {
        // Maps the index onto the two stored sets instead of using it directly, so an index other
        // than kUnderwaterColors gives the first set and cannot run past the array.
        return colorSets[index == kUnderwaterColors ? 1 : 0];
    }
    int32_t GetActiveColorSet() const override { return activeColorSet; }
    // Stored as given; GetColorSet goes by its own argument and does not look at the active index.
    void SetActiveColorSet(int32_t index) override { activeColorSet = index; }
};

// Adds a log line for ReleaseFocus to the plain list. The other focus calls come from
// FakeFocusList unlogged, so ClearFocus empties the list without a trace, and SetFocus has to be
// checked through focused.
class FakeFocusSystem : public FakeFocusList, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void ReleaseFocus() override
    {
        m_log.Add("FocusSystem::ReleaseFocus");
        focused.clear();
    }
};

class FakePlantSway : public PlantSway, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    float sway = 0.0f;
    void SetSway(float value) override
    {
        // The log shows the settings in order, while sway holds the latest one.
        m_log.Add("PlantSway::SetSway", value);
        sway = value;
    }
};

class FakeAppTerrain : public AppTerrainLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void UpdateInfluenceArea(GameObject& object, bool allOthers) override
    {
        m_log.Add("AppTerrain::UpdateInfluenceArea", object, allOthers);
    }
    void ResetInfluenceOverlay(GameObject* object) override
    {
        // The overlay may be reset without an object. A raw pointer would reach the general Text
        // overload and print as an address, so the id or the word null is made here.
        m_log.Add("AppTerrain::ResetInfluenceOverlay",
                  object ? std::to_string(object->id) : "null");
    }
    void ClampInfluenceOffset(GameObject& object, bool reset) override
    {
        m_log.Add("AppTerrain::ClampInfluenceOffset", object, reset);
    }
    // The sums EvaluateEnvironment gives; without them it fails.
    std::optional<EnvironmentValues> environment;
    // One radius per EvaluateEnvironment call, in call order, failed calls included. The calls are
    // not in the log.
    std::vector<float> environmentRadii;
    bool EvaluateEnvironment(GameObjectPtr, float radius, EnvironmentValues& values) override
    {
        environmentRadii.push_back(radius);
        if (!environment)
        {
            return false;
        }
        // Just these four sums are written, and a failed call writes none, so whatever else the
        // caller keeps in values survives.
        values.plants = environment->plants;
        values.animals = environment->animals;
        values.decoration = environment->decoration;
        values.dirt = environment->dirt;
        return true;
    }
    // Ground objects by cell.
    std::map<int32_t, GameObjectPtr> cellObjects;
    GameObjectPtr GetCellObject(int32_t cell) override
    {
        const auto found = cellObjects.find(cell);
        return found == cellObjects.end() ? GameObjectPtr() : found->second;
    }
    // One line with the cells in order.
    void RefreshCells(const std::set<int32_t>& cells) override
    {
        std::string line;
        for (const int32_t cell : cells)
        {
            // The separator goes before each number but the first. The set is ordered, so cells
            // 12, 3 and 7 give "AppTerrain::RefreshCells 3 7 12"; an empty set leaves the method
            // name and a trailing space.
            line += (line.empty() ? "" : " ") + std::to_string(cell);
        }
        m_log.Add("AppTerrain::RefreshCells", line);
    }
    void SetWaterLevel(float level, bool broadcast) override
    {
        // Does not reach FakeWaterQueries: its level keeps its value, and a test that needs both
        // to agree sets that field as well.
        m_log.Add("AppTerrain::SetWaterLevel", level, broadcast);
    }
    bool NewTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize) override
    {
        m_log.Add("AppTerrain::NewTerrain", tiles, cellsPerTileSide, cellSize);
        return true;
    }
};

// Remembers the last values it was given. Temperature, intensity, the precipitation update, the
// device reset, bolts and the fog mode are logged; weather, wind, rain, flash and light settings
// are stored silently, so check the fields for those.
class FakeWeatherSystem : public WeatherSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // The values handed over last, and what the fake answers.
    float temperature = 0.0f;
    float intensity = 0.0f;
    float weather = 0.0f;
    float wind = 0.0f;
    float windDirection = 0.0f;
    bool raining = false;
    bool flash = false;
    float flashBrightness = 0.0f;
    bool particlesOn = true;
    float precipitationSpeed = 0.0f;
    float precipitationDirection = 0.0f;
    bool hasLightningEmitter = true;
    float cloudHeight = 1000.0f;
    WeatherLightSettings settings;
    bool linearFogTable = false;
    bool active = true;
    bool IsActive() const override { return active; }
    float GetTemperature() const override { return temperature; }

    void SetTemperature(float value) override
    {
        m_log.Add("WeatherSystemLink::SetTemperature", value);
        temperature = value;
    }
    void SetIntensity(float value) override
    {
        m_log.Add("WeatherSystemLink::SetIntensity", value);
        intensity = value;
    }
    void UpdatePrecipitation() override { m_log.Add("WeatherSystemLink::UpdatePrecipitation"); }
    void ResetDevice() override { m_log.Add("WeatherSystemLink::ResetDevice"); }
    void SetWeather(float value) override { weather = value; }
    void SetWind(float value) override { wind = value; }
    void SetWindDirection(float value) override { windDirection = value; }
    void SetRaining(bool value) override { raining = value; }
    bool IsRaining() const override { return raining; }
    void SetFlash(bool value) override { flash = value; }
    void SetFlashBrightness(float value) override { flashBrightness = value; }
    bool AreParticlesOn() const override { return particlesOn; }
    void SetPrecipitationWind(float speed, float direction) override
    {
        // Kept apart from wind and windDirection, which SetWind and SetWindDirection fill, so a
        // test can compare the wind with what the precipitation got.
        precipitationSpeed = speed;
        precipitationDirection = direction;
    }
    bool GenerateBolt(const NiPoint3& from, const NiPoint3& to) override
    {
        // The bolt is logged whether or not the call succeeds; the line has six numbers, the start
        // point first.
        m_log.Add("WeatherSystemLink::GenerateBolt", from, to);
        return hasLightningEmitter;
    }
    float GetCloudHeight() const override { return cloudHeight; }
    WeatherLightSettings GetLightSettings() const override { return settings; }
    void SetLightSettings(const WeatherLightSettings& value) override { settings = value; }
    void SetFogTableMode(bool linear) override
    {
        m_log.Add("WeatherSystemLink::SetFogTableMode", linear);
        linearFogTable = linear;
    }
    // The editor's hold of the fog.
    bool fogHeld = false;
    float GetIntensity() const override { return intensity; }
    void HoldFog(const WeatherLightSettings& value, float held) override
    {
        // Overwrites the normal settings and intensity. The earlier values are not saved, and
        // ClearFogLock just drops the flag, so GetIntensity goes on answering the held value
        // afterwards.
        settings = value;
        intensity = held;
        fogHeld = true;
    }
    void ClearFogLock() override { fogHeld = false; }
};

class FakeGuiManager : public GuiManager, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // The button the player presses.
    int32_t answer = kOk;
    // This overload leaves the queue in answers untouched; the one with labels takes from it.
    int32_t ShowMessageBox(const WString& caption, const WString& text, int32_t left,
                           int32_t middle, int32_t right) override
    {
        m_log.Add("GuiManager::ShowMessageBox", caption, text, left, middle, right);
        return answer;
    }
    // Answers of the boxes with labels, in order; answer once they ran out.
    std::vector<int32_t> answers;
    int32_t ShowMessageBox(std::u16string_view caption, std::u16string_view text, int32_t left,
                           int32_t middle, int32_t right, std::u16string_view label1,
                           std::u16string_view label2, std::u16string_view label3,
                           std::u16string_view section) override
    {
        // The views become WString because ParkCallLog has a UTF-8 conversion for that type. Both
        // overloads log the same method name; this one adds three labels and the section, and
        // empty ones still take their space in the line.
        m_log.Add("GuiManager::ShowMessageBox", WString(caption), WString(text), left, middle,
                  right, WString(label1), WString(label2), WString(label3), WString(section));
        if (answers.empty())
        {
            return answer;
        }
        // Takes the first answer off the queue. With two answers queued, the third box gets
        // answer, so a test can plan the first boxes and leave the rest to the default.
        const int32_t next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    // The text edit dialog leaves the text as it was and answers answer.
    int32_t ShowTextEditDialog(WString&, std::u16string_view caption, std::u16string_view message,
                               int32_t left, int32_t middle, int32_t right, std::u16string_view,
                               std::u16string_view, std::u16string_view,
                               std::u16string_view section) override
    {
        m_log.Add("GuiManager::ShowTextEditDialog", WString(caption), WString(message), left,
                  middle, right, WString(section));
        return answer;
    }
    // The buttons by layer and name, and whether each is enabled.
    std::map<std::pair<std::string, std::string>, bool> buttons;
    // The highlighted button as layer and name; empty when none.
    std::pair<std::string, std::string> highlighted;
    void HighlightNamedButton(std::string_view layer, std::string_view name) override
    {
        m_log.Add("GuiManager::HighlightNamedButton", String(layer), String(name));
        const std::pair<std::string, std::string> key{std::string(layer), std::string(name)};
        // Asking for a button that is not in buttons clears the highlight, so a test must enter
        // the button first.
        highlighted = buttons.contains(key) ? key : std::pair<std::string, std::string>();
    }
    bool SetNamedButtonEnabled(std::string_view layer, std::string_view name, bool enabled) override
    {
        const auto found = buttons.find({std::string(layer), std::string(name)});
        // An unknown button is refused and not added. The call is not logged in either case.
        if (found == buttons.end())
        {
            return false;
        }
        found->second = enabled;
        return true;
    }
    // The installed hooks, which a test calls as the GUI would.
    ClickedHook clickedHook;
    LayoutHook shownHook;
    LayoutHook hiddenHook;
    // A later hook replaces the earlier one; there is no list of listeners.
    void SetButtonClickedHook(ClickedHook hook) override { clickedHook = std::move(hook); }
    void SetShownHook(LayoutHook hook) override { shownHook = std::move(hook); }
    void SetHiddenHook(LayoutHook hook) override { hiddenHook = std::move(hook); }
};

class FakeGuiConsole : public GuiConsole, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void AddLine(const WString& text) override { m_log.Add("GuiConsole::AddLine", text); }
    void ToggleShown() override { m_log.Add("GuiConsole::ToggleShown"); }
};

// Time does not pass here: a one-shot sound, an object sound or speech counts as playing until the
// matching stop call or until a test changes the field. The play calls do not consult soundFiles,
// so a file that is not listed is accepted too.
class FakeAudioSystem : public AudioSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    bool active = true;
    std::set<int32_t> playingOneShots;
    // Sounds by object id and event key; the sounds that are playing.
    std::map<std::pair<uint32_t, HashKey>, SoundId> objectSounds;
    std::set<SoundId> playing;

    bool IsActive() const override { return active; }
    void PlayOneShotSound(int32_t index, bool first, bool second, float gain) override
    {
        m_log.Add("AudioSystem::PlayOneShotSound", index, first, second, gain);
        playingOneShots.insert(index);
    }
    bool IsOneShotSoundPlaying(int32_t index) const override
    {
        return playingOneShots.contains(index);
    }
    void StopOneShotSound(int32_t index) override
    {
        m_log.Add("AudioSystem::StopOneShotSound", index);
        playingOneShots.erase(index);
    }
    void AddObjectSounds(GameObject& object) override
    {
        m_log.Add("AudioSystem::AddObjectSounds", object);
    }
    void RemoveObjectSounds(uint32_t id) override
    {
        // The entries in objectSounds, ownSounds and playing stay, so a sound of the removed
        // object still counts as playing.
        m_log.Add("AudioSystem::RemoveObjectSounds", id);
    }
    SoundId FindObjectSound(uint32_t objectId, HashKey eventKey) const override
    {
        const auto found = objectSounds.find({objectId, eventKey});
        // 0 stands for no sound, so a test should not use 0 as the id of a sound.
        return found == objectSounds.end() ? 0 : found->second;
    }
    // Own sounds by object id.
    std::map<uint32_t, SoundId> ownSounds;
    SoundId GetObjectSound(uint32_t objectId) const override
    {
        const auto found = ownSounds.find(objectId);
        return found == ownSounds.end() ? 0 : found->second;
    }
    bool PlayObjectSound(SoundId sound, GameObject& object, bool loop) override
    {
        m_log.Add("AudioSystem::PlayObjectSound", sound, object, loop);
        playing.insert(sound);
        return true;
    }
    bool IsSoundPlaying(SoundId sound) const override { return playing.contains(sound); }
    void StopSound(SoundId sound) override
    {
        m_log.Add("AudioSystem::StopSound", sound);
        playing.erase(sound);
    }
    void PlaySoundFile(const WString& name, const WString& folder, int32_t kind,
                       float volume) override
    {
        m_log.Add("AudioSystem::PlaySoundFile", name, folder, kind, volume);
        // Starting speech sets the flag, and a sound of another kind leaves it as it was, so such
        // a sound does not end running speech.
        speechPlaying = speechPlaying || kind == kSpeechSound;
    }
    // Names of the files that exist, as folder then name.
    std::set<std::pair<WString, WString>> soundFiles;
    bool SoundFileExists(const WString& name, const WString& folder) const override
    {
        // The pair is folder first, the other way round from the parameters: a file u"hello" in
        // folder u"speech" is entered as {u"speech", u"hello"}.
        return soundFiles.contains({folder, name});
    }
    bool speechPlaying = false;
    void StopSpeech() override
    {
        m_log.Add("AudioSystem::StopSpeech");
        speechPlaying = false;
    }
    bool IsSpeechPlaying() const override { return speechPlaying; }
    WStringList musicList;
    void SetMusicList(const WStringList& list) override
    {
        // The log shows the number of titles; the names are in musicList.
        m_log.Add("AudioSystem::SetMusicList", list.size());
        musicList = list;
    }
    uint32_t GetMusicList(WStringList& out) const override
    {
        // With no music set, out keeps the caller's entries and the result is 0, so a caller must
        // go by the returned count. GetEnvironmentSounds works in the same way.
        if (!musicList.empty())
        {
            out = musicList;
        }
        return static_cast<uint32_t>(musicList.size());
    }
    void GetOfferedMusic(WStringList&) const override {}
    void GetOfferedEnvironmentSounds(WStringList&) const override {}
    WStringList environmentSounds;
    // Stored without a log line, unlike SetMusicList.
    void SetEnvironmentSounds(const WStringList& list) override { environmentSounds = list; }
    uint32_t GetEnvironmentSounds(WStringList& out) const override
    {
        if (!environmentSounds.empty())
        {
            out = environmentSounds;
        }
        return static_cast<uint32_t>(environmentSounds.size());
    }
    void PlayNextMusic() override { m_log.Add("AudioSystem::PlayNextMusic"); }
    void PlaySingleSound(const WString& name, const WString& folder) override
    {
        m_log.Add("AudioSystem::PlaySingleSound", name, folder);
    }
    float cameraDepthBelowWater = 0.0f;
    void SetCameraDepthBelowWater(float depth) override { cameraDepthBelowWater = depth; }
    // Logs the call and keeps the playing sets, the lists and the speech flag.
    void ResetLevel() override { m_log.Add("AudioSystem::ResetLevel"); }
};

// Both online managers record the messages they are given; the log line names
// the kind, the ids and the entries.
class FakeLocationServiceLocationManager : public LocationServiceLocationManagerLink,
                                           FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Not 0 by default, so a message that carries the server id differs from one whose id was left
    // at 0.
    uint32_t serverId = 77;
    std::vector<LocationObjectMessage> sent;
    uint32_t GetServerId() const override { return serverId; }
    void SendMessage(const LocationObjectMessage& message, bool broadcast,
                     uint32_t excludedClientId) override
    {
        // The kind is logged as a number, and of the entries just the count; their contents are in
        // sent, which keeps the messages in call order.
        m_log.Add("LocationServiceLocationManager::SendMessage", static_cast<int>(message.kind),
                  message.objectId, message.serverId, message.entries.size(), broadcast,
                  excludedClientId);
        sent.push_back(message);
    }
    void SendCreateObject(uint32_t objectId, uint32_t clientId) override
    {
        m_log.Add("LocationServiceLocationManager::SendCreateObject", objectId, clientId);
    }
    void SendLocationWater(float level) override
    {
        m_log.Add("LocationServiceLocationManager::SendLocationWater", level);
    }
    void SendObjectOperation(uint32_t objectId, uint8_t operation, HashKey key,
                             float value) override
    {
        // The operation is a byte, which a stream would print as a character: 65 would appear as
        // A. The cast makes it a number.
        m_log.Add("LocationServiceLocationManager::SendObjectOperation", objectId,
                  static_cast<int>(operation), key, value);
    }
};

class FakeClientLocationManager : public ClientLocationManagerLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    std::vector<LocationObjectMessage> sent;
    void SendMessage(const LocationObjectMessage& message) override
    {
        // This line has the kind, the object id and the entry count; the location service's line
        // also has the server id, the broadcast flag and the excluded client.
        m_log.Add("ClientLocationManager::SendMessage", static_cast<int>(message.kind),
                  message.objectId, message.entries.size());
        sent.push_back(message);
    }
    void SendCreateUserObject(const WString& recordName, const WString& folderName,
                              uint8_t flag) override
    {
        // The flag is a byte as well, cast so that 1 is logged as 1 and not as a control
        // character.
        m_log.Add("ClientLocationManager::SendCreateUserObject", recordName, folderName,
                  static_cast<int>(flag));
    }
    String currentLocation;
    // Separate from FakeLocationStates::currentLocation, which is a wide text, so a test that uses
    // both services sets both.
    String GetCurrentLocation() const override { return currentLocation; }
    std::set<std::string> locations;
    bool FindLocation(const String& name) const override
    {
        return locations.contains(std::string(name.data(), name.size()));
    }
};

// The numbers are independent: SetParkLevel accepts a level above maxParkLevel, lowering the
// maximum does not reduce the level, and the update calls neither compute a value nor add to
// months.
class FakeStatistic : public StatisticLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    float visitorSatisfaction = 0.0f;
    float plantSatisfaction = 0.0f;
    float adrenaline = 0.0f;
    double parkValue = 0.0;
    int32_t parkLevel = 0;
    uint16_t maxParkLevel = 5;
    uint32_t evaluation = 0;
    uint32_t visitors = 0;
    std::vector<MonthData> months;
    float GetVisitorSatisfaction() const override { return visitorSatisfaction; }
    float GetPlantSatisfaction() const override { return plantSatisfaction; }
    float GetVisitorAdrenaline() const override { return adrenaline; }
    double GetParkValue() const override { return parkValue; }
    int32_t GetParkLevel() const override { return parkLevel; }
    void SetParkLevel(int32_t level) override { parkLevel = level; }
    uint16_t GetMaxParkLevel() const override { return maxParkLevel; }
    void SetMaxParkLevel(uint16_t level) override { maxParkLevel = level; }
    uint32_t GetParkEvaluation() const override { return evaluation; }
    uint32_t GetVisitorCount() const override { return visitors; }
    uint32_t GetMonthCount() const override { return static_cast<uint32_t>(months.size()); }
    // at() throws std::out_of_range for a month that is not there; with two months the valid
    // numbers are 0 and 1.
    const MonthData& GetMonthData(uint32_t n) const override { return months.at(n); }
    uint32_t maxNumAnimals = 0;
    uint32_t GetMaxNumAnimals() const override { return maxNumAnimals; }
    void Reset() override { m_log.Add("Statistic::Reset"); }
    void StartLevel() override { m_log.Add("Statistic::StartLevel"); }
    void StartLevelLists() override { m_log.Add("Statistic::StartLevelLists"); }
    void DailyUpdate() override { m_log.Add("Statistic::DailyUpdate"); }
    void MonthlyUpdate() override { m_log.Add("Statistic::MonthlyUpdate"); }
};

class FakeCameraController : public CameraControllerLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    bool hasLookAtPoint = false;
    NiPoint3 lookAtPoint;
    void FollowObject(uint32_t objectId) override
    {
        m_log.Add("CameraController::FollowObject", objectId);
    }
    bool GetLookAtPoint(NiPoint3& point) const override
    {
        // The point is written even when the answer is false, unlike the frame in
        // FakeCameraSystem::GetCurrentCameraFrame, so a caller must go by the result.
        point = lookAtPoint;
        return hasLookAtPoint;
    }
    void SetLockMove(bool on) override { m_log.Add("CameraController::SetLockMove", on); }
    void SetLockZoom(bool on) override { m_log.Add("CameraController::SetLockZoom", on); }
    void SetCameraInteractor(uint32_t objectId, std::string_view node) override
    {
        // The node name is logged after the id; an empty name leaves a trailing space in the line.
        m_log.Add("CameraController::SetCameraInteractor", objectId, String(node));
    }
    void SetChaseMode(bool on) override
    {
        chaseMode = on;
        m_log.Add("CameraController::SetChaseMode", on);
    }
    bool Initialize() override { return true; }
    void Release() override {}
    // Stored and not logged, as is the edit mode; SetChaseMode does both.
    void SetEnabled(bool on) override { enabled = on; }
    uint32_t GetInteractorId() const override { return 0; }
    void SetLookAt(uint32_t objectId, std::string_view node) override
    {
        m_log.Add("CameraController::SetLookAt", objectId, String(node));
    }
    // 0 even after SetLookAt, and GetInteractorId is 0 even after SetCameraInteractor: the chosen
    // targets are found in the log alone.
    uint32_t GetLookAtId() const override { return 0; }
    bool GetChaseMode() const override { return chaseMode; }
    void SetEditMode(bool on) override { editMode = on; }
    bool IsEditMode() const override { return editMode; }
    bool IsFlying() const override { return false; }
    bool IsRotating() const override { return false; }
    void ZoomIn(float /*amount*/) override {}
    void ZoomOutAndUpdate() override {}
    void ResetView() override {}
    bool enabled = true;
    bool chaseMode = false;
    bool editMode = false;
};

// Two stores for local messages exist side by side. Posts go to local as plain keys, while
// GetLocalMessages of FakeMessageNews answers from localRecords, which a test fills.
// RemoveLocalMessages empties just the first.
class FakeMessageSystem : public FakeMessageNews, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void ResetMessages() override { m_log.Add("MessageSystem::ResetMessages"); }
    void ResetNotices() override { m_log.Add("MessageSystem::ResetNotices"); }
    void PostMessageForObject(const WString& key, uint32_t objectId,
                              const WString& objectName) override
    {
        // Logged without being queued in local; the same goes for the form with two parameters.
        m_log.Add("MessageSystem::PostMessageForObject", key, objectId, objectName);
    }
    // The text goes to the log and not into news, which AddQuestMessage or a test fills.
    void AddMessage(const WString& text) override { m_log.Add("MessageSystem::AddMessage", text); }
    void PostMessageWithTwoParameters(const WString& key, uint32_t objectId, const WString& first,
                                      const WString& second) override
    {
        m_log.Add("MessageSystem::PostMessageWithTwoParameters", key, objectId, first, second);
    }
    // The local messages per object, kept as the real queue keeps them: a key
    // equal to the newest one queued for the object is not added again.
    std::map<uint32_t, std::vector<std::string>> local;
    void PostMessage(const WString& key, uint32_t objectId) override
    {
        m_log.Add("MessageSystem::PostMessage", key, objectId);
        Enqueue(key, objectId);
    }
    void PostMessageWithParameter(const WString& key, uint32_t objectId,
                                  const WString& parameter) override
    {
        m_log.Add("MessageSystem::PostMessageWithParameter", key, objectId, parameter);
        // The parameter is not queued, so two posts in a row with one key and different parameters
        // leave a single entry, though both are in the log.
        Enqueue(key, objectId);
    }
    void RemoveLocalMessages(uint32_t objectId) override
    {
        m_log.Add("MessageSystem::RemoveLocalMessages", objectId);
        local.erase(objectId);
    }

private:
    void Enqueue(const WString& key, uint32_t objectId)
    {
        std::vector<std::string>& queue = local[objectId];
        const String narrow = WideToNarrow(key);
        const std::string text(narrow.data(), narrow.size());
        // Just the newest entry is compared: posting a, a, b, a leaves a, b, a. Nothing is queued
        // for object 0, though the lookup above makes an empty list for it.
        if (objectId != 0 && (queue.empty() || queue.back() != text))
        {
            queue.push_back(text);
        }
    }
};

// The running marketing actions, in order.
class FakeMarketing : public MarketingLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    std::vector<GameObjectPtr> actions;
    size_t GetCount() const override { return actions.size(); }
    // position must be below GetCount(); it is not checked. The reference may end with the next
    // change of actions, such as a Remove.
    const GameObjectPtr& GetAction(size_t position) const override { return actions[position]; }
    // The record names added, in order; none of them becomes an action.
    std::vector<WString> added;
    void Add(const WString& recordName) override { added.push_back(recordName); }
    // The count is the answer for "not found". It is one past the last valid position, so it must
    // not be passed on to GetAction or Remove.
    size_t Find(const WString&) const override { return actions.size(); }
    void Remove(size_t position) override
    {
        // Later actions move down by one: after Remove(0) on two actions, the second one is at
        // position 0. The position must be a valid one, since erase does not check it.
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(position));
    }
    void AgeOneMonth() override {}
};

class FakeMarket : public MarketLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Logged under "MarketingSystem::", although the fake sits in the market slot; a test has to
    // search for that prefix.
    void CreateMarketObject() override { m_log.Add("MarketingSystem::CreateMarketObject"); }
};

class FakeGameLevel : public GameLevelLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Both lines here use the names of other services. FakeUserManager::ResetLevel logs nothing
    // itself, so "UserManager::ResetLevel" comes from this fake, whereas "LevelSettings::Reset"
    // can also come from FakeLevelSettings.
    void ResetUserLevel() override { m_log.Add("UserManager::ResetLevel"); }
    void ResetLevelSettings() override { m_log.Add("LevelSettings::Reset"); }
};

// Attractiveness from the object's ATTRACTIVENESS variable, 0 without one.
class FakeObjectRating : public ObjectRatingLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    float GetAttractiveness(const GameObject& object) const override
    {
        const float* value = object.FindVariableQuiet<float>(ATTRACTIVENESS);
        return value ? *value : 0.0f;
    }
};

// The game recording: refuses records as the real one does (while replaying,
// when not recording, when empty) and keeps the ones it writes.
class FakeObjectRecords : public ObjectRecordLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    // Off by default, so records are refused until a test turns it on. OpenRecord, StartReplay and
    // Reset are logged and do not change the two flags.
    bool recording = false;
    bool replaying = false;
    std::vector<std::pair<uint32_t, std::vector<LocationObjectMessage::Entry>>> written;
    bool IsRecording() const override { return recording; }
    bool IsReplaying() const override { return replaying; }
    bool AddObjectRecord(uint32_t objectId,
                         const std::vector<LocationObjectMessage::Entry>& entries) override
    {
        // A refused record leaves neither a log line nor an entry in written, so the number of
        // lines is the number of records kept.
        if (replaying || !recording || entries.empty())
        {
            return false;
        }
        m_log.Add("ObjectRecordLink::AddObjectRecord", objectId, entries.size());
        written.emplace_back(objectId, entries);
        return true;
    }
    bool OpenRecord(const WString& name, const WString& folder) override
    {
        m_log.Add("ObjectRecordLink::OpenRecord", name, folder);
        return false;
    }
    bool StartReplay() override
    {
        m_log.Add("ObjectRecordLink::StartReplay");
        return true;
    }
    bool Reset() override
    {
        m_log.Add("ObjectRecordLink::Reset");
        return true;
    }
};

class FakeDialogSystem : public DialogSystemLink, FakeParkService
{
public:
    using FakeParkService::FakeParkService;
    void RefreshTargetObjects() override { m_log.Add("DialogSystemLink::RefreshTargetObjects"); }
    void RefreshWayList() override { m_log.Add("DialogSystemLink::RefreshWayList"); }
    void RefreshWaypointList() override { m_log.Add("DialogSystemLink::RefreshWaypointList"); }
    // One flag answers AnyOpen and IsDialogOpen, whatever the slot; ToggleDialog and CloseDialog
    // are logged and do not change it.
    bool editorOpen = false;
    // The way the way editor edits; none while that dialog does not exist.
    std::optional<uint32_t> editedWayId;
    bool AnyOpen() const override { return editorOpen; }
    bool GetSelectedWay(uint32_t& wayId) const override
    {
        // With no way selected, wayId keeps the caller's value, so a caller must go by the result.
        if (editedWayId)
        {
            wayId = *editedWayId;
        }
        return editedWayId.has_value();
    }
    void SelectWaypoint(uint32_t id) override { m_log.Add("DialogSystemLink::SelectWaypoint", id); }
    void PlayPendingAnimation() override { m_log.Add("DialogSystemLink::PlayPendingAnimation"); }
    void RefreshSelectionList() override { m_log.Add("DialogSystemLink::RefreshSelectionList"); }
    void SetDSEditorMode(bool on) override { m_log.Add("DialogSystemLink::SetDSEditorMode", on); }
    void ToggleDialog(uint32_t slot) override { m_log.Add("DialogSystemLink::ToggleDialog", slot); }
    void CloseDialog(uint32_t slot) override { m_log.Add("DialogSystemLink::CloseDialog", slot); }
    bool IsDialogOpen(uint32_t) const override { return editorOpen; }
};

// Every fake, installed in PARKSERVICES() while this object lives.
class FakeParkServices
{
public:
    // Must stay the first member: members are created in the order of declaration and destroyed in
    // reverse, and the fakes below hold a reference to the log.
    ParkCallLog log;
    // One fake per slot. A new service needs a member here and its line in the constructor;
    // without that line the slot keeps what it held before.
    FakeLocationStates locationStates{log};
    FakeObjectSetManager objectSets{log};
    FakeUserManager users{log};
    FakePortals portals{log};
    FakeTargetStateListener targetStateListener{log};
    FakeWaterQueries water{log};
    FakeActorActions actors{log};
    FakeItemRegistry items{log};
    FakeObjectSync objectSync{log};
    FakeEcoSim ecoSim{log};
    FakeLevelSettings levelSettings{log};
    FakeItemTable itemTable{log};
    FakeFacilityRating facilityRating{log};
    FakeVisitorItems visitorItems{log};
    FakeNotices notices{log};
    FakeGuiDeposit deposit{log};
    FakeGuiMouseGestures mouseGestures{log};
    FakeInventory inventory{log};
    FakeGuiInventory inventoryScreen{log};
    FakeKontor kontor{log};
    FakeWayManager ways{log};
    FakeBuildSystem build{log};
    FakeTerraformSystem terraform{log};
    FakeUndoSystem undo{log};
    FakeQuestSystem quests{log};
    FakeGraphicSystem graphics{log};
    FakeCameraSystem cameras{log};
    FakeLightSystem lights{log};
    FakeFocusSystem focus{log};
    FakePlantSway plants{log};
    FakeAppTerrain appTerrain{log};
    FakeWeatherSystem weather{log};
    FakeGuiManager gui{log};
    FakeGuiConsole console{log};
    FakeAudioSystem audio{log};
    FakeLocationServiceLocationManager locationService{log};
    FakeClientLocationManager client{log};
    FakeDialogSystem dialogs{log};
    FakeStatistic statistics{log};
    FakeCameraController cameraController{log};
    FakeMessageSystem messages{log};
    FakeMarket market{log};
    FakeMarketing marketing{log};
    FakeGameLevel level{log};
    FakeObjectRating rating{log};
    FakeObjectRecords records{log};

    FakeParkServices()
    {
        // The table gets plain addresses, so the fakes must stay where they are while installed. A
        // test that replaces or clears a slot has to do so after this constructor, which
        // overwrites the slots it names.
        ParkServices& services = PARKSERVICES();
        services.locationStates = &locationStates;
        services.objectSets = &objectSets;
        services.users = &users;
        services.portals = &portals;
        services.targetStateListener = &targetStateListener;
        services.water = &water;
        services.actors = &actors;
        services.items = &items;
        services.objectSync = &objectSync;
        services.ecoSim = &ecoSim;
        services.levelSettings = &levelSettings;
        services.itemTable = &itemTable;
        services.facilityRating = &facilityRating;
        services.visitorItems = &visitorItems;
        services.notices = &notices;
        services.deposit = &deposit;
        services.mouseGestures = &mouseGestures;
        services.inventory = &inventory;
        services.inventoryScreen = &inventoryScreen;
        services.kontor = &kontor;
        services.ways = &ways;
        services.build = &build;
        services.terraform = &terraform;
        services.undo = &undo;
        services.quests = &quests;
        services.graphics = &graphics;
        services.cameras = &cameras;
        services.lights = &lights;
        services.focus = &focus;
        services.plants = &plants;
        services.appTerrain = &appTerrain;
        services.weather = &weather;
        services.gui = &gui;
        services.console = &console;
        services.audio = &audio;
        services.locationService = &locationService;
        services.client = &client;
        services.dialogs = &dialogs;
        services.statistics = &statistics;
        services.cameraController = &cameraController;
        services.messages = &messages;
        services.market = &market;
        services.marketing = &marketing;
        services.level = &level;
        services.rating = &rating;
        services.records = &records;
    }
    // Puts in a fresh table instead of restoring the earlier contents, which removes a test's own
    // replacements as well. It runs before the members are destroyed, so the table lets go of the
    // fakes while they still exist. Two objects alive at once would share the table: the later one
    // takes the slots, and the end of either clears them for both.
    ~FakeParkServices() { PARKSERVICES() = ParkServices(); }
    // The slots would still point at the first object's fakes after a copy, and the copy's
    // destructor would empty the table while the first object is in use.
    FakeParkServices(const FakeParkServices&) = delete;
    FakeParkServices& operator=(const FakeParkServices&) = delete;
};
