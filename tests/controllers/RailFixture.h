#pragma once
// The rail tests' set-up: the controller fixture with a 0.02 s tick, the
// rail controllers and readers of the variables the tests check.

#include "ControllerFixture.h"
#include "RailTrackBuilder.h"
#include "ai/controllers/AIControllerPtr.h"
#include "objects/Keywords.h"

class RailFixture : public ControllerFixture
{
protected:
    RailFixture() { EVENTSYSTEM().SetTimerInterval(0.02f); }

    static GameObjectPtr Find(uint32_t id) { return GAMEOBJECTMANAGER().FindObject(id); }
    static float Speed(uint32_t id) { return Find(id)->GetVariable<NiPoint3>(MOVETRANSLATION).x; }
    static void SetSpeed(uint32_t id, float speed)
    {
        Find(id)->GetVariable<NiPoint3>(MOVETRANSLATION).x = speed;
    }
    static int32_t State(uint32_t id) { return Find(id)->GetVariable<int32_t>(MOVESTATE); }
    static NiPoint3 Point(uint32_t id, HashKey key) { return Find(id)->GetVariable<NiPoint3>(key); }
    static uint32_t Id(uint32_t id, HashKey key) { return Find(id)->GetVariable<uint32_t>(key); }
};
