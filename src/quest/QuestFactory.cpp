/*
 * Maps type keywords to codes and codes to function pointers, then calls the pointer with the
 * element or the event. The keyword tables and the registries are function-local statics built on
 * first use, so registration does not depend on the order of static initialisation. A creator has
 * to be registered before an element of its code is read.
 */
#include "quest/QuestFactory.h"

#include "core/xml/XMLDocument.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/QuestCodes.h"
#include "quest/QuestSourceLog.h"

#include <map>
#include <unordered_map>

namespace {
// One table of codes and keywords, looked up both ways.
class KeywordTable
{
public:
    template <size_t N> explicit KeywordTable(const std::array<QuestCode, N>& rows)
    {
        // With emplace the first of two duplicates stays: two rows with one code both map their
        // keywords to it, but Keyword answers with the first row's.
        for (const QuestCode& row : rows)
        {
            m_keywords.emplace(row.code, row.keyword);
            m_codes.emplace(row.keyword, row.code);
        }
    }

    String Keyword(int32_t code) const
    {
        const auto found = m_keywords.find(code);
        return String(found == m_keywords.end() ? "none" : found->second);
    }

    int32_t Code(std::string_view keyword) const
    {
        const auto found = m_codes.find(keyword);
        return found == m_codes.end() ? 0 : found->second;
    }

private:
    // Both maps point at the rows' keywords without copying them, so those strings must outlive
    // the table.
    std::unordered_map<int32_t, const char*> m_keywords;
    std::map<std::string_view, int32_t, std::less<>> m_codes;
};

const KeywordTable& ObjectiveTable()
{
    static const KeywordTable table(kObjectiveCodes);
    return table;
}

const KeywordTable& CommandTable()
{
    static const KeywordTable table(kCommandCodes);
    return table;
}

const KeywordTable& QuestKindTable()
{
    static const KeywordTable table(kQuestKinds);
    return table;
}

template <typename Creator> std::unordered_map<int32_t, Creator>& Creators()
{
    // Each function pointer type gets its own map, so the same code can stand for an objective, a
    // command and an event builder without a clash.
    static std::unordered_map<int32_t, Creator> creators;
    return creators;
}

template <typename Creator> bool Register(int32_t code, Creator creator)
{
    if (!creator)
    {
        return false;
    }
    Creators<Creator>()[code] = creator;
    return true;
}

// Reads the element's "type", maps it through the table and calls the
// creator of that code; kind names the table in the log.
template <typename Creator>
auto CreateFromElement(XMLDocument* xml, const KeywordTable& table, const char* kind)
    -> decltype(Creator()(xml))
{
    if (!xml)
    {
        return nullptr;
    }
    String keyword;
    // No log line is written here for a missing type; Quest reports the null result with its own
    // message.
    if (!xml->GetParameter(false, "type", keyword))
    {
        return nullptr;
    }
    // An unknown keyword gives 0, which finds no creator unless one was registered for 0, so it
    // ends in the log line below with both keyword and code.
    const int32_t code = table.Code(keyword);
    const auto& creators = Creators<Creator>();
    const auto found = creators.find(code);
    if (found == creators.end())
    {
        QuestSourceLog().Console("No Create function for # \"#\" (#Code: #) registered", kind,
                                 keyword, kind, code);
        return nullptr;
    }
    return found->second(xml);
}
} // namespace

bool QuestFactory::RegisterObjective(int32_t code, ObjectiveCreator creator)
{
    return Register(code, creator);
}

bool QuestFactory::RegisterCommand(int32_t code, CommandCreator creator)
{
    return Register(code, creator);
}

bool QuestFactory::RegisterEventBuilder(int32_t code, EventBuilder builder)
{
    return Register(code, builder);
}

std::unique_ptr<Objective> QuestFactory::CreateObjective(XMLDocument* xml)
{
    return CreateFromElement<ObjectiveCreator>(xml, ObjectiveTable(), "Objective");
}

std::unique_ptr<Command> QuestFactory::CreateCommand(XMLDocument* xml)
{
    return CreateFromElement<CommandCreator>(xml, CommandTable(), "Command");
}

std::unique_ptr<Objective> QuestFactory::BuildEvent(const ObjectiveEvent& event)
{
    const auto& builders = Creators<EventBuilder>();
    const auto found = builders.find(event.typeCode);
    // A code without a builder gives null without a log entry, unlike a missing creator.
    return found == builders.end() ? nullptr : found->second(event);
}

String QuestFactory::GetObjectiveKeyword(int32_t code)
{
    return ObjectiveTable().Keyword(code);
}

String QuestFactory::GetCommandKeyword(int32_t code)
{
    return CommandTable().Keyword(code);
}

String QuestFactory::GetQuestKindKeyword(int32_t kind)
{
    return QuestKindTable().Keyword(kind);
}

int32_t QuestFactory::GetObjectiveCode(std::string_view keyword)
{
    return ObjectiveTable().Code(keyword);
}

int32_t QuestFactory::GetCommandCode(std::string_view keyword)
{
    return CommandTable().Code(keyword);
}

int32_t QuestFactory::GetQuestKindCode(std::string_view keyword)
{
    return QuestKindTable().Code(keyword);
}
