/*
 * Fills the tables that map a kind of bounding volume, or a pair of kinds, to the routine that
 * handles it: loading from a stream, overlap tests, contact searches and the triangle versions of
 * both. Code that works with the base class can then choose a routine by index. Fill has to run
 * before the tables are of use, and Clear empties them again. The remaining functions make spheres
 * and boxes for callers.
 */
#include "engine/collision/volumes/NiBVDispatch.h"

#include "engine/collision/NiIntersectionTests.h"
#include "engine/collision/contacts/NiBoxBoxContact.h"
#include "engine/collision/contacts/NiBoxRoundContact.h"
#include "engine/collision/contacts/NiBoxTriangleContact.h"
#include "engine/collision/contacts/NiHalfSpaceContact.h"
#include "engine/collision/contacts/NiRoundContact.h"
#include "engine/collision/contacts/NiTriangleContact.h"
#include "engine/collision/contacts/NiUnionContact.h"
#include "engine/collision/volumes/NiBoxBV.h"
#include "engine/collision/volumes/NiCapsuleBV.h"
#include "engine/collision/volumes/NiHalfSpaceBV.h"
#include "engine/collision/volumes/NiSphereBV.h"
#include "engine/collision/volumes/NiUnionBV.h"

// Initialised at compile time, so it exists before any dynamic initialiser runs, whatever the
// order; Fill supplies the routines at run time.
constinit NiBVDispatch NiBVDispatch::ms_kDispatch;

