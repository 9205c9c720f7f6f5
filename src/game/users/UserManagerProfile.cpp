// The user manager's profile file: storing and loading the active user's
// objects, and the rules the profile applies to them.

#include "ai/codes/AnimCodes.h"
#include "core/ErrorImpl.h"
#include "core/xml/XMLDocument.h"
#include "game/level/LevelLists.h"
#include "game/users/UserManager.h"
#include "game/users/UserProfileReader.h"
#include "game/users/UserProfileWriter.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <string>

// Finds the user by name, or adds one, and writes the profile to the file that belongs to the id.
// An id of 0 from AddUser means that no user could be added.
bool UserManager::SaveUserObjects(const WString& name)
{
    if (!m_document)
    {
        return false;
    }
    uint32_t id = 0;
    if (!FindUserId(name, id))
    {
        id = AddUser(name);
        if (id == 0)
        {
            return false;
        }
    }
    // Set before the write, so the user stays the active one even when writing fails.
    m_activeUserId = id;
    UserProfileWriter writer(*this, *m_document);
    return writer.Write(GetUserFilePath(id), id, name);
}

// Gives true for a profile without objects, but loads the level lists only after a full read.
bool UserManager::LoadUserObjects(uint32_t ownerId, const WString& path)
{
    if (!m_document || !m_document->Open(path, XMLDocument::kRead))
    {
        return false;
    }
    UserProfileReader reader(*this, *m_document);
    const UserProfileReader::Result result = reader.Read(ownerId, path);
    // Closed before the result is judged, so that each way out below leaves the document free for
    // the next profile.
    m_document->Close();
    if (result == UserProfileReader::Result::Failed)
    {
        ERRORLOG()
            .At("Source\\UserManagerProfile.cpp", __LINE__)
            .Console("Profile \"#\" is refused: #", path, reader.Refusal());
        return false;
    }
    if (result == UserProfileReader::Result::Empty)
    {
        return true;
    }
    return LEVELLISTS().LoadLevelLists();
}

// The rules run in order and the first that fits decides. The transition test looks at the
// object's own ANIMATION, while the later tests look at the number passed in.
bool UserManager::KeepsAnimation(int32_t animation, uint32_t objectId)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    if (!object)
    {
        return false;
    }
    // A jump or a mount transition cannot be resumed after loading.
    if (const AnimCode* current = object->FindVariableQuiet<AnimCode>(ANIMATION);
        current && AnimCodes::IsEnterLeaveAnim(*current))
    {
        return false;
    }
    const AnimCode code = static_cast<AnimCode>(animation);
    if (code == ANIM_NARCOTIZED || code == ANIM_DRIVENARCOTIZED)
    {
        return true;
    }
    // The number may be negative or beyond the table, so its range is checked before it is used as
    // a code.
    const bool seated = animation >= 0 && static_cast<size_t>(animation) < AnimCodes::Kind.size() &&
                        AnimCodes::IsSeatedAnim(code);
    if (object->GetFlag(AVATAR) && seated)
    {
        return true;
    }
    // An animal keeps its animation only if the variable exists and is false; a missing variable
    // counts as a no.
    const bool* changesLocation = object->FindVariableQuiet<bool>(APPLOCATIONCHANGE);
    return object->GetFlag(ANIMAL) && changesLocation && !*changesLocation;
}

UserManager::AchievementList UserManager::ListAchievements() const
{
    return AchievementList(m_achievements.begin(), m_achievements.end());
}

// Replaces the whole set; an id given twice is kept once.
void UserManager::SetAchievements(const AchievementList& ids)
{
    m_achievements = std::set<uint16_t>(ids.begin(), ids.end());
}

// The ids 5 and 9 give size 2 and a vector tag with entry "0" as 5 and "1" as 9. An empty list
// gives size 0 and no vector tag.
bool UserManager::SaveAchievements(const AchievementList& ids, XMLDocument& document)
{
    if (!document.OpenTag("unlockedachievements") ||
        !document.Parameter("size", static_cast<int32_t>(ids.size())))
    {
        return false;
    }
    bool written = true;
    if (!ids.empty())
    {
        written = document.OpenTag("vector");
        for (size_t i = 0; written && i < ids.size(); ++i)
        {
            written = document.Parameter(std::to_string(i), ids[i]);
        }
        written = written && document.CloseTag();
    }
    return written && document.CloseTag();
}

// The result tells whether a size was found, not whether each entry was. The list is cleared
// first, so a missing section leaves it empty.
bool UserManager::LoadAchievements(XMLDocument& document, AchievementList& ids)
{
    ids.clear();
    if (!document.OpenTag("unlockedachievements", true))
    {
        return false;
    }
    int32_t size = 0;
    const bool sized = document.GetParameter(false, "size", size);
    if (sized && size > 0 && document.OpenTag("vector", true))
    {
        for (const uint32_t index : document.NumberedEntries(size, false))
        {
            uint16_t id = 0;
            // An entry that cannot be read is left out, so the list may be shorter than the stored
            // size.
            if (document.GetParameter(false, std::to_string(index), id))
            {
                ids.push_back(id);
            }
        }
        document.CloseTag();
    }
    document.CloseTag();
    return sized;
}
