#pragma once
// What the other layers need of the quest system: objective events, giving,
// finding, restoring and removing quests, the location whose quests run, and
// whether quests run at all. The quest system installs itself in
// PARKSERVICES().quests.

#include "core/Strings.h"

#include <cstdint>

class Objective;
class QuestLink;
class XMLDocument;
struct ObjectiveEvent;

class QuestSystemLink
{
public:
    virtual ~QuestSystemLink() = default;

    // Passes the event to the objectives registered for its type code.
    virtual void NotifyObjective(const ObjectiveEvent& event) = 0;
    // Hands an objective of the quest layer, serving as the event, to the
    // handlers of its type code; false when none is registered or a
    // handler's quest is gone. The caller keeps the event.
    virtual bool NotifyObjective(const Objective* event) = 0;
    // Unregisters and destroys the quest; false when unknown.
    virtual bool RemoveQuest(uint32_t questId) = 0;
    // Creates the quest of that name for the user; its id, 0 when none was made.
    virtual uint32_t CreateQuest(const WString& name, const WString& userName) = 0;
    // Gives the saved quest of the document's current element again, under a
    // new id, with its saved progress. An empty location takes a quest that
    // goes with the user; otherwise only a quest of that location, with its
    // times. 0 when the quest is not of that location, its file is gone, or
    // the entry is damaged or no longer fits the file (logged).
    virtual uint32_t RestoreQuest(XMLDocument& document, const String& location,
                                  const WString& userName) = 0;
    // The quest of the id; null when the quest system holds none.
    virtual QuestLink* FindQuest(uint32_t questId) = 0;
    // The base name of the location whose quests run now.
    virtual void SetLocationName(const String& location) = 0;
    virtual const String& GetLocationName() const = 0;
    // Paused quests are neither examined nor sent events.
    virtual void SetEnabled(bool enabled) = 0;
    // Whether a quest file of that base name lies in the quest folders.
    virtual bool QuestFileExists(const WString& name) = 0;
    // The day's step of the random quests; a quest system that gives no
    // random quests does nothing.
    virtual void DailyRandomQuest() {}
    // One of the random quests of the level; empty when it has none.
    virtual WString GetRandomQuestName(int32_t /*level*/) const { return {}; }
    // The folders searched for quest files; none unless the system says.
    virtual WStringList GetQuestFolders() const { return {}; }
};
