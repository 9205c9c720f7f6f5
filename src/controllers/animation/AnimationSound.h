#pragma once
// The looped sound of an object follows its animation: the old animation's
// loop stops, the new animation's sound starts.

#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"

// Nothing when the codes are equal or no audio service is installed.
void ChangeAnimationSound(GameObjectPtr object, AnimCode oldCode, AnimCode newCode);
