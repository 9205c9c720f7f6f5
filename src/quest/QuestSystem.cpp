/*
 * Keeps the running quests by id in m_runningQuests and, in m_handlers, the handlers of their
 * objectives by type code. GiveQuest and RestoreQuest load a file and go through StartQuest and
 * AddQuest, which fills both maps and runs the pre-commands. Events reach objectives through
 * NotifyObjective, while the timer calls Update to look for fulfilled and expired quests. Both the
 * events and the fulfilment check pass by quests assigned to a location other than
 * m_sCurrentLocation. Initialize must come first, as it sets the folders that are searched for
 * files.
 */
#include "quest/QuestSystem.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "park/ParkServices.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/Objective.h"
#include "quest/Quest.h"
#include "quest/QuestFactory.h"
#include "quest/QuestServices.h"
#include "quest/QuestSourceLog.h"

#include <iterator>
#include <vector>

namespace {
// Joined to each root: a root "data" gives "data\quest", and its random quests are looked for in
// "data\quest\random".
constexpr char16_t kQuestFolder[] = u"\\quest";
constexpr char16_t kRandomFolder[] = u"\\random";
constexpr char16_t kQuestExtension[] = u".qst";

// A subfolder named by a quest file stays below the quest folders.
bool IsSafeSubfolder(std::u16string_view subfolder)
{
    // An empty subfolder passes and stands for the quest folders themselves. A leading separator
    // or a colon anywhere is refused, so "\a" and "c:a" both fail.
    if (!subfolder.empty() && (subfolder.front() == u'\\' || subfolder.front() == u'/' ||
                               subfolder.find(u':') != std::u16string_view::npos))
    {
        return false;
    }
    WStringList parts;
    SplitString(subfolder, u"\\/", parts);
    for (const WString& part : parts)
    {
        // Only a whole part equal to ".." is refused: "a/../b" fails, while "a..b" passes.
        if (part == u"..")
        {
            return false;
        }
    }
    return true;
}

// One objective's state in a location save.
struct SavedObjective
{
    bool fulfilled = false;
    // -1 means the save held no time; the objective's own creation time is then left as it is.
    int64_t creationTime = -1;
};
} // namespace

QuestSystem::~QuestSystem()
{
    Release();
}

bool QuestSystem::Initialize(const WStringList& rootFolders, bool rescan)
{
    // Unregisters an earlier update before a new one is added. Release also clears
    // m_fulfilledCallback and m_startedCallback, so the game has to install them after this call.
    Release();
    m_questFolders.clear();
    m_questFileCache.clear();
    for (const WString& root : rootFolders)
    {
        m_questFolders.push_back(root + kQuestFolder);
    }
    m_bRescanAlways = rescan;
    m_bUpdateRegistered = EVENTSYSTEM().AddCallback(
        kUpdateCallbackName,
        std::make_unique<MethodEventCallback<QuestSystem>>(this, &QuestSystem::Update), evtTimer, 0,
        0, m_usUpdateInterval, 0);
    PARKSERVICES().quests = this;
    BuildRandomQuestIndex();
    return true;
}

bool QuestSystem::Release()
{
    // The event system may be gone already when the registry destroys this service.
    if (m_bUpdateRegistered && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kUpdateCallbackName);
    }
    m_bUpdateRegistered = false;
    // Another quest system may have taken the slot since, so it is emptied only while it still
    // points here.
    if (Singleton<ParkServices>::Exists() && PARKSERVICES().quests == this)
    {
        PARKSERVICES().quests = nullptr;
    }
    // Handlers first: their callbacks point at the quests' objectives.
    m_handlers.clear();
    std::map<int32_t, QuestHandle> quests;
    // The member map is already empty while the quests are destroyed, so a lookup made during
    // their destruction finds none.
    quests.swap(m_runningQuests);
    quests.clear();
    m_randomQuests.clear();
    m_fulfilledCallback = nullptr;
    m_startedCallback = nullptr;
    return true;
}

bool QuestSystem::IsAtCurrentLocation(const Quest& quest) const
{
    // A quest without an assigned location counts as present everywhere.
    return quest.m_sAssignedLocation.empty() || quest.m_sAssignedLocation == m_sCurrentLocation;
}

