/*
 * Checks how level-of-detail data picks a level, either from distance ranges or from the projected
 * size of a bound. Some tests call UpdateWorldData by hand on data that stands alone; others
 * attach the data to a node and let the node's Update do it. In both cases the world data has to
 * be current before GetLODLevel compares it with the camera. Further tests cover the mapping of a
 * global level to an index, and streaming and duplication.
 */
#include "engine/main/SceneTestSupport.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/lod/NiLODNode.h"
#include "engine/main/scene/lod/NiRangeLODData.h"
#include "engine/main/scene/lod/NiScreenLODData.h"

#include <gtest/gtest.h>

namespace {
class NiLODDataTest : public testing::Test
{
protected:
    void SetUp() override { EnsureSceneClassesRegistered(); }
};

// A camera at the origin looking along +x.
NiCameraPtr CameraAt(const NiPoint3& position)
{
    NiCameraPtr camera = new NiCamera;
    camera->SetTranslate(position);
    // SetTranslate changes the local position; Update carries it into the world transform that the
    // level choice depends on.
    camera->Update(0.0f);
    return camera;
}

// Builds range data whose level numbers follow the order of the list, each pair being near and
// far. The count is set first so that the slots exist before SetRange fills them. An empty list
// gives data without ranges.
NiRefPtr<NiRangeLODData> Ranges(std::initializer_list<std::pair<float, float>> ranges)
{
    NiRefPtr<NiRangeLODData> data = new NiRangeLODData;
    data->SetNumRanges(static_cast<uint32_t>(ranges.size()));
    uint32_t i = 0;
    for (const auto& range : ranges)
    {
        data->SetRange(i++, range.first, range.second);
    }
    return data;
}
} // namespace

TEST_F(NiLODDataTest, RangeLevelsByDepthAlongTheView)
{
    NiRefPtr<NiRangeLODData> data = Ranges({{0, 10}, {10, 50}});
    NiLODNodePtr node = new NiLODNode;
    node->Update(0.0f);
    // The data is not attached to the node, so the node's Update does not reach it and this call
    // has to be made by hand.
    data->UpdateWorldData(*node);
    const struct
    {
        float cameraX;
        int32_t level;
    } cases[] = {{0.0f, 0}, {-10.0f, 1}, {-49.0f, 1}, {-50.0f, -1}, {-5.0f, 0}};
    // The node sits at the origin, so the depth is minus cameraX. A range includes its near end
    // and excludes its far end: depth 10 gives level 1, not 0, and depth 50 lies outside both
    // ranges and gives -1.
    for (const auto& entry : cases)
    {
        NiCameraPtr camera = CameraAt(NiPoint3(entry.cameraX, 0, 0));
        EXPECT_EQ(data->GetLODLevel(*camera, *node), entry.level) << entry.cameraX;
    }
    // Sideways to the node the depth along the view is 0 at any distance.
    NiCameraPtr sideways = CameraAt(NiPoint3(0, 200, 0));
    EXPECT_EQ(data->GetLODLevel(*sideways, *node), 0);
    // Overlapping ranges: the first listed one wins.
    NiRefPtr<NiRangeLODData> overlapping = Ranges({{5, 20}, {0, 100}});
    overlapping->UpdateWorldData(*node);
    // Depth 10 lies in both ranges, 5 to 20 and 0 to 100, and the result is index 0.
    EXPECT_EQ(overlapping->GetLODLevel(*CameraAt(NiPoint3(-10, 0, 0)), *node), 0);
    EXPECT_EQ(Ranges({})->GetLODLevel(*sideways, *node), -1);
}

TEST_F(NiLODDataTest, RangeWorldDataFollowsTheNode)
{
    NiRefPtr<NiRangeLODData> data = Ranges({{1, 2}});
    data->SetCenter(NiPoint3(1, 0, 0));
    NiLODNodePtr node = new NiLODNode;
    node->SetScale(3.0f);
    node->SetTranslate(NiPoint3(0, 5, 0));
    // Once attached, the data is refreshed by the node's own Update. The center becomes 3 x (1, 0,
    // 0) + (0, 5, 0) = (3, 5, 0), and the range 1 to 2 scales to 3 to 6.
    node->SetLODData(data);
    node->Update(0.0f);
    EXPECT_EQ(data->GetWorldCenter(), NiPoint3(3, 5, 0));
    EXPECT_EQ(data->GetRange(0).m_fWorldNear, 3.0f);
    EXPECT_EQ(data->GetRange(0).m_fWorldFar, 6.0f);
}

