#pragma once
// A real, fresh quest system for a test, installed in PARKSERVICES().quests
// while it lives (its Release empties the slot, as in the game).

#include "InstalledService.h"
#include "park/ParkServices.h"
#include "quest/QuestSystem.h"

using InstalledQuests = InstalledService<QuestSystem, &ParkServices::quests>;
