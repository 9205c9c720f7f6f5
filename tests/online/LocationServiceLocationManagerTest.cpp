// The location service's location: transmission in runs, the client table, and what clients
// may change (their own objects, avatar and the avatar's parts) with every refusal logged.
#include "online/locationservice/LocationServiceLocationManager.h"
#include "PackingFixture.h"
#include "app/events/JobManager.h"
#include "core/Singleton.h"
#include "objects/Keywords.h"
#include "online/GroundUpdateSender.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/ObjectServiceLink.h"
#include "online/messages/client/ClientCreateLocationFinished.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/messages/client/ClientUpdateLocationGround.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/messages/locationservice/LocationServiceCreateObject.h"
#include "online/messages/locationservice/LocationServiceCreateUserObject.h"
#include "online/messages/locationservice/LocationServiceDestroyObject.h"
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"
#include "online/messages/locationservice/LocationServiceLeaveAvatar.h"
#include "online/messages/locationservice/LocationServiceMoveObject.h"
#include "online/messages/locationservice/LocationServiceUpdateLocationGround.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"
#include "online/transport/BitStream.h"
#include "online/transport/NetConnection.h"
#include "online/transport/NetStream.h"
#include "support/FakeParkServices.h"

#include <functional>
#include <numeric>

namespace {

// What the location handed to the object service, one row per addressing.
class LocationRecordingService final : public ObjectServiceLink
{
public:
    // Fields that a message type doesn't have keep their zero or empty value.
    struct Row
    {
        uint8_t id = 0;
        uint32_t client = 0;
        uint32_t objectId = 0;
        std::vector<int32_t> cells;
    };
    std::vector<Row> rows;

    void Receive(NetMessage& message) override
    {
        Row row{message.messageId, 0, 0, {}};
        // The casts are separate ifs and not alternatives, because one message can match several:
        // a created object sent to a client fills both client and objectId.
        if (auto* toClient = dynamic_cast<ClientNetMessage*>(&message))
        {
            row.client = toClient->roleId;
        }
        if (auto* create = dynamic_cast<ClientCreateLocationObject*>(&message))
        {
            row.objectId = create->objectId;
        }
        if (auto* update = dynamic_cast<ClientUpdateLocationObject*>(&message))
        {
            row.objectId = update->update.objectId;
        }
        if (auto* ground = dynamic_cast<ClientUpdateLocationGround*>(&message))
        {
            // A copy, so the row stays valid after the message is gone or is addressed anew.
            row.cells = ground->ground.cells;
        }
        rows.push_back(std::move(row));
    }
    // Keeps the order of sending, which the transmission test compares.
    std::vector<uint32_t> Created() const
    {
        std::vector<uint32_t> ids;
        for (const Row& row : rows)
        {
            if (row.id == MID_CLIENT_CREATELOCATIONOBJECT)
            {
                ids.push_back(row.objectId);
            }
        }
        return ids;
    }
    size_t Count(uint8_t id) const
    {
        return size_t(
            std::count_if(rows.begin(), rows.end(), [&](const Row& row) { return row.id == id; }));
    }
};

// Calls the manager's handlers directly, as if a client's message had arrived, and reads what it
// sends from service.rows. Each test makes its own terrain and lets clients enter before they act.
class LocationManager : public PackingFixture
{
protected:
    LocationManager() { LOCATIONSERVICECONNECTIONMANAGER().SetObjectService(&service); }
    ~LocationManager() override
    {
        // All three go before the service member does, as the connection manager holds a pointer
        // to it. Destroying the job manager also keeps transmissions still queued here from
        // running in the next test.
        Singleton<LocationServiceLocationManager>::Destroy();
        Singleton<LocationServiceConnectionManager>::Destroy();
        Singleton<JobManager>::Destroy();
    }

