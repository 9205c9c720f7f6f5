#pragma once
// Lists of narrow strings in XML documents: an element of the list's name
// holding "size" and a "vector" element with one value per index ("0", "1",
// ...).

#include "core/Strings.h"

#include <string_view>

class XMLDocument;

// Replaces list with the entries of the element; false, and the list
// unchanged, when the element, its size, its vector or an entry below the
// size is missing. A size of 0 gives an empty list.
bool ReadStringList(XMLDocument& document, std::string_view name, StringList& list);
// Writes the element with the size and every entry, the vector element even
// for an empty list; false when a write failed.
bool WriteStringList(XMLDocument& document, std::string_view name, const StringList& list);
