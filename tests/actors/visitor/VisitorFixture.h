#pragma once
// Set-up of the tests of the visitor helpers: the fixture records (need codes,
// diseases), the recording fakes of the neighbour services, the AI weather and
// game date, and registered visitors that carry the variables the helpers read.

#include "actors/visitor/DiseaseTable.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class VisitorFixture : public ::testing::Test
{
protected:
    static constexpr int64_t kTicksPerDay = 100;

    VisitorFixture()
    {
        UseFixtureRecords();
        NeedCodes::Build();
        DISEASETABLE().Fill();
        GLOBALDATE().SetTicksPerDay(kTicksPerDay);
        GAMEOBJECTMANAGER().AddCategoryFlag(VISITOR);
        SetWeather(0.0f, 20.0f);
    }
    ~VisitorFixture() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        DISEASETABLE().Clear();
        NeedCodes::Release();
        Singleton<CDateImpl>::Destroy();
        Singleton<CAIWeatherSystemImpl>::Destroy();
    }

    static void SetWeather(float weather, float temperature)
    {
        AIWEATHERSYSTEM().weather = weather;
        AIWEATHERSYSTEM().temperature = temperature;
    }

    // A registered object of the folder; the category flag VISITOR must be
    // there before the object is registered.
    static GameObjectPtr MakeObject(uint32_t id, const char16_t* folder = u"test",
                                    bool visitor = false)
    {
        GameObjectPtr object(new GameObject(u"thing", folder));
        object->id = id;
        if (visitor)
        {
            object->AddVariable<bool>("visitor", true);
        }
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }

    // A visitor with SATISFACTION, its history and the given needs' values.
    static GameObjectPtr MakeVisitor(uint32_t id,
                                     std::initializer_list<std::pair<NeedCode, float>> needs = {})
    {
        GameObjectPtr visitor = MakeObject(id, u"visitor", true);
        visitor->AddVariable<float>("satisfaction", 0.0f);
        visitor->AddVariable<STDvector<float>>("listsatisfaction", {});
        visitor->AddVariable<AnimCode>("animation", ANIM_STAND);
        visitor->AddVariable<uint32_t>("interactorid", 0);
        visitor->AddVariable<WString>("objectname", u"Ada");
        STDvector<NeedCode> list;
        for (const auto& [code, value] : needs)
        {
            list.push_back(code);
            SetNeed(*visitor, code, value);
        }
        visitor->AddVariable<STDvector<NeedCode>>("needlist", list);
        return visitor;
    }

    static void SetNeed(GameObject& visitor, NeedCode code, float value)
    {
        visitor.AddVariable<float>(MakeSatName(code), value);
        visitor.GetVariable<float>(NeedCodes::SatKey[code]) = value;
    }

    // An open blog of ten entries, empty.
    static void AddBlog(GameObject& object)
    {
        object.AddVariable<bool>("blog", true);
        object.AddVariable<uint32_t>("blogsize", 10);
        object.AddVariable<STDvector<String>>("blogtextlabellist", {});
        object.AddVariable<STDvector<WString>>("blogtextsubstitutionlist", {});
        object.AddVariable<STDvector<WString>>("blogauthorlist", {});
        object.AddVariable<STDvector<float>>("blogsatisfactionlist", {});
        object.AddVariable<STDvector<uint32_t>>("bloglevellist", {});
    }

    static float SatisfactionOf(const GameObject& visitor)
    {
        return *visitor.FindVariableQuiet<float>(SATISFACTION);
    }

    FakeParkServices m_fakes;
    CapturedLog m_log;
};
