/*
 * Picks the first selected object, resolves the variable's key and leaves the actual network test
 * to the subclass.
 */
#include "quest/objectives/object/LinkNetworkObjective.h"

#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/ObjectiveText.h"

bool LinkNetworkObjective::IsFulfilled()
{
    const STDvector<uint32_t> ids = SelectObjectIds();
    if (ids.empty())
    {
        return false;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(ids.front());
    // Resolved once and then kept, as 0 marks a key not yet looked up; a later change of the
    // string would go unnoticed.
    if (m_ulParameterHashKey == 0)
    {
        m_ulParameterHashKey = HashKeyCache::LookupOrAdd(m_sParameterHashKeyString);
    }
    // An object that is not found leaves the stored flag as it was.
    if (!object)
    {
        return false;
    }
    m_bFullfilled = TestNetwork(object);
    return m_bFullfilled;
}

WString LinkNetworkObjective::GetDisplayString() const
{
    return ObjectiveText::FormatInObjectiveSection(m_sText, {});
}

QuestParameters LinkNetworkObjective::Parameters()
{
    return {QuestParameter::Required("hashkey", &m_sParameterHashKeyString,
                                     "Could not load hashkey parameter")};
}
