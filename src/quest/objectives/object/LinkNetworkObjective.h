#pragma once
// The base of the objectives that test the network of objects linked with
// the objective's first object, live whenever the quest asks: "hashkey"
// (required) names a bool variable, resolved on the first test. Posts never
// change them.

#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"
#include "quest/objectives/AppObjectObjective.h"

class LinkNetworkObjective : public AppObjectObjective
{
public:
    // False, the flag untouched, without a selected object; else the
    // network test, stored as the fulfilled flag.
    bool IsFulfilled() override;
    bool Evaluate(const Objective& /*event*/) override { return false; }
    // The text without substitution.
    WString GetDisplayString() const override;
    QuestParameters Parameters() override;
    bool SaveParameters(XMLDocument* /*xml*/) override { return true; }

protected:
    explicit LinkNetworkObjective(int32_t typeCode) : AppObjectObjective(typeCode, false) {}

    // The test on the existing first object.
    virtual bool TestNetwork(const GameObjectPtr& object) const = 0;

    HashKey m_ulParameterHashKey = 0;
    String m_sParameterHashKeyString;
};
