#pragma once
// Fulfilled while the objective's first object lies on a closed ring of at
// least three linked objects, each with the bool variable "hashkey" set.

#include "quest/objectives/object/LinkNetworkObjective.h"

class IsRing : public LinkNetworkObjective
{
public:
    IsRing() : LinkNetworkObjective(422) {}

protected:
    bool TestNetwork(const GameObjectPtr& object) const override;
};