    // Puts the client into the table and sends it the location and the water at once. Ground,
    // objects and the finish follow from a queued job, so a test that wants them has to run the
    // jobs.
    void Enter(uint32_t clientId)
    {
        LocationServiceEnterAvatar enter;
        enter.clientId = clientId;
        manager.OnEnterAvatar(&enter);
    }
    // Runs the queued jobs until none is left; the number of runs.
    int RunJobs()
    {
        int runs = 0;
        // The limit of 100 ends the loop for a job that keeps queueing itself, so the test fails
        // on its count and doesn't hang.
        while (JOBMANAGER().GetJobCount() > 0 && runs < 100)
        {
            JobManager::Update(EventData{});
            ++runs;
        }
        return runs;
    }
    // The client creates its avatar (which the table takes as the client's) and the avatar
    // gets a limb, a child and a layer; the new avatar's id.
    uint32_t GiveAvatar(uint32_t clientId)
    {
        LocationServiceCreateObject create;
        create.roleId = clientId;
        create.userId = clientId;
        create.recordName = u"avatar";
        create.folderName = u"test";
        manager.OnCreateObject(&create);
        // at() throws for a client outside the table, so Enter has to come before GiveAvatar.
        const uint32_t avatarId = manager.GetClients().at(clientId);
        GameObjectPtr avatar = GAMEOBJECTMANAGER().FindObject(avatarId);
        EXPECT_TRUE(avatar);
        // EXPECT_TRUE goes on after a failure, and ASSERT_TRUE can't be used in a function that
        // returns a value, so the null case is guarded here.
        if (avatar)
        {
            const HashKey lists[] = {LIMBIDLIST, CHILDIDLIST, LAYERIDLIST};
            const char* names[] = {"limbidlist", "childidlist", "layeridlist"};
            for (size_t i = 0; i < 3; ++i)
            {
                // The tests rely on these ids: the avatar's id plus 100 is the limb, plus 101 the
                // child and plus 102 the layer.
                GameObjectPtr part = MakeObject(avatarId + 100 + uint32_t(i));
                part->AddVariable<float>("SIZE", 1.0f);
                avatar->AddVariable<STDvector<uint32_t>>(names[i], {part->id});
                // Reads the list back by key, which shows that the name used to add it and the key
                // constant mean the same variable.
                EXPECT_EQ(avatar->GetVariable<STDvector<uint32_t>>(lists[i]).size(), 1u);
            }
        }
        return avatarId;
    }
    size_t Refusals() const
    {
        return size_t(
            std::count_if(log.console.begin(), log.console.end(),
                          [](const std::string& line) { return line.rfind("refused ", 0) == 0; }));
    }

