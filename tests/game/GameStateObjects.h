#pragma once
// Destroys the one object of each of the game's fifteen states, so that the
// next game of a test program starts with fresh states.

#include "game/StateAirport.h"
#include "game/StateClient.h"
#include "game/StateDSEditor.h"
#include "game/StateDebug.h"
#include "game/StateLoadGame.h"
#include "game/StateLocationService.h"
#include "game/StateLogin.h"
#include "game/StateMainMenu.h"
#include "game/StateNewGame.h"
#include "game/StateOutdoor.h"
#include "game/StatePerfTest.h"
#include "game/StateReplay.h"
#include "game/StateRoom.h"
#include "game/StateStressTest.h"
#include "game/StateTest.h"

inline void DestroyGameStateObjects()
{
    Singleton<StateNewGame>::Destroy();
    Singleton<StateLoadGame>::Destroy();
    Singleton<StateMainMenu>::Destroy();
    Singleton<StateReplay>::Destroy();
    Singleton<StateLogin>::Destroy();
    Singleton<StateOutdoor>::Destroy();
    Singleton<StateLocationService>::Destroy();
    Singleton<StateClient>::Destroy();
    Singleton<StateDebug>::Destroy();
    Singleton<StateDSEditor>::Destroy();
    Singleton<StatePerfTest>::Destroy();
    Singleton<StateTest>::Destroy();
    Singleton<StateStressTest>::Destroy();
    Singleton<StateAirport>::Destroy();
    Singleton<StateRoom>::Destroy();
}
