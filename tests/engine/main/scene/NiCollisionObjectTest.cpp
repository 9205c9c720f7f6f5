/*
 * Checks the two-way link between a scene object and its collision object, and the name lookup of
 * an object palette. A small counting subclass stands in for a real collision object; the fixture
 * registers a loader for it, so the tests that stream can read it back. The link tests replace one
 * side or let it die and then look at the other. The copying tests send linked objects through a
 * memory buffer or a shared clone context and check that links lead to the new objects, not the
 * sources.
 */
#include "engine/main/scene/NiCollisionObject.h"
#include "engine/main/SceneTestSupport.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// Counts the UpdateWorldData calls it receives, so a test can tell which collision object an
// Update of the scene object reached.
class TestCollision : public NiCollisionObject
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit TestCollision(NiAVObject* object = nullptr) : NiCollisionObject(object) {}
    void UpdateWorldData() override { ++m_iWorldUpdates; }
    void ModelDataChanged() override {}
    // The copy starts without a scene object and with its counter at 0; CopyFieldsTo brings over
    // the inherited state, with the context carrying the links between copies.
    NiObject* CreateCopy(NiCloneContext& context) override
    {
        auto* copy = new TestCollision;
        CopyFieldsTo(copy, context);
        return copy;
    }
    int m_iWorldUpdates = 0;
};

NI_IMPLEMENT_CLASS(TestCollision, NiCollisionObject);
NI_IMPLEMENT_STREAM_CREATE(TestCollision)

class NiCollisionObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        EnsureSceneClassesRegistered();
        // The string has to match the class name given to NI_IMPLEMENT_CLASS, since loading picks
        // the creator by name.
        NiSceneStream::RegisterClassLoader("TestCollision", &TestCollision::CreateObject);
    }
};
} // namespace

TEST_F(NiCollisionObjectTest, SceneObjectAndCollisionPointAtEachOther)
{
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    // Passing the leaf to the constructor is enough to install the object on it; no
    // SetCollisionObject call follows.
    NiRefPtr<TestCollision> first = new TestCollision(leaf);
    EXPECT_EQ(leaf->GetCollisionObject(), first.Get());
    // Replaces first on the leaf. The local pointer keeps first alive, so its cleared link and
    // unchanged counter can still be read below.
    NiRefPtr<TestCollision> second = new TestCollision(leaf);
    EXPECT_EQ(leaf->GetCollisionObject(), second.Get());
    EXPECT_EQ(second->GetSceneObject(), leaf.Get());

    leaf->Update(0.0f);
    EXPECT_EQ(second->m_iWorldUpdates, 1);
    EXPECT_EQ(first->m_iWorldUpdates, 0);

    // The link back holds no reference: a replaced collision object, and one
    // that outlives its scene object, no longer link it.
    EXPECT_EQ(first->GetSceneObject(), nullptr);
    // Drops the last reference to the leaf while second lives on, so the leaf has to clear the
    // link as it goes.
    leaf = nullptr;
    EXPECT_EQ(second->GetSceneObject(), nullptr);
}

// A file whose root is a collision object, its scene object held by nothing
// else, loads; saving it again must not reach the scene object gone meanwhile.
TEST_F(NiCollisionObjectTest, CollisionObjectOutlivingItsSceneObjectSavesWithoutIt)
{
    // Declared outside the block because the bytes must outlive the leaf and the stream that wrote
    // them.
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    {
        NiRefPtr<TestLeaf> leaf = new TestLeaf;
        NiSceneStream out;
        out.AddRoot(new TestCollision(leaf));
        ASSERT_TRUE(out.SaveToBuffer(buffer, size));
    }
    NiSceneStream in;
    ASSERT_TRUE(in.LoadFromBuffer(buffer.get(), size));
    ASSERT_EQ(in.GetRootCount(), 1u);
    auto* loaded = NiDynamicCast<TestCollision>(in.GetRootAt(0));
    ASSERT_NE(loaded, nullptr);
    // After loading, nothing but the collision object's non-owning link referred to the loaded
    // leaf, so the leaf is gone and the link reads null.
    EXPECT_EQ(loaded->GetSceneObject(), nullptr);
    NiSceneStream again;
    // The stream named in is still in scope and keeps loaded alive while it is saved a second
    // time.
    again.AddRoot(loaded);
    ASSERT_TRUE(again.SaveToBuffer(buffer, size));
}

TEST_F(NiCollisionObjectTest, Equality)
{
    NiRefPtr<TestCollision> a = new TestCollision;
    NiRefPtr<TestCollision> b = new TestCollision;
    EXPECT_TRUE(a->IsEqual(b));
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    // One object now has a scene object and the other has none, which is enough to make them
    // unequal.
    b->SetSceneObject(leaf);
    EXPECT_FALSE(a->IsEqual(b));
}

