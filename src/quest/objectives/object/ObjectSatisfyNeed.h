#pragma once
// Fulfilled when a need of the named object is satisfied. As an event it
// carries the object and the need's code.

#include "quest/objectives/object/ObjectEventObjective.h"

#include <cstdint>

class ObjectSatisfyNeed : public ObjectEventObjective
{
public:
    ObjectSatisfyNeed() : ObjectEventObjective(415) {}
    // The event of a satisfied need (its code in the event's action code).
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    bool Evaluate(const Objective& event) override;
    // The text with the object's name and the need's text filled in.
    WString GetDisplayString() const override;
    bool LoadParameters(XMLDocument* xml) override;
    bool SaveParameters(XMLDocument* xml) override;

    int32_t m_iNeedCode = 0;
};
