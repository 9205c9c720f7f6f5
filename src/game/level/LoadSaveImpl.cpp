/*
 * Moves the state of the running park into one XML document and back. LoadLocation and
 * SaveLocation deal with names, paths, the shared document and the player data, while Load and
 * Save deal with the contents. A load checks the header and the object entries, clears the world,
 * and then restores terrain, clock, camera, objects and service sections in that order. Both
 * directions walk the same section table, and a park service whose slot is null is skipped.
 * Objects are written in id order with running numbers, and objects from older files are migrated
 * one by one before they join the game systems.
 */
#include "game/level/LoadSaveImpl.h"

#include "park/level/AfterLoadLink.h"

#include "ai/codes/NeedCodes.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "game/camera/MasterCamera.h"
#include "game/input/TestImpl.h"
#include "game/recording/WorldDigest.h"
#include "game/users/PlayerDataLink.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/level/GraphicSettingsLink.h"
#include "park/online/LocationSection.h"
#include "park/ui/CameraSystemLink.h"
#include "park/world/TerrainSectionLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace {
constexpr char16_t kLoadSaveSource[] = u"Source\\LoadSaveImpl";

// The section in one slot of the park's services, whatever link type the slot holds.
template <auto Slot> LocationSection* SectionIn(const ParkServices& services)
{
    // The slot is a template argument, so each instantiation is an ordinary function with the same
    // signature and fits into SectionSlot, although the slots have different link types. The
    // return converts the slot's content to the common base pointer.
    return services.*Slot;
}

// A section written and read by another service, with its console entries.
struct SectionSlot
{
    // Called at the time of a load or save, so the table can be constant while the services behind
    // it come and go. A null result means that the service is absent and the section is skipped.
    LocationSection* (*section)(const ParkServices&);
    // Only Load uses the two texts: this one is logged ahead of the section's Load, the next one
    // when that returns false.
    std::string_view before;
    std::string_view failed;
};

// The row order is the order in which Load and Save handle the sections, and one row covers both
// directions. The array size must match the number of rows: a surplus element would hold a null
// function, which both loops call unchecked.
constexpr std::array<SectionSlot, 8> kSections = {{
    {&SectionIn<&ParkServices::weatherSection>, "Load: AIWEATHERSYSTEM().Load",
     "AIWEATHERSYSTEM().Load failed"},
    {&SectionIn<&ParkServices::economySection>, "Load: ECOSIM().Load", "ECOSIM().Load failed"},
    {&SectionIn<&ParkServices::marketingSection>, "Load: MARKETING().Load",
     "MARKETING().Load failed"},
    {&SectionIn<&ParkServices::statisticsSection>, "Load: STATISTIC().Load",
     "STATISTIC().Load failed"},
    {&SectionIn<&ParkServices::levelSettingsSection>, "Load: LevelSettings::Load",
     "LevelSettings::Load failed"},
    {&SectionIn<&ParkServices::graphicSettingsSection>, "Load: EXTERIORAREA().Load",
     "GraphicSystemData::Load failed"},
    {&SectionIn<&ParkServices::audioSection>, "Load: AUDIOSYSTEM().Load",
     "AUDIOSYSTEM().Load failed"},
    {&SectionIn<&ParkServices::messageSection>, "Load: MESSAGESYSTEM().Load",
     "MESSAGESYSTEM().Load failed"},
}};

// Since __LINE__ is expanded here, entries written through this helper carry the line of this
// function and not that of the caller.
void Console(std::string_view text)
{
    ERRORLOG().At(kLoadSaveSource, __LINE__).Console(String(text));
}

// Does nothing when there is no terrain service. Load switches the mode on just for the time in
// which objects are created, and the failure exits of Load and Save switch it off as well.
void SetLevelEditorMode(bool on)
{
    if (TerrainSectionLink* terrain = PARKSERVICES().terrainSection)
    {
        terrain->SetLevelEditorMode(on);
    }
}

bool IsOwnedByUser(const GameObject& object)
{
    // An object without the variable and one whose variable is 0 both count as unowned.
    const uint32_t* user = object.FindVariableQuiet<uint32_t>(USERID);
    return user && *user != 0;
}

bool IsSaved(const GameObject& object)
{
    return !object.GetFlag(NOSAVE) && !IsOwnedByUser(object);
}

