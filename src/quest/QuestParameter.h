#pragma once
// One XML parameter of an objective or command, listed once in the class's
// parameter table: its tag, the member it fills, whether a quest file must
// hold it and whether a save writes it. ReadAll and WriteAll walk a table in
// order; the first missing required tag or failed write ends the walk with a
// console entry at the table line that lists the parameter, under a source
// tag named after that file.
//
//   return {QuestParameter::Required("value", m_llValue, "Could not load value parameter"),
//           QuestParameter::Optional("negation", m_bNegation)
//               .SavedIf(m_bNegation, "Could not save negation")};

#include "core/Strings.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

class XMLDocument;

class QuestParameter
{
public:
    // A wide member is held by the file as narrow text; a list as an element
    // with its size and a vector of entries.
    using Member = std::variant<String*, WString*, bool*, int16_t*, int32_t*, uint32_t*, int64_t*,
                                uint16_t*, float*, double*, StringList*>;

    // A tag the file must hold; its absence fails the load with loadMessage
    // (none when null).
    static QuestParameter Required(std::string_view tag, Member member, const char* loadMessage,
                                   const char* file = __builtin_FILE(),
                                   uint32_t line = __builtin_LINE());
    // A tag the file may hold; the member keeps its value when it is missing.
    static QuestParameter Optional(std::string_view tag, Member member,
                                   const char* file = __builtin_FILE(),
                                   uint32_t line = __builtin_LINE());
    // A tag that is never read by the table, only written when marked so.
    static QuestParameter SaveOnly(std::string_view tag, Member member,
                                   const char* file = __builtin_FILE(),
                                   uint32_t line = __builtin_LINE());

    // Also written by a save; a failed write logs saveMessage (none when null).
    QuestParameter Saved(const char* saveMessage) const { return SavedIf(true, saveMessage); }
    // Written by a save only when the condition held as the table was made.
    QuestParameter SavedIf(bool condition, const char* saveMessage) const;

    static bool ReadAll(XMLDocument& xml, std::span<const QuestParameter> table);
    static bool WriteAll(XMLDocument& xml, std::span<const QuestParameter> table);

private:
    enum class Reading : uint8_t
    {
        kRequired,
        kOptional,
        kNever
    };

    QuestParameter(std::string_view tag, Member member, Reading reading, const char* loadMessage,
                   const char* file, uint32_t line);

    bool Read(XMLDocument& xml) const;
    bool Write(XMLDocument& xml) const;
    void Log(const char* message) const;

    std::string_view m_tag;
    Member m_member;
    Reading m_reading;
    bool m_saved = false;
    const char* m_loadMessage = nullptr;
    const char* m_saveMessage = nullptr;
    const char* m_file;
    uint32_t m_line;
};

using QuestParameters = std::vector<QuestParameter>;
