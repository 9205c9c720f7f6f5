#pragma once
// "debug": the developer's park view. The state is registered in the state table; what it shows
// and does while active comes with the replay and developer tools.

#include "app/ApplicationState.h"
#include "core/Singleton.h"

class StateDebug : public ApplicationState
{
public:
    StateDebug() : ApplicationState("debug") {}
    void Enter(const String& /*previous*/) override {}
    void Leave(const String& /*next*/, bool /*flag*/) override {}
};

inline StateDebug& STATEDEBUG()
{
    return Singleton<StateDebug>::Instance();
}
