/*
 * Overwrites TIME with DECAY on each update, whatever else has set TIME before.
 */
#include "controllers/animation/DecayAnimController.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"

void DecayAnimController::Update(GameObjectPtr object)
{
    if (object)
    {
        object->GetVariable<float>(TIME) = object->GetVariable<float>(DECAY);
    }
}
