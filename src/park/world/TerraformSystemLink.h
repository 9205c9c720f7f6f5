#pragma once
// The terraform system as the park reaches it: the hooks run when an object is
// put into or taken out of the park (the ground under it, from its TRANSLATION
// and ROTATION), and the fixed-step edit integrator that the AI callback runs
// every frame.

#include "objects/GameObject.h"

class TerraformSystemLink
{
public:
    virtual ~TerraformSystemLink() = default;

    virtual void FlattenUnderObject(GameObject& object) = 0;
    virtual void LockGroundUnderObject(GameObject& object) = 0;
    // Run when a ground-fixed object is unregistered.
    virtual void UnlockGroundUnderObject(GameObject& object) = 0;
    // Reads "terraformoffsetfence" and "terraformoffsetobject" again (a new terrain).
    virtual void LoadSettings() = 0;

    // Runs the edit steps due up to the event time (seconds); true when at
    // least one step ran.
    virtual bool Integrate(float time) = 0;
    // Whether the last edit step changed the ground.
    virtual bool GroundChanged() const = 0;
};
