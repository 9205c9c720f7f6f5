#pragma once
// "client": a client playing a shared location. The online panels show, the
// camera chases the avatar, and a new player gets the online tutorial.

#include "app/ApplicationState.h"
#include "core/Singleton.h"

class StateClient : public ApplicationState
{
public:
    static constexpr char kTutorialQuest[] = "mmo-tutorial1";

    StateClient() : ApplicationState("client") {}
    int GetEnterSteps() const override { return 0; }
    int GetLeaveSteps() const override { return 0; }
    void Enter(const String& previous) override;
    void Leave(const String& next, bool flag) override;
};

inline StateClient& STATECLIENT()
{
    return Singleton<StateClient>::Instance();
}
