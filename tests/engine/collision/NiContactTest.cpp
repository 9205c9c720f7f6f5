#include "CollisionTestSupport.h"

#include "engine/collision/NiContact.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/collision/volumes/NiUnionBV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {
std::unique_ptr<NiBoundingVolume> BoxAt(const NiPoint3& center)
{
    NiOrientedBox box;
    box.m_kCenter = center;
    return std::make_unique<NiBoxBV>(box);
}

// A search's answer with the normals asked for and a time no search gives.
struct Contact : NiContact
{
    Contact()
    {
        m_bCalcNormals = true;
        m_fTime = -1.0f;
    }

    bool m_bFound = false;

    bool Finite() const
    {
        for (const NiPoint3* p : {&m_kPoint, &m_kNormalA, &m_kNormalB})
        {
            if (!std::isfinite(p->x) || !std::isfinite(p->y) || !std::isfinite(p->z))
            {
                return false;
            }
        }
        return std::isfinite(m_fTime);
    }
};

Contact Find(float T, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b,
             const NiPoint3& vb)
{
    Contact c;
    c.m_bFound = NiBoundingVolume::FindContact(T, a, va, b, vb, c);
    return c;
}

Contact FindTriangle(float T, NiBoundingVolume& a, const NiPoint3& va, const NiPoint3 (&p)[3],
                     const NiPoint3& vTri)
{
    Contact c;
    c.m_bFound = NiBoundingVolume::FindTriangleContact(T, a, va, p[0], p[1], p[2], vTri, c);
    return c;
}

class NiContactTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureCollisionStarted(); }
};
} // namespace

