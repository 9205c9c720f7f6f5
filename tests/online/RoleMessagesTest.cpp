// The bodies of the client and location-service messages: round trips, wire images and the
// read failures that the formats define.
#include "PackingFixture.h"
#include "online/messages/client/ClientCreateLocation.h"
#include "online/messages/client/ClientCreateLocationFailed.h"
#include "online/messages/client/ClientCreateLocationFinished.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/messages/client/ClientDestroyLocation.h"
#include "online/messages/client/ClientDestroyLocationObject.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/messages/client/ClientLoginFailed.h"
#include "online/messages/client/ClientMoveLocationObject.h"
#include "online/messages/client/ClientUpdateLocationGround.h"
#include "online/messages/client/ClientUpdateLocationList.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/messages/client/ClientUpdateLocationWater.h"
#include "online/messages/locationservice/LocationServiceCreateObject.h"
#include "online/messages/locationservice/LocationServiceCreateUserObject.h"
#include "online/messages/locationservice/LocationServiceDestroyObject.h"
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"
#include "online/messages/locationservice/LocationServiceLeaveAvatar.h"
#include "online/messages/locationservice/LocationServiceMoveObject.h"
#include "online/messages/locationservice/LocationServiceUpdateLocationGround.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"

#include <functional>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the message and reads the wire image into a fresh message of the same class.
template <typename T> std::unique_ptr<T> RoundTrip(T& message, bool packed = false)
{
    // The bytes are copied out and read through a second stream, so the reader depends on nothing
    // but the wire image. Both streams need the same packed mode, since the test passes the mode
    // and does not look for it in the bytes.
    NetStream out(std::make_unique<BitStream>(), packed);
    message.WriteHeader(out);
    const Bytes wire = WireBytes(out);
    BitStream bits(wire.data(), int32_t(wire.size()));
    NetStream in(bits, packed);
    auto back = std::make_unique<T>();
    // A failed read gives null, which the tests use to check refusals. The move is required: the
    // conditional would otherwise have to copy the unique_ptr, which does not compile.
    return back->ReadHeader(in) ? std::move(back) : nullptr;
}

// Gives the bytes alone, for tests that compare images or read them later, after the world has
// changed.
template <typename T> Bytes Wire(T& message, bool packed = false)
{
    NetStream out(std::make_unique<BitStream>(), packed);
    message.WriteHeader(out);
    return WireBytes(out);
}

TEST(RoleMessages, DefaultsTravel)
{
    ClientLoginFailed failed;
    // The reason was never assigned, so the text that arrives is the default of the class, sent
    // like a set value.
    auto back = RoundTrip(failed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->reason, "no reason given");

    LocationServiceLeaveAvatar leave;
    EXPECT_TRUE(RoundTrip(leave)->save) << "the avatar is stored unless asked otherwise";
    LocationServiceEnterAvatar enter;
    EXPECT_EQ(RoundTrip(enter)->userName, "Default User");
    ClientCreateLocationFailed locationFailed;
    EXPECT_EQ(RoundTrip(locationFailed)->reason, "Error");

    // An empty narrow string is its length 1 and the zero byte.
    ClientLoginData data;
    // After the id come six zero bytes, four for the role id and two for the port. The string
    // follows as the length 1 in two bytes and its terminating zero, ten bytes in total.
    EXPECT_EQ(Wire(data), (Bytes{MID_CLIENT_LOGINDATA, 0, 0, 0, 0, 0, 0, 1, 0, 0}));

    ClientCreateLocationFinished finished;
    EXPECT_EQ(Wire(finished), (Bytes{MID_CLIENT_CREATELOCATIONFINISHED, 0, 0, 0, 0}));
    EXPECT_TRUE(RoundTrip(finished));
}

