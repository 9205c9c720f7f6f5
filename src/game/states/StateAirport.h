#pragma once
// "airport": the arrival area, "airport_public" until the location switch
// names another. Its panels show while it is active and the camera follows
// the avatar.

#include "core/Singleton.h"
#include "game/states/LocationState.h"

class StateAirport : public LocationState
{
public:
    StateAirport();
    void AfterEnter(const String& previous, bool changed) override;
    void BeforeLeave(const String& next) override;
};

inline StateAirport& STATEAIRPORT()
{
    return Singleton<StateAirport>::Instance();
}
