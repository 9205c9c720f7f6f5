/*
 * Checks starting, stopping and removing objects under the program's network roles. The tests set
 * a role through bits of m_specialFlags, call the free functions, and then read the STARTED flag,
 * the messages the fake location service recorded, or the object manager. Repeated calls, unknown
 * ids and null pointers must have no effect.
 */
#include "actors/actor/ObjectStart.h"
#include "ControllerFixture.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

namespace {
constexpr uint32_t kLocationServiceFlag = 4;
constexpr uint32_t kClientFlag = 2;

class ObjectStartTest : public ControllerFixture
{
protected:
    GameObjectPtr MakeStartable(uint32_t id, bool started)
    {
        GameObjectPtr object = MakeObject(id);
        object->AddVariable<bool>("started", started);
        return object;
    }
};
} // namespace

TEST_F(ObjectStartTest, LocationServiceTellsEachRealChangeOnce)
{
    application.m_specialFlags |= kLocationServiceFlag;
    GameObjectPtr object = MakeStartable(5, false);
    StartObject(object);
    // The second call finds the flag already set and sends nothing, so the four calls here lead to
    // two messages.
    StartObject(object);
    EXPECT_TRUE(object->GetFlag(STARTED));
    StopStartedObject(object);
    StopStartedObject(object);
    EXPECT_FALSE(object->GetFlag(STARTED));

    const auto& sent = fakes.locationService.sent;
    ASSERT_EQ(sent.size(), 2u);
    for (const LocationObjectMessage& message : sent)
    {
        EXPECT_EQ(message.kind, LocationObjectMessage::Kind::ClientUpdateLocationObject);
        EXPECT_EQ(message.objectId, 5u);
        EXPECT_EQ(message.serverId, fakes.locationService.serverId);
        EXPECT_EQ(message.entries, (std::vector<LocationObjectMessage::Entry>{
                                       {LocationObjectMessage::kBool, STARTED}}));
    }
    EXPECT_EQ(fakes.log.Starting("LocationServiceLocationManager::SendMessage").front(),
              "LocationServiceLocationManager::SendMessage 0 5 77 1 true 0");
}

TEST_F(ObjectStartTest, StandaloneSendsNothingAndIdsWithoutObjectsAreIgnored)
{
    GameObjectPtr object = MakeStartable(5, false);
    StartObjectById(5);
    EXPECT_TRUE(object->GetFlag(STARTED));
    StopStartedObjectById(5);
    EXPECT_FALSE(object->GetFlag(STARTED));
    StartObjectById(404);
    StopStartedObjectById(404);
    StartObject(GameObjectPtr());
    EXPECT_TRUE(fakes.locationService.sent.empty());
}

TEST_F(ObjectStartTest, ClientRemovesOnlyItsOwnObjects)
{
    MakeObject(7);
    // This id is 2^32 - 10000, in the top range of 32-bit ids; the client may remove it, but not
    // object 7.
    MakeObject(4294957296u);
    MakeObject(8);
    application.m_specialFlags |= kClientFlag;
    AutoDestroy(GAMEOBJECTMANAGER().FindObject(7));
    AutoDestroy(GAMEOBJECTMANAGER().FindObject(4294957296u));
    AutoDestroy(GameObjectPtr());
    EXPECT_NE(GAMEOBJECTMANAGER().FindObject(7), nullptr);
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(4294957296u), nullptr);
    // With the client bit cleared, a low id such as 8 can be removed as well.
    application.m_specialFlags &= ~kClientFlag;
    AutoDestroy(GAMEOBJECTMANAGER().FindObject(8));
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(8), nullptr);
}
