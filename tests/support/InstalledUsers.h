#pragma once
// A real, fresh user manager for a test, installed in PARKSERVICES().users
// while it lives.

#include "InstalledService.h"
#include "game/users/UserManager.h"
#include "park/ParkServices.h"

using InstalledUsers = InstalledService<UserManager, &ParkServices::users>;
