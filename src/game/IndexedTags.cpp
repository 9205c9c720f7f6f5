/*
 * Turns a document's entry names into a sorted list of usable indices: each name is parsed
 * strictly, then kept only if it lies below the caller's size.
 */
#include "game/IndexedTags.h"

#include "core/XMLDocument.h"

#include <algorithm>

namespace {
// A decimal number as the writers name entries: no sign, no leading zero.
bool ParseIndexName(const String& name, int64_t& index)
{
    // Ten digits at most keep the value well inside int64_t; "0" and "12" pass, "007" does not.
    if (name.empty() || name.size() > 10 || (name.size() > 1 && name[0] == '0'))
    {
        return false;
    }
    int64_t value = 0;
    for (const char c : name)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    index = value;
    return true;
}
} // namespace

std::vector<int32_t> IndexedTags::Present(const XMLDocument& document, int64_t size)
{
    std::vector<int32_t> indices;
    for (const String& name : document.GetEntryNames())
    {
        int64_t index = 0;
        if (ParseIndexName(name, index) && index < size)
        {
            indices.push_back(static_cast<int32_t>(index));
        }
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}
