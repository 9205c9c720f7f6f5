/*
 * Keeps the game busy with random work, driven by a tick counter. Tick starts at most one job per
 * tick: toggling the menu, building, saving, deleting or loading. The build jobs share one path:
 * folders are filtered by name and by record parameters, a random record is drawn, and
 * PlaceRandomObject puts it on the terrain and takes it away again if it keeps colliding. The
 * limits read by the constructor decide whether a build job goes ahead.
 */
#include "game/states/StateStressTest.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/UserFolders.h"
#include "core/records/DataImpl.h"
#include "game/level/LoadSaveImpl.h"
#include "game/links/DeveloperStatesLink.h"
#include "game/links/GameServices.h"
#include "game/links/ScreensLink.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/CameraSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <array>
#include <map>
#include <set>
#include <vector>

namespace {
constexpr char16_t kStressFolder[] = u"save";
constexpr char16_t kStressLoadFile[] = u"stresstest.sav";
constexpr AnimCode kStressTargetAnim = static_cast<AnimCode>(110);
constexpr int kCollisionTests = 5;
constexpr int kBuildRounds = 10;
constexpr int kBuildAttempts = 10;
constexpr int kDeleteAttempts = 5;

ErrorImpl& StressLog(uint32_t line)
{
    return ERRORLOG().At(StateStressTest::kSource, line);
}

using LoweredParameters = std::map<String, StringList>;

// The record's parameters with their names lower-cased; empty when it does not read.
LoweredParameters ReadRecordParameters(const WString& folder, const WString& record)
{
    DataImpl::ParameterMap parameters;
    LoweredParameters lowered;
    if (DATA().ReadRecordFile(folder, record, parameters, 0))
    {
        for (auto& [name, values] : parameters)
        {
            // Names that differ just in case fall together here, and the later one wins. Lookups
            // in the result must use lower-case names, as "notbuildable" does.
            lowered[ToLowerAscii(name)] = std::move(values);
        }
    }
    return lowered;
}

bool IsTrue(const LoweredParameters& parameters, const char* name)
{
    // Just the first value counts; a missing name or an empty value list is false.
    const auto found = parameters.find(name);
    return found != parameters.end() && !found->second.empty() && StringToBool(found->second[0]);
}

// A record the general build may place: no parent slots, not marked unbuildable.
bool IsUsableRecord(const LoweredParameters& parameters)
{
    return !parameters.contains("parentslotlist") && !IsTrue(parameters, "notbuildable");
}

// Lower-cases the folder but not the prefix, so prefixes must be given in lower case.
bool StartsWith(const WString& folder, std::u16string_view prefix)
{
    return ToLowerAscii(folder).starts_with(prefix);
}

std::vector<WString> RecordsOf(const WString& folder)
{
    DataImpl& data = DATA();
    std::vector<WString> records;
    const uint32_t count = data.GetRecordCount(folder);
    for (uint32_t i = 0; i < count; ++i)
    {
        records.push_back(data.GetRecordName(folder, i));
    }
    return records;
}

// A random index into a list of count entries. count must not be 0: the subtraction would wrap and
// the cast give 4294967295, so callers rule out an empty list first.
uint32_t Pick(size_t count)
{
    return MTRAND().NextUpTo(static_cast<uint32_t>(count - 1));
}

// Divides by 2 to the 32nd, giving values from 0 to 1. The end value 1 can occur, because the
// largest quotients round up when narrowed to float.
float UniformReal()
{
    return static_cast<float>(MTRAND().NextUInt32() / 4294967296.0);
}

size_t KindCount(HashKey kind)
{
    return GAMEOBJECTMANAGER().ObjectsWithFlag(kind).size();
}

// Places one object of the record at a random point of the terrain; false when
// nothing stays standing.
bool PlaceRandomObject(const WString& folder, const WString& record, float groundZ)
{
    // x and y are drawn independently over a square from 0 to the world size: with a size of 1000,
    // draws of 0.25 and 0.5 give 250 and 500. The height comes from the caller.
    const float extent = TERRAIN().GetWorldSize();
    const NiPoint3 position(extent * UniformReal(), extent * UniformReal(), groundZ);
    GameObjectPtr object = AppGameObject::CreateObject(
        record, folder, position, AppGameObject::kDefaultRotation, true, 0, 0, 0);
    if (!object)
    {
        return false;
    }
    if (const String* kind = object->FindVariableQuiet<String>(COLLISIONTYPE))
    {
        bool colliding = false;
        // One free result in up to five tests lets the object stay; it is removed when all five
        // report a collision. An object without a collision type is not tested and stays.
        for (int test = 0; test < kCollisionTests; ++test)
        {
            colliding = COLLISIONSYSTEM().TestAgentCollision(*kind, object, true);
            if (!colliding)
            {
                break;
            }
        }
        if (colliding)
        {
            AppGameObject::RemoveObject(object->id, true, 0, true);
            return false;
        }
    }
    if (AnimCode* target = object->FindVariableQuiet<AnimCode>(TARGETANIM))
    {
        *target = kStressTargetAnim;
    }
    if (ActorActions* actors = PARKSERVICES().actors)
    {
        actors->SetGravityMode(*object, true);
    }
    return true;
}
} // namespace