TEST_F(NiLODDataTest, RangeIndexForAGlobalLevel)
{
    NiRefPtr<NiRangeLODData> ascending = Ranges({{0, 10}, {10, 20}, {20, 30}});
    // Levels outside the list are clamped to its ends: -3 gives 0, and 9 gives 2, the last of
    // three.
    EXPECT_EQ(ascending->GetLODIndex(-3), 0);
    EXPECT_EQ(ascending->GetLODIndex(1), 1);
    EXPECT_EQ(ascending->GetLODIndex(9), 2);
    // Out of order: each pass takes the first range beyond the last near.
    NiRefPtr<NiRangeLODData> shuffled = Ranges({{20, 30}, {0, 10}, {10, 20}});
    // The answer is a position in the list as given, not a rank by distance: level 2 gives 0, the
    // entry from 20 to 30.
    EXPECT_EQ(shuffled->GetLODIndex(2), 0);
    // Without ranges there is nothing to clamp to, so the result is -1.
    EXPECT_EQ(Ranges({})->GetLODIndex(0), -1);
}

TEST_F(NiLODDataTest, ScreenLevelsByProjectedSize)
{
    NiRefPtr<NiScreenLODData> data = new NiScreenLODData;
    data->SetBound(NiSphereBound(NiPoint3::ZERO, 1.0f));
    // Two proportions separate three levels: 0 from size 0.5 up, 1 from 0.2 up, and 2 below that.
    data->SetNumProportions(2);
    data->SetProportion(0, 0.5f);
    data->SetProportion(1, 0.2f);
    NiLODNodePtr node = new NiLODNode;
    node->Update(0.0f);
    data->UpdateWorldData(*node);
    // The default frustum is 1 wide: size = radius / distance x 2.
    const struct
    {
        float distance;
        int32_t level;
    } cases[] = {{2.0f / 0.6f, 0}, {2.0f / 0.3f, 1}, {2.0f / 0.1f, 2}, {0.5f, 0}};
    // The first three distances give sizes 0.6, 0.3 and 0.1, hence levels 0, 1 and 2. At distance
    // 0.5 the camera is inside the bound of radius 1, and the finest level is still chosen.
    for (const auto& entry : cases)
    {
        NiCameraPtr camera = CameraAt(NiPoint3(-entry.distance, 0, 0));
        EXPECT_EQ(data->GetLODLevel(*camera, *node), entry.level) << entry.distance;
    }
    EXPECT_EQ(data->GetLODIndex(-1), 0);
    EXPECT_EQ(data->GetLODIndex(7), 2);
}

TEST_F(NiLODDataTest, ScreenBoundFromTheChildren)
{
    NiRefPtr<NiScreenLODData> data = new NiScreenLODData;
    NiLODNodePtr node = new NiLODNode;
    NiRefPtr<TestLeaf> child = new TestLeaf(2.0f);
    child->SetTranslate(NiPoint3(0, 0, 4));
    node->AttachChild(child);
    node->SetTranslate(NiPoint3(10, 0, 0));
    // No bound was set on the data, so it takes one from the node's children. The world bound
    // includes the node's translation of 10 along x; the model bound is the same sphere in the
    // node's own frame.
    node->SetLODData(data);
    node->Update(0.0f);
    EXPECT_EQ(data->GetWorldBound(), NiSphereBound(NiPoint3(10, 0, 4), 2.0f));
    EXPECT_EQ(data->GetBound(), NiSphereBound(NiPoint3(0, 0, 4), 2.0f));
}

TEST_F(NiLODDataTest, StreamAndCopies)
{
    NiRefPtr<NiRangeLODData> ranges = Ranges({{0, 10}, {10, 50}});
    ranges->SetCenter(NiPoint3(1, 2, 3));
    NiObjectPtr loaded = RoundTrip(ranges);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsEqual(ranges));
    EXPECT_EQ(static_cast<NiRangeLODData*>(loaded.Get())->GetCenter(), NiPoint3(1, 2, 3));
    NiRefPtr<NiLODData> duplicate = ranges->Duplicate();
    EXPECT_TRUE(duplicate->IsEqual(ranges));

    NiRefPtr<NiScreenLODData> screen = new NiScreenLODData;
    screen->SetBound(NiSphereBound(NiPoint3(1, 1, 1), 4.0f));
    screen->SetNumProportions(1);
    screen->SetProportion(0, 0.25f);
    NiObjectPtr loadedScreen = RoundTrip(screen);
    ASSERT_TRUE(loadedScreen);
    EXPECT_TRUE(loadedScreen->IsEqual(screen));
    // Range data and screen data never match, whatever values they hold.
    EXPECT_FALSE(loadedScreen->IsEqual(ranges));
}
