#pragma once
// Shared set-up of the AI tests: the fixture records, the code tables, a clean
// AI system, clock and date, and game objects registered under chosen ids.

#include "ai/AISystemImpl.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "core/records/DataImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

class AIFixture : public ::testing::Test
{
protected:
    AIFixture()
    {
        UseFixtureRecords();
        AnimCodes::Build();
        NeedCodes::Build();
        Singleton<AISystemImpl>::Destroy();
        Singleton<AITime>::Destroy();
        Singleton<CDateImpl>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    ~AIFixture() override
    {
        Singleton<AISystemImpl>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        NeedCodes::Release();
        AnimCodes::Release();
    }

    // A registered game object of the record actor\<record> under the id.
    static GameObjectPtr MakeObject(uint32_t id, const WString& record = u"plain")
    {
        return GAMEOBJECTMANAGER().RegisterObject(u"actor", record, id);
    }

    static void MakeObjects(std::initializer_list<uint32_t> ids)
    {
        for (const uint32_t id : ids)
        {
            MakeObject(id);
        }
    }

    // Sets the AI clock to the tick.
    static void SetTick(int64_t tick) { ASSERT_TRUE(AITIME().SetCount(tick)); }
};
