#pragma once
// "dseditor": the DS level editor. The state is registered in the state table; what it shows
// and does while active comes with the replay and developer tools.

#include "app/ApplicationState.h"
#include "core/Singleton.h"

class StateDSEditor : public ApplicationState
{
public:
    StateDSEditor() : ApplicationState("dseditor") {}
    void Enter(const String& /*previous*/) override {}
    void Leave(const String& /*next*/, bool /*flag*/) override {}
};

inline StateDSEditor& STATEDSEDITOR()
{
    return Singleton<StateDSEditor>::Instance();
}
