#pragma once
// Set-up of the tests of the actor controller's behaviour: the motion park
// with real pathfinding and recording fakes, the plain actor controller
// registered under "actor", and animals that carry the variables of needs,
// states and indication.

#include "actors/motion/MotionParkFixture.h"

#include "actors/actor/ActorController.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/NeedCodes.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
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
        Put<bool>(animal, "animal", true);
        Put<bool>(animal, "gravitymode", true);
        Put<AnimCode>(animal, "targetanim", ANIM_STAND);
        Put<float>(animal, "influenceradius", 2000.0f);
        Put<int32_t>(animal, "aistate", state);
        Put<int32_t>(animal, "aistatetarget", state);
        Put<bool>(animal, "aistatechange", false);
        Put<WString>(animal, "indicationobjectvisualisation", WString());
        Put<WString>(animal, "objectname", WString(u"Bella"));
        Put<String>(animal, "disease", String());
        STDvector<NeedCode> list;
        for (const auto& [need, level] : needs)
        {
            list.push_back(need);
            SetLevel(animal, need, level);
            Put<float>(animal, MakeNeedName(need), 1.0f);
        }
        Put<STDvector<NeedCode>>(animal, "needlist", list);
        animal->controllerName = "actor";
        return animal;
    }

    // Sets the variable, adding it when the object lacks it.
    template <typename T> static void Put(GameObject& object, std::string_view name, const T& value)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (object.HasVariable<T>(key))
        {
            object.GetVariable<T>(key) = value;
            return;
        }
        object.AddVariable<T>(name, value);
    }
    template <typename T>
    static void Put(const GameObjectPtr& object, std::string_view name, const T& value)
    {
        Put<T>(*object, name, value);
    }

    static void SetLevel(const GameObjectPtr& actor, NeedCode need, float level)
    {
        Put<float>(actor, MakeSatName(need), level);
    }

    static WString Indication(const GameObjectPtr& actor)
    {
        return actor->GetVariable<WString>(INDICATIONOBJECTVISUALISATION);
    }

    // Owned by the AI system.
    ActorController* controller = nullptr;
};
