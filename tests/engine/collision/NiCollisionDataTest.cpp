/*
 * Saves, loads and moves collision data attached to scene objects, then checks the outcome against
 * known bytes or values worked out by hand. Records come from objects that are saved, from bytes
 * put together field by field, and from seed files on disk. Single records pass through
 * FieldStream with a save or load callback; whole files pass through NiSceneStream, whose roots
 * lead to a node and on to its collision object. The other checks follow the link between a
 * collision object and its scene object, both when the shape moves and when the link names the
 * wrong holder.
 */
#include "CollisionTestSupport.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/main/TestObjects.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/scene/NiNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {
// Fills a link field in the hand-built node record to say that no object is linked there.
constexpr uint32_t NoLink = 0xFFFFFFFF;

class NiCollisionDataTest : public ::testing::Test
{
protected:
    // googletest calls this before each test body, so a test run alone through a filter still has
    // collision started.
    void SetUp() override { EnsureCollisionStarted(); }
};

// Compares whole lines of the debug text, so a changed space makes it false just as a missing line
// does.
bool HasLine(const NiObject& object, const std::string& line)
{
    NiDebugStrings lines;
    object.GetDebugStrings(lines);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Builds triangles that all share vertex 0: Fan(4) gives (0, 1, 2) and (0, 2, 3). Needs at least
// two vertices, since the count less two is kept in 16 unsigned bits and one vertex would give
// 65535 triangles. The result is a raw pointer, which callers put in a smart pointer at once.
NiTriShape* Fan(uint16_t vertexCount)
{
    auto vertices = std::make_unique<NiPoint3[]>(vertexCount);
    const uint16_t triangles = vertexCount - 2;
    auto list = std::make_unique<uint16_t[]>(3u * triangles);
    for (uint16_t i = 0; i < vertexCount; ++i)
    {
        // Each position follows from its index, so expected world positions can be worked out by
        // hand: vertex 3 is (3, 1, 0) and vertex 299 is (299, 1, 0).
        vertices[i] = NiPoint3(float(i), float(i % 2), 0.0f);
    }
    for (uint16_t t = 0; t < triangles; ++t)
    {
        list[3 * t] = 0;
        list[3 * t + 1] = t + 1;
        list[3 * t + 2] = t + 2;
    }
    return new NiTriShape(vertexCount, std::move(vertices), nullptr, nullptr, nullptr, 0, 0,
                          triangles, std::move(list));
}

// A 5.0.0.18 file with one node whose own record carries the old collision
// value in its flags and, when asked, a sphere volume.
NifBytes LegacyNode(uint32_t oldValue, bool withVolume)
{
    NifBytes bytes;
    bytes.Header(V(5, 0, 0, 18), 1).U16(1).String("NiNode").U16(0).U32(0);
    bytes.U32(0).String("legacy").U32(0).U32(NoLink);
    // The old value sits one bit up in the flags: 2 is stored as 4, 4 as 8, and bit 0 stays clear.
    bytes.U16(static_cast<uint16_t>(oldValue << 1));
    // Zero translation, nine floats of identity rotation and a scale of one.
    for (float f : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 1.f})
    {
        bytes.Float(f);
    }
    // The last byte tells the reader whether a volume follows. It must agree with the branch
    // below, or the fields after it would be read from the wrong place.
    bytes.Float(0).Float(0).Float(0).U32(0).U8(withVolume ? 1 : 0);
    if (withVolume)
    {
        bytes.U32(0).Float(1).Float(2).Float(3).Float(4);
    }
    // Two empty lists end the node. The last two values are the file's footer, one root with index
    // 0, which is why the test finds this node at GetRootAt(0).
    return bytes.U32(0).U32(0).U32(1).U32(0);
}
} // namespace

