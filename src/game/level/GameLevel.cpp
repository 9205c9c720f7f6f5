#include "game/level/GameLevel.h"

#include "game/level/LevelSettings.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"

void GameLevel::ResetUserLevel()
{
    PARKSERVICES().users->ResetLevel();
}

void GameLevel::ResetLevelSettings()
{
    LEVELSETTINGS().Reset();
}
