#pragma once
// The park of the motion and planning tests: the flat 9 x 9 vertex collision park of the AI
// tests (1600 units a side, real pathfinding), park objects made through AppGameObject so that
// they carry the game's variables, recording fakes of the neighbour services and a captured
// log. Walkers are visitors of radius 10 that collide with ground-fixed obstacles.

#include "ai/collision/CollisionFixture.h"
#include "parkdata/CreationFixture.h"

#include "actors/motion/MoveSettings.h"
#include "app/events/EventSystem.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

class MotionParkFixture : public CreationFixtureOn<CollisionFixture>
{
protected:
    MotionParkFixture()
    {
        System().GetQueryCallBack().budget = -1;
        MOVESETTINGS() = MoveSettings();
        Record(u"walker", &WalkerParameters);
        Record(u"crate", [](GameObject& o) {
            o.AddVariable<bool>("animated", true);
            o.AddVariable<bool>("obstacle", true);
            o.AddVariable<bool>("groundfixed", true);
            o.AddVariable<String>("collisiontype", String("standard"));
            o.AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
            o.AddVariable<NiPoint3>("size", NiPoint3(40.0f, 40.0f, 50.0f));
        });
    }
    ~MotionParkFixture() override { MOVESETTINGS() = MoveSettings(); }

    // The record parameters of a walker.
    static void WalkerParameters(GameObject& o)
    {
        o.AddVariable<bool>("actor", true);
        o.AddVariable<String>("collisiontype", String("visitor"));
        o.AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
        o.AddVariable<NiPoint3>("size", NiPoint3(20.0f, 20.0f, 180.0f));
    }

    // A record's object placed at (x, y, z) with the heading and entered into the collision
    // system.
    static GameObjectPtr Place(const std::u16string& record, float x, float y, float z = 0.0f,
                               float heading = 0.0f)
    {
        GameObjectPtr object = Create(record, u"fixture", heading, NiPoint3(x, y, z));
        EXPECT_TRUE(object);
        if (object)
        {
            EXPECT_TRUE(System().AddObject(object));
        }
        return object;
    }
    static GameObjectPtr Walker(float x, float y) { return Place(u"walker", x, y); }

    static cPosition At(int32_t x, int32_t y) { return System().PositionForPoint(x, y); }

    template <typename T> static T& Var(const GameObjectPtr& object, HashKey key)
    {
        return object->GetVariable<T>(key);
    }
};
