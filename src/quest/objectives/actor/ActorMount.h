#pragma once
// Fulfilled when an actor mounts an object of the given marker, or of the
// given record name, within the folder (any folder when none is given). As an
// event it carries the mounted object's record name, folder and marker.

#include "quest/objectives/AppObjectObjective.h"

struct ObjectiveEvent;

class ActorMount : public AppObjectObjective
{
public:
    ActorMount() : AppObjectObjective(401, false) {}
    static std::unique_ptr<Objective> BuildEvent(const ObjectiveEvent& event);

    bool Evaluate(const Objective& event) override;
};
