/*
 * Keeps a system's particles in fixed-size arrays, with the active ones in front and a run of
 * added ones waiting behind them. AddParticle hands out the waiting slots, and
 * ActivateAddedParticles joins them to the active ones, calling RemoveParticle to close any gap
 * that removals left in between. The records run parallel to the drawn arrays, so whatever moves
 * or copies a particle must take its record along.
 */
#include "engine/particle/NiPSysData.h"

#include "engine/main/geometry/CopyOfArray.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>

// The drawn arrays of the base data. A particle system never shares its
// particles: a copy gets its own copy of every array. Only copied.
struct NiPSysData::OwnArraysField : NiFieldCommon<OwnArraysField>
{
    void Load(NiPSysData&, NiSceneStream&) const {}
    void Save(const NiPSysData&, NiSceneStream&) const {}
    bool Equal(const NiPSysData&, const NiPSysData&) const { return true; }
    void Copy(const NiPSysData& from, NiPSysData& to) const
    {
        // The full capacity is copied, not just the active particles, because added ones may be
        // waiting past m_usActive.
        const uint16_t count = from.m_usVertices;
        to.Replace(count, CopyOfArray(from.GetVertices(), count),
                   CopyOfArray(from.GetNormals(), count), CopyOfArray(from.GetColors(), count),
                   CopyOfArray(from.GetTextures(), uint32_t{count} * from.GetTextureSets()),
                   from.GetTextureSets(), from.GetNormalBinormalTangentMethod());
        to.m_kBound = from.m_kBound;
        to.m_usDirtyFlags = from.m_usDirtyFlags;
        to.m_ucKeepFlags = from.m_ucKeepFlags;
        to.m_ucCompressFlags = from.m_ucCompressFlags;
        to.m_bRotationsExpected = from.m_bRotationsExpected;
        to.m_pfRadii = CopyOfArray(from.m_pfRadii.get(), count);
        to.m_pfSizes = CopyOfArray(from.m_pfSizes.get(), count);
        to.m_pkRotations = CopyOfArray(from.m_pkRotations.get(), count);
        to.m_usActive = from.m_usActive;
    }
    void Debug(const NiPSysData&, NiDebugStrings&) const {}
};

// One record per particle, read only when the drawn arrays were; the active
// particles' records are compared.
struct NiPSysData::ParticleRecordsField : NiFieldCommon<ParticleRecordsField>
{
    void Load(NiPSysData& data, NiSceneStream& stream) const
    {
        // A damaged stream may have left a wrong m_usVertices, which sizes the array and bounds
        // the loop below.
        if (stream.IsDamaged())
        {
            return;
        }
        data.m_pkParticleInfo = std::make_unique<NiPSysParticleRecord[]>(data.m_usVertices);
        for (uint32_t i = 0; i < data.m_usVertices && !stream.IsDamaged(); ++i)
        {
            data.m_pkParticleInfo[i].LoadBinary(stream);
        }
    }
    void Save(const NiPSysData& data, NiSceneStream& stream) const
    {
        for (uint32_t i = 0; i < data.m_usVertices; ++i)
        {
            data.m_pkParticleInfo[i].SaveBinary(stream);
        }
    }
    bool Equal(const NiPSysData& a, const NiPSysData& b) const
    {
        return std::equal(a.m_pkParticleInfo.get(), a.m_pkParticleInfo.get() + a.m_usActive,
                          b.m_pkParticleInfo.get());
    }
    void Copy(const NiPSysData& from, NiPSysData& to) const
    {
        to.m_pkParticleInfo = CopyOfArray(from.m_pkParticleInfo.get(), from.m_usVertices);
    }
    void Debug(const NiPSysData&, NiDebugStrings&) const {}
};

