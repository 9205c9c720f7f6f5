/*
 * Checks collision and picking through box trees against slower or hand-worked answers. Random
 * meshes with fixed seeds are wrapped in TreeObject, which builds the tree, and the plain callback
 * Record stores contacts in the global g_kSeen and feeds back scripted replies. One test compares
 * the tree's results with a search over all triangles. The others cover search depths, callback
 * replies, motion, very small trees and input without usable triangles.
 */
#include "CollisionTestSupport.h"

#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiSquaredDistance.h"
#include "engine/collision/boxtree/NiBoxTreeLeaf.h"
#include "engine/collision/contacts/NiMovingTriangleContact.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/scene/picking/NiPickWalk.h"
#include "engine/main/scene/picking/NiRayPickRecord.h"
#include "engine/main/scene/picking/NiRayPicker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {
// Each triangle has its own three vertices, so a world-vertex pointer names
// its triangle.
NiTriShape* RandomMesh(uint32_t seed, uint16_t triangles)
{
    // A fixed seed makes the mesh repeatable. Centres lie within 4 of the origin on each axis and
    // corners within 0.6 of their centre, so no coordinate exceeds 4.6. Indices are 16 bits wide,
    // which limits the mesh to 21845 triangles.
    RandomShapes random(seed);
    auto vertices = std::make_unique<NiPoint3[]>(3u * triangles);
    auto list = std::make_unique<uint16_t[]>(3u * triangles);
    for (uint16_t t = 0; t < triangles; ++t)
    {
        const NiPoint3 center = random.Point(4.0f);
        for (int k = 0; k < 3; ++k)
        {
            vertices[3 * t + k] = center + random.Point(0.6f);
            list[3 * t + k] = static_cast<uint16_t>(3 * t + k);
        }
    }
    return new NiTriShape(static_cast<uint16_t>(3 * triangles), std::move(vertices), nullptr,
                          nullptr, nullptr, 0, 0, triangles, std::move(list));
}

struct TreeObject
{
    // The shape's smart pointer is declared first and so takes its reference before
    // NiCollisionData receives the mesh. The data is held as a plain pointer and is not deleted
    // here.
    explicit TreeObject(NiTriShape* mesh) : m_spShape(mesh), m_pkData(new NiCollisionData(mesh))
    {
        m_spShape->Update(0.0f);
        m_pkData->CreateOBBTree(1);
    }
    void MoveTo(const NiPoint3& where)
    {
        // The order matters: the translation is local, Update carries it into the world transform,
        // and the world vertices are then refreshed from that. TriangleOf and the brute-force
        // checks read those vertices.
        m_spShape->SetTranslate(where);
        m_spShape->Update(0.0f);
        m_pkData->UpdateWorldVertices();
    }
    uint32_t TriangleOf(const NiPoint3* const* corners) const
    {
        // Works for pointers into this object's own world vertices, not for copies of the points.
        // A corner at vertex 7 gives 7 / 3 = 2, whichever corner of the triangle it is.
        return static_cast<uint32_t>((corners[0] - m_pkData->GetWorldVertices()) / 3);
    }
    NiTriShapePtr m_spShape;
    NiCollisionData* m_pkData;
};

bool TrianglesCross(const NiPoint3* a, const NiPoint3* b)
{
    const NiTriangle3 ta = NiTriangle3::FromCorners(a[0], a[1], a[2]);
    const NiTriangle3 tb = NiTriangle3::FromCorners(b[0], b[1], b[2]);
    float r = 0.0f, s = 0.0f, t = 0.0f;
    // When two triangles cross, an edge of one meets the other, so testing the three edges of each
    // against the other triangle suffices. A distance of exactly 0 means they touch; r, s and t
    // are required outputs that are not used.
    for (int k = 0; k < 3; ++k)
    {
        if (NiSquaredDistance::SegmentToTriangle(NiLineSegment(a[k], a[(k + 1) % 3] - a[k]), tb, r,
                                                 s, t) == 0.0f ||
            NiSquaredDistance::SegmentToTriangle(NiLineSegment(b[k], b[(k + 1) % 3] - b[k]), ta, r,
                                                 s, t) == 0.0f)
        {
            return true;
        }
    }
    return false;
}

