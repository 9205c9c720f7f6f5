// Scene-graph blocks in the forms of older file versions, built byte by byte.
#include "engine/main/SceneTestSupport.h"
#include "engine/main/TestObjects.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/lights/NiAmbientLight.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/stream/NiSceneStream.h"

#include <gtest/gtest.h>

namespace {
class NiSceneLegacyBlocksTest : public testing::Test
{
protected:
    void SetUp() override { EnsureSceneClassesRegistered(); }
};

constexpr uint32_t NullLink = 0xFFFFFFFF;

// A one-object file of the class up to the start of its object block.
NifBytes FileStart(uint32_t version, const char* className)
{
    NifBytes bytes;
    bytes.Header(version, 1).U16(1).String(className).U16(0).U32(0);
    return bytes;
}

// The blocks of the object, the named object and the scene object (5.0.0.19
// up to 10.1.0.113), with identity transforms and the given flags.
void SceneObjectBlocks(NifBytes& bytes, uint16_t flags)
{
    bytes.U32(0).String("object").U32(0).U32(NullLink);
    bytes.U16(flags).Float(0).Float(0).Float(0);
    for (int i = 0; i < 9; ++i)
    {
        bytes.Float(i % 4 == 0 ? 1.0f : 0.0f);
    }
    bytes.Float(1.0f).U32(0).U32(NullLink);
}

NiObjectPtr Load(NifBytes& bytes)
{
    bytes.U32(1).U32(0);
    NiSceneStream stream;
    if (!stream.LoadFromBuffer(bytes.Data(), bytes.Size()) || stream.GetRootCount() != 1)
    {
        ADD_FAILURE() << stream.GetLastErrorMessage();
        return nullptr;
    }
    return stream.GetRootAt(0);
}
} // namespace

TEST_F(NiSceneLegacyBlocksTest, BillboardModeFromTheSceneObjectFlags)
{
    const uint32_t version = NiSceneStream::GetVersion(10, 0, 1, 1);
    NifBytes bytes = FileStart(version, "NiBillboardNode");
    SceneObjectBlocks(bytes, 0x0500);
    bytes.U32(0).U32(0); // children, effects
    NiObjectPtr loaded = Load(bytes);
    auto* node = NiDynamicCast<NiBillboardNode>(loaded);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetMode(), 5);
    EXPECT_EQ(node->GetFlags(), 0x0000); // only bits 0-5 stay with the object
}

TEST_F(NiSceneLegacyBlocksTest, LODNodeWithInlineRanges)
{
    const uint32_t version = NiSceneStream::GetVersion(10, 0, 1, 11);
    NifBytes bytes = FileStart(version, "NiLODNode");
    SceneObjectBlocks(bytes, 0x000E);
    bytes.U32(0).U32(0);              // children, effects
    bytes.U16(1).U32(0);              // switch flags, index
    bytes.Float(1).Float(2).Float(3); // centre
    bytes.U32(2).Float(0).Float(10).Float(10).Float(40);
    NiObjectPtr loaded = Load(bytes);
    auto* node = NiDynamicCast<NiLODNode>(loaded);
    ASSERT_NE(node, nullptr);
    auto* ranges = NiDynamicCast<NiRangeLODData>(node->GetLODData());
    ASSERT_NE(ranges, nullptr);
    EXPECT_EQ(ranges->GetCenter(), NiPoint3(1, 2, 3));
    ASSERT_EQ(ranges->GetNumRanges(), 2u);
    EXPECT_EQ(ranges->GetRange(1).m_fFar, 40.0f);
}

TEST_F(NiSceneLegacyBlocksTest, EffectWithoutSwitchByteStaysOn)
{
    const uint32_t version = NiSceneStream::GetVersion(10, 1, 0, 101);
    NifBytes bytes = FileStart(version, "NiAmbientLight");
    SceneObjectBlocks(bytes, 0x000E);
    bytes.U32(0);      // unaffected nodes
    bytes.Float(0.5f); // dimmer
    for (int i = 0; i < 9; ++i)
    {
        bytes.Float(0.25f);
    }
    NiObjectPtr loaded = Load(bytes);
    auto* light = NiDynamicCast<NiAmbientLight>(loaded);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->GetSwitch());
    EXPECT_EQ(light->GetDimmer(), 0.5f);
    EXPECT_EQ(light->GetSpecularColor(), NiColor(0.25f, 0.25f, 0.25f));
}

TEST_F(NiSceneLegacyBlocksTest, ANodeThatContainsItselfIsRefused)
{
    const uint32_t version = NiSceneStream::CurrentVersion;
    NifBytes bytes;
    bytes.Header(version, 1).U16(1).String("NiNode").U16(0).U32(0);
    // Today's blocks: no group index, then as above.
    bytes.String("loop").U32(0).U32(NullLink);
    bytes.U16(0x000E).Float(0).Float(0).Float(0);
    for (int i = 0; i < 9; ++i)
    {
        bytes.Float(i % 4 == 0 ? 1.0f : 0.0f);
    }
    bytes.Float(1.0f).U32(0).U32(NullLink);
    bytes.U32(1).U32(0).U32(0); // one child: itself; no effects
    bytes.U32(1).U32(0);
    NiSceneStream stream;
    EXPECT_FALSE(stream.LoadFromBuffer(bytes.Data(), bytes.Size()));
    EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE);
}
