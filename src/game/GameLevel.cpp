#include "game/GameLevel.h"

#include "game/LevelSettings.h"

void GameLevel::ResetLevelSettings()
{
    LEVELSETTINGS().Reset();
}
