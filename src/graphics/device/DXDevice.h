#pragma once
// The Direct3D device of the GUI's direct drawing: viewport and depth switches.
// Every operation does nothing while no device was given.

#include "platform/d3d9/D3D9Types.h"

class IDirect3DDevice9;

class DXDevice
{
public:
    DXDevice() = default;
    virtual ~DXDevice() = default;
    DXDevice(const DXDevice&) = delete;
    DXDevice& operator=(const DXDevice&) = delete;

    // Takes the device (not owned) and saves its current viewport.
    void SetDevice(IDirect3DDevice9* device);
    IDirect3DDevice9* GetDevice() const { return m_pkDevice; }

    virtual void SetViewport(DWORD x, DWORD y, DWORD width, DWORD height);
    virtual void RestoreViewport();
    virtual void DisableDepth();
    virtual void EnableDepth();

private:
    void SetDepth(bool on);

    IDirect3DDevice9* m_pkDevice = nullptr;
    D3DVIEWPORT9 m_kSavedViewport;
};

DXDevice& DXDEVICE();
