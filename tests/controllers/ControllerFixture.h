#pragma once
// Shared set-up of the controller tests: the fixture records, the code tables,
// a clean AI system, clock, date, weather and event system, fakes in
// PARKSERVICES(), the AI adapter and game objects registered under chosen ids.

#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "controllers/AppAI.h"
#include "core/ApplicationFlags.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

class ControllerFixture : public ::testing::Test
{
protected:
    ControllerFixture()
    {
        UseFixtureRecords();
        AnimCodes::Build();
        NeedCodes::Build();
        ResetServices();
        ApplicationFlags::s_application = &application;
    }
    ~ControllerFixture() override
    {
        ApplicationFlags::s_application = nullptr;
        ResetServices();
        NeedCodes::Release();
        AnimCodes::Release();
    }

    static void ResetServices()
    {
        Singleton<AISystemImpl>::Destroy();
        Singleton<AITime>::Destroy();
        Singleton<CDateImpl>::Destroy();
        Singleton<CAIWeatherSystemImpl>::Destroy();
        Singleton<EventSystem>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }

    // A registered game object of the record actor\plain under the id.
    static GameObjectPtr MakeObject(uint32_t id)
    {
        return GAMEOBJECTMANAGER().RegisterObject(u"actor", u"plain", id);
    }

    FakeParkServices fakes;
    // The game's AI adapter, in the slot the game's loading reaches it through.
    InstalledService<AppAI, &ParkServices::afterLoad> appAI;
    ApplicationFlags application;
};
