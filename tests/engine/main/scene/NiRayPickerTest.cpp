/*
 * Checks ray picking on small trees whose hit distances can be worked out by hand. The fixture
 * hands PickLeafGeometry to NiPickWalk, so a picker walking a tree comes back to it for geometry,
 * and it passes the leaf's arrays on to the triangle test. A test then sets a root and options,
 * calls Pick and reads the records, which stay in the picker until a later Pick replaces them or
 * adds to them. Trees are updated before picking, since hits are worked out from world transforms
 * and bounds.
 */
#include "engine/main/scene/picking/NiRayPicker.h"
#include "engine/main/SceneTestSupport.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/picking/NiPickWalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// A leaf with one square-ish triangle in the plane x = depth of its model
// space, facing -x (toward a ray travelling along +x).
class PickLeaf : public TestLeaf
{
public:
    // The base gets a bound radius beyond the triangle's reach, so that the sphere test does not
    // reject a ray that would hit. At depth 5 the farthest corner is about 5.9 from the origin and
    // the radius is 15.
    explicit PickLeaf(float depth) : TestLeaf(depth + 10.0f)
    {
        // Corner order decides the facing: (c1 - c0) x (c2 - c0) = (0, 0, 4) x (0, 4, 0) = (-16,
        // 0, 0), which points to -x. Swapping two corners would make the front-only picks miss.
        m_kPositions = {NiPoint3(depth, -1, -1), NiPoint3(depth, -1, 3), NiPoint3(depth, 3, -1)};
        m_kColors = {NiColorA(1, 0, 0, 1), NiColorA(0, 1, 0, 1), NiColorA(0, 0, 1, 1)};
        m_kTexture = {NiTexCoordPair(0, 0), NiTexCoordPair(1, 0), NiTexCoordPair(0, 1)};
    }

    // Lends pointers into the leaf's own arrays, so the result is usable only while the leaf lives
    // and its vectors are not resized.
    NiPickTriangleSource Source() const
    {
        NiPickTriangleSource source;
        source.m_pkPositions = m_kPositions.data();
        source.m_uiVertexCount = static_cast<uint32_t>(m_kPositions.size());
        source.m_pkColors = m_kColors.data();
        source.m_pkTexture = m_kTexture.data();
        source.m_pusTriangles = m_ausTriangles;
        source.m_uiTriangleCount = 1;
        return source;
    }

    std::vector<NiPoint3> m_kPositions;
    std::vector<NiColorA> m_kColors;
    std::vector<NiTexCoordPair> m_kTexture;
    uint16_t m_ausTriangles[3] = {0, 1, 2};
};

bool PickLeafGeometry(const NiPoint3& origin, const NiPoint3& direction, NiRayPicker& picker,
                      NiAVObject& object)
{
    auto* leaf = dynamic_cast<PickLeaf*>(&object);
    return leaf && NiPickWalk::PickTriangles(origin, direction, picker, *leaf, leaf->Source());
}

class NiRayPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        EnsureSceneClassesRegistered();
        NiPickWalk::SetGeometryPicker(&PickLeafGeometry);
    }
    // The function set in SetUp outlives the fixture object; without this reset, later tests would
    // still pick through PickLeafGeometry.
    void TearDown() override { NiPickWalk::SetGeometryPicker(nullptr); }

    // Two triangles along +x at distances 5 (found first) and 2.
    NiNodePtr TwoHits()
    {
        NiNodePtr root = new NiNode;
        m_spFar = new PickLeaf(5.0f);
        m_spNear = new PickLeaf(2.0f);
        // The far leaf is attached first so that the order of finding, 5 then 2, differs from the
        // order by distance. Otherwise sorted and unsorted results would look alike.
        root->AttachChild(m_spFar);
        root->AttachChild(m_spNear);
        root->Update(0.0f);
        return root;
    }

    std::vector<float> Distances(const NiRayPicker& picker) const
    {
        std::vector<float> distances;
        for (uint32_t i = 0; i < picker.GetSize(); ++i)
        {
            distances.push_back(picker.GetAt(i) ? picker.GetAt(i)->m_fDistance : -1.0f);
        }
        return distances;
    }

    NiRefPtr<PickLeaf> m_spFar;
    NiRefPtr<PickLeaf> m_spNear;
    const NiPoint3 m_kOrigin{0, 0, 0};
    const NiPoint3 m_kAlongX{1, 0, 0};
};
} // namespace

TEST_F(NiRayPickerTest, NullRootFindsNothing)
{
    NiRayPicker picker;
    EXPECT_FALSE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_EQ(picker.GetSize(), 0u);
}

