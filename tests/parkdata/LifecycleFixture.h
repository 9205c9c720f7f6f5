#pragma once
// Shared set-up of the tests of activation, removal and the object queries:
// recording fakes of the neighbouring services, built code tables, a fresh
// object manager, AI system and subordinator, and bare registered objects whose
// variables a test gives by hand.

#include "ai/AISystemImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "core/ApplicationFlags.h"
#include "core/Singleton.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "objects/variables/HashKeyCache.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

#include <initializer_list>

class LifecycleFixture : public ::testing::Test
{
protected:
    // Application roles of the flag word.
    static constexpr uint32_t kSinglePlay = 1;
    static constexpr uint32_t kClient = 2;
    static constexpr uint32_t kLocationService = 4;

    LifecycleFixture()
    {
        ResetServices();
        AnimCodes::Build();
        NeedCodes::Build();
        SetRole(kSinglePlay);
    }
    ~LifecycleFixture() override
    {
        ResetServices();
        NeedCodes::Release();
        AnimCodes::Release();
        ApplicationFlags::s_application = nullptr;
    }

    void SetRole(uint32_t flags)
    {
        m_application.m_specialFlags = flags;
        ApplicationFlags::s_application = &m_application;
    }

    // A registered object without variables but the flags, each true.
    static GameObjectPtr Make(uint32_t id, std::initializer_list<HashKey> flags = {})
    {
        GameObjectPtr object(NewGameObject(u"bare", u"none"));
        object->id = id;
        for (const HashKey flag : flags)
        {
            Set<bool>(*object, flag, true);
        }
        GAMEOBJECTMANAGER().AddObject(object);
        return object;
    }

    // Adds the variable with the value, or sets it when present.
    template <typename T> static void Set(GameObject& object, HashKey key, const T& value)
    {
        if (object.HasVariable<T>(key))
        {
            object.GetVariable<T>(key) = value;
        }
        else
        {
            object.AddVariable<T>(HashKeyCache::GetName(key), value);
        }
    }

    template <typename T> static const T& Get(GameObject& object, HashKey key)
    {
        return object.GetVariable<T>(key);
    }

    static bool Exists(uint32_t id)
    {
        return static_cast<bool>(GAMEOBJECTMANAGER().FindObject(id));
    }

    std::vector<std::string>& Calls() { return services.log.lines; }

    FakeParkServices services;

private:
    static void ResetServices()
    {
        GAMEOBJECTMANAGER().SetRemovalCallback(nullptr);
        Singleton<GameObjectManager>::Destroy();
        Singleton<ObjectSubordinator>::Destroy();
        Singleton<AISystemImpl>::Destroy();
    }

    ApplicationFlags m_application;
};
