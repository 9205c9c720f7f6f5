/*
 * Holds the particle arrays in parallel, with the active particles packed at indexes 0 to
 * m_usActive - 1. Removal keeps them packed by copying the last active element over the removed
 * one in each array, so particle order is not preserved. Loading, saving and comparing work on the
 * full vertex count, inactive tail included. Loading also fills in values that older file versions
 * lack.
 */
#include "engine/main/geometry/particles/NiParticlesData.h"
#include "engine/main/geometry/SameArrays.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <functional>

NI_IMPLEMENT_CLASS(NiParticlesData, NiGeometryData);
NI_IMPLEMENT_STREAM_CREATE(NiParticlesData);

namespace {
std::unique_ptr<float[]> Ones(uint16_t count)
{
    auto values = std::make_unique<float[]>(count);
    std::fill_n(values.get(), count, 1.0f);
    return values;
}

// Compares components exactly, so q and -q count as different although they describe the same
// rotation.
bool SameQuat(const NiRotQuat& a, const NiRotQuat& b)
{
    return a.m_fW == b.m_fW && a.m_fX == b.m_fX && a.m_fY == b.m_fY && a.m_fZ == b.m_fZ;
}

// Moves the element at from to the place of the one at to, in an array the
// data may lack.
template <class Array> void MoveParticleElement(Array& array, uint16_t to, uint16_t from)
{
    if (array)
    {
        array[to] = array[from];
    }
}
} // namespace

NiParticlesData::NiParticlesData()
{
    SetConsistency(VOLATILE);
}

// All particles start active. Unlike radii and sizes, missing rotations stay null, so users of
// GetRotations must allow for that.
NiParticlesData::NiParticlesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                                 std::unique_ptr<NiPoint3[]> normal,
                                 std::unique_ptr<NiColorA[]> color, std::unique_ptr<float[]> radii,
                                 std::unique_ptr<float[]> sizes,
                                 std::unique_ptr<NiRotQuat[]> rotations)
    : NiGeometryData(vertices, std::move(vertex), std::move(normal), std::move(color), nullptr, 0,
                     0),
      m_pfRadii(radii ? std::move(radii) : Ones(vertices)), m_usActive(vertices),
      m_pfSizes(sizes ? std::move(sizes) : Ones(vertices)), m_pkRotations(std::move(rotations))
{
    SetConsistency(VOLATILE);
}

NiObject* NiParticlesData::CreateRotatingObject()
{
    auto* data = new NiParticlesData;
    data->m_bRotationsExpected = true;
    return data;
}

void NiParticlesData::SetActiveVertexCount(uint16_t count)
{
    m_usActive = std::min(count, m_usVertices);
}

bool NiParticlesData::RemoveParticle(uint16_t i)
{
    if (i >= m_usActive)
    {
        return false;
    }
    // With 5 active and i = 1, element 4 is copied to 1 and the count drops to 4. Removing the
    // last particle needs no copy. The subtraction cannot wrap, since i < m_usActive means at
    // least one is active.
    const uint16_t last = static_cast<uint16_t>(m_usActive - 1);
    if (i != last)
    {
        MoveParticleElement(m_pkVertex, i, last);
        MoveParticleElement(m_pkColor, i, last);
        MoveParticleElement(m_pkNormal, i, last);
        MoveParticleElement(m_pfRadii, i, last);
        MoveParticleElement(m_pfSizes, i, last);
        MoveParticleElement(m_pkRotations, i, last);
    }
    --m_usActive;
    return true;
}

void NiParticlesData::LoadBinary(NiSceneStream& stream)
{
    NiGeometryData::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version < NiSceneStream::GetVersion(4, 0, 0, 7))
    {
        // These older files carry an extra 16-bit value here; it is read and dropped to keep the
        // following reads aligned.
        stream.ReadU16();
    }
    m_pfRadii = Ones(m_usVertices);
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 13))
    {
        if (stream.ReadBool())
        {
            stream.ReadBytes(m_pfRadii.get(), 4u * m_usVertices);
        }
    }
    else
    {
        std::fill_n(m_pfRadii.get(), m_usVertices, stream.ReadFloat());
    }
    m_usActive = stream.ReadU16();
    // Other methods index the arrays up to m_usActive, so a larger count must not get through.
    if (m_usActive > m_usVertices)
    {
        stream.SetDamaged("more active particles than particles");
        return;
    }
    m_pfSizes = Ones(m_usVertices);
    if (stream.ReadPresence(NiSceneStream::GetVersion(4, 0, 0, 7)))
    {
        stream.ReadBytes(m_pfSizes.get(), 4u * m_usVertices);
    }
    bool hasRotations = false;
    if (m_bRotationsExpected)
    {
        hasRotations = stream.ReadPresence(NiSceneStream::GetVersion(4, 1, 0, 0));
        if (!hasRotations)
        {
            // Rotations were expected but absent, so the array still exists, with
            // default-constructed elements.
            m_pkRotations = std::make_unique<NiRotQuat[]>(m_usVertices);
        }
    }
    else if (version >= NiSceneStream::GetVersion(5, 0, 0, 8))
    {
        hasRotations = stream.ReadBool();
    }
    if (hasRotations)
    {
        m_pkRotations = std::make_unique<NiRotQuat[]>(m_usVertices);
        for (uint32_t i = 0; i < m_usVertices && !stream.IsDamaged(); ++i)
        {
            m_pkRotations[i].LoadBinary(stream);
        }
    }
    if (version < NiSceneStream::GetVersion(10, 0, 1, 16))
    {
        SetConsistency(VOLATILE);
    }
}

// Writes in the order the newest branches of LoadBinary read: radii, active count, sizes,
// rotations. A presence flag precedes each array, and a null array writes nothing after its flag.
void NiParticlesData::SaveBinary(NiSceneStream& stream)
{
    NiGeometryData::SaveBinary(stream);
    stream.WriteBool(m_pfRadii != nullptr);
    for (uint32_t i = 0; m_pfRadii && i < m_usVertices; ++i)
    {
        stream.WriteFloat(m_pfRadii[i]);
    }
    stream.WriteU16(m_usActive);
    stream.WriteBool(m_pfSizes != nullptr);
    for (uint32_t i = 0; m_pfSizes && i < m_usVertices; ++i)
    {
        stream.WriteFloat(m_pfSizes[i]);
    }
    stream.WriteBool(m_pkRotations != nullptr);
    for (uint32_t i = 0; m_pkRotations && i < m_usVertices; ++i)
    {
        m_pkRotations[i].SaveBinary(stream);
    }
}

bool NiParticlesData::IsEqual(const NiObject* other) const
{
    if (!NiGeometryData::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiParticlesData*>(other);
    // Elements beyond the active count take part too, so two objects with the same active
    // particles can still differ. The array lengths come from this object, which relies on the
    // base comparison for matching vertex counts.
    return m_usActive == data->m_usActive &&
           SameArrays(m_pfRadii.get(), data->m_pfRadii.get(), m_usVertices) &&
           SameArrays(m_pfSizes.get(), data->m_pfSizes.get(), m_usVertices) &&
           SameArrays(m_pkRotations.get(), data->m_pkRotations.get(), m_usVertices, SameQuat);
}

void NiParticlesData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiGeometryData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiParticlesData"));
    strings.push_back(NiDebugString("m_pfRadii", static_cast<const void*>(m_pfRadii.get())));
    strings.push_back(NiDebugString("m_usActive", m_usActive));
    strings.push_back(NiDebugString("m_pfSizes", static_cast<const void*>(m_pfSizes.get())));
}