bool QuestSystem::Update(const EventData& /*event*/)
{
    // While disabled, the m_lTimeToLive countdown stands still; the AI-time limit is measured
    // against AITIME and not tied to this flag.
    if (!m_bEnabled)
    {
        return false;
    }
    std::vector<int32_t> finishedIds;
    std::vector<QuestHandle> finishedQuests;
    std::vector<int32_t> expiredIds;
    const int64_t now = AITIME().GetCount();
    // The game's callbacks may give or delete quests: walk a copy of the map.
    const std::vector<std::pair<int32_t, QuestHandle>> running(m_runningQuests.begin(),
                                                               m_runningQuests.end());
    for (const auto& [id, quest] : running)
    {
        // A callback earlier in this pass may have deleted the quest, and a new one may have taken
        // its id. The copied handle keeps the old object alive, so comparing the pointers tells
        // the two apart.
        const auto current = m_runningQuests.find(id);
        if (current == m_runningQuests.end() || current->second.Get() != quest.Get())
        {
            continue;
        }
        if (IsAtCurrentLocation(*quest))
        {
            if (quest->CheckObjectives())
            {
                // The quest ends only when the game's callback agrees; without a callback, or when
                // it returns false, the quest stays and is checked again at the next update.
                // Either way its expiry is skipped for this pass, so an id never lands in both
                // lists.
                if (m_fulfilledCallback && m_fulfilledCallback(quest))
                {
                    finishedIds.push_back(id);
                    finishedQuests.push_back(quest);
                }
                continue;
            }
            if (quest->m_bObjectivesChanged && m_changedCallback)
            {
                m_changedCallback(quest);
            }
        }
        // Negative means no limit. This also runs for quests at other locations, so their time
        // goes on. With an interval of 50, a value of 120 goes to 70, 20 and -30 and expires at
        // the third update; a value of 0 expires at the first.
        if (quest->m_lTimeToLive >= 0)
        {
            quest->m_lTimeToLive -= m_usUpdateInterval;
            if (quest->m_lTimeToLive <= 0)
            {
                expiredIds.push_back(id);
            }
        }
        // Created at 500 with a limit of 100, the quest expires once now reaches 600. A quest past
        // both limits is listed twice; the lookup below skips the second entry once the first has
        // deleted it.
        if (quest->m_llAITimeToLive >= 0 &&
            now - quest->m_llCreationTime >= quest->m_llAITimeToLive)
        {
            expiredIds.push_back(id);
        }
    }
    // The post-commands of all finished quests run before the first deletion below, so one quest's
    // commands can still find the others running. The handles keep the objects alive even if a
    // command deletes a quest.
    for (const QuestHandle& quest : finishedQuests)
    {
        quest->ExecutePostCommands();
    }
    for (const int32_t id : finishedIds)
    {
        DeleteQuest(id);
    }
    for (const int32_t id : expiredIds)
    {
        QuestHandle quest;
        // Post-commands or earlier abort-commands may have removed the quest, hence the fresh
        // lookup. Without an expired callback the quest ends; a callback that returns false keeps
        // it running.
        if (!GetQuest(id, quest) || (m_expiredCallback && !m_expiredCallback(quest)))
        {
            continue;
        }
        quest->ExecuteAbortCommands();
        DeleteQuest(id);
    }
    return false;
}

bool QuestSystem::NotifyObjective(const Objective* event)
{
    if (!event)
    {
        return false;
    }
    const auto [first, last] = m_handlers.equal_range(event->GetTypeCode());
    // False here tells the caller that no objective waits for this code.
    if (first == last)
    {
        return false;
    }
    for (auto handler = first; handler != last; ++handler)
    {
        const auto quest = m_runningQuests.find(handler->second->GetQuestId());
        if (quest == m_runningQuests.end())
        {
            return false;
        }
        // An event for a quest at another location is dropped, not kept for later.
        if (IsAtCurrentLocation(*quest->second))
        {
            handler->second->Invoke(*event);
        }
    }
    return true;
}

void QuestSystem::NotifyObjective(const ObjectiveEvent& event)
{
    // The objective only carries the event and is destroyed when this call returns, so a handler
    // must not keep a pointer to it. A null result ends in the null check of the other overload.
    const std::unique_ptr<Objective> objective = QuestFactory::BuildEvent(event);
    NotifyObjective(objective.get());
}

uint32_t QuestSystem::CreateQuest(const WString& name, const WString& userName)
{
    return static_cast<uint32_t>(GiveQuest(u"", name, userName));
}

