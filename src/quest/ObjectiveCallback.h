#pragma once
// The callback the quest system keeps for a listener objective: invoking it
// with an event runs the most derived Evaluate of its target.

#include "quest/Objective.h"

class ObjectiveCallback
{
public:
    explicit ObjectiveCallback(Objective& target) : m_target(target) {}
    virtual ~ObjectiveCallback() = default;

    virtual bool Invoke(const Objective& event) { return m_target.Evaluate(event); }
    Objective& GetTarget() const { return m_target; }

private:
    Objective& m_target;
};
