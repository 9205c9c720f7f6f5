#pragma once
// One tag of a quest save written outside a parameter table: a failed write
// logs the message at the caller's file and line, as QuestSourceLog does.

#include "core/xml/XMLDocument.h"
#include "quest/QuestSourceLog.h"

#include <cstdint>
#include <string_view>

template <typename T>
bool SaveQuestTag(XMLDocument& xml, std::string_view tag, const T& value, const char* message,
                  const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE())
{
    if (xml.Parameter(tag, value))
    {
        return true;
    }
    QuestSourceLog(file, line).Console(message);
    return false;
}
