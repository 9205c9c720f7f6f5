/*
 * Holds bytes that are overwritten with zeros before they are replaced or dropped; assignments and
 * moves into an object go through Clear first.
 */
#include "core/SecretString.h"

#include <cstring>

SecretString& SecretString::operator=(SecretString&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        m_bytes = std::move(other.m_bytes);
    }
    return *this;
}

void SecretString::Assign(std::string_view text)
{
    Assign(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void SecretString::Assign(std::span<const uint8_t> bytes)
{
    // Wipes the old content first, so the source must not lie in this object's own buffer.
    Clear();
    // Reserved once at its final size, so no reallocation leaves a copy behind.
    m_bytes.reserve(bytes.size());
    m_bytes.assign(bytes.begin(), bytes.end());
}

void SecretString::Clear()
{
    if (m_bytes.capacity() > 0)
    {
        // Covers the capacity, not just the size, and is a call the compiler may not drop as a
        // dead store.
        explicit_bzero(m_bytes.data(), m_bytes.capacity());
    }
    m_bytes.clear();
}
