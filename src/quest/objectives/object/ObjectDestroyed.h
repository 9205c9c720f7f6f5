#pragma once
// Fulfilled when the named object is removed from the park. Quest files
// cannot create it; removals post it as an event all the same.

#include "quest/objectives/object/ObjectEventObjective.h"

class ObjectDestroyed : public ObjectEventObjective
{
public:
    ObjectDestroyed() : ObjectEventObjective(418) {}
    // The event of a removal.
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    bool Evaluate(const Objective& event) override;
};