QuestLink* QuestSystem::FindQuest(uint32_t questId)
{
    const auto found = m_runningQuests.find(static_cast<int32_t>(questId));
    // The pointer does not own the quest, so the caller must not hold it past the quest's removal.
    return found == m_runningQuests.end() ? nullptr : found->second.Get();
}

bool QuestSystem::RemoveQuest(uint32_t questId)
{
    if (!DeleteQuest(static_cast<int32_t>(questId)))
    {
        return false;
    }
    // DeleteQuest does not call Refresh itself, so the displayed list is brought up to date here.
    if (GuiAvatarStatusQuestListLink* list = QUESTSERVICES().questList)
    {
        list->Refresh();
    }
    return true;
}

int32_t QuestSystem::GiveQuest(const WString& subfolder, const WString& name, const WString& owner)
{
    const QuestHandle quest = LoadQuestFile(subfolder, name);
    return quest ? StartQuest(subfolder, owner, quest) : 0;
}

QuestHandle QuestSystem::LoadQuestFile(const WString& subfolder, const WString& name)
{
    const WString path = FindQuestFile(subfolder, name);
    if (path.empty())
    {
        QuestSourceLog().Console("Quest file (# / #) does not exist", subfolder, name);
        return {};
    }
    XMLDocument xml;
    if (!xml.Open(path, XMLDocument::kRead))
    {
        QuestSourceLog().Console("Quest file (#) could not be loaded", path);
        return {};
    }
    if (!xml.OpenTag("quest", true))
    {
        QuestSourceLog().Console("Quest file doesn't contain <quest> tag!");
        return {};
    }
    // The id is picked here but not reserved: it counts as taken only once AddQuest has put the
    // quest in the map. A failed load therefore uses up no id, and no other quest may be started
    // in between.
    QuestHandle quest(new Quest(name, NextQuestId()));
    if (!quest->Load(&xml, false))
    {
        QuestSourceLog().Console("Quest.Load failed");
        QuestSourceLog().Console("Quest (#) load failed!", name);
        return {};
    }
    return quest;
}

int32_t QuestSystem::StartQuest(const WString& subfolder, const WString& owner,
                                const QuestHandle& quest)
{
    // AddQuest may return the id of a quest already running for the owner, and the pre-commands
    // may have ended the new one. The running quest is therefore looked up by id, not taken from
    // the argument.
    const int32_t id = AddQuest(owner, quest, true);
    QuestHandle running;
    if (!GetQuest(id, running))
    {
        QuestSourceLog().Console("Quest (#) load failed!", quest->m_sName);
        return 0;
    }
    running->m_sFolder = subfolder;
    if (m_startedCallback)
    {
        m_startedCallback(running);
    }
    return id;
}

int32_t QuestSystem::AddQuest(const WString& owner, const QuestHandle& quest, bool runPreCommands)
{
    quest->m_sOwner = owner;
    for (const auto& [id, running] : m_runningQuests)
    {
        // Name and owner together identify a quest. On a match the newly loaded one is not added:
        // it gets no handlers and its pre-commands do not run.
        if (running->m_sName == quest->m_sName && running->m_sOwner == owner)
        {
            return id;
        }
    }
    const int32_t id = quest->m_lId;
    // Entered ahead of its handlers, because NotifyObjective looks the quest up here by the id a
    // handler carries.
    m_runningQuests[id] = quest;
    for (const std::unique_ptr<Objective>& objective : quest->m_objectives)
    {
        if (!objective)
        {
            QuestSourceLog().Console("Quest (#) with invalid objective!", quest->m_sName);
            continue;
        }
        // An objective that gives no callback gets no handler and so receives no events; the rest
        // of the quest still runs.
        std::unique_ptr<ObjectiveCallback> callback = objective->CreateCallback();
        if (id == 0 || !callback)
        {
            QuestSourceLog().Console("Adding Handler for type # failed", objective->GetTypeCode());
            continue;
        }
        m_handlers.emplace(objective->GetTypeCode(),
                           std::make_unique<ObjectiveHandler>(id, std::move(callback)));
    }
    if (runPreCommands)
    {
        // The handlers are in place by now, so events raised by these commands already reach the
        // quest's objectives.
        quest->ExecutePreCommands(false);
        quest->m_bPreCommandsExecuted = true;
    }
    return id;
}

int32_t QuestSystem::NextQuestId() const
{
    // Starts at the count plus one and steps over ids in use, so the result is never 0, which
    // callers take as failure. With 1 and 3 running it tries 3, then gives 4. The id of a deleted
    // quest can be given again.
    auto id = static_cast<int32_t>(m_runningQuests.size() + 1);
    while (m_runningQuests.count(id) != 0)
    {
        ++id;
    }
    return id;
}

