#pragma once
// The object editor's rows by variable name, in the order of the names' code
// units ("B", "Ba", "a"); one row per name.

#include "devtools/EditRow.h"

#include <functional>
#include <map>
#include <string_view>

class RowMap
{
public:
    using Rows = std::map<WString, EditRow, std::less<>>;

    // The row of that name, made empty first when there is none. References
    // stay valid until the row is removed.
    EditRow& GetOrAdd(std::u16string_view name);
    EditRow* Find(std::u16string_view name);
    void Clear() { m_rows.clear(); }

    size_t Size() const { return m_rows.size(); }
    Rows::const_iterator begin() const { return m_rows.begin(); }
    Rows::const_iterator end() const { return m_rows.end(); }

private:
    Rows m_rows;
};
