#pragma once
// Set-up of the tests that create park objects through AppGameObject: records
// described in the test (their parameters are added by a variable hook before
// the schema, as the object model adds a data record's parameters), recording
// fakes of the neighbour services, a captured log, the application's role, and
// an object manager that indexes avatars. Base is the test fixture it builds
// on (a plain test, or one that loads the collision system first).

#include "ParkDataFixtures.h"

#include "core/ApplicationFlags.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

template <typename Base = ::testing::Test> class CreationFixtureOn : public Base
{
protected:
    using RecordSetUp = std::function<void(GameObject&)>;

    static constexpr uint32_t kSinglePlay = 1;
    static constexpr uint32_t kClient = 2;
    static constexpr uint32_t kLocationService = 4;

    CreationFixtureOn()
    {
        UseFixtureRecords();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().AddCategoryFlag(AVATAR);
        Records().clear();
        GameObject::SetVariableHook(&RecordHook);
        AppGameObject::SetServices(AppGameObject::Services());
        m_previousApplication = ApplicationFlags::s_application;
        ApplicationFlags::s_application = &m_application;
    }
    ~CreationFixtureOn() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
        GameObject::SetVariableHook(nullptr);
        Records().clear();
        ApplicationFlags::s_application = m_previousApplication;
    }

    // The parameters that objects of the record name get, in any folder.
    static void Record(const std::u16string& name, RecordSetUp setUp)
    {
        Records()[name] = std::move(setUp);
    }

    void SetRole(uint32_t role) { m_application.m_specialFlags = role; }

    static GameObjectPtr Create(const std::u16string& record, const std::u16string& folder,
                                float rotation = AppGameObject::kDefaultRotation,
                                const NiPoint3& position = NiPoint3(10.0f, 20.0f, 3.0f))
    {
        return AppGameObject::CreateObject(WString(record), WString(folder), position, rotation,
                                           false, 0, 0, 0);
    }

    static GameObjectPtr Find(uint32_t id) { return GAMEOBJECTMANAGER().FindObject(id); }

    bool HasDebug(const std::string& message) const
    {
        return std::find(m_log.debugs.begin(), m_log.debugs.end(), message) != m_log.debugs.end();
    }

    FakeParkServices m_fakes;
    CapturedLog m_log;

private:
    static std::map<std::u16string, RecordSetUp>& Records()
    {
        static std::map<std::u16string, RecordSetUp> records;
        return records;
    }

    static bool RecordHook(GameObject& object)
    {
        const auto found = Records().find(std::u16string(object.recordName));
        if (found != Records().end())
        {
            found->second(object);
        }
        AppGameObject::AddApplicationVariables(&object);
        return true;
    }

    ApplicationFlags m_application;
    ApplicationFlags* m_previousApplication = nullptr;
};

using CreationFixture = CreationFixtureOn<>;
