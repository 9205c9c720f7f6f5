/*
 * Turns a path such as "src/quest/Quest.cpp" into the tag "Source\Quest": either slash splits, the
 * first dot ends the name.
 */
#include "quest/QuestSourceLog.h"

#include <string>
#include <string_view>

ErrorImpl& QuestSourceLog(const char* file, uint32_t line)
{
    std::string_view name = file;
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos)
    {
        name.remove_prefix(slash + 1);
    }
    name = name.substr(0, name.find('.'));
    return ERRORLOG().At("Source\\" + std::string(name), line);
}