bool QuestSystem::DeleteQuest(int32_t questId)
{
    const auto found = m_runningQuests.find(questId);
    if (found == m_runningQuests.end())
    {
        return false;
    }
    // This handle keeps the quest alive after the erase. The handlers must go before Clear,
    // because their callbacks point at the quest's objectives.
    const QuestHandle quest = found->second;
    m_runningQuests.erase(found);
    RemoveHandlers(questId);
    quest->Clear();
    return true;
}

void QuestSystem::RemoveHandlers(int32_t questId)
{
    // Handlers are keyed by type code, not by quest, so the whole map is searched.
    std::erase_if(m_handlers,
                  [questId](const auto& entry) { return entry.second->GetQuestId() == questId; });
}

bool QuestSystem::GetQuest(int32_t questId, QuestHandle& quest) const
{
    // On false the caller's handle is left untouched.
    const auto found = m_runningQuests.find(questId);
    if (found == m_runningQuests.end())
    {
        return false;
    }
    quest = found->second;
    return true;
}

WString QuestSystem::GetRandomQuestName(int32_t level) const
{
    const auto [first, last] = m_randomQuests.equal_range(level);
    const auto count = static_cast<uint32_t>(std::distance(first, last));
    if (count == 0)
    {
        return {};
    }
    // The index must stay below count, so for three quests NextUpTo is asked with 2. A single
    // quest is taken without a draw.
    const uint32_t index = count >= 2 ? MTRAND().NextUpTo(count - 1) : 0;
    return std::next(first, index)->second;
}

bool QuestSystem::QuestFileExists(const WString& name)
{
    if (name.empty())
    {
        return false;
    }
    // A cache that found no files looks the same as one never filled, so the folders are then
    // scanned again at the next call.
    if (m_bRescanAlways || m_questFileCache.empty())
    {
        FillFileCache(u"");
    }
    for (const WString& path : m_questFileCache)
    {
        WString baseName;
        GetFileBaseName(baseName, path, true);
        if (baseName == name)
        {
            return true;
        }
    }
    return false;
}

WString QuestSystem::FindQuestFile(const WString& subfolder, const WString& name)
{
    if (name.empty() || !IsSafeSubfolder(subfolder))
    {
        return {};
    }
    const WString lowerName = ToLowerAscii(std::u16string_view(name));
    // A subfolder needs its own scan, since the cache otherwise lists the quest folders
    // themselves.
    if (m_bRescanAlways || m_questFileCache.empty() || !subfolder.empty())
    {
        FillFileCache(subfolder);
    }
    WString result;
    for (const WString& path : m_questFileCache)
    {
        WString baseName;
        GetFileBaseName(baseName, path, true);
        if (baseName == lowerName)
        {
            // The first match in cache order wins when several files share the name.
            result = path;
            break;
        }
    }
    if (!subfolder.empty())
    {
        // The next lookup without subfolder scans the whole folders again.
        m_questFileCache.clear();
    }
    return result;
}

void QuestSystem::FillFileCache(const WString& subfolder)
{
    m_questFileCache.clear();
    for (const WString& folder : m_questFolders)
    {
        // With subfolder "a", the folder "data\quest" is scanned at "data\quest\a".
        const WString path = subfolder.empty() ? folder : folder + u"\\" + subfolder;
        CollectFiles(path, kQuestExtension, true, m_questFileCache, false);
    }
}

void QuestSystem::BuildRandomQuestIndex()
{
    WStringList files;
    for (const WString& folder : m_questFolders)
    {
        // A missing folder yields no file.
        CollectFiles(folder + kRandomFolder, kQuestExtension, true, files, false);
    }
    for (const WString& path : files)
    {
        XMLDocument xml;
        if (!xml.Open(path, XMLDocument::kRead))
        {
            QuestSourceLog().Console("Can't open quest file: #", path);
            continue;
        }
        WString name;
        GetFileBaseName(name, path, true);
        // Serves only to read the level. It never enters m_runningQuests, so the fixed scan id
        // cannot clash between files.
        Quest quest(name, kScanQuestId);
        if (!xml.OpenTag("quest", true))
        {
            QuestSourceLog().Console("Open quest subtag failed");
            continue;
        }
        if (!quest.Load(&xml, true))
        {
            QuestSourceLog().Console("Quest.Load failed");
            continue;
        }
        // A negative level keeps the quest out of the draw. A name found under two folders is
        // entered twice, which doubles its share in the draw.
        if (quest.m_lQuestLevel >= 0)
        {
            m_randomQuests.emplace(quest.m_lQuestLevel, name);
        }
    }
}

