#pragma once
// "perftest": the performance test. The state is registered in the state table; what it shows
// and does while active comes with the replay and developer tools.

#include "app/ApplicationState.h"
#include "core/Singleton.h"

class StatePerfTest : public ApplicationState
{
public:
    StatePerfTest() : ApplicationState("perftest") {}
    void Enter(const String& /*previous*/) override {}
    void Leave(const String& /*next*/, bool /*flag*/) override {}
};

inline StatePerfTest& STATEPERFTEST()
{
    return Singleton<StatePerfTest>::Instance();
}
