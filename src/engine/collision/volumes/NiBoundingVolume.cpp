/*
 * Routes work on volumes by their kind numbers through the tables of NiBVDispatch: reading looks
 * up a creator, and each test or find looks up a routine. A pair is tried in the order given and
 * then with its volumes exchanged, so one table entry can serve both orders. Where no routine is
 * found, the answer is simply no contact. The tables must be filled first: while they are empty,
 * reading any volume damages the stream.
 */
#include "engine/collision/volumes/NiBoundingVolume.h"

#include "engine/collision/volumes/NiBVDispatch.h"
#include "engine/main/stream/NiSceneStream.h"

const char* NiBoundingVolume::KindName(int32_t kind)
{
    // Kind 3 is never a volume of its own.
    static const char* const Names[KIND_COUNT] = {"SPHERE_BV", "BOX_BV",   "CAPSULE_BV",
                                                  "",          "UNION_BV", "HALFSPACE_BV"};
    return kind >= 0 && kind < KIND_COUNT ? Names[kind] : "";
}

void NiBoundingVolume::SaveBinary(NiSceneStream& stream) const
{
    // The kind goes first because CreateFromStream reads it to choose the creator; LoadBinary
    // expects it to be consumed already.
    stream.WriteS32(Type());
}

std::unique_ptr<NiBoundingVolume> NiBoundingVolume::CreateFromStream(NiSceneStream& stream,
                                                                     uint32_t nesting)
{
    const int32_t kind = stream.ReadS32();
    if (stream.IsDamaged())
    {
        return nullptr;
    }
    // Bounds the recursion that outside data can cause. The outermost volume has nesting 0 and
    // each union passes on one more, so nesting 16 is still read and 17 is refused.
    if (nesting > MAX_NESTING)
    {
        stream.SetDamaged("bounding volumes are nested too deeply");
        return nullptr;
    }
    // The kind comes from the stream, so its range is checked before it indexes the table.
    const NiBVDispatch::CreateFunction create =
        NiBVDispatch::IsKind(kind) ? NiBVDispatch::Get().m_apfnCreate[kind] : nullptr;
    if (!create)
    {
        // Its body has an unknown length, so nothing after it can be read.
        stream.SetDamaged("a bounding volume has an unknown kind");
        return nullptr;
    }
    std::unique_ptr<NiBoundingVolume> volume = create(stream, nesting);
    // A volume whose body broke off is dropped here, so the caller gets a whole volume or null.
    return stream.IsDamaged() ? nullptr : std::move(volume);
}

bool NiBoundingVolume::Test(float dt, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b,
                            const NiPoint3& vb)
{
    const NiBVDispatch& dispatch = NiBVDispatch::Get();
    if (const auto test = dispatch.m_apfnTest[NiBVDispatch::PairIndex(a.Type(), b.Type())])
    {
        return test(dt, a, va, b, vb);
    }
    // A box against a sphere looks at entry 1 * 6 + 0 = 6 first, then at 0 * 6 + 1 = 1. Each
    // velocity moves along with its volume.
    const auto swapped = dispatch.m_apfnTest[NiBVDispatch::PairIndex(b.Type(), a.Type())];
    return swapped && swapped(dt, b, vb, a, va);
}

bool NiBoundingVolume::TestTriangle(float dt, NiBoundingVolume& a, const NiPoint3& va,
                                    const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                    const NiPoint3& vTri)
{
    const auto test = NiBVDispatch::Get().m_apfnTriangleTest[a.Type()];
    return test && test(dt, a, va, p0, p1, p2, vTri);
}

bool NiBoundingVolume::FindContact(float T, NiBoundingVolume& a, const NiPoint3& va,
                                   NiBoundingVolume& b, const NiPoint3& vb, NiContact& contact)
{
    const NiBVDispatch& dispatch = NiBVDispatch::Get();
    if (const auto find = dispatch.m_apfnFind[NiBVDispatch::PairIndex(a.Type(), b.Type())])
    {
        return find(T, a, va, b, vb, contact);
    }
    const auto swapped = dispatch.m_apfnFind[NiBVDispatch::PairIndex(b.Type(), a.Type())];
    if (!swapped)
    {
        return false;
    }
    // Exchanged before the call as well as after it, so normals already in the contact return to
    // their own fields if the routine leaves them unwritten.
    contact.SwapNormals();
    const bool found = swapped(T, b, vb, a, va, contact);
    contact.SwapNormals();
    return found;
}

bool NiBoundingVolume::FindTriangleContact(float T, NiBoundingVolume& a, const NiPoint3& va,
                                           const NiPoint3& p0, const NiPoint3& p1,
                                           const NiPoint3& p2, const NiPoint3& vTri,
                                           NiContact& contact)
{
    const auto find = NiBVDispatch::Get().m_apfnTriangleFind[a.Type()];
    return find && find(T, a, va, p0, p1, p2, vTri, contact);
}
