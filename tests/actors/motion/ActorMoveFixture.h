#pragma once
// Shared set-up of the walking, placement and query tests: the flat 9 x 9 vertex park of the
// collision tests (200-unit cells, 1600 units a side, water available) and walkers that carry
// the variables of the motion step.

#include "ai/collision/CollisionFixture.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <cmath>

class ActorMoveFixture : public CollisionFixture
{
protected:
    ActorMoveFixture() { System().GetQueryCallBack().budget = -1; }

    // A registered object placed at (x, y, z) with its placement variables.
    static GameObjectPtr MakeThing(uint32_t id, float x, float y, float z = 0.0f)
    {
        GameObjectPtr object = MakeObject(id);
        object->AddVariable<NiPoint3>("translation", NiPoint3(x, y, z));
        object->AddVariable<NiPoint3>("rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        object->AddVariable<NiPoint3>("dimension", NiPoint3(10.0f, 10.0f, 10.0f));
        object->AddVariable<cPosition>("position", System().PositionForPointF(x, y));
        object->AddVariable<float>("fineposx", x - std::floor(x));
        object->AddVariable<float>("fineposy", y - std::floor(y));
        object->AddVariable<GameInt>("cell", -1);
        return object;
    }

    // An actor standing at (x, y, z) with a still move; withAgent adds it to the collision
    // system as a visitor (radius 10).
    static GameObjectPtr MakeWalker(uint32_t id, float x, float y, float z = 0.0f,
                                    bool withAgent = false)
    {
        GameObjectPtr actor = MakeThing(id, x, y, z);
        actor->AddVariable<bool>("actor", true);
        actor->AddVariable<AnimCode>("animation", ANIM_STAND);
        actor->AddVariable<AnimCode>("targetanim", ANIM_NONE);
        actor->AddVariable<AnimCode>("walkanim", ANIM_WALK);
        actor->AddVariable<float>("animtime", 0.0f);
        actor->AddVariable<float>("movetime", 0.0f);
        actor->AddVariable<float>("blendtime", 0.0f);
        actor->AddVariable<int16_t>("moveinterpolation", 0);
        for (const char* name :
             {"movetranslation", "moverotation", "lastmovetranslation", "lastmoverotation"})
        {
            actor->AddVariable<NiPoint3>(name, NiPoint3(0.0f, 0.0f, 0.0f));
        }
        actor->AddVariable<cPosition>("targetpos", cPosition{});
        actor->AddVariable<float>("targetdir", -1.0f);
        actor->AddVariable<float>("curveradius", 0.0f);
        actor->AddVariable<uint32_t>("interactorid", 0);
        actor->AddVariable<cPosition>("interactorpos", cPosition{});
        actor->AddVariable<float>("interactordir", 0.0f);
        actor->AddVariable<int32_t>("interactordiff", -1);
        for (const char* name : {"gravitymode", "indoor", "colliding", "flymode", "divemode",
                                 "slidemode", "waymode", "watermode"})
        {
            actor->AddVariable<bool>(name, false);
        }
        if (withAgent)
        {
            actor->AddVariable<String>("collisiontype", String("visitor"));
            actor->AddVariable<STDvector<String>>("collisioncontextadd", {String("visitor")});
            actor->AddVariable<STDvector<uint32_t>>("colliderlist", {});
            EXPECT_TRUE(System().AddObject(actor));
            EXPECT_NE(actor->agent, nullptr);
        }
        return actor;
    }

    // The move the actor makes in this step (no blend).
    static void SetMove(GameObject& actor, NiPoint3 translation, NiPoint3 rotation = {0, 0, 0})
    {
        actor.GetVariable<NiPoint3>(MOVETRANSLATION) = translation;
        actor.GetVariable<NiPoint3>(MOVEROTATION) = rotation;
    }

    static void SetHeading(GameObject& object, float heading)
    {
        object.GetVariable<NiPoint3>(ROTATION).z = heading;
    }
    static float HeadingOf(GameObject& object) { return object.GetVariable<NiPoint3>(ROTATION).z; }
    static float HeightOf(GameObject& object)
    {
        return object.GetVariable<NiPoint3>(TRANSLATION).z;
    }
};