TEST(RoleMessages, FieldsRoundTripPlain)
{
    ClientLoginData data;
    data.roleId = 4;
    // Above 32767, so the port has to travel and come back as an unsigned 16-bit value; read as
    // signed it would be -32200.
    data.port = 33336;
    data.address = "127.0.0.1";
    auto dataBack = RoundTrip(data);
    ASSERT_TRUE(dataBack);
    EXPECT_EQ(dataBack->roleId, 4u);
    EXPECT_EQ(dataBack->port, 33336);
    EXPECT_EQ(dataBack->address, "127.0.0.1");

    ClientCreateLocation location;
    location.locationId = 3;
    location.terrainTiles = 16;
    location.terrainCellsPerTile = 1;
    location.terrainCellSize = 2.5f;
    location.locationName = "Zoo";
    // Bit 40 lies beyond 32 bits: a field cut to 32 bits would come back as 0.
    location.aiTime = int64_t(1) << 40;
    // Gives 0x050607, three different bytes, so a swapped or lost byte changes the value.
    location.gameDate = (5 << 16) | (6 << 8) | 7;
    // Setting a single element of an array, here and for the areas, colour, flags and movement
    // below, shows that the elements keep their index on the way.
    location.weather[7] = 0.25f;
    location.exteriorAreas[2] = u"panorama3";
    location.waterColour[1] = 0.5f;
    location.waterValues = {1.0f, -2.0f};
    location.waterFlags[1] = true;
    // Eight different bytes, so a wrong byte order or a lost half would be noticed.
    location.waterMovement[1] = 0x1122334455667788ull;
    auto locationBack = RoundTrip(location);
    ASSERT_TRUE(locationBack);
    EXPECT_EQ(locationBack->terrainTiles, 16);
    EXPECT_EQ(locationBack->terrainCellSize, 2.5f);
    EXPECT_EQ(locationBack->locationName, "Zoo");
    EXPECT_EQ(locationBack->aiTime, int64_t(1) << 40);
    EXPECT_EQ(locationBack->gameDate, location.gameDate);
    EXPECT_EQ(locationBack->weather[7], 0.25f);
    EXPECT_EQ(locationBack->exteriorAreas, location.exteriorAreas);
    EXPECT_EQ(locationBack->waterColour[1], 0.5f);
    EXPECT_EQ(locationBack->waterValues, location.waterValues);
    EXPECT_TRUE(locationBack->waterFlags[1]);
    EXPECT_EQ(locationBack->waterMovement[1], 0x1122334455667788ull);
    // The name is narrow: a packed stream cannot carry the snapshot.
    EXPECT_FALSE(RoundTrip(location, true));

    ClientCreateLocationObject create;
    create.objectId = 12;
    create.recordName = u"lion";
    create.folderName = u"animals";
    // The record and folder names are wide strings and pass a packed stream, unlike the narrow
    // location name above.
    auto createBack = RoundTrip(create, true);
    ASSERT_TRUE(createBack);
    EXPECT_EQ(createBack->recordName, u"lion");
    String text;
    // The text buffer is used again for the later dumps, and each expected string is complete, so
    // a dump must not keep what an earlier one left there.
    EXPECT_EQ(createBack->Dump(text),
              "Type: MID_CLIENT_CREATELOCATIONOBJECT\n\n[12] animals\\lion\n");

    LocationServiceDestroyObject destroy;
    destroy.userId = 5;
    destroy.objectId = 6;
    // This message carries no names, so the dump ends after the id in brackets.
    EXPECT_EQ(RoundTrip(destroy)->Dump(text), "Type: MID_LOCATIONSERVICE_DESTROYOBJECT\n\n[6] ");
    ClientDestroyLocationObject clientDestroy;
    clientDestroy.locationId = 5;
    clientDestroy.objectId = 6;
    // The same body, the user id in the place of the location id.
    Bytes clientWire = Wire(clientDestroy);
    Bytes serviceWire = Wire(destroy);
    // The first byte is the message id, which differs by class. Without it the images must be
    // equal, because both messages hold 5 and 6 in their two fields.
    clientWire.erase(clientWire.begin());
    serviceWire.erase(serviceWire.begin());
    EXPECT_EQ(clientWire, serviceWire);

    ClientUpdateLocationWater water;
    water.waterHeight = 1.5f;
    EXPECT_EQ(RoundTrip(water)->Dump(text),
              "Type: MID_CLIENT_UPDATELOCATIONWATER\n\nWaterheight = 1.5");
}

