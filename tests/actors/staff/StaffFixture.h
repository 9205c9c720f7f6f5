#pragma once
// Set-up of the staff tests: the motion park with real pathfinding and
// recording fakes, the staff controller kinds registered under their
// keywords, and records of staff members, their posts and the objects they
// care for. Every member stands on the ground at its post in the middle of
// the park unless a test moves it.

#include "actors/ActorBehaviourFixture.h"

#include "actors/staff/GarbagemanAIController.h"
#include "actors/staff/GardenerAIController.h"
#include "actors/staff/MechanicAIController.h"
#include "actors/staff/StaffAIController.h"
#include "objects/links/ObjectLinks.h"

#include <string>
#include <vector>

class StaffFixture : public ActorBehaviourFixture
{
protected:
    static constexpr float kPostX = 810.0f;
    static constexpr float kPostY = 810.0f;

    StaffFixture()
    {
        mechanics = Register<MechanicAIController>("mechanicai");
        gardeners = Register<GardenerAIController>("gardenerai");
        garbagemen = Register<GarbagemanAIController>("garbagemanai");
        staff = Register<StaffAIController>("staffai");
        Record(u"post", [](GameObject& o) {
            o.AddVariable<float>("influenceradius", 400.0f);
            o.AddVariable<float>("maxinfluenceradius", 600.0f);
        });
        Record(u"member", [](GameObject& o) {
            WalkerParameters(o);
            o.AddVariable<bool>("staff", true);
        });
        // Flagged objects of the staff's jobs, usable from any side; each test adds
        // the flags it needs.
        Record(u"thing", [](GameObject& o) {
            o.AddVariable<bool>("active", true);
            o.AddVariable<bool>("interactoranydirection", true);
            o.AddVariable<NiPoint3>("size", NiPoint3(40.0f, 40.0f, 50.0f));
        });
    }

    // The controllers let go of their members before the park goes.
    ~StaffFixture() override
    {
        for (AIController* controller :
             std::initializer_list<AIController*>{mechanics, gardeners, garbagemen, staff})
        {
            std::vector<uint32_t> ids;
            AIController::Iterator iterator;
            for (GameObjectPtr member = controller->GetFirstObject(iterator); member;
                 member = controller->GetNextObject(iterator))
            {
                ids.push_back(member->id);
            }
            for (const uint32_t id : ids)
            {
                controller->RemoveObjectById(id);
            }
        }
    }

    // A staff member of the controller standing at its post, which lies at
    // (kPostX, kPostY) unless given.
    GameObjectPtr Member(const char* controllerName, float x = kPostX, float y = kPostY)
    {
        GameObjectPtr post = Place(u"post", kPostX, kPostY);
        GameObjectPtr member = Place(u"member", x, y);
        LinkObjects(member, post);
        Put<bool>(member, "gravitymode", true);
        Put<AnimCode>(member, "targetanim", ANIM_STAND);
        Put<int32_t>(member, "aistate", 2);
        Put<int32_t>(member, "aistatetarget", 2);
        Put<bool>(member, "aistatechange", false);
        Put<WString>(member, "indicationobjectvisualisation", WString());
        member->controllerName = controllerName;
        return member;
    }

    // An active object at (x, y) with the flags set.
    GameObjectPtr Thing(float x, float y, std::initializer_list<const char*> flags)
    {
        GameObjectPtr thing = Place(u"thing", x, y);
        for (const char* flag : flags)
        {
            Put<bool>(thing, flag, true);
        }
        return thing;
    }

    // The member's work list as the interactor list controller keeps it.
    static void ListWork(const GameObjectPtr& member,
                         std::initializer_list<std::pair<GameObjectPtr, float>> entries)
    {
        STDvector<uint32_t> ids;
        STDvector<float> values;
        for (const auto& [object, value] : entries)
        {
            ids.push_back(object->id);
            values.push_back(value);
        }
        Put<STDvector<uint32_t>>(member, "listworkactor", ids);
        Put<STDvector<float>>(member, "listworkactorvalue", values);
    }

    // A member's skill level: that many completed skills of five.
    static void SetSkillLevel(const GameObjectPtr& member, int completed)
    {
        STDvector<float> progress(5, 0.5f);
        std::fill_n(progress.begin(), completed, 1.0f);
        Put<STDvector<float>>(member, "skillprogresslist", progress);
    }

    std::vector<std::string> LocalKeys(const GameObjectPtr& object)
    {
        const auto found = m_fakes.messages.local.find(object->id);
        return found == m_fakes.messages.local.end() ? std::vector<std::string>() : found->second;
    }

    // Owned by the AI system.
    MechanicAIController* mechanics = nullptr;
    GardenerAIController* gardeners = nullptr;
    GarbagemanAIController* garbagemen = nullptr;
    StaffAIController* staff = nullptr;

private:
    template <typename T> static T* Register(const char* name)
    {
        T* controller = new T;
        AISYSTEM().AddController(name, controller, 0);
        return controller;
    }
};