// Looks the need up by name and returns a default key when the name is unknown or its code lies
// outside the key table. SaveObjects takes the default key as a sign to add up no amounts. The
// cast to size_t turns a negative code into a huge one, so one comparison covers both ends of the
// range.
HashKey GeneNeedKey()
{
    NeedCode code{};
    if (!NeedCodes::FindCode("gene", code) || size_t(code) >= NeedCodes::NeedKey.size())
    {
        return HashKey();
    }
    return NeedCodes::NeedKey[code];
}

// The variable may be held as unsigned or as signed, so both types are tried, and an object with
// neither counts as 0. A signed -1 becomes 4294967295; added to a total of 5 it wraps around to 4,
// so the unsigned sum in SaveObjects still comes out right.
uint32_t AmountOf(const GameObject& object)
{
    if (const uint32_t* amount = object.FindVariableQuiet<uint32_t>(AMOUNT))
    {
        return *amount;
    }
    if (const int32_t* amount = object.FindVariableQuiet<int32_t>(AMOUNT))
    {
        return uint32_t(*amount);
    }
    return 0;
}

// The numbered object entries below "size", as far as they are present.
std::vector<uint32_t> ObjectEntries(const XMLDocument& document, int32_t size)
{
    // CheckObjects and LoadObjects both take their entries from here, so what has been checked is
    // exactly what gets loaded.
    return document.NumberedEntries(size, true);
}

// Every entry that will be loaded names its id, record and folder.
bool CheckObjects(XMLDocument& document)
{
    // A document without the tag passes: it simply holds no objects, and LoadObjects treats it the
    // same way.
    if (!document.OpenTag("objects", true))
    {
        return true;
    }
    int32_t size = 0;
    // With the tag present, "size" is required. Without it the loop gets an empty list and the
    // document is refused.
    bool complete = document.GetParameter(false, "size", size);
    for (const uint32_t index : complete ? ObjectEntries(document, size) : std::vector<uint32_t>())
    {
        uint32_t id = 0;
        String text;
        // Only the presence of the values matters here, which is why name and folder can share one
        // variable. Whether the record exists is left to LoadObject, which skips unknown ones
        // without failing the load.
        complete = document.OpenTag(std::to_string(index), true) &&
                   document.GetParameter(false, "id", id) &&
                   document.GetParameter(false, "name", text) &&
                   document.GetParameter(false, "folder", text);
        document.CloseTag();
        if (!complete)
        {
            break;
        }
    }
    // Load goes on reading the same document after this check, so the tags opened here have to be
    // closed again.
    document.CloseTag();
    return complete;
}

// The file's header names a game and version this game reads (and, from version 19 on, a
// level name unless the extension says otherwise), and every object entry is whole.
bool AcceptsDocument(const WString& extension, XMLDocument& document, int32_t& version,
                     WString& levelName)
{
    String game;
    // The comparison is exact, so callers must pass the extension in lower case.
    const bool needsLevelName = extension != u"jyq";
    // The chain stops at the first failure, so the version is read only once the game is accepted,
    // and the level name only for version 19 and up. For older files levelName stays as the caller
    // passed it.
    bool accepted = document.GetParameter(false, "game", game) &&
                    LoadSaveImpl::IsAcceptedGame(game) &&
                    document.GetParameter(false, "version", version);
    if (accepted && version >= 19 && needsLevelName)
    {
        accepted = document.GetParameter(false, "levelname", levelName);
    }
    return accepted && CheckObjects(document);
}

// Opens the park file at path into the document and checks it whole; a refusal is logged
// with the file and the reason.
bool OpenAcceptedDocument(const WString& path, const WString& extension, XMLDocument& document)
{
    const char* reason = nullptr;
    // Version and level name are read here just to test them. Load repeats the check and takes its
    // own values, because it can also be called with a document that did not come through here.
    int32_t version = 0;
    WString levelName;
    if (!document.Open(path, XMLDocument::kRead))
    {
        reason = "missing, or not a readable park file";
    }
    else if (!AcceptsDocument(extension, document, version, levelName))
    {
        reason = "not a whole park of this game (its game, version, level name or object "
                 "entries); the running park is kept";
        document.Close();
    }
    // The reason doubles as the result: it stays null for an accepted file, and the document is
    // then left open for the caller to read and close.
    if (reason)
    {
        ERRORLOG()
            .At(kLoadSaveSource, __LINE__)
            .Error("LoadSave: location # refused: #", path, reason);
        return false;
    }
    return true;
}

// Copies only when the object has both variables in type T; otherwise the target keeps its value.
template <typename T> void CopyVariable(GameObject& object, HashKey from, HashKey to)
{
    T* target = object.FindVariableQuiet<T>(to);
    const T* source = object.FindVariableQuiet<T>(from);
    if (target && source)
    {
        *target = *source;
    }
}

