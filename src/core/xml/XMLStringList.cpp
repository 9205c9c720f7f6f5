/*
 * Stores a list as an element holding its length and a nested element of entries named by index,
 * and reads it back. The reader gathers entries in a local list and moves them to the caller's
 * list only when all were found, so a failed read changes nothing. Both functions open the outer
 * element before the inner one and close in reverse.
 */
#include "core/xml/XMLStringList.h"

#include "core/xml/XMLDocument.h"

#include <string>

bool ReadStringList(XMLDocument& document, std::string_view name, StringList& list)
{
    if (!document.OpenTag(name, true))
    {
        return false;
    }
    uint32_t size = 0;
    bool complete = document.GetParameter(false, "size", size);
    StringList values;
    if (complete && size > 0)
    {
        complete = document.OpenTag("vector", true);
        if (complete)
        {
            // Only entries the file holds are read, so a damaged size costs
            // no more than its entries.
            const std::vector<uint32_t> present = document.NumberedEntries(size, false);
            // A shorter count means a gap: with size 3 and only entries 0 and 2 held, two are not
            // enough and the read fails.
            complete = present.size() == size;
            for (size_t i = 0; complete && i < present.size(); ++i)
            {
                String value;
                complete = document.GetParameter(false, std::to_string(i), value);
                values.push_back(std::move(value));
            }
            document.CloseTag();
        }
    }
    // Reached on success and failure alike, so that the outer element never stays open after a
    // read.
    document.CloseTag();
    if (complete)
    {
        list = std::move(values);
    }
    return complete;
}

bool WriteStringList(XMLDocument& document, std::string_view name, const StringList& list)
{
    bool written = document.OpenTag(name) &&
                   document.Parameter("size", static_cast<uint32_t>(list.size())) &&
                   document.OpenTag("vector");
    for (size_t i = 0; written && i < list.size(); ++i)
    {
        written = document.Parameter(std::to_string(i), list[i]);
    }
    return written && document.CloseTag() && document.CloseTag();
}
