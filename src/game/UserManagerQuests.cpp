// The user's quests and their sections in profiles and save games. Quests
// bound to a location travel in that location's save game, all others in the
// user's profile. The quest system owns the quests; the avatar's QUESTIDLIST
// names the user's.

#include "ai/AITime.h"
#include "ai/services/ParkServices.h"
#include "ai/services/QuestSystem.h"
#include "core/ErrorImpl.h"
#include "core/PathHelpers.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "game/GameServices.h"
#include "game/IndexedTags.h"
#include "game/UserManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {
constexpr char kUserQuestsLogSource[] = "Source\\UserManager";
// Seconds per event-timer tick: stored times to live are in seconds.
constexpr float kTimerInterval = 0.02f;

using IdList = STDvector<uint32_t>;

ErrorImpl& QuestLog(uint32_t line)
{
    return ERRORLOG().At(kUserQuestsLogSource, line);
}

void RefreshQuestList()
{
    if (GAMESERVICES().refreshQuestList)
    {
        GAMESERVICES().refreshQuestList();
    }
}

// Null when there is no avatar or it has no QUESTIDLIST. The pointer leads into the avatar's own
// variable, so what callers push or erase changes the user's quests directly.
IdList* FindQuestIds(const GameObjectPtr& avatar)
{
    return avatar ? avatar->FindVariableQuiet<IdList>(QUESTIDLIST) : nullptr;
}
} // namespace