// What the callbacks saw.
struct Seen
{
    std::vector<NiCollisionContact> m_kContacts;
    std::vector<int> m_kReplies;
    size_t m_uiNext = 0;
};
// Global because the collide callback is a plain function without room for a context. Assigning a
// fresh Seen clears contacts, replies and position together, so replies are set after the reset.
Seen g_kSeen;

int Record(NiCollisionContact& contact)
{
    g_kSeen.m_kContacts.push_back(contact);
    // Replies are used up in order, one per call, and once they run out the answer is 0, which
    // lets the search go on.
    return g_kSeen.m_uiNext < g_kSeen.m_kReplies.size() ? g_kSeen.m_kReplies[g_kSeen.m_uiNext++]
                                                        : 0;
}

class NiBoxTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureCollisionStarted();
        g_kSeen = Seen();
    }
};
} // namespace

TEST_F(NiBoxTreeTest, ContactsAndRayHitsMatchBruteForce)
{
    TreeObject first(RandomMesh(11, 500));
    TreeObject second(RandomMesh(12, 500));
    first.m_pkData->SetCollideCallback(&Record);
    bool found = false;
    // Depths of -1 take the search down to triangles, as the non-null triangle pointers below
    // confirm. The result 0 means that no callback stopped it.
    EXPECT_EQ(first.m_pkData->GetOBBTree()->FindCollisions(
                  second.m_pkData->GetOBBTree(), first.m_spShape, second.m_spShape, first.m_spShape,
                  second.m_spShape, -1, -1, found),
              0);
    // A set of index pairs makes the order of the search irrelevant, as well as a pair reported
    // more than once.
    std::set<std::pair<uint32_t, uint32_t>> reported;
    for (const NiCollisionContact& contact : g_kSeen.m_kContacts)
    {
        ASSERT_NE(contact.m_ppkTriangle0, nullptr);
        reported.insert(
            {first.TriangleOf(contact.m_ppkTriangle0), second.TriangleOf(contact.m_ppkTriangle1)});
    }
    std::set<std::pair<uint32_t, uint32_t>> expected;
    for (uint32_t i = 0; i < 500; ++i)
    {
        for (uint32_t j = 0; j < 500; ++j)
        {
            if (TrianglesCross(first.m_pkData->GetWorldVertices() + 3 * i,
                               second.m_pkData->GetWorldVertices() + 3 * j))
            {
                expected.insert({i, j});
            }
        }
    }
    // Without at least one crossing, two empty sets would compare equal and prove nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(found, true);
    EXPECT_EQ(reported, expected);

    const NiPoint3 origin(-10, 0.3f, 0.2f);
    // The direction is not unit length. Both searches get the same vector, so their distances are
    // on the same scale.
    const NiPoint3 direction(1, 0.05f, -0.02f);
    NiRayPicker pick;
    pick.m_bFrontOnly = false;
    bool hit = false;
    first.m_pkData->GetOBBTree()->FindRayIntersections(
        origin, direction, pick, hit, first.m_spShape, first.m_pkData->GetOBBTree()->GetStamp());
    std::vector<float> treeHits;
    for (uint32_t i = 0; i < pick.GetSize(); ++i)
    {
        treeHits.push_back(pick.GetAt(i)->m_fDistance);
    }
    std::vector<float> bruteHits;
    for (uint32_t i = 0; i < 500; ++i)
    {
        const NiPoint3* v = first.m_pkData->GetWorldVertices() + 3 * i;
        NiPoint3 point;
        float t = 0.0f, u = 0.0f, w = 0.0f;
        if (NiPickWalk::RayHitsTriangle(origin, direction, v[0], v[1], v[2], false, point, t, u, w))
        {
            bruteHits.push_back(t);
        }
    }
    // The tree meets triangles in a different order from the list, so both are sorted. They stay
    // vectors, so a triangle hit twice by the tree would show, and the distances must agree to the
    // last bit.
    std::sort(treeHits.begin(), treeHits.end());
    std::sort(bruteHits.begin(), bruteHits.end());
    ASSERT_FALSE(bruteHits.empty());
    EXPECT_EQ(hit, true);
    EXPECT_EQ(treeHits, bruteHits);
}

