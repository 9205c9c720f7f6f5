#pragma once
// Fulfilled while an object linked with the objective's first object,
// directly or through others, has GATE set. "hashkey" is read but plays no
// part in the test.

#include "quest/objectives/object/LinkNetworkObjective.h"

class ContainsGate : public LinkNetworkObjective
{
public:
    ContainsGate() : LinkNetworkObjective(423) {}

protected:
    bool TestNetwork(const GameObjectPtr& object) const override;
};
