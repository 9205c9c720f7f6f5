/*
 * Owns the buffer groups and ties buffer data to geometry through pointers stored in the geometry
 * data or skin partitions. The attach methods work out flags and a primitive type and have the
 * chosen group create the data; the detach methods hand the data back through Release and clear
 * the pointer. The group's user count links the two: it blocks DestroyGroup while above zero and
 * triggers a purge when it drops to zero. Geometry has to be detached before the manager is
 * destroyed, since buffer data refer back to their group.
 */
#include "engine/renderer/dx9/buffers/NiDX9BufferGroupManager.h"

#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/renderer/dx9/buffers/NiDX9DedicatedBufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9DynamicBufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/dx9/buffers/NiDX9SharedBufferGroup.h"
#include "platform/d3d9/D3D9.h"

#include <algorithm>

NiDX9BufferGroupManager::NiDX9BufferGroupManager(IDirect3DDevice9* device) : m_pkDevice(device)
{
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
}

NiDX9BufferGroupManager::~NiDX9BufferGroupManager()
{
    m_kGroups.clear();
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

NiDX9BufferGroup* NiDX9BufferGroupManager::CreateGroup(uint32_t kind, uint32_t creationValue)
{
    // Points at the slot of a kind that exists only once; a repeated request returns the group in
    // it and ignores the new creation value. It stays null for shared groups, which are made anew
    // each time.
    NiDX9BufferGroup** single = nullptr;
    std::unique_ptr<NiDX9BufferGroup> group;
    switch (kind)
    {
    case GROUP_SHARED:
        group = std::make_unique<NiDX9SharedBufferGroup>(m_pkDevice, creationValue);
        break;
    case GROUP_DEDICATED:
        single = &m_pkDedicated;
        if (!*single)
        {
            group = std::make_unique<NiDX9DedicatedBufferGroup>(m_pkDevice, creationValue);
        }
        break;
    case GROUP_DYNAMIC:
        single = &m_pkDynamic;
        if (!*single)
        {
            group = std::make_unique<NiDX9DynamicBufferGroup>(m_pkDevice, creationValue);
        }
        break;
    default:
        return nullptr;
    }
    if (!group)
    {
        return *single;
    }
    NiDX9BufferGroup* created = group.get();
    m_kGroups.push_back(std::move(group));
    if (single)
    {
        *single = created;
    }
    return created;
}

bool NiDX9BufferGroupManager::DestroyGroup(NiDX9BufferGroup* group)
{
    // Looking the pointer up first means that a null or foreign group is turned down before it is
    // dereferenced.
    const auto found = std::find_if(m_kGroups.begin(), m_kGroups.end(),
                                    [group](const auto& owned) { return owned.get() == group; });
    if (found == m_kGroups.end() || group->GetUserCount() != 0)
    {
        return false;
    }
    // The slot must not outlive its group, or CreateGroup would return a destroyed one.
    if (group == m_pkDedicated)
    {
        m_pkDedicated = nullptr;
    }
    if (group == m_pkDynamic)
    {
        m_pkDynamic = nullptr;
    }
    m_kGroups.erase(found);
    return true;
}

bool NiDX9BufferGroupManager::IsGroupEmpty(const NiDX9BufferGroup* group) const
{
    return !group || group->GetUserCount() == 0;
}

uint32_t NiDX9BufferGroupManager::GeometryFlags(const NiGeometryData& geometry)
{
    // Two texture sets give 0x02000000; the mask keeps six bits, up to 63 sets, so that the count
    // cannot spill into the group's bits 30 and 31.
    uint32_t flags =
        (uint32_t{geometry.GetTextureSets()} << NiDX9GeometryBufferData::FLAG_TEXTURE_SET_SHIFT) &
        NiDX9GeometryBufferData::FLAG_TEXTURE_SET_MASK;
    if (geometry.GetNormals())
    {
        flags |= NiDX9GeometryBufferData::FLAG_HAS_NORMALS;
    }
    return flags;
}

bool NiDX9BufferGroupManager::AttachPointsOrLines(NiGeometryData* data, NiDX9BufferGroup* group)
{
    if (!data || !group || data->GetRendererData())
    {
        return false;
    }
    // Point and line data always carry one texture-set bit.
    const uint32_t flags = (GeometryFlags(*data) & NiDX9GeometryBufferData::FLAG_HAS_NORMALS) |
                           (1u << NiDX9GeometryBufferData::FLAG_TEXTURE_SET_SHIFT);
    data->SetRendererData(group->CreateData(flags, D3DPT_TRIANGLELIST));
    return true;
}

bool NiDX9BufferGroupManager::AttachSkinPartition(NiSkinPartition::PartitionRecord& partition,
                                                  const NiGeometryData& geometry,
                                                  NiDX9BufferGroup* group)
{
    if (!group || partition.m_pkRendererData)
    {
        return false;
    }
    partition.m_pkRendererData =
        group->CreateData(GeometryFlags(geometry),
                          partition.m_usStrips > 0 ? D3DPT_TRIANGLESTRIP : D3DPT_TRIANGLELIST);
    return true;
}

bool NiDX9BufferGroupManager::AttachGeometry(NiGeometryData* data, NiSkinInstance* skin,
                                             NiDX9BufferGroup* group)
{
    if (!data || !group)
    {
        return false;
    }
    // Volatile data would make the group discard its ring on every pack.
    const uint16_t consistency = data->GetConsistency();
    if (group->IsDynamic())
    {
        data->SetConsistency(NiGeometryData::MUTABLE);
    }
    bool attached = false;
    NiSkinPartition* partitions = skin ? skin->GetSkinPartition() : nullptr;
    if (m_bHardwareSkinning && partitions && partitions->GetPartitionCount() > 0)
    {
        // The first partition answers for all of them: if it has buffer data, nothing is attached
        // and the result is false.
        if (!partitions->GetPartition(0).m_pkRendererData)
        {
            for (uint32_t i = 0; i < partitions->GetPartitionCount(); ++i)
            {
                // The |= makes the call for each partition, even after one has succeeded.
                attached |= AttachSkinPartition(partitions->GetPartition(i), *data, group);
            }
        }
    }
    else if (!data->GetRendererData())
    {
        const bool strips = NiDynamicCast<NiTriStripsData>(data) != nullptr;
        data->SetRendererData(group->CreateData(GeometryFlags(*data),
                                                strips ? D3DPT_TRIANGLESTRIP : D3DPT_TRIANGLELIST));
        attached = true;
    }
    if (group->IsDynamic())
    {
        data->SetConsistency(consistency);
    }
    return attached;
}

void NiDX9BufferGroupManager::Release(NiDX9GeometryBufferData* data)
{
    if (!data)
    {
        return;
    }
    // Read before ReleaseData, which deletes the data.
    NiDX9BufferGroup* group = data->GetBufferGroup();
    if (!group)
    {
        delete data;
        return;
    }
    group->ReleaseData(data);
    // With its last user gone, a dynamic group can drop its rings; for the dedicated group the
    // purge does nothing.
    if (group->GetUserCount() == 0)
    {
        group->Purge();
    }
}

void NiDX9BufferGroupManager::DetachPointsOrLines(NiGeometryData* data)
{
    if (data)
    {
        // Null passes through Release without effect. Clearing the pointer afterwards keeps a
        // second detach from deleting the data again and lets the geometry be attached anew.
        Release(static_cast<NiDX9GeometryBufferData*>(data->GetRendererData()));
        data->SetRendererData(nullptr);
    }
}

void NiDX9BufferGroupManager::DetachSkinPartition(NiSkinPartition::PartitionRecord& partition)
{
    Release(partition.m_pkRendererData);
    partition.m_pkRendererData = nullptr;
}

void NiDX9BufferGroupManager::DetachGeometry(NiGeometryData* data, NiSkinInstance* skin)
{
    // Partitions and geometry data are both detached whatever the hardware skinning setting, so a
    // change of it between attach and detach strands nothing.
    if (NiSkinPartition* partitions = skin ? skin->GetSkinPartition() : nullptr)
    {
        for (uint32_t i = 0; i < partitions->GetPartitionCount(); ++i)
        {
            DetachSkinPartition(partitions->GetPartition(i));
        }
    }
    DetachPointsOrLines(data);
}
