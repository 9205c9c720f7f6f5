// The user's quests and their sections in profiles and save games. Quests
// bound to a location travel in that location's save game, all others in the
// user's profile. The quest system owns the quests; the avatar's QUESTIDLIST
// names the user's.

#include "ai/AITime.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "game/links/GameServices.h"
#include "game/users/UserManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/quest/QuestSystemLink.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/QuestServices.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {
constexpr char kUserQuestsLogSource[] = "Source\\UserManagerQuests";

using IdList = STDvector<uint32_t>;

ErrorImpl& QuestLog(uint32_t line)
{
    return ERRORLOG().At(kUserQuestsLogSource, line);
}

void RefreshQuestList()
{
    if (GuiAvatarStatusQuestListLink* list = QUESTSERVICES().questList)
    {
        list->RebuildList();
    }
}

// Null stands both for no avatar and for an avatar without the list. The pointer leads to the
// avatar's own variable, so changes made through it take effect at once.
IdList* FindQuestIds(const GameObjectPtr& avatar)
{
    return avatar ? avatar->FindVariableQuiet<IdList>(QUESTIDLIST) : nullptr;
}
} // namespace

// False means that there is no quest list, while true may still come with no quests. Ids the quest
// system does not know are left out of the result.
bool UserManager::GetUserQuests(QuestList& quests) const
{
    quests.clear();
    const IdList* ids = FindQuestIds(GetAvatar());
    if (!ids)
    {
        return false;
    }
    if (QuestSystemLink* system = PARKSERVICES().quests)
    {
        for (const uint32_t id : *ids)
        {
            if (QuestLink* quest = system->FindQuest(id))
            {
                quests.emplace_back(quest);
            }
        }
    }
    return true;
}

bool UserManager::FindUserQuest(const WString& name, QuestPtr& quest) const
{
    QuestList quests;
    // The result can be ignored: without a quest list the call leaves quests empty and the search
    // finds nothing.
    GetUserQuests(quests);
    const auto found = std::find_if(quests.begin(), quests.end(),
                                    [&](const QuestPtr& q) { return q->GetName() == name; });
    if (found == quests.end())
    {
        return false;
    }
    quest = *found;
    return true;
}

bool UserManager::HasQuestNamed(const String& name) const
{
    QuestPtr quest;
    return FindUserQuest(ToWideString(name), quest);
}

// For quests that start now: it stamps the creation time and then lists the quest. Restored quests
// go straight to ListQuest and so are not stamped here.
bool UserManager::AssignQuest(uint32_t questId)
{
    QuestSystemLink* system = PARKSERVICES().quests;
    QuestLink* quest = system ? system->FindQuest(questId) : nullptr;
    if (!FindQuestIds(GetAvatar()) || !quest)
    {
        return false;
    }
    quest->SetCreationTime(AITIME().GetCount());
    return ListQuest(*quest);
}

// False means only that the avatar has no quest list. If the id is listed already, or another
// listed quest bears the same name, the list stays as it is and the result is still true.
bool UserManager::ListQuest(const QuestLink& quest)
{
    IdList* ids = FindQuestIds(GetAvatar());
    if (!ids)
    {
        return false;
    }
    const uint32_t questId = quest.GetId();
    QuestPtr named;
    if (FindUserQuest(quest.GetName(), named) && named->GetId() != questId)
    {
        QuestLog(__LINE__).Console("User has already this quest BUT NOT with the same questid");
        return true;
    }
    if (std::find(ids->begin(), ids->end(), questId) != ids->end())
    {
        QuestLog(__LINE__).Console("User is already on that quest!");
        return true;
    }
    ids->push_back(questId);
    RefreshQuestList();
    return true;
}

bool UserManager::CreateQuest(const WString& questName)
{
    uint32_t questId = 0;
    return CreateQuestFromSave(questName, questId);
}

// Sets questId only on success; on failure the caller's value is untouched.
bool UserManager::CreateQuestFromSave(const WString& questName, uint32_t& questId)
{
    QuestSystemLink* system = PARKSERVICES().quests;
    if (!system)
    {
        return false;
    }
    const uint32_t id = system->CreateQuest(questName, GetUserName(m_activeUserId));
    if (id == 0)
    {
        return false;
    }
    if (!AssignQuest(id))
    {
        // The quest system already holds the new quest, so it is taken out again when the avatar
        // cannot list it.
        system->RemoveQuest(id);
        return false;
    }
    questId = id;
    QuestLog(__LINE__).Console("Usermanager: Created Quest [#]!", questName);
    RefreshQuestList();
    return true;
}

