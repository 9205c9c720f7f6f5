/*
 * Checks bounding volumes as data and as moving shapes. Records are written and read through a
 * FieldStream without a file header, then compared byte for byte, and malformed ones must yield no
 * volume and a stream error. Further tests cover the world update, copying, equality and the
 * viewer's text. The last one runs pairs of volumes through NiBoundingVolume::Test, with step
 * lengths chosen just short of contact and exactly at it.
 */
#include "CollisionTestSupport.h"

#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/collision/volumes/NiUnionBV.h"
#include "engine/main/math/NiXform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
class NiBoundingVolumeTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureCollisionStarted(); }

    // The volume comes back through the captured variable, since FieldStream::Read reports just
    // whether the stream stayed undamaged. That answer goes into accepted, and callers check it
    // before they use the pointer.
    static std::unique_ptr<NiBoundingVolume> Load(const std::vector<char>& bytes, bool& accepted)
    {
        std::unique_ptr<NiBoundingVolume> volume;
        FieldStream stream;
        accepted = stream.Read(
            bytes, [&](NiSceneStream& s) { volume = NiBoundingVolume::CreateFromStream(s); });
        return volume;
    }
    static std::vector<char> Save(const NiBoundingVolume& volume)
    {
        FieldStream stream;
        return stream.Write([&](NiSceneStream& s) { volume.SaveBinary(s); });
    }
};

// Takes over both volumes. The order matters to callers: a becomes child 0 and b child 1, which
// the hit child and the viewer lines show.
std::unique_ptr<NiUnionBV> UnionOf(std::unique_ptr<NiBoundingVolume> a,
                                   std::unique_ptr<NiBoundingVolume> b)
{
    auto group = std::make_unique<NiUnionBV>();
    group->AddBoundingVolume(std::move(a));
    group->AddBoundingVolume(std::move(b));
    return group;
}

// Relies on the defaults of NiOrientedBox: axis-aligned, reaching 1 from the centre along each
// axis.
std::unique_ptr<NiBoundingVolume> UnitBox(const NiPoint3& center)
{
    NiOrientedBox box;
    box.m_kCenter = center;
    return std::make_unique<NiBoxBV>(box);
}
} // namespace

TEST_F(NiBoundingVolumeTest, StreamsReadAndWriteEveryKind)
{
    bool accepted = false;
    // The old kind 3 becomes a sphere of its first point and third value.
    const auto kind3 = Load(FieldBytes()
                                .U32(3)
                                .Point({1, 2, 3})
                                .Point({7, 7, 7})
                                .Point({8, 8, 8})
                                .Float(4)
                                .Float(5)
                                .Float(6)
                                .Bytes(),
                            accepted);
    ASSERT_TRUE(accepted);
    ASSERT_EQ(kind3->Type(), NiBoundingVolume::SPHERE_BV);
    EXPECT_EQ(static_cast<NiSphereBV&>(*kind3).GetCenter(), NiPoint3(1, 2, 3));
    // The other fields hold different numbers, so a reader that took the wrong one, such as 4 or
    // 5, would be noticed.
    EXPECT_EQ(static_cast<NiSphereBV&>(*kind3).GetRadius(), 6.0f);

    const auto empty = Load(FieldBytes().U32(4).U32(0).Bytes(), accepted);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(static_cast<NiUnionBV&>(*empty).GetSize(), 0u);
    // A union without children is still a full record: 4 bytes of kind and 4 of count.
    EXPECT_EQ(Save(*empty).size(), 8u);

    // Every kind comes back byte for byte, a plane that is not unit length
    // included.
    auto nested = UnionOf(
        std::make_unique<NiSphereBV>(2.5f, NiPoint3(1, 0, 0)),
        UnionOf(std::make_unique<NiCapsuleBV>(0.5f, 3.0f, NiPoint3(0, 1, 0), NiPoint3(0, 0, 1)),
                UnitBox(NiPoint3(4, 5, 6))));
    // The half-space is written field by field so that its stored normal keeps the length 2.
    // Saving must return those raw numbers, although a copy of such a volume works with the unit
    // plane.
    const std::vector<std::vector<char>> records = {
        Save(NiSphereBV(1.5f, NiPoint3(1, 2, 3))),
        Save(*UnitBox(NiPoint3(1, 2, 3))),
        Save(NiCapsuleBV(1.0f, 3.0f, NiPoint3(1, 2, 3), NiPoint3(0, 1, 0))),
        FieldBytes().U32(5).Point({0, 2, 0}).Float(3).Point({1, 1, 1}).Bytes(),
        Save(*nested),
    };
    // Each record starts with a 4-byte kind, followed by 4 floats for the sphere, 15 for the box,
    // 8 for the capsule and 7 for the half-space. The nested union adds a 4-byte count at each of
    // its two levels, and its children are whole records with their own kinds: 136 bytes in total.
    const size_t sizes[] = {4 + 16, 4 + 60, 4 + 32, 4 + 28, 4 + 4 + 20 + 4 + 4 + 36 + 64};
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].size(), sizes[i]) << "record " << i;
        const auto loaded = Load(records[i], accepted);
        // The pointer is checked along with the flag because the next line dereferences it.
        ASSERT_TRUE(accepted && loaded) << "record " << i;
        EXPECT_EQ(Save(*loaded), records[i]) << "record " << i;
    }
}

