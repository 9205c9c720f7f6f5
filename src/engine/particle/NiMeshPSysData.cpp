/*
 * Keeps one mesh per particle as a child of a container node, in step with the particle arrays,
 * and recycles spare meshes through pools by generation. FillPool stocks a pool, TakePooledMesh
 * hands a mesh out, and RemoveParticle brings it back through ReturnToPool. The field structs
 * stream the pool sizes and the container link. A loaded container is only noted while linking and
 * replaces the current one in AfterLinkObjects.
 */
#include "engine/particle/NiMeshPSysData.h"

#include "engine/main/geometry/particles/NiParticleMeshesData.h"
#include "engine/main/object/NiCloneLookup.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysLinkReport.h"

#include <algorithm>
#include <utility>

namespace {
// Files up to this version keep no pools.
constexpr uint32_t kLastVersionWithoutPools = NiSceneStream::GetVersion(10, 1, 0, 0);
} // namespace

// The sizes of the pools, clamped as they are read. Older files keep none:
// they get one pool as large as the data. Not compared, and not copied: a
// copy clones a mesh for every new particle.
struct NiMeshPSysData::PoolSizesField : NiFieldCommon<PoolSizesField>
{
    void Load(NiMeshPSysData& data, NiSceneStream& stream) const
    {
        if (stream.GetFileVersion() <= kLastVersionWithoutPools)
        {
            // The default size is set here as well, because its own field is read only from
            // kPooled on. The single pool serves generation 0.
            data.m_uiDefaultPoolSize = data.m_usVertices;
            data.m_kPools.assign(1, MeshPool{data.m_uiDefaultPoolSize, {}});
            return;
        }
        const uint32_t count = stream.ReadU32();
        // Each size is read before its pool is made, so a count from a
        // cut-off file stops at the end of the data.
        for (uint32_t g = 0; g < count && !stream.IsDamaged(); ++g)
        {
            // Clamping uses m_usVertices, so the vertex count has to be loaded first. A stored
            // 5000 in data for 200 particles becomes 200.
            const uint32_t size = data.ClampPoolSize(stream.ReadU32());
            // The read itself may have hit the end of the data, and then its value must not become
            // a pool.
            if (!stream.IsDamaged())
            {
                data.m_kPools.push_back(MeshPool{size, {}});
            }
        }
    }
    void Save(const NiMeshPSysData& data, NiSceneStream& stream) const
    {
        // Only the sizes are written. Waiting meshes are not saved, so pools read from a file
        // start empty.
        stream.WriteU32(static_cast<uint32_t>(data.m_kPools.size()));
        for (const MeshPool& pool : data.m_kPools)
        {
            stream.WriteU32(pool.m_uiSize);
        }
    }
    bool Equal(const NiMeshPSysData&, const NiMeshPSysData&) const { return true; }
    void Copy(const NiMeshPSysData&, NiMeshPSysData&) const {}
    void Debug(const NiMeshPSysData& data, NiDebugStrings& strings) const
    {
        strings.push_back(NiDebugString("Pools", static_cast<uint32_t>(data.m_kPools.size())));
    }
};

// The node whose children are the particles' meshes. The link pass only
// notes it: the post-link pass takes it once it is known to be safe. Compared
// whole; a copy holds a copy of it, finished with the data's.
struct NiMeshPSysData::ContainerField : NiFieldCommon<ContainerField>
{
    void Load(NiMeshPSysData&, NiSceneStream& stream) const { stream.ReadObjectLink(); }
    void Link(NiMeshPSysData& data, NiSceneStream& stream) const
    {
        data.m_pkLinkedContainer = stream.LookupLinkedObjectAs<NiNode>();
        // An unresolved link is reported only while the stream is sound, so an earlier failure is
        // not reported a second time. The current container then stays in use.
        if (!data.m_pkLinkedContainer && !stream.IsDamaged())
        {
            NiPSysReportMissingLink(stream, "The container link of mesh particle data");
        }
    }
    void Register(const NiMeshPSysData& data, NiSceneStream& stream) const
    {
        data.m_spParticleMeshes->RegisterForStream(stream);
    }
    void Save(const NiMeshPSysData& data, NiSceneStream& stream) const
    {
        stream.WriteLinkId(data.m_spParticleMeshes);
    }
    bool Equal(const NiMeshPSysData& a, const NiMeshPSysData& b) const
    {
        return a.m_spParticleMeshes->IsEqual(b.m_spParticleMeshes);
    }
    void Copy(NiCloneContext& context, const NiMeshPSysData& from, NiMeshPSysData& to) const
    {
        to.m_spParticleMeshes =
            static_cast<NiNode*>(from.m_spParticleMeshes->CreateSharedCopy(context));
    }
    void Remap(NiCloneContext& context, const NiMeshPSysData& from, NiMeshPSysData&) const
    {
        NiFinishCopyOnce(context, from.m_spParticleMeshes);
    }
    void Debug(const NiMeshPSysData&, NiDebugStrings&) const {}
};

