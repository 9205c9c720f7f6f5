#pragma once
// One level of a GL volume texture. Locking hands out a memory copy in
// Direct3D's layout (rows, then slices); unlocking writes it to GL.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/gl/GLLock.h"
#include "platform/d3d9/gl/GLTextureObject.h"

#include <memory>
#include <vector>

class GLVolume9 : public IDirect3DVolume9
{
public:
    GLVolume9(const D3DVOLUME_DESC& desc, std::shared_ptr<GLTextureObject> texture, UINT level);

    HRESULT GetDesc(D3DVOLUME_DESC* desc) override;
    HRESULT LockBox(D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) override;
    HRESULT UnlockBox() override;

private:
    ~GLVolume9() override = default;

    D3DVOLUME_DESC m_kDesc;
    std::shared_ptr<GLTextureObject> m_spTexture;
    UINT m_uiLevel;
    UINT m_uiRowPitch;
    UINT m_uiSlicePitch;
    std::vector<BYTE> m_bytes;
    GLLock m_kLock;
};
