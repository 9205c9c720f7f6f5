#pragma once
// The base of the objectives that something happening to a game object
// fulfils (a need satisfied, an action started, the object removed). The
// event is an objective of the same class carrying the object's record name,
// folder and marker; an objective names its object by marker or by name,
// within its folder or in any folder when that is empty.

#include "quest/objectives/AppObjectObjective.h"

#include <memory>

struct ObjectiveEvent;

class ObjectEventObjective : public AppObjectObjective
{
protected:
    explicit ObjectEventObjective(int32_t typeCode) : AppObjectObjective(typeCode, true) {}

    // Whether the event is about this objective's object: its marker (when no
    // name is given) or its name (when no marker is given) equal the event's,
    // exactly, and its folder is empty or the event's.
    bool MatchesObject(const ObjectEventObjective& event) const;

    // The event objective of class T for a posted event, its object fields filled.
    template <typename T> static std::unique_ptr<T> EventFor(const ObjectiveEvent& event);
};
