/*
 * Names and keys are held in two containers kept in step: m_names gives the name at a key's
 * position, m_keys the key of a name. Intern is the only writer of both, and the static functions
 * forward to the shared cache.
 */
#include "objects/variables/HashKeyCache.h"

HashKeyCache::HashKeyCache()
{
    m_names.reserve(kReservedNames);
}

HashKeyCache::~HashKeyCache() = default;

HashKey HashKeyCache::LookupOrAdd(const char* name)
{
    // A null pointer is interned as the empty name, so it gets an ordinary key.
    return HASHKEYCACHE().Intern(name ? std::string_view(name) : std::string_view());
}

HashKey HashKeyCache::LookupOrAdd(std::string_view name)
{
    // A name ends at its first zero byte, as it does when given as a C string.
    return HASHKEYCACHE().Intern(name.substr(0, name.find('\0')));
}

const String& HashKeyCache::GetName(HashKey key)
{
    return HASHKEYCACHE().Name(key);
}

uint32_t HashKeyCache::GetSizeInBytes()
{
    return HASHKEYCACHE().SizeInBytes();
}

bool HashKeyCache::Find(std::string_view name, HashKey& key)
{
    const HashKeyCache& cache = HASHKEYCACHE();
    // The transparent hash and equality let the map be searched with the view itself, without
    // building a String.
    const auto found = cache.m_keys.find(name.substr(0, name.find('\0')));
    if (found == cache.m_keys.end())
    {
        return false;
    }
    // Written only on a hit; after a miss the caller's key keeps its old value.
    key = found->second;
    return true;
}

HashKey HashKeyCache::Intern(std::string_view name)
{
    const auto found = m_keys.find(name);
    if (found != m_keys.end())
    {
        return found->second;
    }
    // Taken before the name is appended, so the size is the new name's index: the first name gets
    // 0, the next 1.
    const auto key = static_cast<HashKey>(m_names.size());
    m_names.emplace_back(name);
    m_keys.emplace(m_names.back(), key);
    return key;
}

const String& HashKeyCache::Name(HashKey key) const
{
    if (key < m_names.size())
    {
        return m_names[key];
    }
    // Created on first use so that it exists whenever a static initialiser asks.
    static const String* const empty = new String;
    return *empty;
}

uint32_t HashKeyCache::SizeInBytes() const
{
    uint32_t bytes = 0;
    for (const auto& entry : m_keys)
    {
        // The map owns a second copy of each name, so a name of 5 characters counts 5 + 4 here and
        // 5 below, 14 in all.
        bytes += static_cast<uint32_t>(entry.first.size()) + sizeof(HashKey);
    }
    for (const String& name : m_names)
    {
        bytes += static_cast<uint32_t>(name.size());
    }
    return bytes;
}

HashKey MakeHashKey(String name)
{
    for (char& c : name)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return HashKeyCache::LookupOrAdd(name.c_str());
}