TEST_F(NiCollisionDataTest, StreamFormAndModes)
{
    NiCollisionData data;
    EXPECT_TRUE(HasLine(data, "m_ePropagationMode = PROPAGATE_ALWAYS"));
    EXPECT_TRUE(HasLine(data, "m_eCollisionMode = NOTEST"));
    // The qualified call writes the base class part alone. Its size is subtracted below, and its
    // bytes become the prefix of the hand-made records.
    const auto base =
        FieldStream().Write([&](NiSceneStream& s) { data.NiCollisionObject::SaveBinary(s); });
    const auto bare = FieldStream().Write([&](NiSceneStream& s) { data.SaveBinary(s); });
    // Two 32-bit modes and a one-byte volume flag: 4 + 4 + 1 = 9.
    EXPECT_EQ(bare.size() - base.size(), 9u);

    data.SetCollisionMode(NiCollisionData::USE_ABV);
    data.SetPropagationMode(NiCollisionData::PROPAGATE_ON_FAILURE);
    data.SetModelABV(std::make_unique<NiSphereBV>(2.0f, NiPoint3(1, 2, 3)));
    const auto saved = FieldStream().Write([&](NiSceneStream& s) { data.SaveBinary(s); });
    NiCollisionData loaded;
    ASSERT_TRUE(FieldStream().Read(saved, [&](NiSceneStream& s) { loaded.LoadBinary(s); }));
    // Saving the loaded object again must give the same bytes, which covers the stored fields
    // without a getter for each.
    EXPECT_EQ(FieldStream().Write([&](NiSceneStream& s) { loaded.SaveBinary(s); }), saved);
    ASSERT_NE(loaded.GetWorldABV(), nullptr);
    EXPECT_EQ(loaded.GetWorldABV()->Type(), NiBoundingVolume::SPHERE_BV);
    // Equal modes and volumes of one kind compare equal whatever their size.
    NiCollisionData other;
    other.SetCollisionMode(NiCollisionData::USE_ABV);
    other.SetPropagationMode(NiCollisionData::PROPAGATE_ON_FAILURE);
    other.SetModelABV(std::make_unique<NiSphereBV>(9.0f));
    EXPECT_TRUE(loaded.IsEqual(&other));

    std::vector<char> unknownMode(base);
    // Propagation mode 2, collision mode 7 and no volume. The record has the right length, so it
    // loads, and the mode without a name is reported as unknown.
    const FieldBytes modeSeven = FieldBytes().U32(2).U32(7).U8(0);
    unknownMode.insert(unknownMode.end(), modeSeven.Bytes().begin(), modeSeven.Bytes().end());
    NiCollisionData odd;
    ASSERT_TRUE(FieldStream().Read(unknownMode, [&](NiSceneStream& s) { odd.LoadBinary(s); }));
    EXPECT_TRUE(HasLine(odd, "m_eCollisionMode = UNKNOWN!!!"));

    std::vector<char> badVolume(base);
    // The flag byte is 1 here and announces a volume of kind 11, which must fail the load and
    // leave no model volume behind.
    const FieldBytes kindEleven = FieldBytes().U32(2).U32(3).U8(1).U32(11);
    badVolume.insert(badVolume.end(), kindEleven.Bytes().begin(), kindEleven.Bytes().end());
    NiCollisionData refused;
    EXPECT_FALSE(FieldStream().Read(badVolume, [&](NiSceneStream& s) { refused.LoadBinary(s); }));
    EXPECT_EQ(refused.GetModelABV(), nullptr);
}

TEST_F(NiCollisionDataTest, OldSceneRecordsLoadTheirCollisionSettings)
{
    struct Case
    {
        uint32_t m_uiOldValue;
        bool m_bVolume;
        uint32_t m_ePropagation;
        uint32_t m_eCollision;
    };
    // The one row with a volume expects USE_ABV. The two rows without one differ by old value: 4
    // gives NOTEST and 0 gives USE_OBB.
    const Case cases[] = {
        {2, true, NiCollisionData::PROPAGATE_ON_SUCCESS, NiCollisionData::USE_ABV},
        {4, false, NiCollisionData::PROPAGATE_ALWAYS, NiCollisionData::NOTEST},
        {0, false, NiCollisionData::PROPAGATE_NEVER, NiCollisionData::USE_OBB},
    };
    for (const Case& c : cases)
    {
        const NifBytes bytes = LegacyNode(c.m_uiOldValue, c.m_bVolume);
        // The node and data pointers below are raw, so they are used only while this stream is
        // alive.
        NiSceneStream stream;
        ASSERT_TRUE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()))
            << c.m_uiOldValue << ": " << stream.GetLastErrorMessage();
        auto* node = NiDynamicCast<NiNode>(stream.GetRootAt(0));
        ASSERT_NE(node, nullptr);
        auto* data = NiDynamicCast<NiCollisionData>(node->GetCollisionObject());
        ASSERT_NE(data, nullptr) << c.m_uiOldValue;
        EXPECT_EQ(data->GetPropagationMode(), c.m_ePropagation) << c.m_uiOldValue;
        EXPECT_EQ(data->GetCollisionMode(), c.m_eCollision) << c.m_uiOldValue;
        EXPECT_EQ(data->GetSceneObject(), node);
        EXPECT_EQ(data->GetModelABV() != nullptr, c.m_bVolume);
    }
}