void NiBVDispatch::Fill()
{
    using T = NiIntersectionTests;
    constexpr int Sphere = NiBoundingVolume::SPHERE_BV;
    constexpr int Box = NiBoundingVolume::BOX_BV;
    constexpr int Capsule = NiBoundingVolume::CAPSULE_BV;
    constexpr int Union = NiBoundingVolume::UNION_BV;
    constexpr int Half = NiBoundingVolume::HALFSPACE_BV;
    // Starting from the default state means that a slot not assigned below holds nothing left over
    // from earlier.
    Clear();

    m_apfnCreate[Sphere] = &NiSphereBV::CreateFromStream;
    m_apfnCreate[Box] = &NiBoxBV::CreateFromStream;
    m_apfnCreate[Capsule] = &NiCapsuleBV::CreateFromStream;
    // Kind 3 gets its own loader and comes back as a sphere, so it needs no test or contact
    // entries of its own further down.
    m_apfnCreate[3] = &NiSphereBV::LoadKind3AsSphere;
    m_apfnCreate[Union] = &NiUnionBV::CreateFromStream;
    m_apfnCreate[Half] = &NiHalfSpaceBV::CreateFromStream;

    // Mixed pairs are entered in one order only, and the routines depend on it: FindCapsuleSphere,
    // for instance, casts its first volume to a capsule and its second to a sphere. Swapping the
    // kinds in an entry would make those casts wrong.
    m_apfnTest[PairIndex(Sphere, Sphere)] = &T::SphereSphereTest;
    m_apfnTest[PairIndex(Box, Sphere)] = &T::BoxSphereTest;
    m_apfnTest[PairIndex(Box, Box)] = &T::BoxBoxTest;
    m_apfnTest[PairIndex(Box, Capsule)] = &T::BoxCapsuleTest;
    m_apfnTest[PairIndex(Capsule, Sphere)] = &T::CapsuleSphereTest;
    m_apfnTest[PairIndex(Capsule, Capsule)] = &T::CapsuleCapsuleTest;
    // A union is the first of its pair even against a half-space, which comes first against the
    // other kinds.
    for (int kind : {Sphere, Box, Capsule, Half})
    {
        m_apfnTest[PairIndex(Union, kind)] = &T::UnionBVTest;
    }
    m_apfnTest[PairIndex(Union, Union)] = &T::UnionUnionTest;
    m_apfnTest[PairIndex(Half, Sphere)] = &T::HalfSpaceSphereTest;
    m_apfnTest[PairIndex(Half, Box)] = &T::HalfSpaceBoxTest;
    m_apfnTest[PairIndex(Half, Capsule)] = &T::HalfSpaceCapsuleTest;
    m_apfnTest[PairIndex(Half, Half)] = &T::HalfSpaceHalfSpaceTest;

    m_apfnFind[PairIndex(Sphere, Sphere)] = &NiRoundContact::FindSphereSphere;
    m_apfnFind[PairIndex(Box, Sphere)] = &NiBoxRoundContact::FindBoxSphere;
    m_apfnFind[PairIndex(Box, Box)] = &NiBoxBoxContact::FindBoxBox;
    m_apfnFind[PairIndex(Box, Capsule)] = &NiBoxRoundContact::FindBoxCapsule;
    m_apfnFind[PairIndex(Capsule, Sphere)] = &NiRoundContact::FindCapsuleSphere;
    m_apfnFind[PairIndex(Capsule, Capsule)] = &NiRoundContact::FindCapsuleCapsule;
    // Runs over all kind numbers, the union's own included, so the union pair must be assigned
    // after this loop or it would be overwritten.
    for (int kind = 0; kind < KINDS; ++kind)
    {
        m_apfnFind[PairIndex(Union, kind)] = &NiUnionContact::FindUnionVolume;
    }
    m_apfnFind[PairIndex(Union, Union)] = &NiUnionContact::FindUnionUnion;
    m_apfnFind[PairIndex(Half, Sphere)] = &NiHalfSpaceContact::FindHalfSpaceSphere;
    m_apfnFind[PairIndex(Half, Box)] = &NiHalfSpaceContact::FindHalfSpaceBox;
    m_apfnFind[PairIndex(Half, Capsule)] = &NiHalfSpaceContact::FindHalfSpaceCapsule;
    m_apfnFind[PairIndex(Half, Half)] = &NiHalfSpaceContact::FindHalfSpaceHalfSpace;

    // Triangle routines are indexed by a single kind, since the other side is always a triangle.
    m_apfnTriangleTest[Sphere] = &T::SphereTriTest;
    m_apfnTriangleTest[Box] = &T::BoxTriTest;
    m_apfnTriangleTest[Capsule] = &T::CapsuleTriTest;
    m_apfnTriangleTest[Union] = &T::UnionTriTest;
    m_apfnTriangleTest[Half] = &T::HalfSpaceTriTest;

    m_apfnTriangleFind[Sphere] = &NiTriangleContact::FindSphereTriangle;
    m_apfnTriangleFind[Box] = &NiBoxTriangleContact::FindBoxTriangle;
    m_apfnTriangleFind[Capsule] = &NiTriangleContact::FindCapsuleTriangle;
    m_apfnTriangleFind[Union] = &NiUnionContact::FindUnionTriangle;
    m_apfnTriangleFind[Half] = &NiTriangleContact::FindHalfSpaceTriangle;
}

void NiBVDispatch::Clear()
{
    *this = NiBVDispatch();
}

// All calls share one sphere. The reference stays valid, but the next call overwrites its
// contents, so two results cannot be held side by side, nor can threads use it at the same time.
// CreateSphereBV gives a sphere of its own to callers that need to keep one.
NiSphereBV& NiBVDispatch::MakeScratchSphereBV(float radius, const NiPoint3& center)
{
    static NiSphereBV scratch;
    scratch.SetSphere(NiSphereBound(center, radius));
    return scratch;
}

std::unique_ptr<NiSphereBV> NiBVDispatch::CreateSphereBV(float radius, const NiPoint3& center)
{
    return std::make_unique<NiSphereBV>(radius, center);
}

// Returns null when there are no points to fit; otherwise the caller owns the new box.
std::unique_ptr<NiBoxBV> NiBVDispatch::CreateBoxBVFromPoints(uint16_t count, const NiPoint3* points)
{
    if (count == 0 || !points)
    {
        return nullptr;
    }
    NiOrientedBox box;
    box.Fit(count, points);
    return std::make_unique<NiBoxBV>(box);
}
