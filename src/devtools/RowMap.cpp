/*
 * Looks rows up by a string view, building an owned name only when a row has to be added.
 */
#include "devtools/RowMap.h"

EditRow& RowMap::GetOrAdd(std::u16string_view name)
{
    auto found = m_rows.find(name);
    if (found == m_rows.end())
    {
        found = m_rows.emplace(WString(name), EditRow()).first;
    }
    return found->second;
}

EditRow* RowMap::Find(std::u16string_view name)
{
    const auto found = m_rows.find(name);
    return found == m_rows.end() ? nullptr : &found->second;
}
