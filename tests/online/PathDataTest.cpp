// An object's path in the object data block, with a stand-in store and with the collision
// system's own.
#include "PackingFixture.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "app/events/EventSystem.h"
#include "objects/GameObjectPathStore.h"
#include "platform/pathfinding/search/Path.h"

#include <string>

namespace {

// A path whose saved form is its text; it ends at the positions it was given.
class TextPath : public iPath
{
public:
    TextPath(std::string text, std::vector<cPosition> positions = {})
        : text(std::move(text)), m_positions(std::move(positions))
    {
    }
    // The path frees itself, so a TextPath handed to SetPath has to come from new.
    void destroy() override { delete this; }
    uint32_t size() const override { return uint32_t(m_positions.size()); }
    cPosition position(uint32_t i) const override { return m_positions[i]; }
    uint32_t length() const override { return 0; }

    std::string text;

private:
    std::vector<cPosition> m_positions;
};

// The cast in StorePath relies on the tests setting only TextPath objects while this store is
// installed. LoadPath builds the text from pointer and length, because the bytes carry no
// terminator and may contain a zero.
class TextPathStore : public GameObjectPathStore
{
public:
    String StorePath(iPath& path) override { return String(static_cast<TextPath&>(path).text); }
    iPath* LoadPath(const uint8_t* bytes, size_t length) override
    {
        return new TextPath(std::string(reinterpret_cast<const char*>(bytes), length));
    }
};

class PathData : public PackingFixture
{
protected:
    // The store is a static pointer of GameObject, while the TextPathStore objects are locals of
    // the test bodies, so the pointer is cleared before the next test.
    ~PathData() override { GameObject::SetPathStore(nullptr); }

    // The flag follows the path, so it arrives right only if the reader consumed exactly the
    // path's length and bytes.
    const DataEntries entries{{NDT_PATH, 0}, {NDT_BOOL, Key("flag")}};
};

TEST_F(PathData, PathBytesTravelRawAfterTheirLength)
{
    TextPathStore store;
    GameObject::SetPathStore(&store);
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("flag", true);
    // The explicit length 3 keeps the zero byte and the q; from the bare literal the string would
    // end after p.
    object->SetPath(new TextPath(std::string("p\0q", 3), {{1, 2, 3}, {40, 50, 6}}));
    std::ostringstream text;
    DumpObjectData(7, {entries[0]}, text);
    // The dump shows the last position alone: 40,50,6 appears and 1,2,3 does not.
    EXPECT_EQ(text.str(), "\n[7] test\\thing\npath = ->40,50,6");

    for (const bool packed : {false, true})
    {
        NetStream stream(std::make_unique<BitStream>(), packed);
        WriteObjectData(stream, 7, entries);
        const std::vector<uint8_t> plainBytes{3, 0, 'p', 0, 'q', 0x80};
        // 110011 (the length 3), then the bytes from the seventh bit on, then the flag.
        const std::vector<uint8_t> packedBytes{0xCD, 0xC0, 0x01, 0xC6};
        // Plain, the length is two bytes with the low one first, and the flag is the top bit of a
        // last byte. Packed, 110011 is followed by 01110000, 00000000, 01110001 and the flag 1,
        // which regroups to 11001101 11000000 00000001 11000110.
        EXPECT_EQ(WireBytes(stream), packed ? packedBytes : plainBytes);

        GameObjectPtr receiver = MakeObject(8);
        receiver->AddVariable("flag", false);
        ASSERT_TRUE(ReadObjectData(8, entries, stream)) << packed;
        ASSERT_NE(receiver->GetPath(), nullptr);
        EXPECT_EQ(static_cast<TextPath*>(receiver->GetPath())->text, std::string("p\0q", 3));
        EXPECT_TRUE(receiver->pathChanged);
        EXPECT_TRUE(receiver->GetVariable<bool>(Key("flag")));
        receiver.Release();
        // The next pass registers id 8 again, so the handle is released and the object removed
        // first.
        GAMEOBJECTMANAGER().RemoveObject(8);
    }
}

TEST_F(PathData, WithoutPathOrStoreTheLengthIsZeroAndTheBlockStaysReadable)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("flag", true);
    GameObjectPtr receiver = MakeObject(8);
    receiver->AddVariable("flag", false);
    receiver->SetPath(new TextPath("old"));

    // No store on either side: the path with its length is passed over.
    object->SetPath(new TextPath("unsendable"));
    NetStream stream(std::make_unique<BitStream>());
    WriteObjectData(stream, 7, entries);
    // The object has a path, but without a store it is written like none: length 0, then the flag.
    EXPECT_EQ(WireBytes(stream), (std::vector<uint8_t>{0, 0, 0x80}));
    const uint8_t stored[] = {2, 0, 'h', 'i', 0x80};
    BitStream bits(stored, sizeof stored);
    NetStream foreign(bits);
    ASSERT_TRUE(ReadObjectData(8, entries, foreign));
    EXPECT_EQ(static_cast<TextPath*>(receiver->GetPath())->text, "old");
    // The flag was false before, so it turns true only if the reader stepped over the two length
    // bytes and the two bytes of "hi".
    EXPECT_TRUE(receiver->GetVariable<bool>(Key("flag"))) << "the value after the path";

    // With a store, the length 0 of an object without path clears the receiver's path.
    TextPathStore store;
    GameObject::SetPathStore(&store);
    object->SetPath(nullptr);
    // The first block is still unread in this stream; without the reset the read would start
    // there.
    stream.Reset(false);
    WriteObjectData(stream, 7, entries);
    ASSERT_TRUE(ReadObjectData(8, entries, stream));
    // Length 0 clears the path when a store is set; without a store the receiver kept its old path
    // above.
    EXPECT_EQ(receiver->GetPath(), nullptr);
}

TEST_F(PathData, TheCollisionSystemInstallsItsStoreWithTheGroundMesh)
{
    ASSERT_TRUE(MakeTerrain(2, 5, 200.0f));
    Singleton<CollisionSystemImpl>::Destroy();
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetSizeShapeRange(4, 10.0f, 100.0f);
    // The mesh gets the same tiles, cells per side and cell size as the terrain made above.
    ASSERT_TRUE(collision.LoadPathEngine(2, 5, 200));
    ASSERT_NE(GameObject::GetPathStore(), nullptr);

    iPath* path = new pathfinding::Path(
        {collision.PositionForPoint(100, 100), collision.PositionForPoint(1500, 700)});
    // Checks the premise of the test: the end point has found a cell of the mesh.
    ASSERT_NE(path->position(1).cell, -1);
    GameObjectPtr object = MakeObject(7);
    object->AddVariable("flag", true);
    object->SetPath(path);
    GameObjectPtr receiver = MakeObject(8);
    receiver->AddVariable("flag", false);
    NetStream stream(std::make_unique<BitStream>(), true);
    WriteObjectData(stream, 7, entries);
    ASSERT_TRUE(ReadObjectData(8, entries, stream));
    ASSERT_NE(receiver->GetPath(), nullptr);
    ASSERT_EQ(receiver->GetPath()->size(), path->size());
    EXPECT_EQ(receiver->GetPath()->position(path->size() - 1), path->position(path->size() - 1));

    // The handles and objects, with the paths they hold, go before the collision system whose
    // store made the received path.
    object.Release();
    receiver.Release();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    Singleton<CollisionSystemImpl>::Destroy();
    EXPECT_EQ(GameObject::GetPathStore(), nullptr);
    Singleton<TerrainImpl>::Destroy();
    Singleton<EventSystem>::Destroy();
}

} // namespace