// Brings an object from an older file up to the current version. The steps are independent and
// each has its own threshold, so a file of version 60 skips the first one and passes through the
// other three, while a file of version 69 is left alone.
void MigrateObject(GameObject& object, int32_t version)
{
    if (version < 44 && object.GetFlag(VISITOR))
    {
        const auto* textures = object.FindVariableQuiet<STDvector<String>>(TEXTURELIST);
        int32_t* index = object.FindVariableQuiet<int32_t>(TEXTUREINDEX);
        // The index is derived from the object id, so loading the same file again gives the same
        // result. It runs from -1 to the last entry: with three textures, id 10 gives 10 % 4 - 1 =
        // 1 and id 8 gives -1. An empty list leaves the index as it is.
        if (textures && index && !textures->empty())
        {
            *index = int32_t(object.id % uint32_t(textures->size() + 1)) - 1;
        }
    }
    int32_t* state = object.FindVariableQuiet<int32_t>(AISTATE);
    if (version < 64 && state && (*state == 15 || *state == 20))
    {
        *state = 16;
    }
    // Older files know one herd list with its values; its content is copied into each of the five
    // separate lists. A list that the object does not have is passed over by CopyVariable.
    if (version < 68 && object.GetFlag(ANIMAL))
    {
        const HashKey herdValue = LISTHERDVALUE;
        for (const HashKey list : {LISTPLAYACTOR, LISTCLEANOTHERACTOR, LISTSTROKEACTOR,
                                   LISTPARENTACTOR, LISTCOPULATEACTOR})
        {
            CopyVariable<STDvector<uint32_t>>(object, LISTHERD, list);
            // The key of a value list is made from the name of its list with "value" appended, so
            // a list named "abc" is paired with "abcvalue".
            CopyVariable<STDvector<float>>(
                object, herdValue,
                HashKeyCache::LookupOrAdd(String(HashKeyCache::GetName(list)) + "value"));
        }
    }
    auto* directions = object.FindVariableQuiet<STDvector<bool>>(LINKEDDIRECTIONS);
    const auto* linked = object.FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS);
    if (version < 69 && directions)
    {
        // Keeps one direction flag for each linked object. With four links and one stored flag,
        // three false ones are added; surplus flags are cut off, and without a link list the flags
        // become empty.
        directions->resize(linked ? linked->size() : 0, false);
    }
}

// Registers one entry's object and brings it into the park.
void LoadObject(XMLDocument& document, int32_t version)
{
    uint32_t id = 0;
    String name;
    String folder;
    document.GetParameter(true, "id", id);
    document.GetParameter(true, "name", name);
    document.GetParameter(true, "folder", folder);
    const WString record = NarrowToWide(name);
    const WString folderName = NarrowToWide(folder);
    // An entry whose record no longer exists costs only that object; the rest of the park still
    // loads.
    if (!DATA().SelectFolderRecord(folderName, record))
    {
        Console("LoadSave::Load( Object \"" + name + "\" in Folder \"" + folder + "\" not found.");
        return;
    }
    // The stored id is passed on because other objects refer to it, for example through parent ids
    // or linked object lists.
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folderName, record, id);
    if (!object)
    {
        return;
    }
    // Must come before the flag tests and the migration below, which work on the values from the
    // file.
    object->LoadVariables(document, version);
    // A document written with ObjectChoice::Location also contains NOSAVE objects, so they are
    // taken out again here. The object is already registered at this point, hence the removal
    // through the manager.
    if (object->GetFlag(NOSAVE))
    {
        GAMEOBJECTMANAGER().RemoveObject(object->id);
        return;
    }
    // Migration and the cell reset come before the registration, so that the systems see the
    // object in its final form.
    MigrateObject(*object, version);
    if (int32_t* cell = object->FindVariableQuiet<int32_t>(CELL))
    {
        *cell = -1;
    }
    if (object->GetFlag(ACTIVE))
    {
        AppGameObject::RegisterWithSystems(object);
    }
}

void LoadObjects(XMLDocument& document, int32_t version)
{
    if (!document.OpenTag("objects", true))
    {
        return;
    }
    // The counters lie directly in the "objects" tag, beside the numbered entries, and are read
    // while that tag is open.
    GameObject::LoadObjectCounters(document);
    int32_t size = 0;
    document.GetParameter(true, "size", size);
    for (const uint32_t index : ObjectEntries(document, size))
    {
        if (document.OpenTag(std::to_string(index), true))
        {
            LoadObject(document, version);
            document.CloseTag();
        }
    }
    document.CloseTag();
}

