#pragma once
// "login": the client's login screen over a stopped camera. It loads no location.

#include "core/Singleton.h"
#include "game/states/FrontEndState.h"

class StateLogin : public FrontEndState
{
public:
    StateLogin();
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
};

inline StateLogin& STATELOGIN()
{
    return Singleton<StateLogin>::Instance();
}
