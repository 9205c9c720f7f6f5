#pragma once
// "stresstest": the test location under a schedule of building, saving,
// loading and deleting; the schedule comes with the developer tools.

#include "core/Singleton.h"
#include "game/StateTest.h"

class StateStressTest : public StateTest
{
public:
    StateStressTest() : StateTest("stresstest") {}
};

inline StateStressTest& STATESTRESSTEST()
{
    return Singleton<StateStressTest>::Instance();
}
