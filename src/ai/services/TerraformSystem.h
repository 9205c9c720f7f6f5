#pragma once
// The terraform hooks run when an object is put into or taken out of the park:
// the ground under it, from its TRANSLATION and ROTATION.

#include "objects/GameObject.h"

class TerraformSystem
{
public:
    virtual ~TerraformSystem() = default;

    virtual void AddObjectGround(GameObject& object) = 0;
    virtual void LockObjectGround(GameObject& object) = 0;
    // Run when a ground-fixed object is unregistered.
    virtual void UnlockObjectGround(GameObject& object) = 0;
    // Reads "terraformoffsetfence" and "terraformoffsetobject" again (a new terrain).
    virtual void ReadSettings() = 0;
};
