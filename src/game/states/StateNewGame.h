#pragma once
// "newgame": avatar creation. Leaving for a park names and dresses the avatar
// and stores the profile.

#include "core/Singleton.h"
#include "game/states/FrontEndState.h"

class StateNewGame : public FrontEndState
{
public:
    StateNewGame();
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
};

inline StateNewGame& STATENEWGAME()
{
    return Singleton<StateNewGame>::Instance();
}
