/*
 * Writes chosen objects with their variables into a set file and creates fresh copies of them from
 * such a file. SaveSet and LoadSet work on one shared document, so CreateDocument has to run
 * before either. On loading, each member gets a new id, and a map from old to new ids, shared by
 * all members of one load, rebinds children to their parents. LoadObjectSet finds the file for a
 * set name in the set folders and passes it to LoadSet, and RemoveSetMembers removes the objects
 * listed in a container.
 */
#include "game/level/ObjectSetManager.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/FileSystem.h"

#include <map>

namespace {
constexpr char16_t kSetSource[] = u"Source\\ObjectSetManager.cpp";
// SaveSet writes this tag and LoadSet demands it, so changing it makes existing set files
// unreadable. It differs from the games that LoadSaveImpl accepts, so a set file is not taken for
// a park.
constexpr char kSetGame[] = "qvo";
constexpr int32_t kSetVersion = 1;

// Writes one member, stripped of what binds it to its location; the object
// itself keeps its indication and parent.
bool SaveSetMember(XMLDocument& document, GameObjectPtr object, uint32_t number)
{
    // The indication is emptied for the file and put back after writing, because the object goes
    // on living in the park.
    WString* indication = object->FindVariableQuiet<WString>(INDICATIONLAYERGEOMVISUALISATION);
    const WString keptIndication = indication ? *indication : WString();
    if (indication)
    {
        indication->clear();
    }
    // The parent id is carried across ClearLocationState and restored before writing, since
    // LoadSetMember needs the old id to find the parent's copy.
    uint32_t* parent = object->FindVariableQuiet<uint32_t>(PARENTID);
    const uint32_t keptParent = parent ? *parent : 0;
    AppGameObject::ClearLocationState(object);
    if (parent)
    {
        *parent = keptParent;
    }
    // A failed write does not leave the function early: the indication still has to be restored
    // below.
    bool written = document.OpenTag(std::to_string(number));
    written = written && document.Parameter("id", object->id);
    written = written && document.Parameter("name", WideToNarrow(object->recordName));
    written = written && document.Parameter("folder", WideToNarrow(object->folderName));
    written = written && object->SaveVariables(document);
    document.CloseTag();
    if (indication)
    {
        *indication = keptIndication;
    }
    return written;
}

// Creates one member under a new id; parents within the set follow their new ids.
bool LoadSetMember(XMLDocument& document, int32_t version, std::map<uint32_t, uint32_t>& newIds,
                   std::vector<uint32_t>& created, bool& loadedVariables)
{
    String name;
    String folder;
    uint32_t oldId = 0;
    // An entry without name, folder or id returns false and ends the loading of the set. An
    // unknown record or a failed registration returns true and skips just this member.
    if (!document.GetParameter(false, "name", name) ||
        !document.GetParameter(false, "folder", folder) ||
        !document.GetParameter(false, "id", oldId))
    {
        return false;
    }
    const WString record = NarrowToWide(name);
    const WString folderName = NarrowToWide(folder);
    if (!DATA().SelectFolderRecord(folderName, record))
    {
        ERRORLOG().At(kSetSource, __LINE__).Console("could not load object: # #", name, folder);
        return true;
    }
    // Id 0 is passed in place of the stored one, as the original objects may still be in the park
    // under their old ids.
    GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folderName, record, 0);
    if (!object)
    {
        return true;
    }
    loadedVariables = object->LoadVariables(document, version);
    newIds[oldId] = object->id;
    if (WString* indication = object->FindVariableQuiet<WString>(INDICATIONLAYERGEOMVISUALISATION))
    {
        indication->clear();
    }
    if (object->GetFlag(ACTIVE))
    {
        uint32_t* parent = object->FindVariableQuiet<uint32_t>(PARENTID);
        // Say old ids 5 and 9 became 101 and 102, and 9 had parent 5: the lookup of 5 finds 101,
        // and 102 is attached to it. The second test rules out a member that names itself as
        // parent, which is findable because its own id was entered above.
        const auto found = parent ? newIds.find(*parent) : newIds.end();
        if (found != newIds.end() && found->second != object->id)
        {
            *parent = 0;
            // The old parent id is cleared in either case; only members with a graphic attachment
            // are tied to the new parent.
            if (OBJECTSUBORDINATOR().HasGraphicAttachment(object))
            {
                OBJECTSUBORDINATOR().Attach(found->second, object->id);
            }
        }
        AppGameObject::RegisterWithSystems(object);
    }
    created.push_back(object->id);
    return true;
}
} // namespace

ObjectSetManager::ObjectSetManager() = default;

ObjectSetManager::~ObjectSetManager() = default;

bool ObjectSetManager::CreateDocument()
{
    // A new document knows nothing of the compression chosen earlier, so the setting is handed
    // over each time.
    m_document = std::make_unique<XMLDocument>();
    m_document->GetTree().SetCompress(m_compress);
    return true;
}

void ObjectSetManager::ReleaseDocument()
{
    m_document.reset();
}

void ObjectSetManager::SetCompress(bool compress)
{
    // Remembered in a member as well, so that it can be set while no document exists.
    m_compress = compress;
    if (m_document)
    {
        m_document->GetTree().SetCompress(compress);
    }
}