TEST_F(NiBoundingVolumeTest, DamagedStreamsAreRefused)
{
    // Each is refused with the stream's error, and nothing read so far
    // leaks (the sanitizer run checks).
    std::vector<std::pair<std::string, std::vector<char>>> cases = {
        {"unknown kind", FieldBytes().U32(9).Float(1).Bytes()},
        {"unknown kind in a union",
         FieldBytes().U32(4).U32(2).U32(0).Point({0, 0, 0}).Float(1).U32(6).Bytes()},
        {"count beyond the bytes left",
         FieldBytes().U32(4).U32(0xFFFFFFFF).U32(0).Point({0, 0, 0}).Float(1).Bytes()},
        {"cut short", FieldBytes().U32(1).Float(1).Bytes()},
    };
    FieldBytes deep;
    // Writes 18 headers of a union with one child, which puts the last one 17 levels below the
    // top.
    for (int i = 0; i <= 17; ++i)
    {
        deep.U32(4).U32(1);
    }
    cases.emplace_back("unions nested 17 deep", deep.Bytes());
    for (const auto& [name, bytes] : cases)
    {
        bool accepted = true;
        // The stream is kept here instead of going through Load, because its last error is
        // examined afterwards.
        FieldStream stream;
        std::unique_ptr<NiBoundingVolume> volume;
        accepted = stream.Read(
            bytes, [&](NiSceneStream& s) { volume = NiBoundingVolume::CreateFromStream(s); });
        EXPECT_FALSE(accepted) << name;
        EXPECT_EQ(volume, nullptr) << name;
        EXPECT_EQ(stream.GetLastError(), NiSceneStream::DAMAGED_FILE) << name;
    }
    FieldBytes sixteen;
    // The counterpart at the limit: 16 unions with one child, then an empty one as the innermost,
    // 16 levels below the top.
    for (int i = 0; i < 16; ++i)
    {
        sixteen.U32(4).U32(1);
    }
    bool accepted = false;
    EXPECT_NE(Load(sixteen.U32(4).U32(0).Bytes(), accepted), nullptr);
    EXPECT_TRUE(accepted) << "16 levels below the top are allowed";
}

TEST_F(NiBoundingVolumeTest, WorldUpdateCopiesAndDebugLines)
{
    NiXform xform;
    xform.m_fScale = 2.0f;
    xform.m_Translate = NiPoint3(0, 5, 0);
    NiHalfSpaceBV model(NiPoint3(0, 2, 0), NiPoint3(0, 1, 0));
    auto world = model.Create();
    // The plane passes through (0, 2, 0). Scaling by 2 and moving up by 5 takes that point to y =
    // 2 * 2 + 5 = 9, the new constant, while the normal keeps its unit length despite the scale.
    world->UpdateWorldData(model, xform);
    EXPECT_EQ(static_cast<NiHalfSpaceBV&>(*world).GetNormal(), NiPoint3(0, 1, 0));
    EXPECT_EQ(static_cast<NiHalfSpaceBV&>(*world).GetConstant(), 9.0f);

    const NiCapsuleBV capsule(1.0f, 3.0f, NiPoint3::ZERO, NiPoint3(0, 0, 1));
    // The segment is shorter than the capsule, since the round ends add the radius: its ends lie 3
    // - 1 = 2 from the centre along the axis.
    EXPECT_EQ(capsule.GetSegment().m_kOrigin, NiPoint3(0, 0, -2));
    EXPECT_EQ(capsule.GetSegment().PointAt(1.0f), NiPoint3(0, 0, 2));

    // Half-spaces compare by plane only; kinds never compare equal.
    EXPECT_TRUE(model.IsEqual(NiHalfSpaceBV(NiPoint3(7, 2, 7), NiPoint3(0, 3, 0))));
    EXPECT_FALSE(NiSphereBV().IsEqual(*UnitBox(NiPoint3::ZERO)));
    // A normal too short has no direction: zero, with constant 0, no NaN.
    const NiHalfSpaceBV degenerate(NiPoint3(1, 1, 1), NiPoint3(0, 1e-7f, 0));
    EXPECT_EQ(degenerate.GetNormal(), NiPoint3::ZERO);
    EXPECT_EQ(degenerate.GetConstant(), 0.0f);

    auto group = UnionOf(std::make_unique<NiSphereBV>(1.239f), UnitBox(NiPoint3::ZERO));
    const auto copy = group->Create();
    copy->Copy(*group);
    EXPECT_TRUE(copy->IsEqual(*group));
    NiDebugStrings lines;
    group->AddViewerStrings("bv", lines);
    // The radius 1.239 appears as 1.23, so the text is cut after two decimals; rounding would give
    // 1.24. Children are indented by three spaces and their own fields by two more.
    const NiDebugStrings expected = {"bv = UNION_BV", "   child 0 = SPHERE_BV",
                                     "     center = (0,0,0)", "     radius = 1.23",
                                     "   child 1 = BOX_BV"};
    EXPECT_EQ(lines, expected);
}

