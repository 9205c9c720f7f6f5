#include "engine/particle/NiPSysData.h"

#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiPSysData, NiParticlesData);
NI_IMPLEMENT_STREAM_CREATE(NiPSysData);

namespace {
template <class T> std::unique_ptr<T[]> PSysDataCopyOf(const T* source, uint32_t count)
{
    if (!source)
    {
        return nullptr;
    }
    auto copy = std::make_unique<T[]>(count);
    std::copy_n(source, count, copy.get());
    return copy;
}
} // namespace

NiPSysData::NiPSysData(uint16_t maxCount, bool hasColors, bool hasRotations)
    : NiParticlesData(maxCount, std::make_unique<NiPoint3[]>(maxCount), nullptr,
                      hasColors ? std::make_unique<NiColorA[]>(maxCount) : nullptr, nullptr,
                      nullptr, hasRotations ? std::make_unique<NiRotQuat[]>(maxCount) : nullptr),
      m_pkParticleInfo(std::make_unique<NiPSysParticleRecord[]>(maxCount))
{
    m_usActive = 0;
}

void NiPSysData::ClearAddedParticles()
{
    m_usNumAddedParticles = 0;
    m_usAddedParticlesBase = 0;
}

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
    if (active >= base)
    {
        m_usActive = static_cast<uint16_t>(std::min<uint32_t>(active + added, m_usVertices));
    }
    else
    {
        // Particles were removed after the added ones were placed: the added
        // ones fill the stale slots between the active ones and the base.
        m_usActive = static_cast<uint16_t>(std::min<uint32_t>(base + added, m_usVertices));
        uint16_t hole = active;
        while (m_usActive > base && hole < base)
        {
            RemoveParticle(hole);
            ++hole;
        }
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
    const uint16_t last = static_cast<uint16_t>(m_usActive - 1);
    if (i != last && m_pkParticleInfo)
    {
        m_pkParticleInfo[i] = m_pkParticleInfo[last];
    }
    return NiParticlesData::RemoveParticle(i);
}

NiObject* NiPSysData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysData;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiPSysData::CopyFieldsTo(NiPSysData* destination, NiCloneContext& context) const
{
    // A particle system never shares its particles: every array is copied.
    NiObject::CopyFieldsTo(destination, context);
    const uint16_t count = m_usVertices;
    destination->Replace(count, PSysDataCopyOf(GetVertices(), count),
                         PSysDataCopyOf(GetNormals(), count), PSysDataCopyOf(GetColors(), count),
                         PSysDataCopyOf(GetTextures(), uint32_t{count} * GetTextureSets()),
                         GetTextureSets(), GetNormalBinormalTangentMethod());
    destination->m_kBound = m_kBound;
    destination->m_usDirtyFlags = m_usDirtyFlags;
    destination->m_ucKeepFlags = m_ucKeepFlags;
    destination->m_ucCompressFlags = m_ucCompressFlags;
    destination->m_bRotationsExpected = m_bRotationsExpected;
    destination->m_pfRadii = PSysDataCopyOf(m_pfRadii.get(), count);
    destination->m_pfSizes = PSysDataCopyOf(m_pfSizes.get(), count);
    destination->m_pkRotations = PSysDataCopyOf(m_pkRotations.get(), count);
    destination->m_usActive = m_usActive;
    destination->m_pkParticleInfo = PSysDataCopyOf(m_pkParticleInfo.get(), count);
    destination->m_usNumAddedParticles = m_usNumAddedParticles;
    destination->m_usAddedParticlesBase = m_usAddedParticlesBase;
}

void NiPSysData::LoadBinary(NiSceneStream& stream)
{
    NiParticlesData::LoadBinary(stream);
    if (stream.IsDamaged())
    {
        return;
    }
    m_pkParticleInfo = std::make_unique<NiPSysParticleRecord[]>(m_usVertices);
    for (uint32_t i = 0; i < m_usVertices && !stream.IsDamaged(); ++i)
    {
        m_pkParticleInfo[i].LoadBinary(stream);
    }
    m_usNumAddedParticles = stream.ReadU16();
    m_usAddedParticlesBase = stream.ReadU16();
    if (m_usNumAddedParticles > 0 &&
        uint32_t{m_usAddedParticlesBase} + m_usNumAddedParticles > m_usVertices)
    {
        stream.SetDamaged("added particles lie beyond the particle count");
    }
}

void NiPSysData::SaveBinary(NiSceneStream& stream)
{
    NiParticlesData::SaveBinary(stream);
    for (uint32_t i = 0; i < m_usVertices; ++i)
    {
        m_pkParticleInfo[i].SaveBinary(stream);
    }
    stream.WriteU16(m_usNumAddedParticles);
    stream.WriteU16(m_usAddedParticlesBase);
}

bool NiPSysData::IsEqual(const NiObject* other) const
{
    if (!NiParticlesData::IsEqual(other))
    {
        return false;
    }
    const auto* data = static_cast<const NiPSysData*>(other);
    return std::equal(m_pkParticleInfo.get(), m_pkParticleInfo.get() + m_usActive,
                      data->m_pkParticleInfo.get()) &&
           m_usNumAddedParticles == data->m_usNumAddedParticles &&
           m_usAddedParticlesBase == data->m_usAddedParticlesBase;
}

void NiPSysData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiParticlesData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysData"));
    strings.push_back(NiDebugString("NumAddedParticles", m_usNumAddedParticles));
    strings.push_back(NiDebugString("AddedParticlesBase", m_usAddedParticlesBase));
}