TEST(RoleMessages, MoveCarriesTheSecondPointFirstAfterATimestamp)
{
    ClientMoveLocationObject move;
    // Zero matches the leading id that the service message below leaves unset, so the two bodies
    // can be compared byte by byte.
    move.roleId = 0;
    move.move.objectId = 9;
    move.move.firstPoint = NiPoint3(1.0f, 0.0f, 0.0f);
    move.move.secondPoint = NiPoint3(0.0f, 2.0f, 0.0f);
    move.move.code = 4;
    const Bytes wire = Wire(move);
    ASSERT_GE(wire.size(), 6u);
    // A leading 1 and four timestamp bytes, which are zero here, come before the message id. The
    // id is therefore at index 5 and not at index 0 as in the other messages.
    EXPECT_EQ(Bytes(wire.begin(), wire.begin() + 6), (Bytes{1, 0, 0, 0, 0, 0x15}));
    // After the role id, the leading value and the object id: the second point's y.
    const float secondY = std::bit_cast<float>(uint32_t(wire[22]) | uint32_t(wire[23]) << 8 |
                                               uint32_t(wire[24]) << 16 | uint32_t(wire[25]) << 24);
    // The six bytes up to the message id, three four-byte values and the point's x make 6 + 12 + 4
    // = 22, the offset of y. The first point's y is 0, so finding 2 here proves that the second
    // point is written first.
    EXPECT_EQ(secondY, 2.0f);
    auto back = RoundTrip(move);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->move.firstPoint, move.move.firstPoint);
    EXPECT_EQ(back->move.secondPoint, move.move.secondPoint);
    EXPECT_EQ(back->move.code, 4);

    LocationServiceMoveObject serviceMove;
    serviceMove.move = move.move;
    Bytes serviceWire = Wire(serviceMove);
    EXPECT_EQ(serviceWire[5], MID_LOCATIONSERVICE_MOVEOBJECT);
    // The comparison starts behind the message id at index 5; the rest of the move is the same for
    // both roles.
    EXPECT_EQ(Bytes(serviceWire.begin() + 6, serviceWire.end()),
              Bytes(wire.begin() + 6, wire.end()));
}

TEST(RoleMessages, ListsAndTheirPackedForm)
{
    ClientUpdateLocationList list;
    list.locationIds = {1, 2};
    list.locationNames = {"Zoo", "camp"};
    auto back = RoundTrip(list);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->locationIds, list.locationIds);
    EXPECT_EQ(back->locationNames, list.locationNames);
    // Packed, only the counts travel: reading fails as soon as the name list holds an element.
    EXPECT_FALSE(RoundTrip(list, true));
    // Without names the same list passes a packed stream, and its two ids arrive.
    list.locationNames.clear();
    auto packedBack = RoundTrip(list, true);
    ASSERT_TRUE(packedBack);
    EXPECT_EQ(packedBack->locationIds, list.locationIds);

    // A count far beyond the bytes that follow fails without growing the list.
    const Bytes hostile{MID_CLIENT_UPDATELOCATIONLIST, 0, 0, 0, 0, 0xFF, 0xFF, 1};
    BitStream bits(hostile.data(), int32_t(hostile.size()));
    NetStream in(bits);
    ClientUpdateLocationList read;
    // The count 0xFFFF announces 65535 elements while a single byte follows. The read has to fail
    // on the missing data, and the list must still be empty afterwards.
    EXPECT_FALSE(read.ReadHeader(in));
    EXPECT_TRUE(read.locationIds.empty());
}

TEST(RoleMessages, CreateObjectAndCreateUserObjectDifferOnlyInTheLastField)
{
    LocationServiceCreateObject create;
    LocationServiceCreateUserObject user;
    create.recordName = user.recordName = u"bench";
    create.folderName = user.folderName = u"items";
    create.userId = user.userId = 3;
    Bytes createWire = Wire(create);
    Bytes userWire = Wire(user);
    // Id byte aside, the user object ends in one bool bit where the create has 32 bits.
    EXPECT_EQ(Bytes(createWire.begin() + 1, createWire.end() - 4),
              Bytes(userWire.begin() + 1, userWire.end() - 1));
    // The bool takes one bit, the top one of the last byte, so this image is three bytes shorter
    // than the create's. The test never sets the flag: true is the default of inventory.
    EXPECT_EQ(userWire.back(), 0x80);
    auto back = RoundTrip(user);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->inventory);
    EXPECT_EQ(back->folderName, u"items");
}