// An id that is not in the avatar's list is ignored, even with destroy set. Without destroy the
// quest leaves the list but stays in the quest system.
void UserManager::RemoveQuest(uint32_t questId, bool destroy)
{
    IdList* ids = FindQuestIds(GetAvatar());
    // The empty iterator is a mere placeholder; the test below checks ids first and never compares
    // it.
    const auto found = ids ? std::find(ids->begin(), ids->end(), questId) : IdList::iterator();
    if (!ids || found == ids->end())
    {
        return;
    }
    ids->erase(found);
    if (destroy && PARKSERVICES().quests)
    {
        PARKSERVICES().quests->RemoveQuest(questId);
    }
    RefreshQuestList();
}

bool UserManager::RemoveAllUserQuests()
{
    return RemoveUserQuestsIf([](const QuestLink&) { return true; });
}

// An empty name removes all of the user's quests. If several share the name, only the one furthest
// down the list goes.
void UserManager::RemoveQuestByName(const WString& name)
{
    if (name.empty())
    {
        RemoveAllUserQuests();
        return;
    }
    uint32_t last = 0;
    QuestList quests;
    GetUserQuests(quests);
    for (const QuestPtr& quest : quests)
    {
        if (quest->GetName() == name)
        {
            last = quest->GetId();
        }
    }
    // Lets go of the handles before the quest is destroyed, as RemoveUserQuestsIf does with its
    // inner block.
    quests.clear();
    if (last != 0)
    {
        RemoveQuest(last, true);
    }
}

bool UserManager::RemoveLocationQuests(const String& location)
{
    return RemoveUserQuestsIf(
        [&](const QuestLink& quest) { return quest.GetAssignedLocation() == location; });
}

// Works in two passes, because RemoveQuest erases from the very list that GetUserQuests walks.
// False means that the avatar has no quest list; no match still gives true.
bool UserManager::RemoveUserQuestsIf(const std::function<bool(const QuestLink&)>& matches)
{
    std::vector<uint32_t> ids;
    {
        // The handles go before the quests do: removing may destroy them.
        QuestList quests;
        if (!GetUserQuests(quests))
        {
            return false;
        }
        for (const QuestPtr& quest : quests)
        {
            if (matches(*quest.Get()))
            {
                ids.push_back(quest->GetId());
            }
        }
    }
    for (const uint32_t id : ids)
    {
        RemoveQuest(id, true);
    }
    return true;
}

bool UserManager::SaveQuests(XMLDocument& document)
{
    return WriteQuestSection(document, true, nullptr);
}

bool UserManager::SaveProfileQuests(XMLDocument& document, const WString& userName)
{
    return WriteQuestSection(document, false, &userName);
}

// Serves both kinds of section. Entries are numbered by what is written, not by place in the list:
// with quests 7, 8 and 9, where only 8 has a location, a profile gets 7 as "0", 9 as "1" and size
// 2.
bool UserManager::WriteQuestSection(XMLDocument& document, bool locationQuests,
                                    const WString* ownerName)
{
    if (!document.OpenTag("quests"))
    {
        return false;
    }
    QuestSystemLink* system = PARKSERVICES().quests;
    const IdList* ids = FindQuestIds(GetAvatar());
    int32_t written = 0;
    // Walks a copy of the list, or an empty one if the list or the quest system is missing. The
    // section is then still written, with size 0.
    for (const uint32_t id : ids&& system ? *ids : IdList())
    {
        const QuestPtr quest(system->FindQuest(id));
        if (!quest)
        {
            QuestLog(__LINE__).Console("could not get quest with qid [#]", id);
            continue;
        }
        // Skips the other kind: with locationQuests true, a quest without a location is passed
        // over; with false, one that has a location.
        if (quest->GetAssignedLocation().empty() == locationQuests)
        {
            continue;
        }
        if (ownerName)
        {
            quest->SetOwnerUserName(*ownerName);
        }
        // The chain stops at the first failure. Only location quests carry the execprecommands
        // entry.
        const bool saved = document.OpenTag(std::to_string(written)) &&
                           (!locationQuests ||
                            document.Parameter("execprecommands", quest->GetExecPreCommands())) &&
                           document.Parameter("questid", id) && quest->Save(document) &&
                           document.CloseTag();
        if (!saved)
        {
            return false;
        }
        ++written;
    }
    return document.Parameter("size", written) && document.CloseTag();
}

