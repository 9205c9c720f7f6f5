#pragma once
// Runs the quests: finds quest files in the quest folders, starts a quest
// from its file for an owner, keeps a handler for each objective of every
// running quest, passes posted events to the objectives that wait for them,
// checks the quests once a second, ends fulfilled quests with their
// post-commands and expired ones with their abort-commands, and tells the game
// through four callbacks. Also keeps the index of random quests by level.

#include "core/Strings.h"
#include "park/quest/QuestSystemLink.h"
#include "quest/ObjectiveHandler.h"
#include "quest/QuestHandle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

struct EventData;
class Objective;
class XMLDocument;

class QuestSystem : public QuestSystemLink
{
public:
    // The name of the update callback with the event system.
    static constexpr char kUpdateCallbackName[] = "QuestSystem::Update";
    // The id a quest of the random-quest scan carries; no running quest has it.
    static constexpr int32_t kScanQuestId = static_cast<int32_t>(0xEE6B27FFu);

    using QuestCallback = std::function<bool(QuestHandle)>;
    using StartedCallback = std::function<void(QuestHandle)>;

    QuestSystem() = default;
    ~QuestSystem() override;
    QuestSystem(const QuestSystem&) = delete;
    QuestSystem& operator=(const QuestSystem&) = delete;

    // One quest folder per root ("<root>\quest"); registers the update and
    // builds the random-quest index. Always true.
    bool Initialize(const WStringList& rootFolders, bool rescan);
    // Unregisters the update and drops every quest, handler and random entry.
    bool Release();
    // The timer callback, every update interval.
    bool Update(const EventData& event);
    // Only handlers whose quest runs in the current location get the event.
    bool NotifyObjective(const Objective* event) override;
    // The quest's id, 0 on failure (logged). A quest runs at most once per owner.
    int32_t GiveQuest(const WString& subfolder, const WString& name, const WString& owner);
    // Drops the quest without running a command list; false when it does not run.
    bool DeleteQuest(int32_t questId);
    bool GetQuest(int32_t questId, QuestHandle& quest) const;
    WString GetRandomQuestName(int32_t level) const override;
    bool QuestFileExists(const WString& name) override;

    // Whether the quest is examined and sent events now.
    bool IsAtCurrentLocation(const Quest& quest) const;

    // QuestSystemLink: the event becomes the event objective of its code.
    void NotifyObjective(const ObjectiveEvent& event) override;
    bool RemoveQuest(uint32_t questId) override;
    uint32_t CreateQuest(const WString& name, const WString& userName) override;
    // Checks the saved objectives against the quest as its file gives it now
    // before the quest starts, so a changed or damaged quest runs none of its
    // commands; the reader is in the quest's element.
    uint32_t RestoreQuest(XMLDocument& xml, const String& location,
                          const WString& userName) override;
    QuestLink* FindQuest(uint32_t questId) override;
    void SetLocationName(const String& location) override { m_sCurrentLocation = location; }
    const String& GetLocationName() const override { return m_sCurrentLocation; }
    WStringList GetQuestFolders() const override { return m_questFolders; }
    // The day's draw of a random quest, which the game installs.
    void DailyRandomQuest() override
    {
        if (m_randomQuestCallback)
        {
            m_randomQuestCallback();
        }
    }

    const std::map<int32_t, QuestHandle>& GetRunningQuests() const { return m_runningQuests; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool enabled) override { m_bEnabled = enabled; }
    uint16_t GetUpdateInterval() const { return m_usUpdateInterval; }

    QuestCallback m_fulfilledCallback;
    QuestCallback m_changedCallback;
    QuestCallback m_expiredCallback;
    StartedCallback m_startedCallback;
    std::function<void()> m_randomQuestCallback;

private:
    // The quest of the file, fully loaded and not yet running; null when
    // there is none (logged).
    QuestHandle LoadQuestFile(const WString& subfolder, const WString& name);
    // Adds a loaded quest and tells the started callback; 0 when it does not run.
    int32_t StartQuest(const WString& subfolder, const WString& owner, const QuestHandle& quest);
    // The running quest's id: the one already running for the owner, or the new one.
    int32_t AddQuest(const WString& owner, const QuestHandle& quest, bool runPreCommands);
    int32_t NextQuestId() const;
    void RemoveHandlers(int32_t questId);
    void DropQuest(int32_t questId);
    WString FindQuestFile(const WString& subfolder, const WString& name);
    void FillFileCache(const WString& subfolder);
    void BuildRandomQuestIndex();

    bool m_bEnabled = true;
    uint16_t m_usUpdateInterval = 50;
    // Handlers of one code keep their registration order.
    std::multimap<int32_t, std::unique_ptr<ObjectiveHandler>> m_handlers;
    std::map<int32_t, QuestHandle> m_runningQuests;
    WStringList m_questFolders;
    String m_sCurrentLocation;
    WStringList m_questFileCache;
    bool m_bRescanAlways = false;
    std::multimap<int32_t, WString> m_randomQuests;
    bool m_bUpdateRegistered = false;
};
