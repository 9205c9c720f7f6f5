#pragma once
// The values of the current level's settings that the game, its screens and
// the level editor read and change.

#include "core/Strings.h"
#include "park/level/LevelOptions.h"

#include <cstdint>

struct LevelRules
{
    static constexpr uint16_t kMaxRandomQuestsProbability = 100;

    WString locationSource;
    float animalSellFactor = 1.0f;
    bool firstStarted = false;
    LevelOptions options;
    StringList buildCategoriesHidden;
    bool randomQuestsActive = false;
    uint16_t randomQuestsProbability = 0;
    uint32_t randomQuestsNumber = 0;
};
