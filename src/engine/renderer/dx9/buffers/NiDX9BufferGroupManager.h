#pragma once
// The renderer's buffer groups: it makes them, gives geometry, skin
// partitions and point or line data their buffer data in a group, takes it
// back, and destroys a group only when nothing uses it.

#include "engine/main/geometry/skin/NiSkinPartition.h"

#include <cstdint>
#include <memory>
#include <vector>

class IDirect3DDevice9;
class NiDX9BufferGroup;
class NiGeometryData;
class NiSkinInstance;

class NiDX9BufferGroupManager
{
public:
    enum GroupKind : uint32_t
    {
        GROUP_SHARED = 0,
        GROUP_DEDICATED = 1,
        GROUP_DYNAMIC = 2
    };

    explicit NiDX9BufferGroupManager(IDirect3DDevice9* device);
    virtual ~NiDX9BufferGroupManager();
    NiDX9BufferGroupManager(const NiDX9BufferGroupManager&) = delete;
    NiDX9BufferGroupManager& operator=(const NiDX9BufferGroupManager&) = delete;

    // Whether skinned geometry is drawn by partitions in hardware.
    void SetHardwareSkinning(bool hardware) { m_bHardwareSkinning = hardware; }
    bool GetHardwareSkinning() const { return m_bHardwareSkinning; }

    // A new shared group, or the one dedicated or dynamic group; null for an
    // unknown kind.
    virtual NiDX9BufferGroup* CreateGroup(uint32_t kind, uint32_t creationValue);
    // False (the group stays) while data still use the group.
    virtual bool DestroyGroup(NiDX9BufferGroup* group);
    virtual bool IsGroupEmpty(const NiDX9BufferGroup* group) const;

    // False when the data already have buffer data or no group is given.
    virtual bool AttachPointsOrLines(NiGeometryData* data, NiDX9BufferGroup* group);
    virtual bool AttachSkinPartition(NiSkinPartition::PartitionRecord& partition,
                                     const NiGeometryData& geometry, NiDX9BufferGroup* group);
    // With hardware skinning and a partitioned skin, each partition gets
    // buffer data; otherwise the geometry data. False when nothing was made.
    virtual bool AttachGeometry(NiGeometryData* data, NiSkinInstance* skin,
                                NiDX9BufferGroup* group);
    virtual void DetachPointsOrLines(NiGeometryData* data);
    virtual void DetachSkinPartition(NiSkinPartition::PartitionRecord& partition);
    virtual void DetachGeometry(NiGeometryData* data, NiSkinInstance* skin);

    uint32_t GetGroupCount() const { return static_cast<uint32_t>(m_kGroups.size()); }

private:
    static uint32_t GeometryFlags(const NiGeometryData& geometry);
    // Returns the data to its group, and purges a group left without users.
    void Release(NiDX9GeometryBufferData* data);

    IDirect3DDevice9* m_pkDevice;
    std::vector<std::unique_ptr<NiDX9BufferGroup>> m_kGroups;
    NiDX9BufferGroup* m_pkDedicated = nullptr;
    NiDX9BufferGroup* m_pkDynamic = nullptr;
    bool m_bHardwareSkinning = false;
};
