#include "actors/motion/NavigatorCache.h"

#include <algorithm>
#include <string_view>

namespace {
// Compared as views: lengths first, then the bytes. The strings' own comparison (their
// allocator is not the standard one) walks the characters before it looks at the lengths.
bool SameName(const String& a, const String& b)
{
    return std::string_view(a) == std::string_view(b);
}
} // namespace

bool NavigatorCache::Find(const String& name, ActorController*& controller)
{
    if (m_last < m_entries.size() && SameName(m_entries[m_last].name, name))
    {
        controller = m_entries[m_last].controller;
        return true;
    }
    for (size_t index = 0; index < m_entries.size(); ++index)
    {
        if (SameName(m_entries[index].name, name))
        {
            m_last = index;
            controller = m_entries[index].controller;
            return true;
        }
    }
    return false;
}

void NavigatorCache::Store(const String& name, ActorController* controller)
{
    for (Entry& entry : m_entries)
    {
        if (SameName(entry.name, name))
        {
            entry.controller = controller;
            return;
        }
    }
    m_entries.push_back({name, controller});
}

void NavigatorCache::Clear()
{
    m_entries.clear();
    m_last = 0;
}

void NavigatorCache::Forget(const ActorController* controller)
{
    std::erase_if(m_entries,
                  [controller](const Entry& entry) { return entry.controller == controller; });
    m_last = 0;
}
