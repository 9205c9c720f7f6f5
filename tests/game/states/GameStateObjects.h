#pragma once
// Destroys the one object of each of the game's fifteen states, so that the
// next game of a test program starts with fresh states.

#include "game/states/StateAirport.h"
#include "game/states/StateClient.h"
#include "game/states/StateDSEditor.h"
#include "game/states/StateDebug.h"
#include "game/states/StateLoadGame.h"
#include "game/states/StateLocationService.h"
#include "game/states/StateLogin.h"
#include "game/states/StateMainMenu.h"
#include "game/states/StateNewGame.h"
#include "game/states/StateOutdoor.h"
#include "game/states/StatePerfTest.h"
#include "game/states/StateReplay.h"
#include "game/states/StateRoom.h"
#include "game/states/StateStressTest.h"
#include "game/states/StateTest.h"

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