// These messages read or write the terrain or registered objects, so the tests need the fixture
// that empties the object manager before and after.
class RoleMessagesWithObjects : public PackingFixture
{
};

TEST_F(RoleMessagesWithObjects, GroundUpdatesNeedCellsAndKeepTheLocationIdTwice)
{
    // The cell lists below hold indexes into this terrain's grids, so it has to exist before a
    // ground update is written.
    ASSERT_TRUE(MakeTerrain(4, 2, 1.0f));
    ClientUpdateLocationGround ground;
    ground.locationId = 2;
    ground.ground.cells = {0, 3, 5};
    auto back = RoundTrip(ground);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ground.cells, ground.ground.cells);
    EXPECT_EQ(back->ground.groundData, ground.ground.groundData);
    const auto packed = RoundTrip(ground, true);
    ASSERT_TRUE(packed) << "packed header, byte-padded block";
    // Reading keeps the cell data as a block, and Apply decodes it later. It can succeed only if
    // it uses the mode in which the block was written.
    EXPECT_TRUE(packed->ground.Apply()) << "the cells are applied as they were written";

    ClientUpdateLocationGround empty;
    // Writing an empty list is allowed and gives bytes; the refusal is the reader's.
    EXPECT_FALSE(Wire(empty).empty());
    EXPECT_FALSE(RoundTrip(empty)) << "a ground update without cells is refused";

    LocationServiceUpdateLocationGround service;
    service.roleId = 7;
    service.ground.cells = {1};
    const Bytes wire = Wire(service);
    // Behind the message id the role id 7 stands twice, four bytes each, which makes the range 1
    // to 9.
    EXPECT_EQ(Bytes(wire.begin() + 1, wire.begin() + 9), (Bytes{7, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(RoundTrip(service)->roleId, 7u);
}

TEST_F(RoleMessagesWithObjects, ObjectUpdatesCarryTheValuesAndClearChangedFlags)
{
    GameObjectPtr object = MakeObject(40);
    object->AddVariable<float>("happy", 0.25f);
    object->SetChanged<float>(Key("happy"));
    Bytes wire;
    {
        // The scope matters: writing leaves the change flag set, and the destructor of the written
        // update clears it. The image is kept outside the scope because it is read afterwards.
        ClientUpdateLocationObject update(40, 2);
        update.AddEntry(NDT_FLOAT, Key("happy"));
        wire = Wire(update);
        EXPECT_TRUE(object->IsChanged<float>(Key("happy")));
    }
    EXPECT_FALSE(object->IsChanged<float>(Key("happy"))) << "destroying the sent update";

    // Writer and reader share one object, so its value is overwritten before the read; 0.25 can
    // then come only from the wire.
    object->GetVariable<float>(Key("happy")) = 0.0f;
    {
        BitStream bits(wire.data(), int32_t(wire.size()));
        NetStream in(bits);
        ClientUpdateLocationObject read;
        ASSERT_TRUE(read.ReadHeader(in));
        EXPECT_EQ(read.locationId, 2u);
        // The client message applies its values while it is being read, and marks the variable as
        // changed.
        EXPECT_EQ(object->GetVariable<float>(Key("happy")), 0.25f);
        EXPECT_TRUE(object->IsChanged<float>(Key("happy")));
    }

    // The location service keeps a client's values until it has checked the sender.
    LocationServiceUpdateObject fromClient(40);
    fromClient.roleId = 2;
    fromClient.AddEntry(NDT_FLOAT, Key("happy"));
    // The value is taken when the message is written, not when the entry is added, so it is set
    // between the two and zeroed afterwards.
    object->GetVariable<float>(Key("happy")) = 0.75f;
    const Bytes clientWire = Wire(fromClient);
    object->GetVariable<float>(Key("happy")) = 0.0f;
    BitStream bits(clientWire.data(), int32_t(clientWire.size()));
    NetStream in(bits);
    LocationServiceUpdateObject read;
    ASSERT_TRUE(read.ReadHeader(in));
    // Reading the service message leaves the world alone; the value moves from the message to the
    // object only with Apply.
    EXPECT_EQ(object->GetVariable<float>(Key("happy")), 0.0f);
    EXPECT_TRUE(read.update.Apply());
    EXPECT_EQ(object->GetVariable<float>(Key("happy")), 0.75f);

    // An update of an object the reader does not have fails to read.
    ClientUpdateLocationObject unknown(41, 2);
    unknown.AddEntry(NDT_FLOAT, Key("happy"));
    object->AddVariable<float>("other", 1.0f);
    // Id 41 is registered nowhere, and both ends use the same object manager, so the lookup fails.
    EXPECT_FALSE(RoundTrip(unknown));
}

// A read update written again (as a recording of the received messages writes it) carries the
// values that came, not the world's of the moment, and acknowledges nothing: the receiver
// applies or refuses it afterwards.
TEST_F(RoleMessagesWithObjects, AReadUpdateIsWrittenAgainAsItCame)
{
    // The streams end with the lambda, so a message has to own the values it read: the tests write
    // and apply it after its stream is gone.
    const auto read = [](const Bytes& wire, auto& message, bool packed = false) {
        BitStream bits(wire.data(), int32_t(wire.size()));
        NetStream in(bits, packed);
        return message.ReadHeader(in);
    };

    GameObjectPtr object = MakeObject(40);
    object->AddVariable<float>("happy", 0.75f);
    LocationServiceUpdateObject fromClient(40);
    fromClient.roleId = 2;
    fromClient.AddEntry(NDT_FLOAT, Key("happy"));
    const Bytes objectWire = Wire(fromClient);
    // A reference to the object's own variable: assigning to it changes the world, and the check
    // at the end sees what Apply wrote.
    float& happy = object->GetVariable<float>(Key("happy"));
    happy = 0.0f;
    object->SetChanged<float>(Key("happy"));
    {
        // The message is destroyed without having been applied. As fromClient lives until the end
        // of the test, only this destructor could have cleared the change flag checked after the
        // scope.
        LocationServiceUpdateObject refused;
        ASSERT_TRUE(read(objectWire, refused));
        // The world holds 0 by now and the image 0.75; equal bytes mean that the kept values were
        // written, not the current ones.
        EXPECT_EQ(Wire(refused), objectWire);
    }
    EXPECT_TRUE(object->IsChanged<float>(Key("happy")));
    LocationServiceUpdateObject applied;
    ASSERT_TRUE(read(objectWire, applied));
    // Writing the message again does not use up its values, as the Apply after it still finds
    // them.
    EXPECT_EQ(Wire(applied), objectWire);
    EXPECT_TRUE(applied.update.Apply());
    EXPECT_EQ(happy, 0.75f);

    ASSERT_TRUE(MakeTerrain(4, 2, 1.0f));
    float& height = TERRAIN().GetGroundGrid().Heights().GetCell(3);
    height = 7.0f;
    LocationServiceUpdateLocationGround fromPeer;
    fromPeer.ground.cells = {3};
    const Bytes groundWire = Wire(fromPeer);
    // The image holds 7, so the world's 1 would show both in the bytes written again and in a
    // failed Apply.
    height = 1.0f;
    LocationServiceUpdateLocationGround ground;
    ASSERT_TRUE(read(groundWire, ground));
    EXPECT_EQ(Wire(ground), groundWire);
    EXPECT_TRUE(ground.ground.Apply());
    EXPECT_EQ(height, 7.0f);

    // What came packed is applied as packed.
    const Bytes packedWire = Wire(fromPeer, true);
    // Lowered only after the packed image was taken: until here the cell holds the 7 that the
    // plain Apply restored.
    height = 1.0f;
    LocationServiceUpdateLocationGround packedGround;
    ASSERT_TRUE(read(packedWire, packedGround, true));
    EXPECT_TRUE(packedGround.ground.Apply());
    EXPECT_EQ(height, 7.0f);
}

} // namespace
