/*
 * Copies, widens and compares C strings; all three functions accept null.
 */
#include "engine/system/NiText.h"

#include <cstring>

std::unique_ptr<char[]> NiStrdup(const char* text)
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

std::u16string NiWidenPath(const char* path)
{
    std::u16string wide;
    for (const char* c = path; c && *c; ++c)
    {
        // Going through unsigned char keeps bytes from 0x80 up from being sign-extended: 0xE9
        // becomes 0x00E9, not 0xFFE9.
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
    }
    return wide;
}

bool NiSameText(const char* a, const char* b)
{
    return (!a && !b) || (a && b && std::strcmp(a, b) == 0);
}
