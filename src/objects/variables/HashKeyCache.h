#pragma once
// The hash-key cache: interns narrow names and turns them into dense 32-bit
// keys and back. Lookup is exact and case-sensitive; names are only ever
// added. The process-wide cache is a service created on first use, which is
// the first keyword handle's initialiser, before the program's entry runs:
// everything it needs is created on first use too, so it works from any
// static initialiser.
//
// Callers outside the keyword handles pass names that are lower case already.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "core/memory/StrAllocator.h"
#include "objects/variables/HashKey.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

class HashKeyCache
{
public:
    static constexpr size_t kReservedNames = 128;

    HashKeyCache();
    virtual ~HashKeyCache();
    HashKeyCache(const HashKeyCache&) = delete;
    HashKeyCache& operator=(const HashKeyCache&) = delete;

    // The operations of the process-wide cache; each makes sure it exists.
    // A name ends at its first zero byte.
    static HashKey LookupOrAdd(const char* name);
    static HashKey LookupOrAdd(std::string_view name);
    static const String& GetName(HashKey key);
    static uint32_t GetSizeInBytes();
    // The key of a name that was added before; false, adding nothing, when
    // the name is unknown.
    static bool Find(std::string_view name, HashKey& key);

    // The same on this cache.
    HashKey Intern(std::string_view name);
    // The empty name for a key that names nothing.
    const String& Name(HashKey key) const;
    // Each name counts its length plus 4 in the map and its length in the table.
    uint32_t SizeInBytes() const;
    size_t Count() const { return m_names.size(); }

private:
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view>()(name);
        }
    };
    struct NameEqual
    {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };
    using NameMap = std::unordered_map<String, HashKey, NameHash, NameEqual,
                                       StrAllocator<std::pair<const String, HashKey>>>;

    NameMap m_keys;
    std::vector<String, StrAllocator<String>> m_names;
};

inline HashKeyCache& HASHKEYCACHE()
{
    return Singleton<HashKeyCache>::Instance();
}

// The keyword handles' entry: interns the name lower-cased (A to Z only, every
// other byte unchanged). The caller's string is not changed.
HashKey MakeHashKey(String name);
