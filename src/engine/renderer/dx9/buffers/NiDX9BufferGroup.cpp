/*
 * Creates and destroys buffer data on behalf of a group and keeps the user count in step with
 * them. Where stream space comes from is left to the derived class, reached through FreeStream.
 * The group holds a reference to its device, if given one, for its whole life.
 */
#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"

#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "platform/d3d9/D3D9.h"
#include "platform/win32/Interlocked.h"

NiDX9BufferGroup::NiDX9BufferGroup(IDirect3DDevice9* device, uint32_t creationValue)
    : m_uiCreationValue(creationValue), m_pkDevice(device)
{
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
}

NiDX9BufferGroup::~NiDX9BufferGroup()
{
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

NiDX9GeometryBufferData* NiDX9BufferGroup::CreateData(uint32_t flags, uint32_t primitiveType)
{
    auto* data = new NiDX9GeometryBufferData;
    // Only the low two bits of the creation value survive the shift by 30: 2 gives 0x80000000.
    data->SetFlags(flags | (m_uiCreationValue << NiDX9GeometryBufferData::FLAG_GROUP_SHIFT));
    data->SetPrimitiveType(primitiveType);
    data->SetBufferGroup(this);
    InterlockedIncrement(&m_lUserCount);
    return data;
}

void NiDX9BufferGroup::ReleaseData(NiDX9GeometryBufferData* data)
{
    if (!data)
    {
        return;
    }
    for (uint32_t stream = 0; stream < data->GetStreamCount(); ++stream)
    {
        FreeStream(stream, *data);
    }
    data->ReleaseIndexBuffer();
    InterlockedDecrement(&m_lUserCount);
    delete data;
}

uint32_t NiDX9BufferGroup::GetStaticUsage(const NiDX9GeometryBufferData& data)
{
    return data.IsSoftwareVP() ? D3DUSAGE_WRITEONLY | D3DUSAGE_SOFTWAREPROCESSING
                               : D3DUSAGE_WRITEONLY;
}
