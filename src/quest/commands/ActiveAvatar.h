#pragma once
// The avatar of the active user, which the commands about the player act on.

#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"

// Null without a user manager or an avatar.
inline GameObjectPtr ActiveAvatar()
{
    const UserManagerLink* users = PARKSERVICES().users;
    return users ? users->GetAvatar() : GameObjectPtr();
}
