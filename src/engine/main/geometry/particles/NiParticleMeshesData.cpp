#include "engine/main/geometry/particles/NiParticleMeshesData.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/stream/NiSceneStream.h"

#include <utility>
#include <vector>

NI_IMPLEMENT_CLASS(NiParticleMeshesData, NiParticlesData);
NI_IMPLEMENT_STREAM_CREATE(NiParticleMeshesData);

NiParticleMeshesData::NiParticleMeshesData() : m_spParticleMeshes(new NiNode)
{
    m_bRotationsExpected = true;
}

NiParticleMeshesData::NiParticleMeshesData(uint16_t vertices, std::unique_ptr<NiPoint3[]> vertex,
                                           std::unique_ptr<NiPoint3[]> normal,
                                           std::unique_ptr<NiColorA[]> color,
                                           std::unique_ptr<float[]> radii,
                                           std::unique_ptr<float[]> sizes,
                                           std::unique_ptr<NiRotQuat[]> rotations)
    : NiParticlesData(vertices, std::move(vertex), std::move(normal), std::move(color),
                      std::move(radii), std::move(sizes), std::move(rotations)),
      m_spParticleMeshes(new NiNode)
{
    m_bRotationsExpected = true;
}

void NiParticleMeshesData::SetActiveVertexCount(uint16_t count)
{
    const uint32_t children = m_spParticleMeshes->GetArrayCount();
    for (uint32_t i = count; i < m_usActive && i < children; ++i)
    {
        m_spParticleMeshes->DetachChildAt(i);
    }
    NiParticlesData::SetActiveVertexCount(count);
}

bool NiParticleMeshesData::RemoveParticle(uint16_t i)
{
    if (i >= m_usActive)
    {
        return false;
    }
    const uint32_t last = m_usActive - 1u;
    const uint32_t children = m_spParticleMeshes->GetArrayCount();
    if (i != last && last < children)
    {
        NiAVObjectPtr moved = m_spParticleMeshes->DetachChildAt(last);
        m_spParticleMeshes->SetAt(i, moved);
    }
    else if (i < children)
    {
        m_spParticleMeshes->DetachChildAt(i);
    }
    return NiParticlesData::RemoveParticle(i);
}

void NiParticleMeshesData::LoadBinary(NiSceneStream& stream)
{
    NiParticlesData::LoadBinary(stream);
    stream.ReadObjectLink();
}

void NiParticleMeshesData::LinkObjects(NiSceneStream& stream)
{
    NiParticlesData::LinkObjects(stream);
    m_pkLinkedContainer = stream.LookupLinkedObjectAs<NiNode>();
}

void NiParticleMeshesData::AfterLinkObjects(NiSceneStream& stream)
{
    NiParticlesData::AfterLinkObjects(stream);
    // Only now is every link of the file resolved. A container holding a
    // geometry that draws this data would keep all three alive for ever, so
    // the container is taken only when it does not; a load that fails
    // earlier never takes it.
    NiNode* container = std::exchange(m_pkLinkedContainer, nullptr);
    if (!container)
    {
        return;
    }
    if (IsDrawnBelow(this, container))
    {
        stream.SetDamaged("particle meshes are kept inside their own container");
        return;
    }
    m_spParticleMeshes = container;
}

bool NiParticleMeshesData::IsDrawnBelow(const NiGeometryData* data, NiAVObject* object)
{
    // A loop rather than recursion: a scene file may nest nodes very deeply.
    std::vector<NiAVObject*> pending{object};
    while (!pending.empty())
    {
        NiAVObject* next = pending.back();
        pending.pop_back();
        if (const auto* geometry = NiDynamicCast<NiGeometry>(next))
        {
            if (geometry->GetModelData() == data)
            {
                return true;
            }
        }
        else if (const auto* node = NiDynamicCast<NiNode>(next))
        {
            for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
            {
                if (NiAVObject* child = node->GetAt(i))
                {
                    pending.push_back(child);
                }
            }
        }
    }
    return false;
}

bool NiParticleMeshesData::RegisterForStream(NiSceneStream& stream)
{
    if (!NiParticlesData::RegisterForStream(stream))
    {
        return false;
    }
    m_spParticleMeshes->RegisterForStream(stream);
    return true;
}

void NiParticleMeshesData::SaveBinary(NiSceneStream& stream)
{
    NiParticlesData::SaveBinary(stream);
    stream.WriteLinkId(m_spParticleMeshes);
}

bool NiParticleMeshesData::IsEqual(const NiObject* other) const
{
    return NiParticlesData::IsEqual(other) &&
           m_spParticleMeshes->IsEqual(
               static_cast<const NiParticleMeshesData*>(other)->m_spParticleMeshes);
}

void NiParticleMeshesData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiParticlesData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiParticleMeshesData"));
}
