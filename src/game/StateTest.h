#pragma once
// "jyq3test": the test location, "jyq3test" unless the location switch names
// another. It enters and leaves as every location state does; loading save
// games and the test screens come with the developer tools.

#include "core/Singleton.h"
#include "game/LocationState.h"

class StateTest : public LocationState
{
public:
    StateTest() : StateTest("jyq3test") {}

protected:
    explicit StateTest(std::string_view name) : LocationState(name) {}
};

inline StateTest& STATETEST()
{
    return Singleton<StateTest>::Instance();
}
