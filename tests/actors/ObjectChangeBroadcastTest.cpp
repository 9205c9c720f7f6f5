/*
 * Checks how changed variables of an actor are gathered into one message and sent or recorded. A
 * test marks variables as changed, calls the broadcast once, and compares the entries that the
 * fake services and the recorder received. Building a message clears the flags of what it lists,
 * so the first receiver in line takes a change and later ones find nothing left. The role decides
 * the receiver: the location service first, then the client link, then the record.
 */
#include "ActorHelperFixture.h"

#include "actors/messages/ObjectChangeBroadcast.h"
#include "objects/Keywords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
using Msg = LocationObjectMessage;
using Entry = Msg::Entry;

class ObjectChangeBroadcastTest : public ActorHelperFixture
{
};

TEST_F(ObjectChangeBroadcastTest, EntriesFollowTheListOrderWithThePlacementOnMotion)
{
    // The placement travels as a block of five entries in this order. A change of animation, path
    // or curve radius pulls in the whole block, though none of its variables was marked.
    const Entries placement = {{Msg::kPosition, POSITION},
                               {Msg::kPoint, TRANSLATION},
                               {Msg::kFloat, FINEPOSX},
                               {Msg::kFloat, FINEPOSY},
                               {Msg::kPoint, ROTATION}};
    struct Case
    {
        const char* name;
        std::function<void(GameObject&)> change;
        Entries expected;
    };
    const Case cases[] = {
        {"animation",
         [](GameObject& a) { a.SetChanged<AnimCode>(ANIMATION); },
         {{Msg::kAnimCode, ANIMATION},
          placement[0],
          placement[1],
          placement[2],
          placement[3],
          placement[4]}},
        {"gravity mode",
         [](GameObject& a) { a.SetChanged<bool>(GRAVITYMODE); },
         {{Msg::kBool, GRAVITYMODE}}},
        {"replaced path",
         [](GameObject& a) { a.pathChanged = true; },
         {placement[0],
          placement[1],
          placement[2],
          placement[3],
          placement[4],
          {Msg::kPathPointer, IPATHPOINTER}}},
        {"interactor and smoothing",
         [](GameObject& a) {
             // The flags are set in a different order from the entries expected below, which shows
             // that the message follows its own list and not the order of the changes.
             a.SetChanged<uint16_t>(SMOOTHMODE);
             a.SetChanged<int32_t>(INTERACTORDIFF);
             a.SetChanged<String>(INTERACTORNODENAME);
             a.SetChanged<uint32_t>(INTERACTORID);
         },
         {{Msg::kULong, INTERACTORID},
          {Msg::kLong, INTERACTORDIFF},
          {Msg::kString, INTERACTORNODENAME},
          {Msg::kUShort, SMOOTHMODE}}},
        {"curve radius",
         [](GameObject& a) { a.SetChanged<float>(CURVERADIUS); },
         {{Msg::kFloat, CURVERADIUS},
          placement[0],
          placement[1],
          placement[2],
          placement[3],
          placement[4]}},
    };
    SetRole(kLocationServiceRole);
    uint32_t id = 100;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_fakes.locationService.sent.clear();
        // A new actor with a new id per case keeps flags of one case out of the next and ties the
        // message and log line to this actor.
        GameObjectPtr actor = MakeActor(++id);
        c.change(*actor);
        BroadcastObjectChanges(actor);
        // Fatal on purpose, as the next line reads the first message.
        ASSERT_EQ(m_fakes.locationService.sent.size(), 1u);
        const Msg& message = m_fakes.locationService.sent[0];
        EXPECT_EQ(message.kind, Msg::Kind::ClientUpdateLocationObject);
        EXPECT_EQ(message.objectId, id);
        EXPECT_EQ(message.serverId, m_fakes.locationService.serverId);
        EXPECT_EQ(message.entries, c.expected);
        // The log line carries the number of entries as well: 6 for the animation with its
        // placement, 1 for the gravity mode.
        EXPECT_TRUE(m_fakes.log.Has("LocationServiceLocationManager::SendMessage 0 " +
                                    std::to_string(id) + " 77 " +
                                    std::to_string(c.expected.size()) + " true 0"));

        // Every flag was taken: a second call has nothing to send.
        EXPECT_FALSE(actor->pathChanged);
        BroadcastObjectChanges(actor);
        EXPECT_EQ(m_fakes.locationService.sent.size(), 1u);
    }
}