StateStressTest::StateStressTest() : StateTest("stresstest")
{
    // A limit keeps its initial value when the record, its key or the value is missing, so the
    // record needs to list just the limits it changes.
    const LoweredParameters limits = ReadRecordParameters(u".", u"stresstest");
    const std::pair<const char*, uint32_t*> keys[] = {{"maxobjects", &m_maxObjects},
                                                      {"maxanimals", &m_maxAnimals},
                                                      {"maxvisitors", &m_maxVisitors},
                                                      {"maxstaff", &m_maxStaff}};
    for (const auto& [key, limit] : keys)
    {
        const auto found = limits.find(key);
        if (found != limits.end() && !found->second.empty())
        {
            *limit = StringToULong(NarrowToWide(found->second[0]));
        }
    }
}

void StateStressTest::Tick()
{
    // n has 16 bits and returns to 0 after 65535. 0 is a multiple of every interval, so that tick
    // logs the counter and opens the menu.
    const uint16_t n = ++s_counter;
    if (n % 60 == 0)
    {
        StressLog(__LINE__).Console("FrameCounter: (#)", n);
    }
    // The intervals are primes, so two jobs seldom fall on one tick. When they do, the earlier
    // branch wins and the other job waits for its next multiple: at 11639, which is 103 * 113, the
    // menu opens and nothing is built.
    if (n % 103 == 0)
    {
        OpenMenu();
    }
    else if (n % 113 == 0)
    {
        if (DeveloperStatesLink* developer = GAMESERVICES().developer)
        {
            // The dump comes before the build, so it shows memory as it was without the new
            // objects.
            developer->DumpMemory(GetFolderPath(kFolderLog, true) + u"stresstest_mem.log");
        }
        BuildObjects();
    }
    else if (n % 179 == 0)
    {
        BuildSpecialObjects(m_maxAnimals, ANIMAL, u"animal");
    }
    else if (n % 233 == 0)
    {
        BuildSpecialObjects(m_maxVisitors, VISITOR, u"visitor");
    }
    else if (n % 277 == 0)
    {
        BuildSpecialObjects(m_maxStaff, STAFF, u"staff");
    }
    else if (n % 359 == 0)
    {
        Save(n);
    }
    else if (n % 409 == 0)
    {
        DeleteObjects();
    }
    else if (n % 467 == 0)
    {
        Load();
    }
}

void StateStressTest::OpenMenu()
{
    StressLog(__LINE__).Console("StressTestOpenMenu");
    if (ScreensLink* screens = GAMESERVICES().screens)
    {
        screens->ToggleFacilityList();
        screens->ToggleFacilityList();
        screens->BringFrontMenuToFront();
    }
}

void StateStressTest::BuildSpecialObjects(uint32_t limit, HashKey kind,
                                          std::u16string_view folderText)
{
    const size_t count = KindCount(kind);
    // Guards the unsigned subtraction below, which would wrap if count exceeded limit. Equal
    // values pass and leave 0 to build; a limit of 20 with a count of 15 leaves 5.
    if (count > limit)
    {
        return;
    }
    const size_t toBuild = limit - count;
    std::set<WString> folders;
    DATA().GetFolderNames(folders);
    const String flag = ToLowerAscii(WideToNarrow(folderText));
    std::vector<WString> candidates;
    for (const WString& folder : folders)
    {
        if (!StartsWith(folder, folderText))
        {
            continue;
        }
        for (const WString& record : RecordsOf(folder))
        {
            // One record with the flag qualifies the whole folder, and the build below draws from
            // all of its records. The test also drops folders that match by prefix alone:
            // "animaldevice" begins with "animal" but is taken just when one of its records has an
            // animal parameter.
            if (ReadRecordParameters(folder, record).contains(flag))
            {
                candidates.push_back(folder);
                break;
            }
        }
    }
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (candidates.empty() || !graphics || !graphics->HasGroundHit())
    {
        return;
    }
    // toBuild counts attempts, not successes: an empty folder or a colliding object uses one up.
    for (size_t i = 0; i < toBuild; ++i)
    {
        const WString& folder = candidates[Pick(candidates.size())];
        const std::vector<WString> records = RecordsOf(folder);
        if (records.empty())
        {
            continue;
        }
        if (PlaceRandomObject(folder, records[Pick(records.size())],
                              graphics->GetGroundPosition().z))
        {
            StressLog(__LINE__).Console("StressTestBuildSpecialObjects: Object built.");
        }
    }
}