    FakeParkServices park;
    LocationRecordingService service;
    LocationServiceLocationManager& manager = Singleton<LocationServiceLocationManager>::Instance();
};

// Objects go out twenty to a run: 1 to 20 with the ground in the first, which leaves 25 for two
// more runs. The finish comes last, after object 45.
TEST_F(LocationManager, FourByFourTilesAnd45ObjectsTakeThreeRuns)
{
    ASSERT_TRUE(MakeTerrain(4, 2, 1.0f));
    for (uint32_t id = 1; id <= 45; ++id)
    {
        MakeObject(id);
    }
    Enter(7);
    ASSERT_GE(service.rows.size(), 2u);
    EXPECT_EQ(service.rows[0].id, MID_CLIENT_CREATELOCATION);
    EXPECT_EQ(service.rows[1].id, MID_CLIENT_UPDATELOCATIONWATER);
    // Drops the two messages sent on entering, so that row 0 below is the first one of the job.
    service.rows.clear();

    JobManager::Update(EventData{});
    ASSERT_EQ(service.rows[0].id, MID_CLIENT_UPDATELOCATIONGROUND);
    // Every ground cell of the 5 x 5 grid, last first.
    std::vector<int32_t> cells;
    for (int32_t cell = 24; cell >= 0; --cell)
    {
        cells.push_back(cell);
    }
    EXPECT_EQ(service.rows[0].cells, cells);
    std::vector<uint32_t> first(20);
    std::iota(first.begin(), first.end(), 1u);
    EXPECT_EQ(service.Created(), first);
    EXPECT_EQ(service.Count(MID_CLIENT_CREATELOCATIONFINISHED), 0u);

    // The rows aren't cleared after the first run, so the 45 counted next cover all three runs.
    EXPECT_EQ(RunJobs(), 2);
    EXPECT_EQ(service.Created().size(), 45u);
    EXPECT_EQ(service.Created().back(), 45u);
    EXPECT_EQ(service.rows.back().id, MID_CLIENT_CREATELOCATIONFINISHED);
    for (const auto& row : service.rows)
    {
        EXPECT_EQ(row.client, 7u) << MessageIdName(row.id);
    }
}

// The camera is the only object, so nothing is created or updated at the client, and the ground
// and the finish fit into one run.
TEST_F(LocationManager, AnEmptyLocationFinishesInOneRunAndCamerasAreNeverSent)
{
    ASSERT_TRUE(MakeTerrain(1, 2, 1.0f));
    MakeObject(3)->AddVariable<bool>("camera", true);
    Enter(7);
    EXPECT_EQ(RunJobs(), 1);
    EXPECT_TRUE(service.Created().empty());
    EXPECT_EQ(service.Count(MID_CLIENT_UPDATELOCATIONOBJECT), 0u);
    EXPECT_EQ(service.Count(MID_CLIENT_CREATELOCATIONFINISHED), 1u);
}

TEST_F(LocationManager, ToAllAddressesEveryClientButTheExcludedOne)
{
    ClientCreateLocationFinished message;
    // The flag asks for every client and the last argument names the one to leave out. With an
    // empty table nothing is handed over.
    manager.SendMessage(message, true, 5);
    EXPECT_TRUE(service.rows.empty()) << "no clients, no addressing";
    ASSERT_TRUE(MakeTerrain(1, 2, 1.0f));
    for (uint32_t client : {4u, 5u, 6u})
    {
        Enter(client);
    }
    RunJobs();
    // Entering sent each client a finish message of its own, which would otherwise count as the
    // ones sent below.
    service.rows.clear();
    manager.SendMessage(message, true, 5);
    std::vector<uint32_t> clients;
    for (const auto& row : service.rows)
    {
        clients.push_back(row.client);
    }
    // Sorted, so the test doesn't depend on the order in which the table is walked.
    std::sort(clients.begin(), clients.end());
    EXPECT_EQ(clients, (std::vector<uint32_t>{4, 6}));
}

// Every way a client could reach another client's avatar: each is refused with one log entry
// and leaves the objects as they were.
TEST_F(LocationManager, AClientChangesNothingItDoesNotOwn)
{
    ASSERT_TRUE(MakeTerrain(1, 2, 1.0f));
    Enter(11);
    Enter(12);
    RunJobs();
    // Client 11 owns this avatar, and client 12 tries to reach it or its parts.
    const uint32_t avatar = GiveAvatar(11);
    // Client 12 owns object 50. The cases that use it are therefore refused for another reason:
    // the user named in the body, the variable to be written, or a sender that isn't in the table.
    MakeObject(50)->AddVariable<float>("SIZE", 2.0f);
    GAMEOBJECTMANAGER().FindObject(50)->AddVariable<uint32_t>("userid", 12);
    const HashKey size = Key("SIZE");

    struct Case
    {
        const char* name;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"destroy A's avatar",
         [&] {
             LocationServiceDestroyObject destroy;
             destroy.roleId = 12;
             destroy.userId = 12;
             destroy.objectId = avatar;
             manager.OnDestroyObject(&destroy);
         }},
        {"destroy A's limb",
         [&] {
             LocationServiceDestroyObject destroy;
             destroy.roleId = 12;
             destroy.userId = 12;
             destroy.objectId = avatar + 100;
             manager.OnDestroyObject(&destroy);
         }},
        {"update A's layer",
         [&] {
             LocationServiceUpdateObject update(avatar + 102);
             update.roleId = 12;
             update.AddEntry(NDT_FLOAT, size);
             manager.OnUpdateObject(&update);
         }},
        {"move A's avatar",
         [&] {
             LocationServiceMoveObject move;
             move.roleId = 12;
             move.move.objectId = avatar;
             manager.OnMoveObject(&move);
         }},
        {"destroy naming A in the body",
         [&] {
             // Sender 12 could destroy its own object 50; it is the body's claim to be user 11
             // that gets this refused.
             LocationServiceDestroyObject destroy;
             destroy.roleId = 12;
             destroy.userId = 11;
             destroy.objectId = 50;
             manager.OnDestroyObject(&destroy);
         }},
        {"a user object for A",
         [&] {
             LocationServiceCreateUserObject create;
             create.roleId = 12;
             create.userId = 11;
             create.recordName = u"thing";
             create.folderName = u"test";
             manager.OnCreateUserObject(&create);
         }},
        {"rewrite the owner of its own object",
         [&] {
             LocationServiceUpdateObject update(50);
             update.roleId = 12;
             // The owner is kept in userid, so even the owner may not write it, or it could pass
             // the object to another client.
             update.AddEntry(NDT_ULONG, Key("userid"));
             manager.OnUpdateObject(&update);
         }},
        {"a sender outside the table",
         [&] {
             // Client 99 has never entered. This case has to stay the last one, as the check after
             // the loop reads the text of the last refusal.
             LocationServiceDestroyObject destroy;
             destroy.roleId = 99;
             destroy.userId = 99;
             destroy.objectId = 50;
             manager.OnDestroyObject(&destroy);
         }},
    };
    const size_t objects = GAMEOBJECTMANAGER().GetObjectCount();
    for (const Case& c : cases)
    {
        // Both records are cleared for each case, so one refusal and no sent rows hold for that
        // case alone.
        log.Clear();
        service.rows.clear();
        c.send();
        EXPECT_EQ(Refusals(), 1u) << c.name;
        EXPECT_TRUE(service.rows.empty()) << c.name;
        EXPECT_EQ(GAMEOBJECTMANAGER().GetObjectCount(), objects) << c.name;
    }
    EXPECT_EQ(log.console.empty() ? "" : log.console.back(),
              "refused MID_LOCATIONSERVICE_DESTROYOBJECT from client 99: not a client of this "
              "location");
    // GiveAvatar set the layer's SIZE to 1.0, so this shows that the refused update didn't change
    // it.
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(avatar + 102)->GetVariable<float>(size), 1.0f);
}

