#pragma once
// The avatar of the active user, which the commands about the player act on.

#include "ai/services/ParkServices.h"
#include "ai/services/UserManagerLink.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"

// Null without a user manager or an avatar.
inline GameObjectPtr ActiveAvatar()
{
    const UserManagerLink* users = PARKSERVICES().users;
    return users ? users->GetAvatar() : GameObjectPtr();
}