TEST_F(NiCollisionDataTest, FollowsItsSceneObject)
{
    NiTriShapePtr shape = Fan(4);
    // The constructor attaches the new object to the shape, as the next check confirms, so no
    // smart pointer is needed here.
    auto* data = new NiCollisionData(shape);
    EXPECT_EQ(shape->GetCollisionObject(), data);
    data->SetCollisionMode(NiCollisionData::USE_TRI);
    // Looks at the four bits of 0x33 and ignores the others. They must be set under USE_TRI and
    // stay set after the change to USE_ABV.
    EXPECT_EQ(shape->GetModelData()->GetKeepFlags() & 0x33, 0x33);
    data->SetCollisionMode(NiCollisionData::USE_ABV);
    EXPECT_EQ(shape->GetModelData()->GetKeepFlags() & 0x33, 0x33);

    data->SetModelABV(std::make_unique<NiSphereBV>(1.0f, NiPoint3(1, 0, 0)));
    shape->SetTranslate(NiPoint3(0, 10, 0));
    shape->SetScale(2.0f);
    // The world volume is read after this update: centre (1, 0, 0) doubled and moved by (0, 10, 0)
    // gives (2, 10, 0), and radius 1 becomes 2.
    shape->Update(0.0f);
    const auto& world = static_cast<const NiSphereBV&>(*data->GetWorldABV());
    EXPECT_EQ(world.GetCenter(), NiPoint3(2, 10, 0));
    EXPECT_EQ(world.GetRadius(), 2.0f);

    data->CreateWorldVertices();
    data->UpdateWorldVertices();
    ASSERT_NE(data->GetWorldVertices(), nullptr);
    // Vertex 3 is (3, 1, 0) in the model; doubled and moved up by 10 it is (6, 12, 0).
    EXPECT_EQ(data->GetWorldVertices()[3], NiPoint3(6, 12, 0));

    // Larger data replaces the old: the copies made for the old data go, and
    // are made again for the new data on request.
    NiTriShapePtr larger = Fan(300);
    shape->SetModelData(larger->GetModelData());
    EXPECT_EQ(data->GetWorldVertices(), nullptr);
    data->UpdateWorldVertices();
    data->CreateOBBTree(1);
    ASSERT_NE(data->GetWorldVertices(), nullptr);
    // Index 299 exists only in the larger data, so a buffer still sized for four vertices could
    // not hold it. The shape has not moved: (299, 1, 0) becomes (598, 12, 0).
    EXPECT_EQ(data->GetWorldVertices()[299], NiPoint3(598, 12, 0));
    ASSERT_NE(data->GetOBBTree(), nullptr);
}

// The collision object holds no reference to its scene object: a file whose
// collision object links a scene object other than the one holding it would leave
// that link pointing at freed memory once the other object is gone (here at once,
// as nothing else holds it). Such a file is refused, whichever side reads first.
TEST_F(NiCollisionDataTest, LinkToASceneObjectThatDoesNotHoldItIsRefused)
{
    NiNodePtr holder = new NiNode;
    NiNodePtr other = new NiNode;
    auto* data = new NiCollisionData(holder);
    data->SetModelABV(std::make_unique<NiSphereBV>(1.0f));
    // Taken over by the other node, which the file then holds only through
    // the collision object's link.
    other->SetCollisionObject(data);
    // The two sides now disagree: holder still links data, while data names other. The test rests
    // on this state, so it stops here if it cannot be set up.
    ASSERT_EQ(holder->GetCollisionObject(), data);
    ASSERT_EQ(data->GetSceneObject(), other);

    NiSceneStream saver;
    saver.AddRoot(holder);
    std::unique_ptr<char[]> bytes;
    uint32_t size = 0;
    ASSERT_TRUE(saver.SaveToBuffer(bytes, size));

    NiSceneStream stream;
    EXPECT_FALSE(stream.LoadFromBuffer(bytes.get(), size));
    EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE);
    EXPECT_EQ(stream.GetRootCount(), 0u);
}

TEST_F(NiCollisionDataTest, SeedScenesLoadOrAreRefused)
{
    const std::filesystem::path corpus =
        std::filesystem::path(TOLVENAR_SOURCE_DIR) / "fuzz" / "corpus" / "nif_stream";
    // Seeds that must be refused. A collision seed not named here is expected to load, so a new
    // damaged seed has to be added to this set.
    const std::set<std::string> damaged = {
        "collision_unknown_kind.nif", "collision_union_count_huge.nif",
        "collision_nested_too_deep.nif", "collision_link_to_unheld_object.nif"};
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("collision_"))
        {
            continue;
        }
        ++seeds;
        NiSceneStream stream;
        const bool loaded = stream.LoadFile(entry.path().string().c_str());
        EXPECT_EQ(loaded, !damaged.contains(name)) << name << ": " << stream.GetLastErrorMessage();
        if (!loaded)
        {
            EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE) << name;
            continue;
        }
        if (name == "collision_root_outlives_its_node.nif")
        {
            // Its only root is the collision object; the node that held it, held
            // by nothing, went after loading and is no longer linked.
            auto* data = NiDynamicCast<NiCollisionData>(stream.GetRootAt(0));
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->GetSceneObject(), nullptr);
            continue;
        }
        auto* node = NiDynamicCast<NiNode>(stream.GetRootAt(0));
        ASSERT_NE(node, nullptr) << name;
        EXPECT_NE(NiDynamicCast<NiCollisionData>(node->GetCollisionObject()), nullptr) << name;
    }
    // Guards against a loop that passes because it found too few files. Adding or removing a
    // collision seed means changing this count.
    EXPECT_EQ(seeds, 15);
}