TEST_F(NiCollisionObjectTest, RoundTripAndCloneWithTheSceneObject)
{
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    // Links from the leaf's side this time; the constructor used in the first test links from the
    // collision object's side.
    leaf->SetCollisionObject(new TestCollision);
    NiObjectPtr loaded = RoundTrip(leaf);
    auto* copy = NiDynamicCast<TestLeaf>(loaded);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetCollisionObject(), nullptr);
    EXPECT_EQ(copy->GetCollisionObject()->GetSceneObject(), copy);
    EXPECT_TRUE(copy->IsEqual(leaf));

    NiObjectPtr clone = leaf->Clone();
    auto* cloned = static_cast<TestLeaf*>(clone.Get());
    ASSERT_NE(cloned->GetCollisionObject(), nullptr);
    // A clone gets a collision object of its own. Sharing the source's would leave one link back
    // for two scene objects.
    EXPECT_NE(cloned->GetCollisionObject(), leaf->GetCollisionObject());
    EXPECT_EQ(cloned->GetCollisionObject()->GetSceneObject(), cloned);
}

TEST_F(NiCollisionObjectTest, PaletteFindsAndCachesNames)
{
    NiNodePtr root = new NiNode;
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    leaf->SetName("door");
    root->AttachChild(leaf);
    NiRefPtr<NiDefaultAVObjectPalette> palette = new NiDefaultAVObjectPalette(root);
    // Building the palette stores no names. The first successful lookup searches the scene and
    // adds the entry, taking the count from 0 to 1.
    EXPECT_EQ(palette->GetCount(), 0u);
    EXPECT_EQ(palette->GetAVObject("door"), leaf.Get());
    EXPECT_EQ(palette->GetCount(), 1u);
    // The cached entry answers even after the object left the scene.
    root->DetachChild(leaf);
    EXPECT_EQ(palette->GetAVObject("door"), leaf.Get());
    EXPECT_EQ(palette->GetAVObject("window"), nullptr);

    // Setting a null object removes the entry. The next lookup has to search the scene again and
    // finds nothing, because the leaf was detached above.
    palette->SetAVObject("door", nullptr);
    EXPECT_EQ(palette->GetCount(), 0u);
    EXPECT_EQ(palette->GetAVObject("door"), nullptr);
}

TEST_F(NiCollisionObjectTest, PaletteRoundTripAndClone)
{
    NiNodePtr root = new NiNode;
    NiRefPtr<TestLeaf> leaf = new TestLeaf;
    leaf->SetName("lamp");
    root->AttachChild(leaf);
    NiRefPtr<NiDefaultAVObjectPalette> palette = new NiDefaultAVObjectPalette(root);
    palette->SetAVObject("lamp", leaf);
    // The palette travels with the scene as extra roots of one file.
    NiSceneStream out;
    // The order of the AddRoot calls fixes the indices used after loading: 0 is the scene, 1 the
    // palette.
    out.AddRoot(root);
    out.AddRoot(palette);
    std::unique_ptr<char[]> buffer;
    uint32_t size = 0;
    ASSERT_TRUE(out.SaveToBuffer(buffer, size));
    NiSceneStream in;
    ASSERT_TRUE(in.LoadFromBuffer(buffer.get(), size));
    ASSERT_EQ(in.GetRootCount(), 2u);
    auto* loadedRoot = NiDynamicCast<NiNode>(in.GetRootAt(0));
    auto* loadedPalette = NiDynamicCast<NiDefaultAVObjectPalette>(in.GetRootAt(1));
    ASSERT_TRUE(loadedRoot && loadedPalette);
    // Both roots went into one file, so the palette's links resolve to the objects loaded beside
    // it rather than to the originals.
    EXPECT_EQ(loadedPalette->GetScene(), loadedRoot);
    EXPECT_EQ(loadedPalette->GetAVObject("lamp"), loadedRoot->GetAt(0));
    EXPECT_TRUE(loadedPalette->IsEqual(palette));

    // A clone of the palette alone has no scene and no entries.
    NiObjectPtr clone = palette->Clone();
    auto* copy = static_cast<NiDefaultAVObjectPalette*>(clone.Get());
    EXPECT_EQ(copy->GetScene(), nullptr);
    EXPECT_EQ(copy->GetCount(), 0u);

    // Cloned with its scene, it names the clones.
    NiCloneContext context;
    // Both copies are created in one context before either is finished. The palette's scene and
    // entries can be redirected only when the context already knows the copies they should lead
    // to; separate contexts would lose that, as with the lone clone above.
    NiObjectPtr sceneCopy = root->CreateCopy(context);
    NiObjectPtr paletteCopy = palette->CreateCopy(context);
    root->FinishCopy(context);
    palette->FinishCopy(context);
    auto* copiedPalette = static_cast<NiDefaultAVObjectPalette*>(paletteCopy.Get());
    EXPECT_EQ(copiedPalette->GetScene(), sceneCopy.Get());
    EXPECT_EQ(copiedPalette->GetAVObject("lamp"), static_cast<NiNode*>(sceneCopy.Get())->GetAt(0));
}