TEST_F(ObjectChangeBroadcastTest, CamerasAndOtherObjectsSendNothingAndKeepTheirFlags)
{
    SetRole(kLocationServiceRole);
    // Recording is on as well, so the empty record list below shows that these objects are left
    // out there too and not just in the messages.
    m_fakes.records.recording = true;
    GameObjectPtr camera = MakeActor(1);
    camera->AddVariable<bool>("camera", true);
    GameObjectPtr building = MakeThing(2, 100.0f, 100.0f);
    // A plain object with the actor variable set to false, next to a camera that is otherwise made
    // like an actor: two separate reasons to send nothing.
    building->AddVariable<bool>("actor", false);
    for (const GameObjectPtr& object : {camera, building})
    {
        object->SetChanged<NiPoint3>(TRANSLATION);
        BroadcastObjectChanges(object);
        // The flag is still set because no message was built that could have taken it.
        EXPECT_TRUE(object->IsChanged<NiPoint3>(TRANSLATION));
    }
    EXPECT_TRUE(m_fakes.locationService.sent.empty());
    EXPECT_TRUE(m_fakes.records.written.empty());
}

// A message takes the flags it lists: the record, and a client message built
// after a location-service message, repeat nothing of it.
TEST_F(ObjectChangeBroadcastTest, RolesAndRecordingShareTheChangesOnce)
{
    struct Case
    {
        const char* name;
        uint32_t role;
        // Counts messages in the location service's list, which go to clients; toService counts
        // those in the client's list, which go to the service.
        size_t toClients;
        size_t toService;
        size_t records;
    };
    const Case cases[] = {
        {"single player", 1, 0, 0, 1},
        {"location service", kLocationServiceRole, 1, 0, 0},
        {"client", kClientRole, 0, 1, 0},
        {"both roles", kLocationServiceRole | kClientRole, 1, 0, 0},
    };
    m_fakes.records.recording = true;
    uint32_t id = 10;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetRole(c.role);
        m_fakes.locationService.sent.clear();
        m_fakes.client.sent.clear();
        m_fakes.records.written.clear();
        GameObjectPtr actor = MakeActor(++id);
        // A single flag that brings no placement with it, so the same one-entry list is expected
        // from whichever receiver gets it.
        actor->SetChanged<bool>(WAYMODE);
        BroadcastObjectChanges(actor);
        EXPECT_EQ(m_fakes.locationService.sent.size(), c.toClients);
        EXPECT_EQ(m_fakes.client.sent.size(), c.toService);
        ASSERT_EQ(m_fakes.records.written.size(), c.records);
        const Entries expected = {{Msg::kBool, WAYMODE}};
        if (c.records)
        {
            EXPECT_EQ(m_fakes.records.written[0].first, id);
            EXPECT_EQ(m_fakes.records.written[0].second, expected);
        }
        if (c.toService)
        {
            EXPECT_EQ(m_fakes.client.sent[0].kind, Msg::Kind::LocationServiceUpdateObject);
            EXPECT_EQ(m_fakes.client.sent[0].entries, expected);
        }
        // Holds in every role, including single player, where the record takes the flag.
        EXPECT_FALSE(actor->IsChanged<bool>(WAYMODE));
    }
}

TEST_F(ObjectChangeBroadcastTest, AMissingListedVariableIsLoggedAndTheRestStillGoes)
{
    SetRole(kLocationServiceRole);
    GameObjectPtr actor = MakeActor(5);
    // The removed variable is one that the broadcast looks up. Its absence must not stop the
    // others from being sent.
    actor->RemoveVariable<AnimCode>(ONACTIONANIM);
    actor->SetChanged<bool>(DIVEMODE);
    // Drops whatever setting up the actor logged, so the count of one below belongs to the
    // broadcast.
    m_log.Clear();
    BroadcastObjectChanges(actor);
    ASSERT_EQ(m_fakes.locationService.sent.size(), 1u);
    EXPECT_EQ(m_fakes.locationService.sent[0].entries, (Entries{{Msg::kBool, DIVEMODE}}));
    ASSERT_EQ(m_log.debugs.size(), 1u);
    EXPECT_NE(m_log.debugs[0].find("onactionanim"), std::string::npos) << m_log.debugs[0];
}

TEST_F(ObjectChangeBroadcastTest, WithoutTheServiceLinkTheFlagsAreStillTaken)
{
    SetRole(kLocationServiceRole);
    // The role still calls for a service message, but there is nothing to send it through. The
    // flag is cleared all the same, so the change is dropped and not held back for a later call.
    PARKSERVICES().locationService = nullptr;
    GameObjectPtr actor = MakeActor(6);
    actor->SetChanged<bool>(FLYMODE);
    BroadcastObjectChanges(actor);
    EXPECT_FALSE(actor->IsChanged<bool>(FLYMODE));
}
} // namespace
