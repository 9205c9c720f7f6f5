/*
 * Hands the ring search the hash key that the base class resolves before calling.
 */
#include "quest/objectives/object/IsRing.h"

#include "objects/links/LinkSearches.h"

bool IsRing::TestNetwork(const GameObjectPtr& object) const
{
    return IsLinkedRing(object, m_ulParameterHashKey);
}