// The objects in ascending id order, so that saves and display names do not
// depend on the order of the object manager's hash table.
std::vector<GameObjectPtr> ObjectsById()
{
    std::vector<GameObjectPtr> objects;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        // Null entries are dropped because the comparison below reads the id of each element.
        if (object)
        {
            objects.push_back(object);
        }
    }
    std::sort(objects.begin(), objects.end(),
              [](const GameObjectPtr& a, const GameObjectPtr& b) { return a->id < b->id; });
    return objects;
}

// Location files get fresh display names; user-given names stay.
void RenewDisplayNames()
{
    // Numbering has to start afresh before the first name is given. Together with the id order
    // this gives the same names on every load of the same file.
    GameObject::ResetObjectCounters();
    for (const GameObjectPtr& object : ObjectsById())
    {
        if (!object->GetFlag(OBJECTNAMEUSERDEFINED))
        {
            AppGameObject::AssignObjectName(object, true);
        }
    }
}

} // namespace

// The document is created once and reused by each load and save. It is null only after Release,
// which is why the other methods test it.
LoadSaveImpl::LoadSaveImpl() : m_document(std::make_unique<XMLDocument>()) {}

// Defined here because the header only declares XMLDocument, and destroying the unique_ptr needs
// the complete type.
LoadSaveImpl::~LoadSaveImpl() = default;

void LoadSaveImpl::Release()
{
    m_document.reset();
}

// The setting lives in the document's tree and not in a member, so after Release the call has no
// effect and GetCompress reports false.
void LoadSaveImpl::SetCompress(bool compress)
{
    if (m_document)
    {
        m_document->GetTree().SetCompress(compress);
    }
}

bool LoadSaveImpl::GetCompress() const
{
    return m_document && m_document->GetTree().GetCompress();
}

bool LoadSaveImpl::IsAcceptedGame(const String& game)
{
    // An exact, case-sensitive match. Save writes "qx1", so that value has to stay in the list for
    // the game to read its own files.
    return game == "jyq2" || game == "jyq3" || game == "qx1";
}

WString LoadSaveImpl::GetExtension(const WString& name)
{
    const size_t dot = name.rfind(u'.');
    const size_t slash = name.find_last_of(u"\\/");
    // A dot ahead of the last slash belongs to a folder: "a.b\park" has no extension, while
    // "park.v2.sav" has "sav".
    if (dot == WString::npos || (slash != WString::npos && dot < slash))
    {
        return WString();
    }
    return name.substr(dot + 1);
}

WString LoadSaveImpl::GetLevelBaseName() const
{
    // Only the last dot counts, so "park.v2.sav" becomes "park.v2".
    const size_t dot = m_levelName.rfind(u'.');
    return dot == WString::npos ? m_levelName : m_levelName.substr(0, dot);
}

bool LoadSaveImpl::BuildPath(const WString& folder, const WString& name, WString& path) const
{
    std::u16string joined;
    // A name from data stays inside its folder: no "..", no absolute path.
    if (name.empty() || !platform::JoinUnderRoot(u"", name, joined))
    {
        ERRORLOG().At(kLoadSaveSource, __LINE__).Error("LoadSave: location name # refused", name);
        return false;
    }
    path = folder;
    // Both "data" and "data\" lead to "data\park.loc". An empty folder gets no separator, so that
    // the path stays relative.
    if (!path.empty() && path.back() != u'\\')
    {
        path += u'\\';
    }
    path += joined;
    return true;
}