TEST_F(NiRayPickerTest, SortedFirstAndUnsortedResults)
{
    NiRayPicker picker;
    picker.m_spRoot = TwoHits().Get();
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_EQ(Distances(picker), (std::vector<float>{2.0f, 5.0f}));
    EXPECT_EQ(picker.GetAt(0)->m_spObject.Get(), m_spNear.Get());

    // With sorting on, the first record found is not enough: the leaf at 5 is met before the one
    // at 2, and 2 must win.
    picker.m_eQueryType = NiRayPicker::QUERY_FIRST;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_EQ(Distances(picker), (std::vector<float>{2.0f}));

    picker.m_eQueryType = NiRayPicker::QUERY_ALL;
    picker.m_eSortType = NiRayPicker::SORT_UNSORTED;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_EQ(Distances(picker), (std::vector<float>{5.0f, 2.0f}));

    // First hit unsorted stops at the first record found.
    picker.m_eQueryType = NiRayPicker::QUERY_FIRST;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_EQ(Distances(picker), (std::vector<float>{5.0f}));
}

TEST_F(NiRayPickerTest, RecordContents)
{
    NiRayPicker picker;
    picker.m_spRoot = TwoHits().Get();
    picker.m_bReturnNormal = true;
    picker.m_bReturnColor = true;
    picker.m_bReturnTexture = true;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    const NiRayPickRecord* record = picker.GetAt(0);
    EXPECT_EQ(record->m_kIntersection, NiPoint3(2, 0, 0));
    EXPECT_EQ(record->m_usTriangleIndex, 0);
    EXPECT_EQ(record->m_ausVertexIndex[2], 2);
    EXPECT_EQ(record->m_kNormal, NiPoint3(-1, 0, 0));
    // The hit lies a quarter along both edges: weights 0.5, 0.25, 0.25.
    EXPECT_FLOAT_EQ(record->m_kColor.r, 0.5f);
    EXPECT_FLOAT_EQ(record->m_kColor.g, 0.25f);
    // Corner 1 has texture (1, 0) and corner 2 has (0, 1), so u and v equal those corners'
    // weights. The ray passes y = z = 0 on edges running from -1 to 3, giving (0 + 1) / 4 = 0.25
    // for both.
    EXPECT_FLOAT_EQ(record->m_kTexture.u, 0.25f);
    EXPECT_FLOAT_EQ(record->m_kTexture.v, 0.25f);

    picker.m_bReturnColor = false;
    picker.m_bReturnNormal = false;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    // Values that were not asked for read as white and as a zero normal, not as what the earlier
    // pick reported.
    EXPECT_EQ(picker.GetAt(0)->m_kColor, NiColorA(1, 1, 1, 1));
    EXPECT_EQ(picker.GetAt(0)->m_kNormal, NiPoint3::ZERO);
}

TEST_F(NiRayPickerTest, BackFacesOnlyWhenAsked)
{
    NiRayPicker picker;
    picker.m_spRoot = TwoHits().Get();
    picker.m_bReturnNormal = true;
    const NiPoint3 from(10, 0, 0);
    const NiPoint3 back(-1, 0, 0);
    // Seen from x = 10 the triangles show their backs, which do not count by default. Once they
    // do, the leaf at 5 is 10 - 5 = 5 away and the one at 2 is 10 - 2 = 8 away.
    EXPECT_FALSE(picker.Pick(from, back));
    picker.m_bFrontOnly = false;
    ASSERT_TRUE(picker.Pick(from, back));
    EXPECT_EQ(Distances(picker), (std::vector<float>{5.0f, 8.0f}));
    // The face normal follows the corner order, not the ray.
    EXPECT_EQ(picker.GetAt(0)->m_kNormal, NiPoint3(-1, 0, 0));
}

TEST_F(NiRayPickerTest, DistanceIsTheSameInModelAndWorldSpace)
{
    NiNodePtr root = new NiNode;
    NiRefPtr<PickLeaf> leaf = new PickLeaf(2.0f);
    // Model depth 2 becomes 2 * 2 + 1 = 5 in the world. The coordinate type changes the reported
    // point, 5 or 2, but the distance stays in world units, so leaves of different scale remain
    // comparable.
    leaf->SetScale(2.0f);
    leaf->SetTranslate(NiPoint3(1, 0, 0));
    root->AttachChild(leaf);
    root->Update(0.0f);
    NiRayPicker picker;
    picker.m_spRoot = root.Get();
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_FLOAT_EQ(picker.GetAt(0)->m_fDistance, 5.0f);
    EXPECT_EQ(picker.GetAt(0)->m_kIntersection, NiPoint3(5, 0, 0));
    picker.m_eCoordinateType = NiRayPicker::COORDINATES_MODEL;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_FLOAT_EQ(picker.GetAt(0)->m_fDistance, 5.0f);
    EXPECT_EQ(picker.GetAt(0)->m_kIntersection, NiPoint3(2, 0, 0));
}

