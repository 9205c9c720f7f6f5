/*
 * Uses the kind directly as a table index, after a range test that keeps values such as -1 or 10
 * out.
 */
#include "graphics/system/StatusIconName.h"

#include <array>

std::u16string_view GetStatusIconName(int32_t kind)
{
    static constexpr std::array<std::u16string_view, 10> kNames = {
        u"",       u"happy",  u"unsatisfied", u"danger",     u"dead",
        u"health", u"closed", u"research",    u"production", u"narcotized"};
    return kind > 0 && kind < static_cast<int32_t>(kNames.size()) ? kNames[kind] : u"";
}
