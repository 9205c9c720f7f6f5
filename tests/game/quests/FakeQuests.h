/*
 * Stands in for the quest system in tests by making quests from a table of definitions, without
 * reading quest files. A test fills definitions first; CreateQuest then builds a quest under a new
 * id, and RestoreQuest goes through CreateQuest before it fills in the saved values. The quests
 * map owns the live quests and retired owns the removed ones, so a pointer handed out earlier
 * stays valid after RemoveQuest.
 */
#pragma once
// A quest system that keeps simple quests: a name, an assigned location, a
// number of objectives and the values the user manager sets or a restore reads. A quest's Save
// writes "name" and "assignedlocation" and the objective list, and can be
// told to fail. Installed in PARKSERVICES().quests for its lifetime.

#include "core/xml/XMLDocument.h"
#include "park/ParkServices.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestLink.h"
#include "park/quest/QuestSystemLink.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FakeQuest : public QuestLink
{
public:
    uint32_t id = 0;
    WString name;
    String location;
    WString owner;
    int64_t creationTime = -1;
    int32_t timeToLive = -1;
    std::vector<bool> fulfilled;
    bool failSave = false;
    // Only counted and never used to delete: the fake system owns the quest through a unique_ptr,
    // whatever the count.
    int32_t references = 0;

    void AddReference() override { ++references; }
    void ReleaseReference() override { --references; }
    uint32_t GetId() const override { return id; }
    const WString& GetName() const override { return name; }
    const String& GetAssignedLocation() const override { return location; }
    void SetOwnerUserName(const WString& value) override { owner = value; }
    bool GetExecPreCommands() const override { return true; }
    void SetCreationTime(int64_t ticks) override { creationTime = ticks; }
    // Writes into the element the caller has open. The && chain stops at the first failure, and
    // failSave stops it before anything is written. With fulfilled {true, false} it writes count 2
    // and the tags obj0 and obj1.
    bool Save(XMLDocument& document) override
    {
        bool written = !failSave && document.Parameter("name", name) &&
                       document.Parameter("assignedlocation", location) &&
                       document.Parameter("timetolive", timeToLive) &&
                       document.Parameter("creationtime", creationTime) &&
                       document.OpenTag("objectivelist") &&
                       document.Parameter("count", static_cast<int32_t>(fulfilled.size()));
        for (size_t k = 0; written && k < fulfilled.size(); ++k)
        {
            // The cast turns the proxy object that vector<bool> yields into a real bool. The key
            // fullfilled has to match the spelling in RestoreQuest.
            written = document.OpenTag("obj" + std::to_string(k)) &&
                      document.Parameter("fullfilled", static_cast<bool>(fulfilled[k])) &&
                      document.CloseTag();
        }
        // Closes objectivelist, the one tag still open when the loop has succeeded.
        return written && document.CloseTag();
    }
};

class FakeQuestSystemWithQuests : public QuestSystemLink
{
public:
    // The old link is kept before the body replaces it, so fakes that overlap have to be destroyed
    // in the reverse order of their creation.
    FakeQuestSystemWithQuests() : m_previous(PARKSERVICES().quests)
    {
        PARKSERVICES().quests = this;
    }
    ~FakeQuestSystemWithQuests() override { PARKSERVICES().quests = m_previous; }
    // A copy would write m_previous back a second time from its own destructor.
    FakeQuestSystemWithQuests(const FakeQuestSystemWithQuests&) = delete;
    FakeQuestSystemWithQuests& operator=(const FakeQuestSystemWithQuests&) = delete;

    // Quest names and the objective counts and locations their files give.
    struct Definition
    {
        size_t objectives = 0;
        String location;
    };
    std::map<WString, Definition> definitions;
    std::map<uint32_t, std::unique_ptr<FakeQuest>> quests;
    std::vector<uint32_t> removed;
    std::vector<std::unique_ptr<FakeQuest>> retired;
    String locationName;

    void NotifyObjective(const ObjectiveEvent&) override {}
    bool NotifyObjective(const Objective*) override { return false; }
    // A removed quest leaves the map; handles still held keep it alive.
    bool RemoveQuest(uint32_t questId) override
    {
        // Noted before the lookup, so unknown ids are listed too: removing 101 twice gives {101,
        // 101}, with true and then false as results.
        removed.push_back(questId);
        const auto found = quests.find(questId);
        if (found == quests.end())
        {
            return false;
        }
        // Moved out before the erase, which would otherwise destroy the quest.
        retired.push_back(std::move(found->second));
        quests.erase(found);
        return true;
    }
    uint32_t CreateQuest(const WString& name, const WString& userName) override
    {
        const auto definition = definitions.find(name);
        if (definition == definitions.end())
        {
            // 0 means no quest. Real ids begin at 101, because m_lastId starts at 100 and is
            // raised before use, and a failed call uses up no id.
            return 0;
        }
        auto quest = std::make_unique<FakeQuest>();
        quest->id = ++m_lastId;
        quest->name = name;
        quest->owner = userName;
        quest->location = definition->second.location;
        quest->fulfilled.assign(definition->second.objectives, false);
        // Copied first, because quest is null after the move below.
        const uint32_t id = quest->id;
        quests[id] = std::move(quest);
        return id;
    }
    // Gives the quest of the element again when it belongs to the location,
    // with the values this fake's quests save.
    uint32_t RestoreQuest(XMLDocument& document, const String& location,
                          const WString& userName) override
    {
        WString name;
        String saved;
        document.GetParameter(true, "name", name);
        document.GetParameter(true, "assignedlocation", saved);
        // A quest saved for another location is not created at all, and the caller gets 0 just as
        // for a name without a definition.
        const uint32_t id = saved == location ? CreateQuest(name, userName) : 0;
        if (id == 0)
        {
            return 0;
        }
        FakeQuest& quest = *quests[id];
        document.GetParameter(true, "timetolive", quest.timeToLive);
        document.GetParameter(true, "creationtime", quest.creationTime);
        if (!document.OpenTag("objectivelist", true))
        {
            return id;
        }
        // Runs over the number of objectives in the definition and does not read the saved count.
        // With two defined, a saved obj2 is ignored, and a tag that cannot be opened leaves its
        // objective unfulfilled.
        for (size_t k = 0; k < quest.fulfilled.size(); ++k)
        {
            bool fulfilled = false;
            if (document.OpenTag("obj" + std::to_string(k), true))
            {
                document.GetParameter(true, "fullfilled", fulfilled);
                document.CloseTag();
            }
            quest.fulfilled[k] = fulfilled;
        }
        document.CloseTag();
        return id;
    }
    QuestLink* FindQuest(uint32_t questId) override
    {
        const auto found = quests.find(questId);
        return found == quests.end() ? nullptr : found->second.get();
    }
    void SetLocationName(const String& location) override { locationName = location; }
    const String& GetLocationName() const override { return locationName; }
    void SetEnabled(bool) override {}
    bool QuestFileExists(const WString& name) override { return definitions.contains(name); }

    // Several quests may share a name. The map is ordered by id, so the one created first among
    // those still held is returned, or null when there is none.
    FakeQuest* Named(const WString& name)
    {
        for (auto& [id, quest] : quests)
        {
            if (quest->name == name)
            {
                return quest.get();
            }
        }
        return nullptr;
    }

private:
    QuestSystemLink* m_previous;
    uint32_t m_lastId = 100;
};
