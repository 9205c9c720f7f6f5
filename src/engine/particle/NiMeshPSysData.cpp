#include "engine/particle/NiMeshPSysData.h"

#include "engine/main/geometry/particles/NiParticleMeshesData.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysLinkReport.h"

#include <algorithm>
#include <utility>

NI_IMPLEMENT_CLASS(NiMeshPSysData, NiPSysData);
NI_IMPLEMENT_STREAM_CREATE(NiMeshPSysData);

NiMeshPSysData::NiMeshPSysData() : m_spParticleMeshes(new NiNode) {}

NiMeshPSysData::NiMeshPSysData(uint16_t maxCount, bool hasColors, bool hasRotations)
    : NiPSysData(maxCount, hasColors, hasRotations), m_spParticleMeshes(new NiNode(maxCount))
{
}

uint32_t NiMeshPSysData::GetPooledMeshCount(uint32_t g) const
{
    return g < m_kPools.size() ? static_cast<uint32_t>(m_kPools[g].m_kMeshes.size()) : 0;
}

uint32_t NiMeshPSysData::ClampPoolSize(uint32_t size) const
{
    return std::min<uint32_t>(size, m_usVertices);
}

void NiMeshPSysData::SetActiveVertexCount(uint16_t count)
{
    for (uint32_t i = count; i < m_usActive; ++i)
    {
        m_spParticleMeshes->DetachChildAt(i);
    }
    NiPSysData::SetActiveVertexCount(count);
}

void NiMeshPSysData::ActivateAddedParticles()
{
    const uint32_t end = uint32_t{m_usAddedParticlesBase} + m_usNumAddedParticles;
    for (uint32_t i = m_usAddedParticlesBase; i < end && i < m_spParticleMeshes->GetArrayCount();
         ++i)
    {
        if (NiAVObject* mesh = m_spParticleMeshes->GetAt(i))
        {
            mesh->SetAppCulled(false);
        }
    }
    NiPSysData::ActivateAddedParticles();
}

bool NiMeshPSysData::RemoveParticle(uint16_t i)
{
    if (i >= m_usActive)
    {
        return false;
    }
    const uint16_t generation = m_pkParticleInfo[i].m_usGeneration;
    const uint16_t last = static_cast<uint16_t>(m_usActive - 1);
    NiPSysData::RemoveParticle(i);
    NiAVObjectPtr removed = m_spParticleMeshes->DetachChildAt(i);
    if (i != last)
    {
        m_spParticleMeshes->SetAt(i, m_spParticleMeshes->DetachChildAt(last));
    }
    ReturnToPool(generation, std::move(removed));
    return true;
}

void NiMeshPSysData::ReturnToPool(uint32_t g, NiAVObjectPtr mesh)
{
    // A full or missing pool lets the mesh go.
    if (mesh && g < m_kPools.size() && m_kPools[g].m_kMeshes.size() < m_kPools[g].m_uiSize)
    {
        m_kPools[g].m_kMeshes.push_back(std::move(mesh));
    }
}

void NiMeshPSysData::SetGenerationCount(uint32_t n)
{
    m_kPools.resize(n, MeshPool{ClampPoolSize(m_uiDefaultPoolSize), {}});
}

void NiMeshPSysData::FillPool(uint32_t g, NiAVObject* mesh)
{
    if (!mesh || g >= m_kPools.size())
    {
        return;
    }
    MeshPool& pool = m_kPools[g];
    pool.m_kMeshes.clear();
    for (uint32_t i = 0; i < pool.m_uiSize; ++i)
    {
        pool.m_kMeshes.emplace_back(static_cast<NiAVObject*>(mesh->Clone()));
    }
}

NiAVObjectPtr NiMeshPSysData::TakePooledMesh(uint32_t g)
{
    if (g >= m_kPools.size() || m_kPools[g].m_kMeshes.empty())
    {
        return nullptr;
    }
    NiAVObjectPtr mesh = std::move(m_kPools[g].m_kMeshes.back());
    m_kPools[g].m_kMeshes.pop_back();
    return mesh;
}