TEST_F(NiBoundingVolumeTest, ShapesCopyWholeAndCompareByTheirShape)
{
    NiOrientedBox box;
    box.m_afExtent[1] = 2.0f;
    const NiCapsuleBV capsule(0.5f, 3.0f, NiPoint3(1, 2, 3), NiPoint3(0, 1, 0));
    struct Case
    {
        const char* name;
        std::unique_ptr<NiBoundingVolume> source;
        std::unique_ptr<NiBoundingVolume> other; // same kind, another shape
    };
    // Each pair differs in a single property: one centre coordinate, one extent, the axis, or the
    // plane's constant. An IsEqual that forgot that property would fail here.
    Case cases[] = {
        {"sphere", std::make_unique<NiSphereBV>(2.0f, NiPoint3(1, 2, 3)),
         std::make_unique<NiSphereBV>(2.0f, NiPoint3(1, 2, 4))},
        {"box", std::make_unique<NiBoxBV>(box), UnitBox(NiPoint3::ZERO)},
        {"capsule", capsule.Clone(),
         std::make_unique<NiCapsuleBV>(0.5f, 3.0f, NiPoint3(1, 2, 3), NiPoint3(1, 0, 0))},
        {"half-space", std::make_unique<NiHalfSpaceBV>(NiPoint3::ZERO, NiPoint3(0, 1, 0)),
         std::make_unique<NiHalfSpaceBV>(NiPoint3(0, 3, 0), NiPoint3(0, 1, 0))},
    };
    for (Case& c : cases)
    {
        // Unequal shapes are checked first; without this, an IsEqual that returned true for
        // everything would pass the checks below.
        EXPECT_FALSE(c.source->IsEqual(*c.other)) << c.name;
        const auto copy = c.source->Create();
        copy->Copy(*c.source);
        EXPECT_TRUE(copy->IsEqual(*c.source)) << c.name;
        // The bytes cover stored fields that IsEqual may leave out, such as the point of a
        // half-space.
        EXPECT_EQ(Save(*copy), Save(*c.source)) << c.name;
        // A volume of another kind is ignored.
        copy->Copy(NiUnionBV());
        EXPECT_TRUE(copy->IsEqual(*c.source)) << c.name;
    }
    // A copied capsule rebuilds its segment from the copied members.
    NiCapsuleBV moved;
    moved.Copy(capsule);
    // The ends lie 3 - 0.5 = 2.5 from the centre at y = 2, so they are at -0.5 and 4.5. A segment
    // left over from the default capsule would not fit these values.
    EXPECT_EQ(moved.GetSegment().m_kOrigin, NiPoint3(1, -0.5f, 3));
    EXPECT_EQ(moved.GetSegment().PointAt(1.0f), NiPoint3(1, 4.5f, 3));
    // A copied half-space takes the plane made unit.
    NiHalfSpaceBV unit;
    unit.Copy(NiHalfSpaceBV());
    const auto loaded = [&] {
        bool accepted = false;
        return Load(FieldBytes().U32(5).Point({0, 2, 0}).Float(4).Point({1, 1, 1}).Bytes(),
                    accepted);
    }();
    ASSERT_NE(loaded, nullptr);
    // Normal and constant are divided by the same length: (0, 2, 0) with 4 becomes (0, 1, 0) with
    // 2. Dividing the normal alone would move the plane.
    unit.Copy(*loaded);
    EXPECT_EQ(unit.GetNormal(), NiPoint3(0, 1, 0));
    EXPECT_EQ(unit.GetConstant(), 2.0f);
}

