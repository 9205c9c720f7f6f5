#pragma once
// Fulfilled when the named object starts the given action, or a variant of
// it. The interactor tags are kept with the objective but do not take part in
// the match. As an event it carries the object and the action's code.

#include "quest/objectives/object/ObjectEventObjective.h"
#include "quest/objects/InteractorTags.h"

#include <cstdint>

class ObjectStartAction : public ObjectEventObjective
{
public:
    ObjectStartAction() : ObjectEventObjective(416) {}
    // The event of a started action (its code in the event's action code).
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    bool Evaluate(const Objective& event) override;
    bool LoadParameters(XMLDocument* xml) override;
    bool SaveParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

    uint32_t m_ulObjectAnim = 0;
    InteractorTags m_interactor;
};
