#pragma once
// "locationservice": the location-service server. It loads the server's
// location, connects the object service and lets the operator quit with Escape.

#include "app/ApplicationState.h"
#include "core/Singleton.h"

struct EventData;

class StateLocationService : public ApplicationState
{
public:
    static constexpr char kEscapeName[] = "StateLocationService::OnKeyEscapePressed";

    StateLocationService() : ApplicationState("locationservice") {}
    int GetLeaveSteps() const override { return 0; }
    void Enter(const String& previous) override;
    void Leave(const String& /*next*/, bool /*flag*/) override {}
    // Asks whether to quit; consumes the key.
    bool OnKeyEscapePressed(const EventData& event);

private:
    bool m_escapeBound = false;
};

inline StateLocationService& STATELOCATIONSERVICE()
{
    return Singleton<StateLocationService>::Instance();
}
