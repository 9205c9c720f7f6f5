/*
 * Forwards the level settings reset to the shared level settings.
 */
#include "game/GameLevel.h"

#include "game/LevelSettings.h"
#include "game/UserManager.h"

void GameLevel::ResetUserLevel()
{
    USERMANAGER().ResetLevel();
}

void GameLevel::ResetLevelSettings()
{
    LEVELSETTINGS().Reset();
}
