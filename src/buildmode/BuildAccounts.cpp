/*
 * Chooses an object's account name; PLANT is tested before ANIMAL, and objects with neither flag
 * go to Construction().
 */
#include "buildmode/BuildAccounts.h"

#include "objects/GameObject.h"
#include "objects/Keywords.h"

String BuildAccounts::ForObject(const GameObject& object)
{
    if (object.GetFlag(PLANT))
    {
        return "plant";
    }
    if (object.GetFlag(ANIMAL))
    {
        return "animal";
    }
    return Construction();
}
