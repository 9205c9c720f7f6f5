/*
 * Hands viewport and depth state changes to one shared device, with SetDevice called first because
 * it records the viewport that RestoreViewport later puts back.
 */
#include "graphics/device/DXDevice.h"

#include "core/Singleton.h"
#include "platform/d3d9/D3D9.h"

void DXDevice::SetDevice(IDirect3DDevice9* device)
{
    m_pkDevice = device;
    if (m_pkDevice)
    {
        m_pkDevice->GetViewport(&m_kSavedViewport);
    }
}

void DXDevice::SetViewport(DWORD x, DWORD y, DWORD width, DWORD height)
{
    if (!m_pkDevice)
    {
        return;
    }
    D3DVIEWPORT9 viewport;
    viewport.X = x;
    viewport.Y = y;
    viewport.Width = width;
    viewport.Height = height;
    viewport.MinZ = 0.0f;
    viewport.MaxZ = 1.0f;
    m_pkDevice->SetViewport(&viewport);
}

// Goes back to the viewport SetDevice read, not to the one in force before the last SetViewport.
void DXDevice::RestoreViewport()
{
    if (m_pkDevice)
    {
        m_pkDevice->SetViewport(&m_kSavedViewport);
    }
}

void DXDevice::DisableDepth()
{
    SetDepth(false);
}

void DXDevice::EnableDepth()
{
    SetDepth(true);
}

// Depth test and depth write change together, whatever each was before.
void DXDevice::SetDepth(bool on)
{
    if (m_pkDevice)
    {
        m_pkDevice->SetRenderState(D3DRS_ZENABLE, on);
        m_pkDevice->SetRenderState(D3DRS_ZWRITEENABLE, on);
    }
}

DXDevice& DXDEVICE()
{
    return Singleton<DXDevice>::Instance();
}