// Client 11 owns the object, so its update is accepted and goes on to 12 and 13, but not back to
// the sender.
TEST_F(LocationManager, AnOwnersUpdateReachesEveryOtherClient)
{
    ASSERT_TRUE(MakeTerrain(1, 2, 1.0f));
    for (uint32_t client : {11u, 12u, 13u})
    {
        Enter(client);
    }
    RunJobs();
    GameObjectPtr thing = MakeObject(50);
    thing->AddVariable<uint32_t>("userid", 11);
    thing->AddVariable<float>("SIZE", 2.0f);
    // Leaves out the rows of the three transmissions, because every row left is checked below.
    service.rows.clear();
    LocationServiceUpdateObject update(50);
    update.roleId = 11;
    update.AddEntry(NDT_FLOAT, Key("SIZE"));
    // As it arrives: with the values of the sender's object as a block.
    NetStream wire(std::make_unique<BitStream>());
    // Writing reads SIZE from the object itself, so the object needs its variable before this
    // call.
    update.WriteHeader(wire);
    int32_t bits = 0;
    std::vector<uint8_t> bytes = wire.GetStream()->CopyOut(bits);
    BitStream read(bytes.data(), int32_t(bytes.size()));
    NetStream stream(read);
    LocationServiceUpdateObject received;
    ASSERT_TRUE(received.ReadHeader(stream));
    manager.OnUpdateObject(&received);
    std::vector<uint32_t> clients;
    for (const auto& row : service.rows)
    {
        EXPECT_EQ(row.id, MID_CLIENT_UPDATELOCATIONOBJECT);
        EXPECT_EQ(row.objectId, 50u);
        clients.push_back(row.client);
    }
    std::sort(clients.begin(), clients.end());
    EXPECT_EQ(clients, (std::vector<uint32_t>{12, 13}));
    // Without a refusal the update went through the ownership check and wasn't just relayed.
    EXPECT_EQ(Refusals(), 0u);
}

