#pragma once
// Objectives and commands of the tests' own, a journal of what they did, and
// helpers that load quests from text.

#include "core/xml/XMLDocument.h"
#include "park/ParkServices.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/Command.h"
#include "quest/Objective.h"
#include "quest/Quest.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestSystem.h"

#include <string>
#include <vector>

// What the test objectives and commands did, in order.
inline std::vector<std::string>& QuestJournal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Fulfilled by any event of its code; keeps a saved start time as a timed
// objective does, and saves it back.
class TestObjective : public Objective
{
public:
    TestObjective() : Objective(OBJECTIVE_ITEMEQUIPPED) {}
    explicit TestObjective(int32_t code) : Objective(code) {}

    bool Evaluate(const Objective& event) override
    {
        QuestJournal().push_back("evaluate " + std::to_string(event.GetTypeCode()));
        m_bFullfilled = true;
        return true;
    }
    void SetCreationTime(int64_t tick) override { m_creationTime = tick; }
    bool SaveParameters(XMLDocument* xml) override
    {
        return m_creationTime < 0 || xml->Parameter("creationtime", m_creationTime);
    }

    int64_t m_creationTime = -1;
};

// A day-change listener saved under its own keyword.
class TestDateObjective : public TestObjective
{
public:
    TestDateObjective() : TestObjective(OBJECTIVE_DAYCHANGE) { m_ownCode = OBJECTIVE_DATEREACHED; }
};

// Writes its "note" into the journal.
class NoteCommand : public Command
{
public:
    NoteCommand() : Command(COMMAND_ITEMGIVE) {}
    bool Execute() override
    {
        QuestJournal().emplace_back(m_note.begin(), m_note.end());
        return true;
    }
    bool LoadParameters(XMLDocument* xml) override
    {
        return xml->GetParameter(true, "note", m_note);
    }
    bool SaveParameters(XMLDocument* xml) override { return xml->Parameter("note", m_note); }

    String m_note;
};

// Deletes every running quest of the installed quest system, its own included.
class DeleteAllCommand : public Command
{
public:
    DeleteAllCommand() : Command(COMMAND_SYSTEMDELETEQUEST) {}
    bool Execute() override
    {
        auto& system = dynamic_cast<QuestSystem&>(*PARKSERVICES().quests);
        std::vector<int32_t> ids;
        for (const auto& entry : system.GetRunningQuests())
        {
            ids.push_back(entry.first);
        }
        for (const int32_t id : ids)
        {
            system.DeleteQuest(id);
        }
        QuestJournal().push_back("deleted all");
        return true;
    }
};

inline std::unique_ptr<Objective> BuildTestEvent(const ObjectiveEvent& event)
{
    return std::make_unique<TestObjective>(event.typeCode);
}

// The creators the tests use: test objectives under "itemequipped" and
// "daychange", a date listener under "datereached", notes under "itemgive" and
// delete-all under "systemdeletequest".
inline void RegisterTestCreators()
{
    QuestFactory::RegisterObjective(OBJECTIVE_ITEMEQUIPPED,
                                    &QuestFactory::CreateObjectiveOf<TestObjective>);
    QuestFactory::RegisterObjective(OBJECTIVE_DATEREACHED,
                                    &QuestFactory::CreateObjectiveOf<TestDateObjective>);
    QuestFactory::RegisterCommand(COMMAND_ITEMGIVE, &QuestFactory::CreateCommandOf<NoteCommand>);
    QuestFactory::RegisterCommand(COMMAND_SYSTEMDELETEQUEST,
                                  &QuestFactory::CreateCommandOf<DeleteAllCommand>);
    QuestFactory::RegisterEventBuilder(OBJECTIVE_ITEMEQUIPPED, &BuildTestEvent);
    QuestFactory::RegisterEventBuilder(OBJECTIVE_DAYCHANGE, &BuildTestEvent);
}

// The text of a quest file whose "quest" element holds body.
inline std::string QuestFileText(const std::string& body)
{
    return "<quest>\n" + body + "</quest>\n";
}

// Loads body as the "quest" element of a file into quest.
inline bool LoadQuestText(Quest& quest, const std::string& body)
{
    XMLDocument xml;
    const std::string text = QuestFileText(body);
    if (!xml.OpenFromMemory(text, u"test.qst") || !xml.OpenTag("quest", true))
    {
        return false;
    }
    return quest.Load(&xml, false);
}
