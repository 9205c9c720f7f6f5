#pragma once
// Owned copies of zero-terminated narrow texts, as engine objects keep names
// and string values.

#include <cstring>
#include <memory>

inline std::unique_ptr<char[]> NiCopyText(const char* text)
{
    if (!text)
    {
        return nullptr;
    }
    const size_t length = std::strlen(text);
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), text, length + 1);
    return copy;
}

// Both null or both the same text.
inline bool NiSameText(const char* a, const char* b)
{
    return (!a && !b) || (a && b && std::strcmp(a, b) == 0);
}