TEST_F(NiBoxTreeTest, DepthsCallbacksAndMotion)
{
    TreeObject first(RandomMesh(21, 60));
    TreeObject second(RandomMesh(22, 60));
    first.m_pkData->SetCollideCallback(&Record);
    NiBoxTreeRoot* a = first.m_pkData->GetOBBTree();
    NiBoxTreeRoot* b = second.m_pkData->GetOBBTree();
    const auto find = [&](int depth0, int depth1) {
        bool found = false;
        const int result = a->FindCollisions(b, first.m_spShape, second.m_spShape, first.m_spShape,
                                             second.m_spShape, depth0, depth1, found);
        return std::make_pair(result, found);
    };
    EXPECT_TRUE(a->TestCollision(b, first.m_spShape, second.m_spShape, -1, -1));
    // A tree tested against itself reports no collision, although its boxes plainly overlap.
    EXPECT_FALSE(a->TestCollision(a, first.m_spShape, first.m_spShape, -1, -1));

    // Box contacts at rest: null triangles, the midpoint of the boxes.
    EXPECT_EQ(find(0, 0), std::make_pair(0, true));
    // Depth 0 on both sides stops at the two top boxes, hence a single contact.
    ASSERT_EQ(g_kSeen.m_kContacts.size(), 1u);
    EXPECT_EQ(g_kSeen.m_kContacts[0].m_ppkTriangle0, nullptr);
    EXPECT_EQ(g_kSeen.m_kContacts[0].m_fTime, 0.0f);

    // Depths that reach the leaves still report boxes.
    g_kSeen = Seen();
    EXPECT_EQ(find(40, 40), std::make_pair(0, true));
    ASSERT_FALSE(g_kSeen.m_kContacts.empty());
    for (const NiCollisionContact& contact : g_kSeen.m_kContacts)
    {
        EXPECT_EQ(contact.m_ppkTriangle0, nullptr);
        EXPECT_EQ(contact.m_ppkTriangle1, nullptr);
    }

    // A reply of 2 stops the search at once and is returned.
    g_kSeen = Seen();
    g_kSeen.m_kReplies = {2};
    EXPECT_EQ(find(-1, -1).first, 2);
    EXPECT_EQ(g_kSeen.m_kContacts.size(), 1u);

    // With callbacks on both sides the second sees the objects and normals
    // exchanged.
    g_kSeen = Seen();
    // The first callback answers 0 and the search continues to the second, whose 1 becomes the
    // result. Two contacts in all show that the search ended there.
    g_kSeen.m_kReplies = {0, 1};
    second.m_pkData->SetCollideCallback(&Record);
    EXPECT_EQ(find(-1, -1).first, 1);
    ASSERT_EQ(g_kSeen.m_kContacts.size(), 2u);
    EXPECT_EQ(g_kSeen.m_kContacts[0].m_pkObject0, first.m_spShape);
    EXPECT_EQ(g_kSeen.m_kContacts[1].m_pkObject0, second.m_spShape);
    EXPECT_EQ(g_kSeen.m_kContacts[1].m_kNormal0, g_kSeen.m_kContacts[0].m_kNormal1);

    // Moving an object moves its hits: far away nothing is found.
    second.m_pkData->SetCollideCallback(nullptr);
    // Coordinates stay within 4.6 of each mesh's origin, so a shift of 100 leaves more than 90
    // between the meshes.
    second.MoveTo(NiPoint3(100, 0, 0));
    g_kSeen = Seen();
    EXPECT_EQ(find(-1, -1), std::make_pair(0, false));
    EXPECT_FALSE(a->TestCollision(b, first.m_spShape, second.m_spShape, -1, -1));

    // Moving toward each other within a step: a box contact between the
    // start and the end of the step.
    b->SetVelocity(NiPoint3(-100, 0, 0));
    // The second object covers its distance of 100 in one step, so it starts clear of the first
    // and ends on top of it. The gap of about 91 closes at roughly 0.9; the lower bound of 0.8
    // leaves room for boxes that reach past their triangles.
    a->SetTimeStep(1.0f);
    EXPECT_EQ(find(0, 0).second, true);
    ASSERT_FALSE(g_kSeen.m_kContacts.empty());
    EXPECT_GT(g_kSeen.m_kContacts[0].m_fTime, 0.8f);
    EXPECT_LT(g_kSeen.m_kContacts[0].m_fTime, 1.0f);
}

