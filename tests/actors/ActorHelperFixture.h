#pragma once
// Set-up of the tests of the actor helpers: the walkers of the motion tests
// with every variable of the change broadcast, the recording fakes of the
// neighbour services (online managers and game recording), the application's
// network role and a captured log.

#include "actors/motion/ActorMoveFixture.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "core/ApplicationFlags.h"
#include "park/online/LocationObjectMessage.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

#include <vector>

class ActorHelperFixture : public ActorMoveFixture
{
protected:
    using Entries = std::vector<LocationObjectMessage::Entry>;

    ActorHelperFixture()
    {
        m_previousApplication = ApplicationFlags::s_application;
        ApplicationFlags::s_application = &m_application;
    }
    ~ActorHelperFixture() override { ApplicationFlags::s_application = m_previousApplication; }

    void SetRole(uint32_t role) { m_application.m_specialFlags = role; }

    // A walker with every variable the broadcast lists, none marked changed.
    static GameObjectPtr MakeActor(uint32_t id, float x = 410.0f, float y = 410.0f,
                                   bool withAgent = false)
    {
        GameObjectPtr actor = MakeWalker(id, x, y, 0.0f, withAgent);
        actor->AddVariable<NiPoint3>("targetmovetranslation", NiPoint3(0.0f, 0.0f, 0.0f));
        actor->AddVariable<NiPoint3>("targetmoverotation", NiPoint3(0.0f, 0.0f, 0.0f));
        actor->AddVariable<NiPoint3>("targettranslation", NiPoint3(0.0f, 0.0f, 0.0f));
        actor->AddVariable<NiPoint3>("targetrotation", NiPoint3(0.0f, 0.0f, 0.0f));
        actor->AddVariable<String>("interactornodename", String());
        actor->AddVariable<AnimCode>("onactionanim", ANIM_NONE);
        actor->AddVariable<uint16_t>("smoothmode", 0);
        TakeAllChanges(*actor);
        return actor;
    }

    // Clears the changed flags the way a broadcast without a receiver does.
    static void TakeAllChanges(GameObject& object)
    {
        ApplicationFlags* application = ApplicationFlags::s_application;
        ApplicationFlags::s_application = nullptr;
        BroadcastObjectChanges(&object);
        ApplicationFlags::s_application = application;
    }

    // The entries of the messages the location service sent to its clients.
    Entries SentEntries() const
    {
        Entries entries;
        for (const LocationObjectMessage& message : m_fakes.locationService.sent)
        {
            entries.insert(entries.end(), message.entries.begin(), message.entries.end());
        }
        return entries;
    }

    FakeParkServices m_fakes;
    CapturedLog m_log;

private:
    ApplicationFlags m_application;
    ApplicationFlags* m_previousApplication = nullptr;
};
