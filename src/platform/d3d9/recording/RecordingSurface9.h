#pragma once
// A surface of the recording device, backed by memory: a back buffer, a
// render target, a depth/stencil surface, an off-screen surface or one level
// of a texture. Locking hands out its bytes; each call goes to the call list.

#include "platform/d3d9/recording/RecordingImageMemory.h"

class RecordingSurface9 : public IDirect3DSurface9
{
public:
    // The creator gives the surface its label in the call list.
    RecordingSurface9(std::shared_ptr<D3D9CallLog> log, const D3DSURFACE_DESC& desc);

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_SURFACE; }
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect() override;

    // The surface's memory, row after row at its pitch.
    std::vector<BYTE>& GetBytes() { return m_kMemory.GetBytes(); }
    UINT GetPitch() const { return m_uiPitch; }
    bool IsLocked() const { return m_kMemory.IsLocked(); }

private:
    ~RecordingSurface9() override = default;

    D3DSURFACE_DESC m_kDesc;
    UINT m_uiPitch;
    RecordingImageMemory m_kMemory;
};