// The client asks for id 500, which is taken. The manager has to choose another id and leave the
// existing object alone, and it records client 12 as the owner.
TEST_F(LocationManager, ACreationGetsAFreshIdAndItsCreatorAsOwner)
{
    ASSERT_TRUE(MakeTerrain(1, 2, 1.0f));
    Enter(12);
    RunJobs();
    MakeObject(500);
    service.rows.clear();
    LocationServiceCreateObject create;
    create.roleId = 12;
    create.userId = 12;
    create.objectId = 500;
    create.recordName = u"thing";
    create.folderName = u"test";
    manager.OnCreateObject(&create);
    const std::vector<uint32_t> created = service.Created();
    // Stops the test before created[0] is read from an empty list.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NE(created[0], 500u);
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(created[0]);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetVariable<uint32_t>(USERID), 12u);
}

// Saving is asked for and fails here with a log entry, but the avatar, its limb, child and layer
// and the client's table entry go all the same.
TEST_F(LocationManager, LeavingRemovesTheAvatarWithItsParts)
{
    ASSERT_TRUE(MakeTerrain(1, 2, 1.0f));
    Enter(11);
    RunJobs();
    const uint32_t avatar = GiveAvatar(11);
    LocationServiceLeaveAvatar leave;
    leave.clientId = 11;
    leave.save = true;
    manager.OnLeaveAvatar(&leave);
    for (uint32_t id : {avatar, avatar + 100, avatar + 101, avatar + 102})
    {
        EXPECT_FALSE(GAMEOBJECTMANAGER().FindObject(id)) << id;
    }
    EXPECT_TRUE(manager.GetClients().empty());
    EXPECT_TRUE(log.HasConsole("Could not save avatar to database"));
}

// The same edit is handed in twice: first from a role that isn't in the table, which must refresh
// nothing, then after client 7 has entered.
TEST_F(LocationManager, AClientsGroundEditRefreshesTheTerrainOnceItIsChecked)
{
    ASSERT_TRUE(MakeTerrain(4, 2, 1.0f));
    LocationServiceUpdateLocationGround edit;
    edit.roleId = 7;
    edit.ground.cells = {1, 2};
    NetStream out(std::make_unique<BitStream>(), false);
    edit.WriteHeader(out);
    const std::vector<uint8_t> wire = WireBytes(out);
    BitStream bits(wire.data(), int32_t(wire.size()));
    // Read with the same second argument as it was written with.
    NetStream in(bits, false);
    LocationServiceUpdateLocationGround received;
    ASSERT_TRUE(received.ReadHeader(in));

    manager.OnUpdateLocationGround(&received);
    EXPECT_TRUE(park.log.Starting("AppTerrain::RefreshCells").empty()) << "not a client yet";
    // The jobs queued by the two clients are not run here. Their transmissions send ground
    // messages too, which would spoil the count of one relayed edit at the end.
    Enter(7);
    Enter(8);
    manager.OnUpdateLocationGround(&received);
    EXPECT_EQ(park.log.Starting("AppTerrain::RefreshCells"),
              std::vector<std::string>{"AppTerrain::RefreshCells 1 2"})
        << "only the edited cells, once";
    EXPECT_EQ(service.Count(MID_CLIENT_UPDATELOCATIONGROUND), 1u) << "relayed to the other client";
}

// An edit made at the location service has no sending client to leave out, so both 4 and 6 get it,
// unlike a client's own edit.
TEST_F(LocationManager, AGroundEditOfTheLocationServiceReachesEveryClient)
{
    ASSERT_TRUE(MakeTerrain(4, 2, 1.0f));
    Enter(4);
    Enter(6);
    // The transmissions have to be finished and their rows cleared first, as they contain ground
    // messages with other cells.
    RunJobs();
    service.rows.clear();
    GroundUpdateSender().SendToClients({5, 9});
    std::vector<uint32_t> clients;
    for (const auto& row : service.rows)
    {
        EXPECT_EQ(row.id, MID_CLIENT_UPDATELOCATIONGROUND);
        EXPECT_EQ(row.cells, (std::vector<int32_t>{5, 9}));
        clients.push_back(row.client);
    }
    std::sort(clients.begin(), clients.end());
    EXPECT_EQ(clients, (std::vector<uint32_t>{4, 6}));
}

} // namespace
