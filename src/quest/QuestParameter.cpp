/*
 * Loads and saves the members of an objective or command from its table of QuestParameter entries.
 * Read and Write visit the stored member pointer to pick the XML call that fits its type, and Log
 * reports a failure at the entry's own source position. Entries hold views and raw pointers, so
 * the members, tags and messages must outlive the table.
 */
#include "quest/QuestParameter.h"

#include "core/xml/XMLDocument.h"
#include "core/xml/XMLStringList.h"
#include "quest/QuestSourceLog.h"
#include "quest/WideTag.h"

#include <type_traits>

QuestParameter QuestParameter::Required(std::string_view tag, Member member,
                                        const char* loadMessage, const char* file, uint32_t line)
{
    return QuestParameter(tag, member, Reading::kRequired, loadMessage, file, line);
}

QuestParameter QuestParameter::Optional(std::string_view tag, Member member, const char* file,
                                        uint32_t line)
{
    // No message is passed, as a missing optional tag is not an error.
    return QuestParameter(tag, member, Reading::kOptional, nullptr, file, line);
}

QuestParameter QuestParameter::SaveOnly(std::string_view tag, Member member, const char* file,
                                        uint32_t line)
{
    return QuestParameter(tag, member, Reading::kNever, nullptr, file, line);
}

QuestParameter::QuestParameter(std::string_view tag, Member member, Reading reading,
                               const char* loadMessage, const char* file, uint32_t line)
    : m_tag(tag), m_member(member), m_reading(reading), m_loadMessage(loadMessage), m_file(file),
      m_line(line)
{
}

QuestParameter QuestParameter::SavedIf(bool condition, const char* saveMessage) const
{
    // Works on a copy, so a call whose result is dropped changes nothing. The copy keeps file and
    // line, which places a failed save at the same table line.
    QuestParameter saved = *this;
    saved.m_saved = condition;
    saved.m_saveMessage = saveMessage;
    return saved;
}

bool QuestParameter::ReadAll(XMLDocument& xml, std::span<const QuestParameter> table)
{
    for (const QuestParameter& parameter : table)
    {
        // Members read before the failing entry keep their new values; nothing is rolled back.
        if (!parameter.Read(xml))
        {
            return false;
        }
    }
    return true;
}

bool QuestParameter::WriteAll(XMLDocument& xml, std::span<const QuestParameter> table)
{
    for (const QuestParameter& parameter : table)
    {
        // An entry not marked as saved is passed over and cannot fail the save.
        if (parameter.m_saved && !parameter.Write(xml))
        {
            return false;
        }
    }
    return true;
}

bool QuestParameter::Read(XMLDocument& xml) const
{
    if (m_reading == Reading::kNever)
    {
        return true;
    }
    const bool quiet = m_reading == Reading::kOptional;
    const bool found = std::visit(
        [&](auto* value) {
            // The pointer's type selects the branch at compile time. A type added to Member
            // without its own branch must be one GetParameter accepts.
            if constexpr (std::is_same_v<decltype(value), WString*>)
            {
                return WideTag::Read(xml, quiet, m_tag, *value);
            }
            else if constexpr (std::is_same_v<decltype(value), StringList*>)
            {
                return ReadStringList(xml, m_tag, *value);
            }
            else
            {
                return xml.GetParameter(quiet, m_tag, *value);
            }
        },
        m_member);
    // An optional tag passes whatever the read returned.
    if (found || quiet)
    {
        return true;
    }
    Log(m_loadMessage);
    return false;
}

bool QuestParameter::Write(XMLDocument& xml) const
{
    const bool written = std::visit(
        [&](const auto* value) {
            // The lambda takes pointers to const, so the compared types need the const too;
            // without it wide strings and lists would fall to the last branch.
            if constexpr (std::is_same_v<decltype(value), const WString*>)
            {
                return WideTag::Write(xml, m_tag, *value);
            }
            else if constexpr (std::is_same_v<decltype(value), const StringList*>)
            {
                return WriteStringList(xml, m_tag, *value);
            }
            else
            {
                return xml.Parameter(m_tag, *value);
            }
        },
        m_member);
    if (!written)
    {
        Log(m_saveMessage);
    }
    return written;
}

void QuestParameter::Log(const char* message) const
{
    if (message)
    {
        QuestSourceLog(m_file, m_line).Console(message);
    }
}
