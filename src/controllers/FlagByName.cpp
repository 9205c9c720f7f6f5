/*
 * Interns the name as a key and reads that flag, with false for a null object.
 */
#include "controllers/FlagByName.h"

#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"

bool HasFlagByName(GameObjectPtr object, std::string_view name)
{
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    return object && object->GetFlag(key);
}