constexpr auto NiMeshPSysData::Fields()
{
    // Versions are packed into one integer, so adding 1 gives the next possible version, the exact
    // complement of the <= test in PoolSizesField::Load.
    constexpr uint32_t kPooled = kLastVersionWithoutPools + 1;
    return std::tuple{
        NiAccessorField(&Self::GetDefaultPoolSize, &Self::SetDefaultPoolSize, "Default Pool Size")
            .Since(kPooled)
            .Only(NI_FIELD_STREAM | NI_FIELD_DEBUG),
        NiField(&Self::m_bFillPoolsOnLoad, "Fill Pools On Load")
            .Since(kPooled)
            .Only(NI_FIELD_STREAM | NI_FIELD_COPY | NI_FIELD_DEBUG),
        PoolSizesField{}.Only(NI_FIELD_STREAM | NI_FIELD_DEBUG),
        ContainerField{}.Only(NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiMeshPSysData, NiPSysData);

// An empty container exists from the start, because the methods below use m_spParticleMeshes
// without a null test.
NiMeshPSysData::NiMeshPSysData() : m_spParticleMeshes(new NiNode) {}

// The node is sized for maxCount children. No pools exist until SetGenerationCount is called or a
// file supplies them.
NiMeshPSysData::NiMeshPSysData(uint16_t maxCount, bool hasColors, bool hasRotations)
    : FieldObject(maxCount, hasColors, hasRotations), m_spParticleMeshes(new NiNode(maxCount))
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
    // Needs the old active count, so it comes before the base call. Going from 10 to 7 detaches
    // children 7, 8 and 9; going up detaches none. These meshes are let go, not put back into a
    // pool.
    for (uint32_t i = count; i < m_usActive; ++i)
    {
        m_spParticleMeshes->DetachChildAt(i);
    }
    NiPSysData::SetActiveVertexCount(count);
}

void NiMeshPSysData::ActivateAddedParticles()
{
    // Summed in 32 bits, so a base of 65000 with 1000 added gives 66000 instead of wrapping. The
    // loop also stops at the end of the child array, which may be shorter.
    const uint32_t end = uint32_t{m_usAddedParticlesBase} + m_usNumAddedParticles;
    for (uint32_t i = m_usAddedParticlesBase; i < end && i < m_spParticleMeshes->GetArrayCount();
         ++i)
    {
        // A particle may have no mesh yet, so empty slots are passed over.
        if (NiAVObject* mesh = m_spParticleMeshes->GetAt(i))
        {
            mesh->SetAppCulled(false);
        }
    }
    NiPSysData::ActivateAddedParticles();
}

bool NiMeshPSysData::RemoveParticle(uint16_t i)
{
    // Also covers data with no active particle, where the last index below would wrap to 65535.
    if (i >= m_usActive)
    {
        return false;
    }
    // Generation and last index are read before the base call, which changes the particle arrays
    // and the active count.
    const uint16_t generation = m_pkParticleInfo[i].m_usGeneration;
    const uint16_t last = static_cast<uint16_t>(m_usActive - 1);
    NiPSysData::RemoveParticle(i);
    // The local pointer keeps the detached mesh alive until the pool takes it.
    NiAVObjectPtr removed = m_spParticleMeshes->DetachChildAt(i);
    if (i != last)
    {
        // The last mesh fills the gap. With 5 active and particle 1 removed, mesh 4 moves to slot
        // 1 and slot 4 is left empty. Removing particle 4 itself needs no move.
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
    // Pools below n keep their size and meshes. A default size of 0 makes pools that accept no
    // mesh.
    m_kPools.resize(n, MeshPool{ClampPoolSize(m_uiDefaultPoolSize), {}});
}

void NiMeshPSysData::FillPool(uint32_t g, NiAVObject* mesh)
{
    if (!mesh || g >= m_kPools.size())
    {
        return;
    }
    MeshPool& pool = m_kPools[g];
    // Old meshes are dropped first, so a refill ends with exactly m_uiSize meshes. A null mesh or
    // a missing pool returned above and changed nothing.
    pool.m_kMeshes.clear();
    for (uint32_t i = 0; i < pool.m_uiSize; ++i)
    {
        // The pool holds clones only; the mesh passed in stays with the caller.
        pool.m_kMeshes.emplace_back(static_cast<NiAVObject*>(mesh->Clone()));
    }
}

NiAVObjectPtr NiMeshPSysData::TakePooledMesh(uint32_t g)
{
    if (g >= m_kPools.size() || m_kPools[g].m_kMeshes.empty())
    {
        return nullptr;
    }
    // The mesh returned last is handed out first. Taking it frees one place, so ReturnToPool can
    // accept another.
    NiAVObjectPtr mesh = std::move(m_kPools[g].m_kMeshes.back());
    m_kPools[g].m_kMeshes.pop_back();
    return mesh;
}

void NiMeshPSysData::AfterLinkObjects(NiSceneStream& stream)
{
    NiPSysData::AfterLinkObjects(stream);
    // The note is cleared as it is read, so the unowned pointer does not outlast this pass.
    NiNode* container = std::exchange(m_pkLinkedContainer, nullptr);
    if (!container)
    {
        return;
    }
    // A container that holds the system drawing this data would own its
    // owner.
    if (NiParticleMeshesData::IsDrawnBelow(this, container))
    {
        // The load is marked damaged and the earlier container stays in place, so no ownership
        // cycle is formed.
        stream.SetDamaged("particle meshes are kept inside their own container");
        return;
    }
    m_spParticleMeshes = container;
}
