#pragma once
// "room": the indoor rooms such as the dressing room. While it is active the
// inventory shows on its room page, the camera is the room's own, and a
// double click on a portal walks through it.

#include "core/Singleton.h"
#include "game/states/LocationState.h"

struct EventData;

class StateRoom : public LocationState
{
public:
    static constexpr char kDoubleClickName[] = "StateRoom::OnDoubleClicked";

    StateRoom() : LocationState("room") {}
    void AfterEnter(const String& previous, bool changed) override;
    void BeforeLeave(const String& next) override;
    // Registered while the room is active; always false, so that other
    // callbacks still see the event.
    bool OnDoubleClicked(const EventData& event);
};

inline StateRoom& STATEROOM()
{
    return Singleton<StateRoom>::Instance();
}
