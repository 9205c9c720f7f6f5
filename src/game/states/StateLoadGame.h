#pragma once
// "loadgame": avatar and save selection in the avatar location. The quest
// system is stopped while it is active; leaving drops the chosen user's
// quests from the quest system, as the chosen game brings them back.

#include "core/Singleton.h"
#include "game/states/FrontEndState.h"

class StateLoadGame : public FrontEndState
{
public:
    StateLoadGame();
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
};

inline StateLoadGame& STATELOADGAME()
{
    return Singleton<StateLoadGame>::Instance();
}
