#pragma once
// A group that packs many geometries into large managed vertex buffers, one
// vertex pool per vertex layout.

#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9VertexPool.h"

#include <memory>
#include <unordered_map>

class NiDX9SharedBufferGroup : public NiDX9BufferGroup
{
public:
    using NiDX9BufferGroup::NiDX9BufferGroup;

    // Destroys every pool.
    void Purge() override { m_kPools.clear(); }
    bool AllocateStream(uint32_t stream, NiDX9GeometryBufferData& data) override;
    void FreeStream(uint32_t stream, NiDX9GeometryBufferData& data) override;

    uint32_t GetPoolCount() const { return static_cast<uint32_t>(m_kPools.size()); }
    // Null when no data of that vertex key has had space yet.
    const NiDX9VertexPool* GetPool(uint32_t vertexKey) const;

private:
    std::unordered_map<uint32_t, std::unique_ptr<NiDX9VertexPool>> m_kPools;
};