uint32_t QuestSystem::RestoreQuest(XMLDocument& document, const String& location,
                                   const WString& userName)
{
    WString name;
    uint32_t savedId = 0;
    String savedLocation;
    if (!document.GetParameter(true, "name", name))
    {
        QuestSourceLog().Console("Could not load quest name");
        return 0;
    }
    // The saved id must be present but is not used again: the restored quest gets its id from
    // NextQuestId.
    if (!document.GetParameter(true, "questid", savedId))
    {
        QuestSourceLog().Console("Could not load quest id");
        return 0;
    }
    // A missing tag leaves the string empty, which matches only a restore without a location.
    document.GetParameter(true, "assignedlocation", savedLocation);
    if (savedLocation != location)
    {
        return 0;
    }
    const QuestHandle quest = LoadQuestFile(u"", name);
    if (!quest)
    {
        return 0;
    }
    // Check the saved objectives against the quest as its file gives it now,
    // before it starts: a quest that changed or a damaged entry costs only
    // this quest.
    uint32_t count = 0;
    if (!document.OpenTag("objectivelist", true))
    {
        QuestSourceLog().Console("Could not load objective count");
        return 0;
    }
    if (!document.GetParameter(true, "count", count))
    {
        QuestSourceLog().Console("Could not load objective count");
        // Each return after the tag was opened closes it first, so the caller's reader is back in
        // the quest's element.
        document.CloseTag();
        return 0;
    }
    if (count != quest->m_objectives.size())
    {
        QuestSourceLog().Console("Could not load quest # (# objectives saved, # in its file)", name,
                                 count, quest->m_objectives.size());
        document.CloseTag();
        return 0;
    }
    std::vector<SavedObjective> saved(count);
    for (uint32_t index = 0; index < count; ++index)
    {
        // Entries are named obj0, obj1 and so on. A missing one keeps the defaults: not fulfilled
        // and no time.
        if (!document.OpenTag(String("obj") + ToString(index), true))
        {
            continue;
        }
        if (!document.GetParameter(true, "fullfilled", saved[index].fulfilled))
        {
            QuestSourceLog().Console("Could not load objective fullfilled indication.");
        }
        document.GetParameter(true, "creationtime", saved[index].creationTime);
        document.CloseTag();
    }
    document.CloseTag();

    // Starts like a new quest, pre-commands and started callback included; the saved state is laid
    // over it only afterwards.
    const int32_t id = StartQuest(u"", userName, quest);
    QuestHandle running;
    if (!GetQuest(id, running))
    {
        return 0;
    }
    // A location given by the quest's own file wins over the saved one.
    if (running->m_sAssignedLocation.empty())
    {
        running->m_sAssignedLocation = savedLocation;
    }
    // The clocks of a location's quests went on in its save; a quest that
    // goes with the user starts its times anew.
    const bool locationQuest = !location.empty();
    int32_t seconds = -1;
    // The save holds seconds, the quest counts ticks. A missing or negative value leaves the time
    // the quest started with.
    if (locationQuest && document.GetParameter(true, "timetolive", seconds) && seconds >= 0)
    {
        running->m_lTimeToLive = Quest::SecondsToTicks(seconds);
    }
    int64_t creationTime = -1;
    if (locationQuest && document.GetParameter(true, "creationtime", creationTime) &&
        creationTime >= 0)
    {
        running->m_llCreationTime = creationTime;
    }
    // The second bound matters when the quest was already running for this user: that object was
    // not the one checked against count.
    for (size_t index = 0; index < saved.size() && index < running->m_objectives.size(); ++index)
    {
        Objective* objective = running->m_objectives[index].get();
        if (!objective)
        {
            continue;
        }
        // Only a true flag is applied; an objective already fulfilled by the start is not set back
        // here.
        if (saved[index].fulfilled)
        {
            objective->SetFulfilled(true);
        }
        if (locationQuest && saved[index].creationTime >= 0)
        {
            objective->SetCreationTime(saved[index].creationTime);
        }
    }
    return static_cast<uint32_t>(id);
}
