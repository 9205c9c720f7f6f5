#pragma once
// Turns the elements of a quest file into objectives and commands: reads the
// element's "type" keyword, maps it to its code and calls the creator
// registered for that code. Also turns an event posted from below the quest
// system into the event objective of its code, through a builder per code, and
// answers the keywords of the codes. The game registers every creator and
// builder at start-up; tests register what they use.

#include "core/Strings.h"
#include "quest/Command.h"
#include "quest/Objective.h"

#include <cstdint>
#include <memory>
#include <string_view>

class XMLDocument;
struct ObjectiveEvent;

class QuestFactory
{
public:
    using ObjectiveCreator = std::unique_ptr<Objective> (*)(XMLDocument* xml);
    using CommandCreator = std::unique_ptr<Command> (*)(XMLDocument* xml);
    using EventBuilder = std::unique_ptr<Objective> (*)(const ObjectiveEvent& event);

    // False for a null creator; otherwise replaces any creator of the code.
    static bool RegisterObjective(int32_t code, ObjectiveCreator creator);
    static bool RegisterCommand(int32_t code, CommandCreator creator);
    static bool RegisterEventBuilder(int32_t code, EventBuilder builder);

    // Null, logged, when the element has no "type" or no creator is
    // registered for its code.
    static std::unique_ptr<Objective> CreateObjective(XMLDocument* xml);
    static std::unique_ptr<Command> CreateCommand(XMLDocument* xml);
    // The event objective of the event's code; null when no builder is registered.
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    // "none" for a code not in the table.
    static String GetObjectiveKeyword(int32_t code);
    static String GetCommandKeyword(int32_t code);
    static String GetQuestKindKeyword(int32_t kind);
    // Exact, case-sensitive lookups; 0 for a keyword not in the table.
    static int32_t GetObjectiveCode(std::string_view keyword);
    static int32_t GetCommandCode(std::string_view keyword);
    static int32_t GetQuestKindCode(std::string_view keyword);

    // The creator shape of every class: construct, Load, then OnLoaded; a
    // failed Load deletes the object and gives null.
    template <typename T> static std::unique_ptr<Objective> CreateObjectiveOf(XMLDocument* xml)
    {
        return Create<T, Objective>(xml);
    }
    template <typename T> static std::unique_ptr<Command> CreateCommandOf(XMLDocument* xml)
    {
        return Create<T, Command>(xml);
    }

private:
    template <typename T, typename Base> static std::unique_ptr<Base> Create(XMLDocument* xml)
    {
        auto object = std::make_unique<T>();
        if (!object->Load(xml))
        {
            return nullptr;
        }
        object->OnLoaded(xml);
        return object;
    }
};
