#pragma once
// One task for the player: objectives to fulfil, three command lists (run at
// the start, on fulfilment and on abort), texts and icons, an optional
// location binding and two optional time limits. Loaded from the "quest"
// element of a quest file; the quest system, the user manager, the quest list
// and the location save read and write the fields directly.

#include "core/Strings.h"
#include "park/quest/QuestLink.h"

#include <cstdint>
#include <memory>
#include <vector>

class Command;
class Objective;
class XMLDocument;

class Quest final : public QuestLink
{
public:
    // The fulfilled indication a quest has unless its file names another.
    static constexpr char16_t kDefaultFullfilledIndication[] = u"questcompleted";

    Quest(const WString& name, int32_t id);
    ~Quest() override;
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    // Reads the quest from its "quest" element; with scalarsOnly the lists
    // are left out. A failed load leaves the quest partly filled.
    bool Load(XMLDocument* xml, bool scalarsOnly);
    // Writes the quest into the element the writer is in.
    bool Save(XMLDocument* xml);

    // QuestLink, for the user manager.
    void AddReference() override { ++m_lReferences; }
    // Destroys the quest when the last reference went, unless a command list
    // runs: then it goes when that list ends.
    void ReleaseReference() override;
    uint32_t GetId() const override { return static_cast<uint32_t>(m_lId); }
    const WString& GetName() const override { return m_sName; }
    const String& GetAssignedLocation() const override { return m_sAssignedLocation; }
    void SetOwnerUserName(const WString& name) override { m_sOwner = name; }
    bool GetExecPreCommands() const override { return m_bPreCommandsExecuted; }
    void SetCreationTime(int64_t ticks) override { m_llCreationTime = ticks; }
    bool Save(XMLDocument& document) override { return Save(&document); }
    // Asks every objective and combines the answers by the conjunction rule;
    // sets m_bObjectivesChanged when any answer differs from the last check.
    bool CheckObjectives();
    bool ExecutePreCommands(bool onLoadOnly);
    bool ExecutePostCommands();
    bool ExecuteAbortCommands();
    // Deletes every objective and command. While a command list of this quest
    // runs, the lists are cleared when it ends, so a command may delete its
    // own quest.
    void Clear();

    WString GetText() const;
    WString GetNewsText() const { return m_sNewsText; }
    // The quest's icon, else the first objective's; always true.
    bool GetIcon(WString& name, WString& folder) const;

    String GetRewardName() const { return m_sRewardName; }
    String GetRewardFolder() const { return m_sRewardFolder; }
    void SetRewardName(const String& name) { m_sRewardName = name; }
    void SetRewardFolder(const String& folder) { m_sRewardFolder = folder; }

    // The time-to-live of a file or a save in seconds as event-system ticks:
    // negative is no limit (-1), the rest is kept whole up to the 32-bit range.
    static int32_t SecondsToTicks(int32_t seconds);
    static int32_t TicksToSeconds(int32_t ticks);

    WString m_sName;
    WString m_sFolder;
    int32_t m_lId;
    bool m_bObjectivesChanged = false;
    int32_t m_lKind;
    bool m_bAllObjectivesNeeded = true;
    String m_sAssignedLocation;
    int32_t m_lQuestLevel = -1;
    WString m_sIconName;
    WString m_sIconFolder;
    WString m_sFullfilledIndication = kDefaultFullfilledIndication;
    String m_sText;
    WString m_sNewsText;
    bool m_bVisible = true;
    bool m_bPreCommandsExecuted = false;
    String m_sRewardName;
    String m_sRewardFolder;
    bool m_bHideContinueButton = false;
    bool m_bHideCloseButton = false;
    // Remaining time in event-system ticks; -1 is no limit.
    int32_t m_lTimeToLive = -1;
    // Maximum age in game-clock ticks; -1 is no limit.
    int64_t m_llAITimeToLive = -1;
    // Game-clock tick at which the user received the quest; -1 until set.
    int64_t m_llCreationTime = -1;
    std::vector<std::unique_ptr<Command>> m_preCommands;
    std::vector<std::unique_ptr<Command>> m_postCommands;
    std::vector<std::unique_ptr<Command>> m_abortCommands;
    std::vector<std::unique_ptr<Objective>> m_objectives;
    // Each objective's answer at the previous check.
    std::vector<bool> m_lastResults;
    WString m_sOwner;
    int32_t m_lPlayerNumber = 0;

private:
    bool ExecuteCommands(std::vector<std::unique_ptr<Command>>& commands, bool onLoadOnly);
    bool LoadScalars(XMLDocument& xml);
    bool LoadObjectives(XMLDocument& xml);
    bool LoadCommands(XMLDocument& xml, int list);
    bool SaveCommands(XMLDocument& xml, int list);
    int32_t m_lReferences = 0;
    int32_t m_lRunningLists = 0;
    bool m_bClearPending = false;
    bool m_bDestroyPending = false;
};