TEST_F(NiRayPickerTest, AppendKeepsEarlierRecords)
{
    NiRayPicker picker;
    picker.m_spRoot = TwoHits().Get();
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    // The result tells whether this pick found anything, not whether the picker holds records: an
    // appending miss returns false and still keeps the two old ones.
    EXPECT_FALSE(picker.Pick(m_kOrigin, NiPoint3(-1, 0, 0), true));
    EXPECT_EQ(picker.GetRecordCount(), 2u);
    EXPECT_FALSE(picker.Pick(m_kOrigin, NiPoint3(-1, 0, 0)));
    EXPECT_EQ(picker.GetRecordCount(), 0u);
}

TEST_F(NiRayPickerTest, BoundingSpheres)
{
    NiRayPicker picker;
    NiNodePtr root = TwoHits();
    picker.m_spRoot = root.Get();
    picker.m_eIntersectType = NiRayPicker::INTERSECT_BOUND;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_EQ(picker.GetRecordCount(), 2u);
    picker.m_eQueryType = NiRayPicker::QUERY_FIRST;
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    ASSERT_EQ(picker.GetRecordCount(), 1u);
    EXPECT_EQ(picker.GetAt(0)->m_spObject.Get(), root.Get());
}

TEST_F(NiRayPickerTest, SwitchAndAppCulledObjects)
{
    NiRefPtr<NiSwitchNode> root = new NiSwitchNode;
    NiRefPtr<PickLeaf> first = new PickLeaf(5.0f);
    NiRefPtr<PickLeaf> second = new PickLeaf(2.0f);
    root->AttachChild(first);
    root->AttachChild(second);
    root->SetIndex(0);
    // Both children need current world data; an inactive child left out of the update could be
    // missed for that reason and not because of the switch.
    root->SetUpdateOnlyActiveChild(false);
    root->Update(0.0f);
    NiRayPicker picker;
    picker.m_spRoot = root.Get();
    ASSERT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    EXPECT_EQ(Distances(picker), (std::vector<float>{5.0f}));

    first->SetAppCulled(true);
    EXPECT_TRUE(picker.Pick(m_kOrigin, m_kAlongX));
    picker.m_bObserveAppCullFlag = true;
    EXPECT_FALSE(picker.Pick(m_kOrigin, m_kAlongX));
    root->SetIndex(-1);
    EXPECT_FALSE(picker.Pick(m_kOrigin, m_kAlongX));
}

TEST(NiPickWalkTests, RayAgainstBounds)
{
    NiRefPtr<TestLeaf> leaf = new TestLeaf(1.0f);
    leaf->SetTranslate(NiPoint3(5, 0, 0));
    leaf->Update(0.0f);
    // Inside the sphere any direction enters it.
    EXPECT_TRUE(NiPickWalk::RayHitsWorldBound(*leaf, NiPoint3(5, 0.5f, 0), NiPoint3(0, 1, 0)));
    EXPECT_TRUE(NiPickWalk::RayHitsWorldBound(*leaf, NiPoint3::ZERO, NiPoint3(1, 0, 0)));
    EXPECT_FALSE(NiPickWalk::RayHitsWorldBound(*leaf, NiPoint3::ZERO, NiPoint3(-1, 0, 0)));
    // The ray's line passes the centre at a distance of 5 / sqrt(2), about 3.5, well outside the
    // radius of 1.
    EXPECT_FALSE(NiPickWalk::RayHitsWorldBound(*leaf, NiPoint3::ZERO, NiPoint3(1, 1, 0)));
}

TEST(NiPickWalkTests, TriangleEdgesAndOriginCount)
{
    // These corners face -x, as (0, 0, 1) x (0, 1, 0) = (-1, 0, 0), so the rays along +x pass the
    // front-only test.
    const NiPoint3 c0(0, 0, 0);
    const NiPoint3 c1(0, 0, 1);
    const NiPoint3 c2(0, 1, 0);
    NiPoint3 point;
    float t = -1.0f;
    float u = -1.0f;
    float v = -1.0f;
    // On the edge between corner 0 and corner 1 (v = 0).
    ASSERT_TRUE(NiPickWalk::RayHitsTriangle(NiPoint3(-1, 0, 0.5f), NiPoint3(1, 0, 0), c0, c1, c2,
                                            true, point, t, u, v));
    EXPECT_FLOAT_EQ(u, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FLOAT_EQ(t, 1.0f);
    // At a corner, starting on the triangle: t = 0.
    ASSERT_TRUE(
        NiPickWalk::RayHitsTriangle(c2, NiPoint3(1, 0, 0), c0, c1, c2, true, point, t, u, v));
    EXPECT_FLOAT_EQ(t, 0.0f);
    // Parallel to the plane: no hit.
    EXPECT_FALSE(NiPickWalk::RayHitsTriangle(NiPoint3(-1, 0, 0), NiPoint3(0, 1, 0), c0, c1, c2,
                                             false, point, t, u, v));
}
