#pragma once
// The game's target-state listener (PARKSERVICES().targetStateListener): on a
// location-service server a changed AI target state goes to every client, on
// a network client to its location service, as the two variables AISTATETARGET
// and AISTATECHANGE.

#include "park/TargetStateListener.h"

class StateChangeBroadcast : public TargetStateListener
{
public:
    void OnTargetStateChanged(GameObjectPtr object, int32_t state) override;
};