// False means only that the user has no id list. Ids the quest system doesn't know are passed over
// and a missing system yields no quests, both with a true result, so the result can be shorter
// than the id list.
bool UserManager::GetUserQuests(QuestList& quests) const
{
    quests.clear();
    const IdList* ids = FindQuestIds(GetAvatar());
    if (!ids)
    {
        return false;
    }
    if (QuestSystem* system = PARKSERVICES().quests)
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

// Takes the first match in id list order; the caller's handle is left untouched when none matches.
bool UserManager::FindUserQuest(const WString& name, QuestPtr& quest) const
{
    QuestList quests;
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

// True means the user has a quest of this name, not that this id was added: an id already listed,
// or another quest of the same name, leaves the list as it is. False means the id list or the
// quest itself is missing.
bool UserManager::AssignQuest(uint32_t questId)
{
    IdList* ids = FindQuestIds(GetAvatar());
    QuestSystem* system = PARKSERVICES().quests;
    QuestLink* quest = system ? system->FindQuest(questId) : nullptr;
    if (!ids || !quest)
    {
        return false;
    }
    quest->SetCreationTime(AITIME().GetCount());
    QuestPtr named;
    if (FindUserQuest(quest->GetName(), named) && named->GetId() != questId)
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

// The id is handed out only on success; 0 from the quest system means it made nothing.
bool UserManager::CreateQuestFromSave(const WString& questName, uint32_t& questId)
{
    QuestSystem* system = PARKSERVICES().quests;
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
        // The quest system already holds the new quest here, so a failed assignment takes it out
        // again rather than leave it there with no user listing it.
        system->RemoveQuest(id);
        return false;
    }
    questId = id;
    QuestLog(__LINE__).Console("Usermanager: Created Quest [#]!", questName);
    RefreshQuestList();
    return true;
}

// An id the user doesn't have is ignored, and its quest isn't destroyed either. Without destroy
// the quest only leaves the user's list and stays in the quest system.
void UserManager::RemoveQuest(uint32_t questId, bool destroy)
{
    IdList* ids = FindQuestIds(GetAvatar());
    const auto found = ids ? std::find(ids->begin(), ids->end(), questId) : IdList::iterator();
    // The null test must come first: without a list, found is an empty iterator that may not be
    // compared.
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

// An empty name removes all quests. Otherwise one quest goes, the last of that name in list order:
// with ids 4, 7 and 9, where 4 and 9 share the name, 9 is removed and 4 stays.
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
    // These handles must be let go before RemoveQuest destroys the quest.
    quests.clear();
    if (last != 0)
    {
        RemoveQuest(last, true);
    }
}

// An empty location would match the quests bound to no location, which are the ones kept in the
// profile.
bool UserManager::RemoveLocationQuests(const String& location)
{
    return RemoveUserQuestsIf(
        [&](const QuestLink& quest) { return quest.GetAssignedLocation() == location; });
}

// Collects the matching ids first and removes afterwards; RemoveQuest searches the list anew for
// each id, so earlier erasures don't disturb later ones. True even when nothing matched, false
// only without an id list.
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

// Writes one of the two kinds of quests as numbered entries followed by their count. A null
// ownerName leaves each quest's owner as it is.
bool UserManager::WriteQuestSection(XMLDocument& document, bool locationQuests,
                                    const WString* ownerName)
{
    if (!document.OpenTag("quests"))
    {
        return false;
    }
    QuestSystem* system = PARKSERVICES().quests;
    const IdList* ids = FindQuestIds(GetAvatar());
    int32_t written = 0;
    // With no id list or no quest system the loop runs over an empty list, so the section is still
    // written, with size 0.
    for (const uint32_t id : ids&& system ? *ids : IdList())
    {
        const QuestPtr quest(system->FindQuest(id));
        if (!quest)
        {
            QuestLog(__LINE__).Console("could not get quest with qid [#]", id);
            continue;
        }
        // Skips the other section's quests. A quest assigned to "island" gives false for empty():
        // that differs from true in a save game, so it is written, and equals false in a profile,
        // so it is skipped.
        if (quest->GetAssignedLocation().empty() == locationQuests)
        {
            continue;
        }
        if (ownerName)
        {
            // This changes the owner on the live quest, not just in the document.
            quest->SetOwnerUserName(*ownerName);
        }
        const bool saved = document.OpenTag(std::to_string(written)) &&
                           (!locationQuests ||
                            document.Parameter("execprecommands", quest->GetExecPreCommands())) &&
                           document.Parameter("questid", id) && quest->Save(document) &&
                           document.CloseTag();
        if (!saved)
        {
            return false;
        }
        // Counts written quests only, so the tags have no gaps: if the second of three quests
        // belongs to the other section, the tags are 0 and 1 and the size is 2.
        ++written;
    }
    return document.Parameter("size", written) && document.CloseTag();
}

bool UserManager::LoadQuests(XMLDocument& document, const WString& locationPath)
{
    // The lower-cased base name, so that quests of nested level paths match.
    WString baseName;
    GetFileBaseName(baseName, locationPath, true);
    // Must be set before the entries are read, since ReadQuestEntry compares each quest's location
    // with it. It is set even when the document has no quests section, which counts as success.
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
    // The path serves only as a check here: neither the parsed name nor the id is used further,
    // but a path that doesn't parse fails the load without reading an entry.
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

bool UserManager::ReadQuestEntries(XMLDocument& document, bool locationQuests)
{
    int32_t size = 0;
    if (!document.GetParameter(false, "size", size))
    {
        return false;
    }
    for (const int32_t index : IndexedTags::Present(document, size))
    {
        if (!document.OpenTag(std::to_string(index), true))
        {
            continue;
        }
        const QuestEntry entry = ReadQuestEntry(document, locationQuests);
        // Closed before the outcome is looked at, so that the early returns below leave the
        // document at the quests tag, which the caller closes.
        document.CloseTag();
        if (entry == QuestEntry::NoQuestList)
        {
            // A save game's quests stop quietly; a profile's fail the load.
            return locationQuests;
        }
        // The remaining entries are not read, but the load counts as successful and the quests
        // made so far stay.
        if (entry == QuestEntry::Stop)
        {
            return true;
        }
    }
    return true;
}

// Skipped lets the caller go on with the next entry, while NoQuestList and Stop end the reading.
// Everything that can rule an entry out by its stored data is checked before a quest is made for
// it.
UserManager::QuestEntry UserManager::ReadQuestEntry(XMLDocument& document, bool locationQuests)
{
    WString name;
    uint32_t storedId = 0;
    String assigned;
    if (!document.GetParameter(false, "name", name))
    {
        QuestLog(__LINE__).Debug("Could not load quest name");
        return QuestEntry::Skipped;
    }
    if (!document.GetParameter(false, "questid", storedId))
    {
        QuestLog(__LINE__).Debug("Could not load quest id");
        return QuestEntry::Skipped;
    }
    document.GetParameter(true, "assignedlocation", assigned);
    // A save game takes only quests of the level being loaded, a profile only those without a
    // location. The emptiness test keeps an unbound quest out even if m_levelName is empty.
    const bool belongs =
        locationQuests ? !assigned.empty() && assigned == m_levelName : assigned.empty();
    if (!belongs)
    {
        return QuestEntry::Skipped;
    }
    // Tested ahead of the creation, which would fail as well without a list but would then look
    // like a single skipped entry.
    if (!FindQuestIds(GetAvatar()))
    {
        return QuestEntry::NoQuestList;
    }
    // The quest is made anew; the stored id is not reused.
    uint32_t questId = 0;
    QuestSystem* system = PARKSERVICES().quests;
    if (!CreateQuestFromSave(name, questId) || !system)
    {
        return QuestEntry::Skipped;
    }
    const QuestPtr quest(system->FindQuest(questId));
    if (!quest)
    {
        return QuestEntry::Skipped;
    }
    if (locationQuests)
    {
        // A location the quest already has after its creation takes precedence over the stored
        // one.
        if (quest->GetAssignedLocation().empty())
        {
            quest->SetAssignedLocation(assigned);
        }
        int32_t timeToLive = -1;
        if (document.GetParameter(true, "timetolive", timeToLive) && timeToLive >= 0)
        {
            // Seconds become timer ticks: 30 stored seconds give 30 / 0.02 = 1500 ticks. The
            // 16-bit count reaches 65535, which covers 1310 whole seconds.
            quest->SetTimeToLive(
                static_cast<uint16_t>(static_cast<float>(timeToLive) / kTimerInterval));
        }
        int64_t creationTime = -1;
        if (document.GetParameter(true, "creationtime", creationTime) && creationTime >= 0)
        {
            // Replaces the time AssignQuest stamped during the creation above, so it has to come
            // after it. Profile quests keep the time of loading.
            quest->SetCreationTime(creationTime);
        }
    }
    return ReadObjectives(document, *quest.Get(), locationQuests);
}

// Carries the stored progress over to the newly made quest, matching objectives by index. Failures
// after the tag is open are kept in result rather than returned, so that the tag is closed on
// every path.
UserManager::QuestEntry UserManager::ReadObjectives(XMLDocument& document, QuestLink& quest,
                                                    bool locationQuests)
{
    int32_t count = 0;
    if (!document.OpenTag("objectivelist", true))
    {
        QuestLog(__LINE__).Debug("Could not load objective count");
        return QuestEntry::Skipped;
    }
    QuestEntry result = QuestEntry::Read;
    if (!document.GetParameter(false, "count", count))
    {
        QuestLog(__LINE__).Debug("Could not load objective count");
        result = QuestEntry::Skipped;
    }
    else if (count < 0 || static_cast<size_t>(count) != quest.GetObjectiveCount())
    {
        QuestLog(__LINE__).Debug("Could not load quests.");
        // Indexes only fit when both sides have the same number of objectives: 3 stored against 4
        // in the quest ends the reading of the whole section. The quest itself has been created by
        // then and stays.
        result = QuestEntry::Stop;
    }
    for (int32_t k = 0; result == QuestEntry::Read && k < count; ++k)
    {
        if (!document.OpenTag("obj" + std::to_string(k), true))
        {
            // An objective without an entry stays as the creation left it.
            continue;
        }
        bool fulfilled = false;
        if (!document.GetParameter(false, "fullfilled", fulfilled))
        {
            QuestLog(__LINE__).Debug("Could not load objective fullfilled indication.");
        }
        else if (fulfilled)
        {
            quest.SetObjectiveFulfilled(static_cast<size_t>(k));
        }
        int64_t start = -1;
        if (locationQuests && document.GetParameter(true, "creationtime", start) && start >= 0)
        {
            quest.SetCountdownStart(static_cast<size_t>(k), start);
        }
        document.CloseTag();
    }
    document.CloseTag();
    return result;
}

// LoadQuests derives this name from the level path, so a newly loaded location reaches the quest
// system only when this runs after it.
void UserManager::ApplyQuestLocation()
{
    if (QuestSystem* system = PARKSERVICES().quests)
    {
        system->SetLocationName(m_levelName);
    }
}