bool LoadSaveImpl::LoadLocation(const WString& folder, const WString& name)
{
    if (!m_document)
    {
        return false;
    }
    ERRORLOG().At(kLoadSaveSource, __LINE__).Console("LoadSave: load location #", name);
    // The comparisons with "sav", "loc" and "jyq" further on are case-sensitive and rely on this.
    const WString lowerName = ToLowerAscii(std::u16string_view(name));
    WString path;
    if (!BuildPath(folder, lowerName, path))
    {
        return false;
    }
    const WString extension = GetExtension(lowerName);
    // The file name serves as level name until Load replaces it with the one stored in the
    // document, which files before version 19 and "jyq" files do not supply.
    m_levelName = lowerName;
    m_folder = folder;
    ERRORLOG().At(kLoadSaveSource, __LINE__).Console("Load XML file: #", lowerName);
    EVENTSYSTEM().LogAction("LoadLocation: " + WideToNarrow(lowerName) + " ");

    XMLDocument& document = *m_document;
    document.Close();
    if (!OpenAcceptedDocument(path, extension, document))
    {
        SetLevelEditorMode(false);
        return false;
    }
    Console("Load: XML loaded");
    if (!Load(extension, document))
    {
        document.Close();
        return false;
    }
    // User id 0 stands for no active user. The profile is loaded after the park, because Load
    // removes all objects first.
    if (m_playerData && m_playerData->GetActiveUserId() != 0)
    {
        m_playerData->LoadActiveUser();
    }
    if (m_playerData && extension == u"sav")
    {
        // Quests are tied to the location the save came from. When the tag or its value is
        // missing, the name of the save file itself is used.
        WString source;
        if (document.OpenTag("locationsettings", true))
        {
            document.GetParameter(true, "locationsource", source);
            document.CloseTag();
        }
        m_playerData->LoadQuests(document, source.empty() ? lowerName : source);
    }
    // The quests above are read from the same document, so it can be closed only now.
    document.Close();
    if (m_playerData)
    {
        m_playerData->ApplyQuestLocation();
    }
    // Taken last, so that the digest also covers what the user and quest steps did to the objects.
    KeepDigest();
    return true;
}

void LoadSaveImpl::KeepDigest()
{
    // While the flag is off, an earlier digest stays in place unchanged.
    if (m_keepStoredDigest)
    {
        m_storedObjectsDigest = WorldDigest::ComputeObjects();
    }
}

bool LoadSaveImpl::CanLoadLocation(const WString& path) const
{
    // A document of its own keeps the shared one undisturbed and lets the check work even after
    // Release.
    XMLDocument document;
    const WString lowerPath = ToLowerAscii(std::u16string_view(path));
    if (!OpenAcceptedDocument(path, GetExtension(lowerPath), document))
    {
        return false;
    }
    document.Close();
    return true;
}