void StateStressTest::BuildObjects()
{
    StressLog(__LINE__).Console("StressTestBuildObjects");
    const size_t objectCount = GAMEOBJECTMANAGER().GetObjectCount();
    StressLog(__LINE__).Console("StressTestBuildObject: (#)", uint32_t(objectCount));
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    // The object limit is checked once per call. Ten rounds of ten attempts follow, so a call that
    // starts at the limit can still add up to 100 objects.
    if (objectCount > m_maxObjects || !graphics || !graphics->HasGroundHit())
    {
        return;
    }
    static constexpr std::array<std::u16string_view, 4> kPrefixes = {u"decoration", u"service",
                                                                     u"animaldevice", u"plant"};
    static constexpr std::array<const char*, 5> kKinds = {"animal", "plant", "decoration",
                                                          "animaldevice", "service"};
    std::set<WString> folders;
    DATA().GetFolderNames(folders);
    // The usable records of each candidate folder; the set grows over the rounds.
    std::map<WString, std::vector<WString>> candidates;
    for (int round = 0; round < kBuildRounds; ++round)
    {
        // Asked anew each round, since earlier rounds may have placed animals. It governs the
        // adding of animal folders; those already among the candidates stay there.
        const bool animalsAllowed = KindCount(ANIMAL) < m_maxAnimals;
        for (const WString& folder : folders)
        {
            const bool named = std::any_of(kPrefixes.begin(), kPrefixes.end(),
                                           [&](std::u16string_view prefix) {
                                               return StartsWith(folder, prefix);
                                           }) ||
                               (animalsAllowed && StartsWith(folder, u"animal"));
            if (!named || candidates.contains(folder))
            {
                continue;
            }
            std::vector<WString> usable;
            bool hasKind = false;
            for (const WString& record : RecordsOf(folder))
            {
                const LoweredParameters parameters = ReadRecordParameters(folder, record);
                if (IsUsableRecord(parameters))
                {
                    usable.push_back(record);
                    // hasKind can become true just after a record went into usable, so each folder
                    // in candidates has at least one record and Pick below gets a nonzero count.
                    hasKind =
                        hasKind || std::any_of(kKinds.begin(), kKinds.end(), [&](const char* kind) {
                            return parameters.contains(kind);
                        });
                }
            }
            if (hasKind)
            {
                candidates.emplace(folder, std::move(usable));
            }
        }
        if (candidates.empty())
        {
            return;
        }
        for (int attempt = 0; attempt < kBuildAttempts; ++attempt)
        {
            auto candidate = candidates.begin();
            std::advance(candidate, Pick(candidates.size()));
            const std::vector<WString>& records = candidate->second;
            if (PlaceRandomObject(candidate->first, records[Pick(records.size())],
                                  graphics->GetGroundPosition().z))
            {
                StressLog(__LINE__).Console("StressTestBuildObjects: Object built.");
            }
        }
    }
}

void StateStressTest::Save(uint16_t n)
{
    StressLog(__LINE__).Console("StressTestSaveSav: Start");
    // The remainder rotates the saves over three names. Save runs on multiples of 359: 359 gives
    // stresstest2.sav, 718 gives stresstest1.sav and 1077 gives stresstest0.sav, after which the
    // names repeat.
    const WString name = u"stresstest" + ToWString(n % 3) + u".sav";
    LOADSAVE().SaveLocation(kStressFolder, name, false);
    StressLog(__LINE__).Console("StressTestSaveSav: End");
}

void StateStressTest::Load()
{
    StressLog(__LINE__).Console("StressTestLoadSav: Start");
    const WString path = WString(kStressFolder) + u"\\" + kStressLoadFile;
    // The quests are removed just when there is a file to load; without one the running game stays
    // as it is.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
    {
        PARKSERVICES().users->RemoveAllUserQuests();
        LOADSAVE().LoadLocation(kStressFolder, kStressLoadFile);
    }
    StressLog(__LINE__).Console("StressTestLoadSav: End");
}

void StateStressTest::DeleteObjects()
{
    StressLog(__LINE__).Console("StressTestDeleteObjects");
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const ParkServices& services = PARKSERVICES();
    const uint32_t camera = services.cameras ? services.cameras->GetMaster() : 0;
    const GameObjectPtr avatar = services.users ? services.users->GetAvatar() : nullptr;
    for (int attempt = 0; attempt < kDeleteAttempts && objects.GetObjectCount() > 0; ++attempt)
    {
        // The iterator is fetched anew for each attempt, as a removal can change the collection.
        // The object is copied out as a pointer of its own, so the code below does not use the
        // iterator.
        auto picked = objects.GetObjects().begin();
        std::advance(picked, Pick(objects.GetObjectCount()));
        const GameObjectPtr object = picked->second;
        // The avatar stays: a stress run goes on with the player in the park.
        const bool kept = object->id == camera || object->GetFlag(MARKET) ||
                          (avatar && object->id == avatar->id) ||
                          object->GetFlag(HashKeyCache::LookupOrAdd("notbuildable")) ||
                          OBJECTSUBORDINATOR().HasGraphicAttachment(object);
        // A kept object still uses up its attempt, so a call removes between none and five
        // objects.
        if (!kept)
        {
            AppGameObject::RemoveObject(object->id, true, 0, true);
        }
    }
}
