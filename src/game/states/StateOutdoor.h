#pragma once
// "outdoor": the park. Its location comes from the location switch; while it
// is active the park's panels and radar map show and the camera follows the
// avatar.

#include "core/Singleton.h"
#include "game/states/LocationState.h"

class StateOutdoor : public LocationState
{
public:
    StateOutdoor() : LocationState("outdoor") {}
    void AfterEnter(const String& previous, bool changed) override;
    void BeforeLeave(const String& next) override;
};

inline StateOutdoor& STATEOUTDOOR()
{
    return Singleton<StateOutdoor>::Instance();
}