bool ObjectSetManager::SaveSet(const WString& path, const WString& setName,
                               const std::set<uint32_t>& ids)
{
    if (!m_document)
    {
        return false;
    }
    XMLDocument& document = *m_document;
    document.Close();
    if (!document.Open(path, XMLDocument::kCreate))
    {
        return false;
    }
    bool written = document.Parameter("game", NarrowToWide(kSetGame)) &&
                   document.Parameter("version", kSetVersion) &&
                   document.Parameter("setname", setName) && document.OpenTag("objectset");
    // An empty set is reported but still written, with size 0 and no entries.
    if (written && ids.empty())
    {
        ERRORLOG().At(kSetSource, __LINE__).Debug("No objects found");
    }
    // This is the number of ids asked for and may exceed the entries that follow. With three ids,
    // one of them missing, "size" is 3 and the entries are "0" and "1".
    written = written && document.Parameter("size", uint32_t(ids.size()));
    uint32_t number = 0;
    for (auto id = ids.begin(); written && id != ids.end(); ++id)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(*id);
        if (!object)
        {
            ERRORLOG().At(kSetSource, __LINE__).Debug("Object does not exist");
            continue;
        }
        // Containers are left out, so a set holds plain objects and no nested sets.
        if (object->GetFlag(OBJECTSET))
        {
            ERRORLOG()
                .At(kSetSource, __LINE__)
                .Error("Won't save objectset containers into the set! Skipping #", *id);
            continue;
        }
        written = SaveSetMember(document, object, number++);
    }
    if (!written)
    {
        // Nothing half-written replaces the set file.
        document.Discard();
        return false;
    }
    document.CloseTag();
    // The set counts as saved only if closing the document succeeds as well.
    return document.Close();
}

bool ObjectSetManager::LoadSet(std::vector<uint32_t>& newIds, const WString& setName,
                               const WString& path)
{
    if (!m_document)
    {
        return false;
    }
    XMLDocument& document = *m_document;
    if (!document.Open(path, XMLDocument::kRead))
    {
        return false;
    }
    WString game;
    int32_t version = 0;
    WString fileSetName;
    // The version must be present but is not compared with anything; it is passed on to
    // LoadVariables.
    if (!document.GetParameter(false, "game", game) || game != NarrowToWide(kSetGame) ||
        !document.GetParameter(false, "version", version) ||
        !document.GetParameter(false, "setname", fileSetName))
    {
        ERRORLOG()
            .At(kSetSource, __LINE__)
            .Console(
                "Object set \"#\" is refused: it lacks the game \"#\", a version or a set name",
                path, kSetGame);
        document.Close();
        return false;
    }
    // The match is exact, including case, so a file renamed to another set's name is refused.
    if (fileSetName != setName)
    {
        ERRORLOG()
            .At(kSetSource, __LINE__)
            .Error("Object set \"#\" is refused: it holds the set \"#\", not \"#\"", path,
                   fileSetName, setName);
        document.Close();
        return false;
    }
    std::map<uint32_t, uint32_t> oldToNew;
    bool loaded = false;
    uint32_t size = 0;
    if (document.OpenTag("objectset", true) && document.GetParameter(false, "size", size))
    {
        // Only the entries present are visited, whatever "size" claims.
        for (const uint32_t index : document.NumberedEntries(size, true))
        {
            if (!document.OpenTag(std::to_string(index), true))
            {
                break;
            }
            const bool complete = LoadSetMember(document, version, oldToNew, newIds, loaded);
            document.CloseTag();
            // Entries after an incomplete one are not read. The members created before it stay in
            // newIds.
            if (!complete)
            {
                break;
            }
        }
    }
    document.Close();
    if (!loaded)
    {
        ERRORLOG()
            .At(kSetSource, __LINE__)
            .Console("Object set \"#\" is refused: its objects could not be read", path);
    }
    return loaded;
}

void ObjectSetManager::RemoveSetMembers(uint32_t containerId)
{
    const GameObjectPtr container = GAMEOBJECTMANAGER().FindObject(containerId);
    const auto* members =
        container ? container->FindVariableQuiet<STDvector<uint32_t>>(OBJECTSETIDLIST) : nullptr;
    if (!members)
    {
        return;
    }
    // Works on a copy, so that the loop does not depend on the container's list while objects are
    // being removed.
    const STDvector<uint32_t> ids = *members;
    for (const uint32_t id : ids)
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
}

bool ObjectSetManager::LoadObjectSet(std::vector<uint32_t>& ids, const WString& name,
                                     const WString& folder)
{
    // The lower-case form is only for the comparison with the name inside the file; the path uses
    // the name as given. Folder "trees" and name "Oak" lead to "trees\Oak.set" and the set name
    // "oak".
    const WString setName = ToLowerAscii(std::u16string_view(name));
    WString relative = folder;
    if (!relative.empty())
    {
        relative += u'\\';
    }
    relative += name + u".set";
    // The folders are searched in order and the first one containing the file decides: if LoadSet
    // refuses that file, later folders are not tried. A refused name ends the search at once.
    for (const WString& root : m_setFolders)
    {
        std::u16string path;
        // Names from object records never reach outside the set folders.
        if (!platform::JoinUnderRoot(root, relative, path))
        {
            ERRORLOG().At(kSetSource, __LINE__).Error("object set # refused", relative);
            return false;
        }
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        {
            return LoadSet(ids, setName, WString(std::u16string_view(path)));
        }
    }
    ERRORLOG().At(kSetSource, __LINE__).Console("object set # not found", relative);
    return false;
}
