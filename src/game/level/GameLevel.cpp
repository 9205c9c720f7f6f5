#include "game/level/GameLevel.h"

#include "game/level/LevelSettings.h"
#include "game/users/UserManager.h"

void GameLevel::ResetUserLevel()
{
    USERMANAGER().ResetLevel();
}

void GameLevel::ResetLevelSettings()
{
    LEVELSETTINGS().Reset();
}
