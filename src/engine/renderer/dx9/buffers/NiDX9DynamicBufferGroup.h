#pragma once
// A group that streams volatile geometry through ring buffers in the default
// pool: each vertex layout appends to its own ring without overwriting what
// the device may still read, and starts the ring over (discarding it) when
// the request no longer fits. Data with several streams take the next rings
// of a round-robin set, discarding each time.

#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class IDirect3DVertexBuffer9;

class NiDX9DynamicBufferGroup : public NiDX9BufferGroup
{
public:
    static constexpr uint32_t INITIAL_RING_SIZE = 2048;

    using NiDX9BufferGroup::NiDX9BufferGroup;
    ~NiDX9DynamicBufferGroup() override;

    // Releases every ring's buffer and empties the records of all data that
    // had space, as a device reset needs.
    void Purge() override;
    bool AllocateStream(uint32_t stream, NiDX9GeometryBufferData& data) override;
    void FreeStream(uint32_t stream, NiDX9GeometryBufferData& data) override;
    bool IsDynamic() const override { return true; }

    // Size in bytes of the ring of a vertex key; 0 when there is none.
    uint32_t GetRingSize(uint32_t vertexKey) const;

private:
    struct Ring
    {
        uint32_t m_uiFVF = 0;
        uint32_t m_uiSize = INITIAL_RING_SIZE;
        uint32_t m_uiUsed = 0;
        IDirect3DVertexBuffer9* m_pkVB = nullptr;

        void Release();
    };

    // size bytes of the ring into the record; false when no buffer can be made.
    bool Reserve(Ring& ring, uint32_t size, bool discard, NiDX9GeometryBufferData& data,
                 uint32_t stream);

    std::unordered_map<uint32_t, Ring> m_kRings;
    std::vector<Ring> m_kRoundRobin;
    uint32_t m_uiNextRoundRobin = 0;
    std::unordered_set<NiDX9GeometryBufferData*> m_kUsers;
};
