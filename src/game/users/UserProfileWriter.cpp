/*
 * Turns the world state around the user's avatar into one profile file. Write first has Collect
 * number the avatar and its actors, then streams the parts through the shared document, and ends
 * in Close on success or Discard once a part fails. Object ids mean nothing in a later session, so
 * parents, interactors and linked objects are written through the numbers held in m_globalIds.
 * WriteObject works on a copy of each object, which lets it clear and rewrite variables without
 * disturbing the running game.
 */
#include "game/users/UserProfileWriter.h"

#include "ai/codes/AnimCodes.h"
#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "game/users/UserManager.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>
#include <sstream>

namespace {
constexpr char kProfileWriterLogSource[] = "Source\\UserProfileWriter";

using IdList = STDvector<uint32_t>;

// Points into the object's own list; null means the object has no such list, which the callers
// treat like an empty one.
const IdList* FindIdList(const GameObject& object, HashKey key)
{
    return object.FindVariableQuiet<IdList>(key);
}

template <typename T> T ValueOr(const GameObject& object, HashKey key, T fallback)
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : fallback;
}

// Overwrites a variable the object already has and adds none, so putting a value back gives no
// object a variable it lacked.
template <typename T> void Restore(GameObject& object, HashKey key, const T& value)
{
    if (T* target = object.FindVariableQuiet<T>(key))
    {
        *target = value;
    }
}
} // namespace

UserProfileWriter::UserProfileWriter(UserManager& users, XMLDocument& document)
    : m_users(users), m_document(document)
{
}

bool UserProfileWriter::Write(const WString& path, uint32_t userId, const WString& userName)
{
    // Collecting comes before opening, so without an avatar no file is touched.
    if (!Collect())
    {
        ERRORLOG()
            .At(kProfileWriterLogSource, __LINE__)
            .Debug("No user objects found, won't save userprofile now");
        return false;
    }
    if (!m_document.Open(path, XMLDocument::kCreate))
    {
        return false;
    }
    // The chain fixes the order of the parts in the file and stops at the first one that fails.
    const bool written = m_document.Parameter("game", String("qvo")) &&
                         m_document.Parameter("version", UserManager::kFileVersion) &&
                         WriteObjects(userId) && m_users.SaveProfileQuests(m_document, userName) &&
                         WriteRandomState() &&
                         UserManager::SaveAchievements(m_users.ListAchievements(), m_document);
    if (!written)
    {
        // The old profile stays as it was.
        m_document.Discard();
        return false;
    }
    return m_document.Close();
}

// Appends without clearing, so one writer serves one Write. Avatar 40 with actors 50 and 51 gives
// 40 the number 1, 50 the number 2 and 51 the number 3.
bool UserProfileWriter::Collect()
{
    const GameObjectPtr avatar = m_users.GetAvatar();
    if (!avatar)
    {
        return false;
    }
    m_objectIds.push_back(avatar->id);
    m_globalIds[avatar->id] = 1;
    if (const IdList* actors = FindIdList(*avatar, USERACTORLIST))
    {
        for (size_t k = 0; k < actors->size(); ++k)
        {
            m_objectIds.push_back((*actors)[k]);
            m_globalIds[(*actors)[k]] = static_cast<uint32_t>(k + 2);
        }
    }
    if (const IdList* items = FindIdList(*avatar, INVENTORYLIST))
    {
        // Items are queued but get no number. GlobalId answers 0 for an item that is not also an
        // actor, so an object whose parent is such an item is skipped.
        m_objectIds.insert(m_objectIds.end(), items->begin(), items->end());
    }
    return true;
}

// 0 stands for an object without a number; numbering starts at 1 to keep it free.
uint32_t UserProfileWriter::GlobalId(uint32_t objectId) const
{
    const auto found = m_globalIds.find(objectId);
    return found == m_globalIds.end() ? 0 : found->second;
}

bool UserProfileWriter::WriteObjects(uint32_t userId)
{
    if (!m_document.OpenTag("objects"))
    {
        return false;
    }
    // Counts entries written, not ids visited, so the tag names have no gaps: five ids with one
    // object gone and one skipped give tags 0, 1 and 2.
    int32_t written = 0;
    for (const uint32_t id : m_objectIds)
    {
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
        if (!object)
        {
            continue;
        }
        switch (WriteObject(object, userId, written))
        {
        case Outcome::Written:
            ++written;
            break;
        case Outcome::Skipped:
            break;
        case Outcome::Failed:
            return false;
        }
    }
    // The size follows the entries because skipped objects are known only after the loop.
    return m_document.Parameter("size", written) && m_document.CloseTag();
}

