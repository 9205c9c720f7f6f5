// Builds bounding volumes, velocities and a triangle from arbitrary bytes and
// runs them through the boolean tests and the contact finds of every pair of
// kinds: nothing may crash, and a contact's time must lie in the step.
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/collision/NiContact.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/collision/volumes/NiUnionBV.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/system/NiStaticDataRegistry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// Reads the input as bounded finite floats and small choices; past its end
// everything reads as zero.
class ByteReader
{
public:
    ByteReader(const uint8_t* data, size_t size) : m_pData(data), m_uiSize(size) {}

    // Past the end this returns 0 without advancing, so an input of any length, even empty, still
    // describes a whole scene.
    uint8_t Choice() { return m_uiAt < m_uiSize ? m_pData[m_uiAt++] : 0; }
    // Builds the float from four bytes, lowest first, then clamps it to the limit either way. The
    // bytes 00 00 20 41 give 10.0, which becomes 8.0 under the default limit; NaN and infinities
    // become 0.
    float Value(float limit = 8.0f)
    {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
        {
            bits |= uint32_t(Choice()) << (8 * i);
        }
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof(value));
        if (!std::isfinite(value))
        {
            return 0.0f;
        }
        return std::fmax(-limit, std::fmin(limit, value));
    }
    NiPoint3 Point(float limit = 8.0f)
    {
        return NiPoint3(Value(limit), Value(limit), Value(limit));
    }
    NiPoint3 Direction()
    {
        NiPoint3 d = Point();
        d.Unitize();
        return d;
    }

private:
    const uint8_t* m_pData;
    size_t m_uiSize;
    size_t m_uiAt = 0;
};

// Depth bounds the nesting: at depth 0 the modulus drops to 4 and the union can no longer be
// chosen. A first byte of 9 gives a union at depth 2 (9 % 5 = 4) but a box at depth 0 (9 % 4 = 1).
// Starting from 2, with at most two children per union, a volume holds no more than four simple
// shapes.
std::unique_ptr<NiBoundingVolume> MakeVolume(ByteReader& in, int depth)
{
    switch (in.Choice() % (depth > 0 ? 5 : 4))
    {
    case 0:
        return std::make_unique<NiSphereBV>(std::fabs(in.Value()), in.Point());
    case 1: {
        NiOrientedBox box;
        box.m_kCenter = in.Point();
        NiPoint3 axis0 = in.Direction();
        NiPoint3 axis1 = axis0.UnitCross(in.Direction());
        // A zero or parallel pair of directions spans no frame, so the box then keeps the axes it
        // was constructed with. Otherwise the second axis is a unit cross product with the first,
        // and the third is the cross of both, which makes all three perpendicular.
        if (axis0 != NiPoint3::ZERO && axis1 != NiPoint3::ZERO)
        {
            box.m_akAxis[0] = axis0;
            box.m_akAxis[1] = axis1;
            box.m_akAxis[2] = axis0.Cross(axis1);
        }
        for (float& extent : box.m_afExtent)
        {
            extent = std::fabs(in.Value());
        }
        return std::make_unique<NiBoxBV>(box);
    }
    case 2: {
        const float radius = std::fabs(in.Value());
        // The second argument is the radius plus a non-negative amount, so it is never below the
        // radius.
        return std::make_unique<NiCapsuleBV>(radius, radius + std::fabs(in.Value()), in.Point(),
                                             in.Direction());
    }
    case 3:
        return std::make_unique<NiHalfSpaceBV>(in.Point(), in.Point());
    default: {
        auto group = std::make_unique<NiUnionBV>();
        // Zero children is a valid outcome and puts an empty union through the tests.
        const int children = in.Choice() % 3;
        for (int i = 0; i < children; ++i)
        {
            group->AddBoundingVolume(MakeVolume(in, depth - 1));
        }
        return group;
    }
    }
}

// The range test is negated as a whole so that a NaN time aborts too. The slack is relative plus
// absolute: T = 4 accepts times up to about 4.000041, and T = 0 still accepts 0.000001.
void CheckTime(bool found, float time, float T)
{
    if (found && !(time >= 0.0f && time <= T * (1.0f + 1e-5f) + 1e-6f))
    {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        NiMainLibrary::Register();
        NiCollisionLibrary::Register();
        NiStaticDataRegistry::Init();
        return true;
    }();
    (void)started;
    ByteReader in(data, size);
    // The step lies between 0 and 4, and a step of zero length is a case worth keeping.
    const float T = std::fabs(in.Value(4.0f));
    std::unique_ptr<NiBoundingVolume> a = MakeVolume(in, 2);
    std::unique_ptr<NiBoundingVolume> b = MakeVolume(in, 2);
    const NiPoint3 va = in.Point();
    const NiPoint3 vb = in.Point();
    const NiPoint3 corners[3] = {in.Point(), in.Point(), in.Point()};
    const NiPoint3 vTri = in.Point();

    NiBoundingVolume::Test(T, *a, va, *b, vb);
    NiBoundingVolume::TestTriangle(T, *a, va, corners[0], corners[1], corners[2], vTri);
    NiContact contact;
    contact.m_bCalcNormals = true;
    CheckTime(NiBoundingVolume::FindContact(T, *a, va, *b, vb, contact), contact.m_fTime, T);
    CheckTime(NiBoundingVolume::FindTriangleContact(T, *a, va, corners[0], corners[1], corners[2],
                                                    vTri, contact),
              contact.m_fTime, T);
    return 0;
}