TEST_F(NiBoundingVolumeTest, MovingVolumesTouchWithinTheStep)
{
    struct Case
    {
        const char* m_pcName;
        std::unique_ptr<NiBoundingVolume> m_spA;
        NiPoint3 m_kVa;
        std::unique_ptr<NiBoundingVolume> m_spB;
        NiPoint3 m_kVb;
        float m_fDt;
        bool m_bTouch;
    };
    NiOrientedBox thin;
    thin.m_afExtent[0] = 0.5f;
    // Most cases come in pairs around the moment of contact. The unit spheres have a gap of 3 - 2
    // = 1 and close at 2, so they meet at 0.5; the boxes close 0.1 at speed 1; the sphere's top
    // climbs from -1 to 0 at speed 5 in 0.2. A contact at the very end of the step counts as a
    // touch. The capsule starts 2.5 - 1 - 1 = 0.5 from the box.
    Case cases[] = {
        {"spheres 3 apart closing at 2, dt 0.4",
         std::make_unique<NiSphereBV>(),
         {},
         std::make_unique<NiSphereBV>(1.0f, NiPoint3(3, 0, 0)),
         {-2, 0, 0},
         0.4f,
         false},
        {"spheres 3 apart closing at 2, dt 0.5",
         std::make_unique<NiSphereBV>(),
         {},
         std::make_unique<NiSphereBV>(1.0f, NiPoint3(3, 0, 0)),
         {-2, 0, 0},
         0.5f,
         true},
        {"boxes 0.1 apart at 1, dt 0.05",
         UnitBox(NiPoint3::ZERO),
         {},
         UnitBox(NiPoint3(2.1f, 0, 0)),
         {-1, 0, 0},
         0.05f,
         false},
        {"boxes 0.1 apart at 1, dt 0.1",
         UnitBox(NiPoint3::ZERO),
         {},
         UnitBox(NiPoint3(2.1f, 0, 0)),
         {-1, 0, 0},
         0.1f,
         true},
        {"sphere rising 5 to y >= 0, dt 0.1",
         std::make_unique<NiHalfSpaceBV>(),
         {},
         std::make_unique<NiSphereBV>(1.0f, NiPoint3(0, -2, 0)),
         {0, 5, 0},
         0.1f,
         false},
        {"sphere rising 5 to y >= 0, dt 0.2",
         std::make_unique<NiHalfSpaceBV>(),
         {},
         std::make_unique<NiSphereBV>(1.0f, NiPoint3(0, -2, 0)),
         {0, 5, 0},
         0.2f,
         true},
        {"capsule moving too little",
         UnitBox(NiPoint3::ZERO),
         {},
         std::make_unique<NiCapsuleBV>(1.0f, 2.0f, NiPoint3(2.5f, 0, 0), NiPoint3(0, 1, 0)),
         {-0.001f, 0, 0},
         1.0f,
         false},
        {"capsule reaching a box through the root search",
         UnitBox(NiPoint3::ZERO),
         {},
         std::make_unique<NiCapsuleBV>(1.0f, 2.0f, NiPoint3(2.5f, 0, 0), NiPoint3(0, 1, 0)),
         {-1, 0, 0},
         1.0f,
         true},
        {"sphere first, box second",
         std::make_unique<NiSphereBV>(1.0f, NiPoint3(0.5f, 0, 0)),
         {},
         UnitBox(NiPoint3::ZERO),
         {},
         0.0f,
         true},
        {"opposed half-spaces 1 apart closing at 2",
         std::make_unique<NiHalfSpaceBV>(NiPoint3(0, 1, 0), NiPoint3(0, 1, 0)),
         {},
         std::make_unique<NiHalfSpaceBV>(NiPoint3::ZERO, NiPoint3(0, -1, 0)),
         {0, 2, 0},
         0.5f,
         true},
    };
    for (Case& c : cases)
    {
        EXPECT_EQ(NiBoundingVolume::Test(c.m_fDt, *c.m_spA, c.m_kVa, *c.m_spB, c.m_kVb), c.m_bTouch)
            << c.m_pcName;
    }

    auto group = UnionOf(std::make_unique<NiSphereBV>(1.0f, NiPoint3(-10, 0, 0)),
                         std::make_unique<NiSphereBV>(1.0f, NiPoint3(10, 0, 0)));
    NiSphereBV probe(1.0f, NiPoint3(11, 0, 0));
    // The probe's centre is 1 from the right sphere and 21 from the left one, with radii adding to
    // 2, so the second child is hit. The step of 0 makes this a test of the volumes at rest.
    EXPECT_TRUE(NiBoundingVolume::Test(0.0f, probe, {}, *group, {}));
    EXPECT_EQ(group->GetHitChild(), 1);
    // A triangle lying in the plane of a half-space meets it.
    NiHalfSpaceBV ground;
    // All three corners have y = 0, the boundary of the default half-space, so this pins down that
    // the boundary itself belongs to the solid side.
    EXPECT_TRUE(NiBoundingVolume::TestTriangle(0.0f, ground, {}, NiPoint3(0, 0, 0),
                                               NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), {}));
}