TEST_F(NiBoxTreeTest, TreesOfSmallAndStripMeshes)
{
    // One triangle: the top node is a leaf.
    TreeObject single(RandomMesh(31, 1));
    ASSERT_NE(single.m_pkData->GetOBBTree(), nullptr);
    EXPECT_TRUE(single.m_pkData->GetOBBTree()->GetTopNode()->IsLeaf());

    // A strip whose join repeats a vertex: that triangle is left out.
    auto vertices = std::make_unique<NiPoint3[]>(4);
    vertices[0] = NiPoint3(0, 0, 0);
    vertices[1] = NiPoint3(1, 0, 0);
    vertices[2] = NiPoint3(0, 1, 0);
    vertices[3] = NiPoint3(1, 1, 0);
    auto lengths = std::make_unique<uint16_t[]>(1);
    lengths[0] = 5;
    auto strip = std::make_unique<uint16_t[]>(5);
    // Five indices give the triangles (0, 1, 2), (1, 2, 3) and (2, 3, 3). The last repeats a
    // corner, and the two that remain become the two leaves checked below.
    const uint16_t indices[5] = {0, 1, 2, 3, 3};
    std::copy(indices, indices + 5, strip.get());
    NiTriStripsPtr strips = new NiTriStrips(4, std::move(vertices), nullptr, nullptr, nullptr, 0, 0,
                                            3, 1, std::move(lengths), std::move(strip));
    auto* data = new NiCollisionData(strips);
    strips->Update(0.0f);
    data->CreateOBBTree(1);
    ASSERT_NE(data->GetOBBTree(), nullptr);
    NiBoxTreeNode* top = data->GetOBBTree()->GetTopNode();
    // ASSERT, because the children are dereferenced next and a leaf may have none.
    ASSERT_FALSE(top->IsLeaf());
    EXPECT_TRUE(top->m_spLeft->IsLeaf());
    EXPECT_TRUE(top->m_spRight->IsLeaf());
}

TEST_F(NiBoxTreeTest, DegenerateInputsAnswerSoundly)
{
    // Boxes that overlap at the start meet at time 0 at the midpoint of
    // their centres, also while their roots move.
    NiBoxTreeRoot root(0, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(root.GetTopNode(), nullptr);
    root.SetTimeStep(1.0f);
    root.SetVelocity(NiPoint3(1, 0, 0));
    NiBoxTreeVolume box0;
    NiBoxTreeVolume box1;
    box0.m_pkOwner = &root;
    box1.m_pkOwner = &root;
    box1.m_kWorld.m_kCenter = NiPoint3(1, 0.5f, 0);
    // The outputs start with values that cannot be the answer, so a function that returned true
    // without setting them would be caught.
    float time = -1.0f;
    NiPoint3 point(9, 9, 9);
    ASSERT_TRUE(NiBoxTreeVolume::FindMovingContact(box0, box1, time, point));
    EXPECT_EQ(time, 0.0f);
    // Halfway between the centres (0, 0, 0) and (1, 0.5, 0).
    EXPECT_EQ(point, NiPoint3(0.5f, 0.25f, 0));

    // A triangle without area has no weights: no contact, no NaN.
    float u = 0.0f, v = 0.0f, w = 0.0f;
    // The first three points lie on the x axis, so the area that the weights would be divided by
    // is 0.
    EXPECT_FALSE(NiMovingTriangleContact::Barycentric(
        NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(2, 0, 0), NiPoint3(1, 1, 0), u, v, w));

    // Strips whose every triangle repeats a corner give no tree.
    auto vertices = std::make_unique<NiPoint3[]>(3);
    vertices[1] = NiPoint3(1, 0, 0);
    vertices[2] = NiPoint3(0, 1, 0);
    auto lengths = std::make_unique<uint16_t[]>(1);
    lengths[0] = 4;
    auto strip = std::make_unique<uint16_t[]>(4);
    // The strip yields (0, 0, 1) and (0, 1, 1), both with a repeated corner, so nothing is left to
    // build from. Callers of CreateOBBTree must therefore expect GetOBBTree to return null.
    const uint16_t indices[4] = {0, 0, 1, 1};
    std::copy(indices, indices + 4, strip.get());
    NiTriStripsPtr strips = new NiTriStrips(3, std::move(vertices), nullptr, nullptr, nullptr, 0, 0,
                                            2, 1, std::move(lengths), std::move(strip));
    auto* data = new NiCollisionData(strips);
    data->CreateOBBTree(1);
    EXPECT_EQ(data->GetOBBTree(), nullptr);
}