NiObject* NiMeshPSysData::CreateCopy(NiCloneContext& context)
{
    // The copy has no pools: it clones a mesh for every new particle.
    auto* copy = new NiMeshPSysData;
    CopyFieldsTo(copy, context);
    copy->m_bFillPoolsOnLoad = m_bFillPoolsOnLoad;
    copy->m_spParticleMeshes = static_cast<NiNode*>(m_spParticleMeshes->CreateSharedCopy(context));
    return copy;
}

void NiMeshPSysData::FinishCopy(NiCloneContext& context)
{
    NiPSysData::FinishCopy(context);
    NiFinishCopyOnce(context, m_spParticleMeshes);
}

void NiMeshPSysData::LoadBinary(NiSceneStream& stream)
{
    NiPSysData::LoadBinary(stream);
    if (stream.GetFileVersion() > NiSceneStream::GetVersion(10, 1, 0, 0))
    {
        m_uiDefaultPoolSize = ClampPoolSize(stream.ReadU32());
        m_bFillPoolsOnLoad = stream.ReadBool();
        const uint32_t count = stream.ReadU32();
        // Each size is read before its pool is made, so a count from a
        // cut-off file stops at the end of the data.
        for (uint32_t g = 0; g < count && !stream.IsDamaged(); ++g)
        {
            const uint32_t size = ClampPoolSize(stream.ReadU32());
            if (!stream.IsDamaged())
            {
                m_kPools.push_back(MeshPool{size, {}});
            }
        }
    }
    else
    {
        m_uiDefaultPoolSize = m_usVertices;
        m_kPools.assign(1, MeshPool{m_uiDefaultPoolSize, {}});
    }
    stream.ReadObjectLink();
}

void NiMeshPSysData::LinkObjects(NiSceneStream& stream)
{
    NiPSysData::LinkObjects(stream);
    m_pkLinkedContainer = stream.LookupLinkedObjectAs<NiNode>();
    if (!m_pkLinkedContainer && !stream.IsDamaged())
    {
        NiPSysReportMissingLink(stream, "The container link of mesh particle data");
    }
}

void NiMeshPSysData::AfterLinkObjects(NiSceneStream& stream)
{
    NiPSysData::AfterLinkObjects(stream);
    NiNode* container = std::exchange(m_pkLinkedContainer, nullptr);
    if (!container)
    {
        return;
    }
    // A container that holds the system drawing this data would own its
    // owner.
    if (NiParticleMeshesData::IsDrawnBelow(this, container))
    {
        stream.SetDamaged("particle meshes are kept inside their own container");
        return;
    }
    m_spParticleMeshes = container;
}

bool NiMeshPSysData::RegisterForStream(NiSceneStream& stream)
{
    if (!NiPSysData::RegisterForStream(stream))
    {
        return false;
    }
    m_spParticleMeshes->RegisterForStream(stream);
    return true;
}

void NiMeshPSysData::SaveBinary(NiSceneStream& stream)
{
    NiPSysData::SaveBinary(stream);
    stream.WriteU32(m_uiDefaultPoolSize);
    stream.WriteBool(m_bFillPoolsOnLoad);
    stream.WriteU32(static_cast<uint32_t>(m_kPools.size()));
    for (const MeshPool& pool : m_kPools)
    {
        stream.WriteU32(pool.m_uiSize);
    }
    stream.WriteLinkId(m_spParticleMeshes);
}

bool NiMeshPSysData::IsEqual(const NiObject* other) const
{
    return NiPSysData::IsEqual(other) &&
           m_spParticleMeshes->IsEqual(
               static_cast<const NiMeshPSysData*>(other)->m_spParticleMeshes);
}

void NiMeshPSysData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiMeshPSysData"));
    strings.push_back(NiDebugString("Default Pool Size", m_uiDefaultPoolSize));
    strings.push_back(NiDebugString("Fill Pools On Load", m_bFillPoolsOnLoad));
    strings.push_back(NiDebugString("Pools", static_cast<uint32_t>(m_kPools.size())));
}
