#pragma once
// Owned copies of zero-terminated narrow texts, as engine objects keep names
// and string values. Comparing two texts is NiSameText.

#include "engine/system/NiText.h"

#include <memory>

// Null for a null text.
inline std::unique_ptr<char[]> NiCopyText(const char* text)
{
    return NiStrdup(text);
}