TEST_F(NiContactTest, FirstContactOfMovingVolumes)
{
    struct Case
    {
        const char* m_pcName;
        std::unique_ptr<NiBoundingVolume> m_spA;
        std::unique_ptr<NiBoundingVolume> m_spB;
        NiPoint3 m_kVb;
        float m_fTime;
        NiPoint3 m_kPoint;
        NiPoint3 m_kNormalA;
    };
    Case cases[] = {
        {"spheres",
         std::make_unique<NiSphereBV>(),
         std::make_unique<NiSphereBV>(1.0f, NiPoint3(4, 0, 0)),
         {-4, 0, 0},
         0.5f,
         {1, 0, 0},
         {1, 0, 0}},
        {"boxes",
         BoxAt(NiPoint3::ZERO),
         BoxAt(NiPoint3(4, 0, 0)),
         {-4, 0, 0},
         0.5f,
         {1, 0, 0},
         {1, 0, 0}},
        {"box rising into y >= 0",
         std::make_unique<NiHalfSpaceBV>(),
         BoxAt(NiPoint3(0, -3, 0)),
         {0, 4, 0},
         0.5f,
         {0, 0, 0},
         {0, -1, 0}},
        {"sphere rising into y >= 0",
         std::make_unique<NiHalfSpaceBV>(),
         std::make_unique<NiSphereBV>(1.0f, NiPoint3(0, -3, 0)),
         {0, 4, 0},
         0.5f,
         {0, 0, 0},
         {0, -1, 0}},
        {"opposed half-spaces 2 apart",
         std::make_unique<NiHalfSpaceBV>(NiPoint3(0, 1, 0)),
         std::make_unique<NiHalfSpaceBV>(NiPoint3(0, -1, 0), NiPoint3(0, -1, 0)),
         {0, 4, 0},
         0.5f,
         {0, 1, 0},
         {0, -1, 0}},
        {"crossed capsules at rest",
         std::make_unique<NiCapsuleBV>(0.5f, 1.5f, NiPoint3::ZERO, NiPoint3(1, 0, 0)),
         std::make_unique<NiCapsuleBV>(0.5f, 1.5f, NiPoint3::ZERO, NiPoint3(0, 1, 0)),
         {},
         0.0f,
         {0, 0, 0},
         {0, 0, 1}},
    };
    for (Case& c : cases)
    {
        const Contact found = Find(1.0f, *c.m_spA, {}, *c.m_spB, c.m_kVb);
        ASSERT_TRUE(found.m_bFound) << c.m_pcName;
        EXPECT_NEAR(found.m_fTime, c.m_fTime, 1e-5f) << c.m_pcName;
        EXPECT_TRUE(Near(found.m_kPoint, c.m_kPoint)) << c.m_pcName;
        EXPECT_TRUE(Near(found.m_kNormalA, c.m_kNormalA)) << c.m_pcName;
    }
    // The box's normal is the vector from its starting centre to the point.
    NiHalfSpaceBV ground;
    const auto rising = BoxAt(NiPoint3(0, -3, 0));
    EXPECT_EQ(Find(1.0f, ground, {}, *rising, {0, 4, 0}).m_kNormalB, NiPoint3(0, 3, 0));

    // A sphere given first reaches the box routine with the pair exchanged:
    // each normal still lands in its own volume's output.
    NiSphereBV sphere(1.0f, NiPoint3(3, 0, 0));
    const auto box = BoxAt(NiPoint3::ZERO);
    const Contact swapped = Find(1.0f, sphere, {-2, 0, 0}, *box, {});
    ASSERT_TRUE(swapped.m_bFound);
    EXPECT_TRUE(Near(swapped.m_kNormalA, NiPoint3(-1, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(swapped.m_kNormalB, NiPoint3(1, 0, 0), 1e-3f));

    // Unions: the first pair of children that meets, here a1 and b0.
    NiUnionBV a;
    a.AddBoundingVolume(std::make_unique<NiSphereBV>(1.0f, NiPoint3(-20, 0, 0)));
    a.AddBoundingVolume(std::make_unique<NiSphereBV>(1.0f, NiPoint3(0, 0, 0)));
    NiUnionBV b;
    b.AddBoundingVolume(std::make_unique<NiSphereBV>(1.0f, NiPoint3(4, 0, 0)));
    b.AddBoundingVolume(std::make_unique<NiSphereBV>(1.0f, NiPoint3(40, 0, 0)));
    const Contact unions = Find(1.0f, a, {}, b, {-4, 0, 0});
    ASSERT_TRUE(unions.m_bFound);
    EXPECT_EQ(a.GetHitChild(), 1);
    EXPECT_EQ(b.GetHitChild(), 0);
    EXPECT_NEAR(unions.m_fTime, 0.5f, 1e-5f);
}

TEST_F(NiContactTest, TrianglesAreMetOnEitherFace)
{
    const NiPoint3 triangle[3] = {{-4, -4, 3}, {4, -4, 3}, {0, 4, 3}};
    const auto box = BoxAt(NiPoint3::ZERO);
    const Contact boxContact = FindTriangle(1.0f, *box, {}, triangle, {0, 0, -4});
    ASSERT_TRUE(boxContact.m_bFound);
    EXPECT_NEAR(boxContact.m_fTime, 0.5f, 1e-5f);
    EXPECT_TRUE(Near(boxContact.m_kPoint, NiPoint3(0, 0, 1)));
    EXPECT_TRUE(Near(boxContact.m_kNormalB, NiPoint3(0, 0, 1)));
    EXPECT_FALSE(FindTriangle(1.0f, *box, {}, triangle, {0, 0, 4}).m_bFound);

    NiHalfSpaceBV ground;
    const NiPoint3 below[3] = {{0, -3, 0}, {1, -2, 0}, {0, -2, 1}};
    const Contact half = FindTriangle(1.0f, ground, {}, below, {0, 4, 0});
    ASSERT_TRUE(half.m_bFound);
    EXPECT_NEAR(half.m_fTime, 0.5f, 1e-6f);
    EXPECT_TRUE(Near(half.m_kPoint, NiPoint3(1, 0, 0)));

    // A sphere passing over the triangle while it sinks onto it: the point
    // is measured at the contact time (under the centre then), not at
    // whatever time the root search evaluated last.
    const NiPoint3 flat[3] = {{-4, -4, 0}, {4, -4, 0}, {0, 4, 0}};
    NiSphereBV sphere(1.0f, NiPoint3(-1, 0, 3));
    const Contact slanted = FindTriangle(1.0f, sphere, {2, 0, -4}, flat, {});
    ASSERT_TRUE(slanted.m_bFound);
    EXPECT_NEAR(slanted.m_kPoint.x, -1.0f + 2.0f * slanted.m_fTime, 1e-5f);
    EXPECT_NEAR(slanted.m_kPoint.z, 0.0f, 1e-5f);
    EXPECT_TRUE(Near(slanted.m_kNormalB, NiPoint3(0, 0, 1)));
}

TEST_F(NiContactTest, FaultCasesAnswerSoundly)
{
    // Boxes that pass each other along x before they meet along y do not
    // touch: the latest entry follows the earliest exit.
    const auto box = BoxAt(NiPoint3::ZERO);
    const auto passing = BoxAt(NiPoint3(-5, 5, 0));
    EXPECT_FALSE(Find(1.0f, *box, {}, *passing, {10, -4, 0}).m_bFound);
    const NiPoint3 small[3] = {{-5.1f, 5, -0.1f}, {-4.9f, 5, -0.1f}, {-5, 5, 0.1f}};
    EXPECT_FALSE(FindTriangle(1.0f, *box, {}, small, {10, -4, 0}).m_bFound);

    // A capsule meeting a box face while sliding along it: the point is the
    // box point nearest the capsule at the contact time.
    NiCapsuleBV capsule(0.5f, 1.0f, NiPoint3(3, -0.5f, 0), NiPoint3(0, 0, 1));
    const Contact sliding = Find(1.0f, *box, {}, capsule, {-3, 1, 0});
    ASSERT_TRUE(sliding.m_bFound);
    EXPECT_NEAR(sliding.m_kPoint.x, 1.0f, 1e-5f);
    EXPECT_NEAR(sliding.m_kPoint.y, -0.5f + sliding.m_fTime, 1e-5f);

    // Parallel half-spaces overlap with a finite point on the first plane.
    NiHalfSpaceBV low(NiPoint3(0, 1, 0));
    NiHalfSpaceBV high(NiPoint3(0, 3, 0));
    const Contact parallel = Find(1.0f, low, {}, high, {});
    EXPECT_TRUE(parallel.m_bFound);
    EXPECT_TRUE(parallel.Finite());
    EXPECT_TRUE(Near(parallel.m_kPoint, NiPoint3(0, 1, 0)));

    // Degenerate triangles and zero motion never give NaN.
    const NiPoint3 line[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    NiSphereBV sphere(1.0f, NiPoint3(1, 0.5f, 0));
    const Contact degenerate = FindTriangle(1.0f, sphere, {}, line, {});
    EXPECT_TRUE(degenerate.m_bFound);
    EXPECT_TRUE(degenerate.Finite());

    // A sphere four of the smallest subnormal steps below a half-space, closing at one such step
    // per second over a step of 3.6 seconds: the product with the step rounds up to four, so the
    // contact is found, and its time stays in the step (the reciprocal of the speed overflows).
    const float tiny = std::numeric_limits<float>::denorm_min();
    NiHalfSpaceBV floor(NiPoint3::ZERO, NiPoint3(0, 0, 1));
    NiSphereBV below(0.0f, NiPoint3(0, 0, -4 * tiny));
    const Contact slow = Find(3.6f, floor, {}, below, NiPoint3(0, 0, tiny));
    ASSERT_TRUE(slow.m_bFound);
    EXPECT_TRUE(slow.m_fTime >= 0.0f && slow.m_fTime <= 3.6f) << slow.m_fTime;

    // Capsules and spheres grazing each other: any reported time lies in
    // the step.
    RandomShapes random(7);
    for (int i = 0; i < 2000; ++i)
    {
        NiCapsuleBV grazed(random.Uniform(0.1f, 1.0f), random.Uniform(1.0f, 3.0f), random.Point(),
                           NiPoint3(0, 0, 1));
        NiSphereBV ball(random.Uniform(0.1f, 1.0f), random.Point(4.0f));
        const Contact c = Find(1.0f, grazed, random.Point(), ball, random.Point(4.0f));
        if (c.m_bFound)
        {
            EXPECT_TRUE(c.m_fTime >= 0.0f && c.m_fTime <= 1.0f) << "case " << i;
        }
    }
}
