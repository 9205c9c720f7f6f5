/*
 * Tests finding the ground point under a ray. With a ground set, PickGround first looks for a hit
 * in its scene, and otherwise it uses a level plane at a default height, which needs a ray
 * pointing down. The tests install a function that intersects a plane as the geometry picker, so
 * no mesh is needed.
 */
#include "graphics/scene/GroundPicker.h"
#include "ai/terrain/TerrainImpl.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/picking/NiPickWalk.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// A ground piece whose surface is the plane z = 5 of its model space, within
// its bound.
class GroundPiece : public NiAVObject
{
public:
    // PickGroundPlane has no limits in x and y, so it is this bound of radius 50 that lets a ray
    // at x = 500 miss a piece at x = 100.
    void ComputeWorldBound() override { m_kWorldBound = NiSphereBound(m_kWorld.m_Translate, 50); }
};

bool PickGroundPlane(const NiPoint3& origin, const NiPoint3& direction, NiRayPicker& picker,
                     NiAVObject& object)
{
    // Level and rising rays are refused, which also keeps the division below from dividing by
    // zero.
    if (direction.z >= 0.0f)
    {
        return false;
    }
    const NiPoint3 local = origin - object.GetWorldTranslate();
    // For an origin of (100, 0, 25) and a piece at (100, 0, 0), local is (0, 0, 25), t is (5 - 25)
    // / -1 = 20 and the hit is (0, 0, 5) in model space. PickGround has to add the translation
    // back.
    const float t = (5.0f - local.z) / direction.z;
    auto record = std::make_unique<NiRayPickRecord>(&object);
    record->m_kIntersection = local + direction * t;
    // t is the distance because the rays used with a ground have directions of length one.
    record->m_fDistance = t;
    picker.AddRecord(std::move(record));
    return true;
}

class GroundPickerTest : public testing::Test
{
protected:
    GroundPickerTest() { NiPickWalk::SetGeometryPicker(&PickGroundPlane); }
    // The geometry picker is global and would otherwise stay in place for later tests.
    ~GroundPickerTest() override { NiPickWalk::SetGeometryPicker(nullptr); }

    static NiNodePtr GroundAt(const NiPoint3& position)
    {
        NiNodePtr root = new NiNode;
        NiRefPtr<GroundPiece> piece = new GroundPiece;
        piece->SetTranslate(position);
        root->AttachChild(piece);
        return root;
    }

    GroundPicker m_kPicker;
};
} // namespace

TEST_F(GroundPickerTest, BeforeAGroundIsSetADownwardRayLandsOnZeroHeight)
{
    bool found = false;
    // The ray falls 100 in t = 100 / 10 = 10 steps, so x is 10 + 10 * 1 = 20 and y is 20 + 10 * 2
    // = 40.
    EXPECT_EQ(m_kPicker.PickGround(NiPoint3(10, 20, 100), NiPoint3(1, 2, -10), found),
              NiPoint3(20, 40, 0));
    EXPECT_TRUE(found);
    // A slope of -0.01 does point down but is too flat to count, so it is treated like a level or
    // rising ray.
    for (const float z : {-0.01f, 0.0f, 1.0f})
    {
        EXPECT_EQ(m_kPicker.PickGround(NiPoint3(10, 20, 100), NiPoint3(1, 0, z), found),
                  NiPoint3(0, 0, 0));
        EXPECT_FALSE(found) << z;
    }
}

TEST_F(GroundPickerTest, AHitAddsTheObjectsWorldTranslationAndAMissFallsToTheDefaultHeight)
{
    ASSERT_TRUE(m_kPicker.SetGround(GroundAt(NiPoint3(100, 0, 0))));
    bool found = false;
    // The piece's plane z = 5 sits 5 above its model origin.
    EXPECT_EQ(m_kPicker.PickGround(NiPoint3(100, 0, 25), NiPoint3(0, 0, -1), found),
              NiPoint3(100, 0, 5));
    EXPECT_TRUE(found);

    // Beside the piece: the terrain's default height.
    const NiPoint3 miss = m_kPicker.PickGround(NiPoint3(500, 0, 25), NiPoint3(0, 0, -1), found);
    // Missing the piece still counts as found, because the default height supplies the point.
    EXPECT_TRUE(found);
    EXPECT_EQ(miss, NiPoint3(500, 0, TERRAIN().GetDefaultHeight()));
    // A level ray gets neither a hit nor the default height, even with a ground set.
    EXPECT_EQ(m_kPicker.PickGround(NiPoint3(500, 0, 25), NiPoint3(1, 0, 0), found),
              NiPoint3(0, 0, 0));
    EXPECT_FALSE(found);

    // A second ground replaces the first.
    NiNodePtr second = GroundAt(NiPoint3(500, 0, 0));
    ASSERT_TRUE(m_kPicker.SetGround(second));
    EXPECT_EQ(m_kPicker.GetGround(), second.Get());
    // This ray missed the first ground; now it meets the second piece at height 5.
    EXPECT_EQ(m_kPicker.PickGround(NiPoint3(500, 0, 25), NiPoint3(0, 0, -1), found),
              NiPoint3(500, 0, 5));
}