// The level name is set before the section is opened, because ReadQuestEntry compares against it
// and ApplyQuestLocation needs it even when the save game has no quests. A missing section counts
// as success.
bool UserManager::LoadQuests(XMLDocument& document, const WString& locationPath)
{
    // The lower-cased base name, so that quests of nested level paths match.
    WString baseName;
    GetFileBaseName(baseName, locationPath, true);
    m_levelName = WStringToString(baseName);
    if (!document.OpenTag("quests", true))
    {
        return true;
    }
    const bool read = ReadQuestEntries(document, true);
    document.CloseTag();
    return read;
}

bool UserManager::LoadProfileQuests(XMLDocument& document, const WString& path)
{
    if (!document.OpenTag("quests", true))
    {
        return true;
    }
    WString userName;
    uint32_t userId = 0;
    bool read = false;
    // The name and id are not used further; the path merely has to parse as a user file, or the
    // quests are not read.
    if (!ParseUserFileName(path, userName, userId))
    {
        QuestLog(__LINE__).Debug("Could not get username from #", path);
    }
    else
    {
        read = ReadQuestEntries(document, false);
    }
    document.CloseTag();
    return read;
}

// A missing size fails the section, while an entry that cannot be opened is passed over.
bool UserManager::ReadQuestEntries(XMLDocument& document, bool locationQuests)
{
    int32_t size = 0;
    if (!document.GetParameter(false, "size", size))
    {
        return false;
    }
    for (const uint32_t index : document.NumberedEntries(size, false))
    {
        if (!document.OpenTag(std::to_string(index), true))
        {
            continue;
        }
        const QuestEntry entry = ReadQuestEntry(document, locationQuests);
        // Closed before the result is looked at, so the document is back at the section on each
        // way out.
        document.CloseTag();
        if (entry == QuestEntry::NoQuestList)
        {
            // A save game's quests stop quietly; a profile's fail the load.
            return locationQuests;
        }
    }
    return true;
}

UserManager::QuestEntry UserManager::ReadQuestEntry(XMLDocument& document, bool locationQuests)
{
    String assigned;
    document.GetParameter(true, "assignedlocation", assigned);
    // With the level name "valley", a save game takes only entries assigned to "valley", and a
    // profile takes only those with no location. An empty level name matches nothing.
    const bool belongs =
        locationQuests ? !assigned.empty() && assigned == m_levelName : assigned.empty();
    if (!belongs)
    {
        return QuestEntry::Skipped;
    }
    // Checked before restoring, so that no quest is made that the avatar could not list.
    if (!FindQuestIds(GetAvatar()))
    {
        return QuestEntry::NoQuestList;
    }
    // The quest is made anew with its saved progress; the stored id is not
    // reused. A quest that is damaged or no longer fits its file costs only
    // itself.
    QuestSystemLink* system = PARKSERVICES().quests;
    const uint32_t questId =
        system ? system->RestoreQuest(document, assigned, GetUserName(m_activeUserId)) : 0;
    QuestLink* quest = questId != 0 ? system->FindQuest(questId) : nullptr;
    if (!quest)
    {
        return QuestEntry::Skipped;
    }
    if (!ListQuest(*quest))
    {
        system->RemoveQuest(questId);
        return QuestEntry::Skipped;
    }
    QuestLog(__LINE__).Console("Usermanager: Created Quest [#]!", quest->GetName());
    return QuestEntry::Read;
}

void UserManager::ResetLevel()
{
    // The avatar that lists the quests goes with the level; quests left in
    // the quest system would run on without a holder, and twice once the
    // profile and the save game have made them again.
    RemoveAllUserQuests();
    // With an empty name no location quest belongs to the level until LoadQuests sets the next
    // one.
    m_levelName.clear();
}

void UserManager::ApplyQuestLocation()
{
    if (QuestSystemLink* system = PARKSERVICES().quests)
    {
        system->SetLocationName(m_levelName);
    }
}
