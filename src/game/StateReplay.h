#pragma once
// "replay": a recorded game plays back. The state is registered in the state table; what it shows
// and does while active comes with the replay and developer tools.

#include "app/ApplicationState.h"
#include "core/Singleton.h"

class StateReplay : public ApplicationState
{
public:
    StateReplay() : ApplicationState("replay") {}
    void Enter(const String& /*previous*/) override {}
    void Leave(const String& /*next*/, bool /*flag*/) override {}
};

inline StateReplay& STATEREPLAY()
{
    return Singleton<StateReplay>::Instance();
}
