/*
 * Passes the two resets on to the park's user manager and level settings.
 */
#include "game/level/GameLevel.h"

#include "park/ParkServices.h"
#include "park/level/LevelSettingsLink.h"
#include "park/online/UserManagerLink.h"

void GameLevel::ResetUserLevel()
{
    PARKSERVICES().users->ResetLevel();
}

void GameLevel::ResetLevelSettings()
{
    PARKSERVICES().levelSettings->Reset();
}