bool LoadSaveImpl::Load(const WString& extension, XMLDocument& document)
{
    int32_t version = 0;
    WString levelName;
    // The whole file is checked before the running park is cleared, so a
    // refused file leaves the park as it was.
    if (!AcceptsDocument(extension, document, version, levelName))
    {
        SetLevelEditorMode(false);
        return false;
    }
    // The same condition as in AcceptsDocument: only then has levelName been filled. Otherwise the
    // present level name stays.
    if (version >= 19 && extension != u"jyq")
    {
        m_levelName = levelName;
    }
    ParkServices& services = PARKSERVICES();
    // From here on the old world is being taken down, so anything that may refuse the file belongs
    // above this point.
    if (services.terrainSection)
    {
        services.terrainSection->ResetWorld();
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();

    Console("Load: TERRAIN().Load");
    // A terrain failure ends the load, unlike a failure of the sections further down, which is
    // logged while the load goes on.
    if (services.terrainSection && !services.terrainSection->Load(document, version))
    {
        SetLevelEditorMode(false);
        return false;
    }
    uint32_t ticks = 0;
    if (document.GetParameter(true, "timercount", ticks))
    {
        Console("Load: EVENTSYSTEM().SetTicks");
        EVENTSYSTEM().SetTicks(ticks);
        EVENTSYSTEM().LogAction("EVENTSYSTEM().SetTicks(" + std::to_string(ticks) + ")");
    }
    uint32_t masterCamera = 0;
    if (document.GetParameter(true, "mastercamera", masterCamera) && services.cameras)
    {
        Console("Load: CAMERASYSTEM().SetMaster");
        services.cameras->SetMaster(masterCamera);
    }
    Console("Load: TERRAFORMSYSTEM().SetLEMode");
    SetLevelEditorMode(true);
    Console("Load: GameObjects loading");
    LoadObjects(document, version);
    Console("Load: TERRAFORMSYSTEM().SetLEMode");
    SetLevelEditorMode(false);
    // SetMaster ran while no objects had been loaded yet, so the master camera is looked at again
    // now that they exist.
    EnsureMasterCamera();

    for (const SectionSlot& section : kSections)
    {
        if (LocationSection* service = section.section(services))
        {
            Console(section.before);
            if (!service->Load(document, version))
            {
                Console(section.failed);
            }
        }
    }
    // Lights are kept out of the table and handled after it, both here and in Save.
    if (LocationSection* lights = services.lightSection)
    {
        Console("Load: LIGHTSYSTEM().Load");
        if (!lights->Load(document, version))
        {
            Console("LIGHTSYSTEM().Load failed");
        }
    }
    if (extension == u"loc")
    {
        RenewDisplayNames();
    }
    if (services.afterLoad)
    {
        services.afterLoad->FillAfterLoad();
    }
    Console("Spielstand geladen");
    // A damaged file may leave attachments whose parent is gone.
    TEST().CheckForInvalidAttachments();
    return true;
}

bool LoadSaveImpl::SaveLocation(const WString& folder, const WString& name, bool withPlayerData)
{
    if (!m_document)
    {
        return false;
    }
    ERRORLOG().At(kLoadSaveSource, __LINE__).Console("LoadSave: save location #", name);
    WString path;
    if (!BuildPath(folder, name, path))
    {
        return false;
    }
    // Has to be set before Save, which writes the level name into the document.
    m_folder = folder;
    m_levelName = name;
    XMLDocument& document = *m_document;
    document.Close();
    if (!document.Open(path, XMLDocument::kCreate))
    {
        return false;
    }
    bool written = Save(document);
    // Quests follow the park in the same document. Without player data the save still counts as
    // complete.
    if (written && withPlayerData && m_playerData)
    {
        written = m_playerData->SaveQuests(document);
    }
    if (!written)
    {
        // A half-written park never replaces the old file.
        document.Discard();
        return false;
    }
    // The result of closing is part of the save: if it fails, the save has failed too and no
    // digest is taken.
    if (!document.Close())
    {
        return false;
    }
    KeepDigest();
    return true;
}

bool LoadSaveImpl::Save(XMLDocument& document)
{
    Console("LoadSave: load xml file");
    ParkServices& services = PARKSERVICES();
    const uint32_t masterCamera = services.cameras ? services.cameras->GetMaster() : 0;
    // AcceptsDocument demands the game, the version and, for the version written here, the level
    // name, so a file without them could not be loaded again. The first failed write stops the
    // chain.
    bool written = document.Parameter("game", String("qx1")) &&
                   document.Parameter("version", kFileVersion) &&
                   document.Parameter("levelname", m_levelName) &&
                   document.Parameter("timercount", EVENTSYSTEM().GetTicks()) &&
                   document.Parameter("mastercamera", masterCamera);
    // A missing terrain service counts as written, so a park without one can still be saved.
    written = written && (!services.terrainSection || services.terrainSection->Save(document));
    written = written && SaveObjects(document, ObjectChoice::Saved);
    if (!written)
    {
        SetLevelEditorMode(false);
        return false;
    }
    for (const SectionSlot& section : kSections)
    {
        if (LocationSection* service = section.section(services))
        {
            service->Save(document);
        }
    }
    if (services.lightSection)
    {
        services.lightSection->Save(document);
    }
    return true;
}

bool LoadSaveImpl::SaveObjects(XMLDocument& document, ObjectChoice choice)
{
    if (!document.OpenTag("objects"))
    {
        return true;
    }
    bool written = GameObject::SaveObjectCounters(document);
    const HashKey gene = GeneNeedKey();
    int32_t number = 0;
    uint32_t geneAmount = 0;
    for (const GameObjectPtr& object : ObjectsById())
    {
        if (!written)
        {
            break;
        }
        // The two choices differ in NOSAVE objects: one without an owner is left out for Saved and
        // written for Location. Objects owned by a user are left out in both cases.
        if (choice == ObjectChoice::Saved ? !IsSaved(*object) : IsOwnedByUser(*object))
        {
            continue;
        }
        // The number advances only for objects that are written, so the tags have no gaps: three
        // objects become "0", "1" and "2", and "size" is 3.
        written = document.OpenTag(std::to_string(number++)) &&
                  document.Parameter("id", object->id) &&
                  document.Parameter("name", WideToNarrow(object->recordName)) &&
                  document.Parameter("folder", WideToNarrow(object->folderName)) &&
                  object->SaveVariables(document);
        document.CloseTag();
        // Only objects that carry the gene need as a float add their amount. The first test skips
        // this when the need is unknown.
        if (gene != HashKey() && object->HasVariable<float>(gene))
        {
            geneAmount += AmountOf(*object);
        }
    }
    // Written after the entries because both totals are known only now. CheckObjects refuses an
    // "objects" tag without "size".
    written = written && document.Parameter("size", number) &&
              document.Parameter("geneamount", geneAmount);
    document.CloseTag();
    return written;
}