// The return type is deduced, so this body has to come before any code that calls it.
constexpr auto NiPSysData::Fields()
{
    return std::tuple{
        OwnArraysField{}.CopyOnly(),
        ParticleRecordsField{}.Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
        NiField(&Self::m_usNumAddedParticles, "NumAddedParticles"),
        NiField(&Self::m_usAddedParticlesBase, "AddedParticlesBase"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysData, NiParticlesData);

NiPSysData::NiPSysData(uint16_t maxCount, bool hasColors, bool hasRotations)
    : FieldObject(maxCount, std::make_unique<NiPoint3[]>(maxCount), nullptr,
                  hasColors ? std::make_unique<NiColorA[]>(maxCount) : nullptr, nullptr, nullptr,
                  hasRotations ? std::make_unique<NiRotQuat[]>(maxCount) : nullptr),
      m_pkParticleInfo(std::make_unique<NiPSysParticleRecord[]>(maxCount))
{
    // The slots exist but hold no particles yet; AddParticle starts from index 0.
    m_usActive = 0;
}

void NiPSysData::ClearAddedParticles()
{
    m_usNumAddedParticles = 0;
    m_usAddedParticlesBase = 0;
}

// With 10 active and none waiting, the first call returns 10 and sets the base to 10, and the
// second returns 11. If two active particles are then removed, the third call still returns 12,
// because it counts from the base and not from m_usActive.
uint16_t NiPSysData::AddParticle()
{
    const uint32_t index = m_usNumAddedParticles == 0
                               ? m_usActive
                               : uint32_t{m_usAddedParticlesBase} + m_usNumAddedParticles;
    if (index >= m_usVertices || index >= kInvalidIndex)
    {
        return kInvalidIndex;
    }
    if (m_usNumAddedParticles == 0)
    {
        // Fixed by the first added particle only, so that later removals do not shift slots
        // already handed out.
        m_usAddedParticlesBase = static_cast<uint16_t>(index);
    }
    ++m_usNumAddedParticles;
    return static_cast<uint16_t>(index);
}

void NiPSysData::ActivateAddedParticles()
{
    const uint16_t active = m_usActive;
    const uint16_t base = m_usAddedParticlesBase;
    const uint32_t added = m_usNumAddedParticles;
    // Nothing was removed since the first add, so the added particles already follow the active
    // ones and raising the count is enough.
    if (active >= base)
    {
        m_usActive = static_cast<uint16_t>(std::min<uint32_t>(active + added, m_usVertices));
    }
    else
    {
        // Particles were removed after the added ones were placed: the added
        // ones fill the stale slots between the active ones and the base.
        m_usActive = static_cast<uint16_t>(std::min<uint32_t>(base + added, m_usVertices));
        // Each removal moves the last added particle into a stale slot. With 5 active, base 8 and
        // 2 added, the count starts at 10; slot 9 moves to 5 and slot 8 to 6, which leaves the
        // count at 8.
        uint16_t hole = active;
        while (m_usActive > base && hole < base)
        {
            RemoveParticle(hole);
            ++hole;
        }
        // The added particles ran out before the stale slots did, so the count is cut back to the
        // first slot not filled: 7 in the example above, which is 5 + 2.
        if (hole < base)
        {
            m_usActive = hole;
        }
    }
    m_usNumAddedParticles = 0;
    m_usAddedParticlesBase = m_usActive;
}

bool NiPSysData::RemoveParticle(uint16_t i)
{
    if (i >= m_usActive)
    {
        return false;
    }
    // Taken before the base call, while m_usActive still counts the particle being removed; the
    // record must come from the same slot as the drawn data.
    const uint16_t last = static_cast<uint16_t>(m_usActive - 1);
    if (i != last && m_pkParticleInfo)
    {
        m_pkParticleInfo[i] = m_pkParticleInfo[last];
    }
    return NiParticlesData::RemoveParticle(i);
}

void NiPSysData::LoadBinary(NiSceneStream& stream)
{
    FieldObject::LoadBinary(stream);
    // The sum is made in 32 bits so that it cannot wrap. With 100 particles, base 98 and 3 added,
    // it is 101 and the file is refused; otherwise the activation would treat slots outside the
    // arrays as particles.
    if (m_usNumAddedParticles > 0 &&
        uint32_t{m_usAddedParticlesBase} + m_usNumAddedParticles > m_usVertices)
    {
        stream.SetDamaged("added particles lie beyond the particle count");
    }
}
