#pragma once
// Set-up of the tests of the actor controller's behaviour: the motion park
// with real pathfinding and recording fakes, the plain actor controller
// registered under "actor", and animals that carry the variables of needs,
// states and indication.

#include "MotionParkFixture.h"

#include "actors/ActorController.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/NeedCodes.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class ActorBehaviourFixture : public MotionParkFixture
{
protected:
    ActorBehaviourFixture()
    {
        EXPECT_TRUE(AISYSTEM().Initialize());
        controller = new ActorController;
        AISYSTEM().AddController("actor", controller, 0);
        SetRole(kSinglePlay);
        m_fakes.locationStates.currentState = "outdoor";
    }

    // A walking animal at (x, y) standing on the ground in the state, with the
    // need levels given (each need also gets its weight, so it counts).
    GameObjectPtr Animal(float x, float y, std::initializer_list<std::pair<NeedCode, float>> needs,
                         int32_t state = 2)
    {
        GameObjectPtr animal = Walker(x, y);
        animal->AddVariable<bool>("animal", true);
        animal->GetVariable<bool>(GRAVITYMODE) = true;
        animal->GetVariable<AnimCode>(TARGETANIM) = ANIM_STAND;
        animal->AddVariable<float>("influenceradius", 2000.0f);
        animal->AddVariable<int32_t>("aistate", state);
        animal->AddVariable<int32_t>("aistatetarget", state);
        animal->AddVariable<bool>("aistatechange", false);
        animal->AddVariable<WString>("indicationobjectvisualisation", WString());
        animal->AddVariable<WString>("objectname", WString(u"Bella"));
        animal->AddVariable<String>("disease", String());
        STDvector<NeedCode> list;
        for (const auto& [need, level] : needs)
        {
            list.push_back(need);
            SetLevel(animal, need, level);
            animal->AddVariable<float>(MakeNeedName(need), 1.0f);
        }
        animal->AddVariable<STDvector<NeedCode>>("needlist", list);
        animal->controllerName = "actor";
        return animal;
    }

    static void SetLevel(const GameObjectPtr& actor, NeedCode need, float level)
    {
        if (!actor->HasVariable<float>(NeedCodes::SatKey[need]))
        {
            actor->AddVariable<float>(MakeSatName(need), level);
        }
        actor->GetVariable<float>(NeedCodes::SatKey[need]) = level;
    }

    static WString Indication(const GameObjectPtr& actor)
    {
        return actor->GetVariable<WString>(INDICATIONOBJECTVISUALISATION);
    }

    // Owned by the AI system.
    ActorController* controller = nullptr;
};
