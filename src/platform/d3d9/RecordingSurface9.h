#pragma once
// A surface of the recording device, backed by memory: a back buffer, a
// render target, a depth/stencil surface, an off-screen surface or one level
// of a texture. Locking hands out its bytes; each call goes to the call list.

#include "platform/d3d9/D3D9CallLog.h"

#include <memory>
#include <vector>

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
    std::vector<BYTE>& GetBytes() { return m_bytes; }
    UINT GetPitch() const { return m_uiPitch; }
    bool IsLocked() const { return m_bLocked; }

private:
    ~RecordingSurface9() override;

    std::shared_ptr<D3D9CallLog> m_spLog;
    D3DSURFACE_DESC m_kDesc;
    UINT m_uiPitch;
    std::vector<BYTE> m_bytes;
    bool m_bLocked = false;
};
