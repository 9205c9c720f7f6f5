/*
 * Hands out stream space from shared dynamic vertex buffers and remembers which data hold any.
 * AllocateStream picks a ring by vertex key for single-stream data and by turn for the rest;
 * Reserve then makes or grows the buffer, chooses the offset and fills the record, including the
 * flags for the later lock. The user set lets Purge find the records that refer to ring buffers,
 * so data must free their streams before they are destroyed.
 */
#include "engine/renderer/dx9/buffers/NiDX9DynamicBufferGroup.h"

#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "platform/d3d9/D3D9.h"

void NiDX9DynamicBufferGroup::Ring::Release()
{
    if (m_pkVB)
    {
        m_pkVB->Release();
        m_pkVB = nullptr;
    }
    m_uiUsed = 0;
}

NiDX9DynamicBufferGroup::~NiDX9DynamicBufferGroup()
{
    Purge();
}

void NiDX9DynamicBufferGroup::Purge()
{
    // Default-pool buffers must be released before a Direct3D 9 device can be reset, so the users'
    // records are emptied as well as the rings.
    for (NiDX9GeometryBufferData* data : m_kUsers)
    {
        for (uint32_t stream = 0; stream < data->GetStreamCount(); ++stream)
        {
            data->GetStreamBuffer(stream)->Clear();
        }
    }
    m_kUsers.clear();
    for (auto& [key, ring] : m_kRings)
    {
        ring.Release();
    }
    for (Ring& ring : m_kRoundRobin)
    {
        ring.Release();
    }
}

bool NiDX9DynamicBufferGroup::AllocateStream(uint32_t stream, NiDX9GeometryBufferData& data)
{
    const uint64_t size = uint64_t{data.GetStride(stream)} * data.GetVertexCount();
    // The margin of 32 keeps the rounding in Reserve from overflowing.
    if (stream >= data.GetStreamCount() || size == 0 || size > UINT32_MAX - 32)
    {
        return false;
    }
    if (data.GetStreamCount() == 1)
    {
        Ring& ring = m_kRings[data.GetVertexKey()];
        ring.m_uiFVF = data.GetFVF();
        return Reserve(ring, static_cast<uint32_t>(size), false, data, stream);
    }
    // The set only grows, so the next index stays in range. Ring has no destructor, so a resize
    // carries the buffer pointers over unreleased.
    if (m_kRoundRobin.size() < data.GetStreamCount())
    {
        m_kRoundRobin.resize(data.GetStreamCount());
    }
    Ring& ring = m_kRoundRobin[m_uiNextRoundRobin];
    m_uiNextRoundRobin = (m_uiNextRoundRobin + 1) % static_cast<uint32_t>(m_kRoundRobin.size());
    return Reserve(ring, static_cast<uint32_t>(size), true, data, stream);
}

bool NiDX9DynamicBufferGroup::Reserve(Ring& ring, uint32_t size, bool discard,
                                      NiDX9GeometryBufferData& data, uint32_t stream)
{
    if (ring.m_uiSize < size)
    {
        ring.Release();
        // Rounds up past the next multiple of 16: 2050 becomes 2048 + 32 = 2080, while 4096 stays.
        ring.m_uiSize = (size % 16) ? (size & ~15u) + 32 : size;
    }
    if (!ring.m_pkVB)
    {
        const DWORD usage = D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY |
                            (data.IsSoftwareVP() ? D3DUSAGE_SOFTWAREPROCESSING : 0);
        if (!GetDevice() ||
            FAILED(GetDevice()->CreateVertexBuffer(ring.m_uiSize, usage, ring.m_uiFVF,
                                                   D3DPOOL_DEFAULT, &ring.m_pkVB, nullptr)))
        {
            ring.m_pkVB = nullptr;
            return false;
        }
        ring.m_uiUsed = 0;
    }
    uint32_t offset = 0;
    // In a ring of 2048 bytes with 1800 used, a request for 300 finds 248 left and restarts at 0;
    // with 1000 used it gets offset 1000.
    if (discard || ring.m_uiSize - ring.m_uiUsed < size)
    {
        ring.m_uiUsed = size;
    }
    else
    {
        offset = ring.m_uiUsed;
        ring.m_uiUsed += size;
    }
    NiDX9GeometryBufferData::VertexBufferRecord* record = data.GetStreamBuffer(stream);
    ring.m_pkVB->AddRef();
    record->SetVertexBuffer(ring.m_pkVB);
    record->m_uiOffset = offset;
    record->m_uiSize = size;
    record->m_uiLockFlags = offset == 0 ? D3DLOCK_DISCARD : D3DLOCK_NOOVERWRITE;
    if (stream == 0)
    {
        data.SetBaseVertexIndex(discard ? 0 : offset / data.GetStride(0));
    }
    m_kUsers.insert(&data);
    return true;
}

void NiDX9DynamicBufferGroup::FreeStream(uint32_t stream, NiDX9GeometryBufferData& data)
{
    NiDX9GeometryBufferData::VertexBufferRecord* record = data.GetStreamBuffer(stream);
    if (!record)
    {
        return;
    }
    record->Clear();
    // The data stay registered until their last buffer is gone, because Purge still has to reach
    // the others.
    for (uint32_t other = 0; other < data.GetStreamCount(); ++other)
    {
        if (data.GetStreamBuffer(other)->GetVertexBuffer())
        {
            return;
        }
    }
    m_kUsers.erase(&data);
}

uint32_t NiDX9DynamicBufferGroup::GetRingSize(uint32_t vertexKey) const
{
    const auto found = m_kRings.find(vertexKey);
    return found == m_kRings.end() ? 0 : found->second.m_uiSize;
}