UserProfileWriter::Outcome UserProfileWriter::WriteObject(const GameObjectPtr& object,
                                                          uint32_t userId, int32_t number)
{
    const uint32_t parentId = ValueOr<uint32_t>(*object, PARENTID, 0);
    const uint32_t parentGlobalId = parentId != 0 ? GlobalId(parentId) : 0;
    // Parent 0 means no parent and is fine; a parent without a number could not be found again on
    // loading.
    if (parentId != 0 && parentGlobalId == 0)
    {
        ERRORLOG()
            .At(kProfileWriterLogSource, __LINE__)
            .Console("Item #\\# has an invalid parent! Won't save it now!", object->recordName,
                     object->folderName);
        return Outcome::Skipped;
    }
    // Everything below changes a copy; the object in the world stays as it is.
    const GameObjectPtr copy(new GameObject(*object));
    // This and the values below are read before ClearLocationState, so that those which must
    // survive it can be put back. An object without the variable counts as changing location.
    const bool locationChange = ValueOr<bool>(*copy, APPLOCATIONCHANGE, true);
    Restore<uint32_t>(*copy, USERID, userId);

    const bool actor = copy->GetFlag(ACTOR);
    const AnimCode animation = ValueOr<AnimCode>(*copy, ANIMATION, ANIM_NONE);
    const AnimCode targetAnimation = ValueOr<AnimCode>(*copy, TARGETANIM, ANIM_NONE);
    const uint32_t interactorId = actor ? ValueOr<uint32_t>(*copy, INTERACTORID, 0) : 0;
    const uint32_t interactorGlobalId = actor ? GlobalId(interactorId) : 0;
    const NiPoint3 translation = ValueOr<NiPoint3>(*copy, TRANSLATION, NiPoint3());
    const NiPoint3 rotation = ValueOr<NiPoint3>(*copy, ROTATION, NiPoint3());
    // Links to objects without a number are dropped: with actor 50 numbered 2 and 99 unnumbered,
    // the list 50, 99 becomes just 2.
    IdList linkedGlobalIds;
    if (const IdList* linked = FindIdList(*copy, LINKEDOBJECTS))
    {
        for (const uint32_t id : *linked)
        {
            if (const uint32_t globalId = GlobalId(id))
            {
                linkedGlobalIds.push_back(globalId);
            }
        }
    }

    AppGameObject::ClearLocationState(copy);
    if (!locationChange)
    {
        // What stays behind when the user leaves keeps its place.
        Restore(*copy, TRANSLATION, translation);
        Restore(*copy, ROTATION, rotation);
        if (copy->GetFlag(ANIMAL))
        {
            Restore(*copy, INTERACTORID, interactorId);
        }
    }
    if (actor && UserManager::KeepsAnimation(animation, object->id))
    {
        Restore(*copy, ANIMATION, animation);
        Restore(*copy, TARGETANIM, targetAnimation);
    }
    Restore(*copy, LINKEDOBJECTS, linkedGlobalIds);

    // Name, folder and number come from the original object, the variables from the altered copy.
    const bool written = m_document.OpenTag(std::to_string(number)) &&
                         m_document.Parameter("name", WStringToString(object->recordName)) &&
                         m_document.Parameter("folder", WStringToString(object->folderName)) &&
                         m_document.Parameter("globalid", GlobalId(object->id)) &&
                         m_document.Parameter("parentglobalid", parentGlobalId) &&
                         m_document.Parameter("interactorglobalid", interactorGlobalId) &&
                         copy->SaveVariables(m_document) && m_document.CloseTag();
    return written ? Outcome::Written : Outcome::Failed;
}

bool UserProfileWriter::WriteRandomState()
{
    std::ostringstream state;
    MTRAND().SaveState(state);
    String text(state.str());
    // The saved text holds commas where the generator wrote tabs, so whatever loads it has to
    // expect them.
    std::replace(text.begin(), text.end(), '\t', ',');
    return m_document.Parameter("randomgeneratorstate", text);
}
