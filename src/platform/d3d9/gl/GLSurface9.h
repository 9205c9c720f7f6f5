#pragma once
// A surface of the GL device: one image of a GL texture (a texture level, a
// cube face's level, a render target, a depth/stencil surface or the back
// buffer), or, in the system-memory pool, memory only. Locking hands out a
// memory copy in Direct3D's layout, rows top-down; render targets keep
// their rows top-down in GL too, so the copy is read back unchanged.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/gl/GLLock.h"
#include "platform/d3d9/gl/GLTextureObject.h"

#include <memory>
#include <vector>

class GLSurface9 : public IDirect3DSurface9
{
public:
    // A surface without texture lives in memory only. A standalone surface
    // (not a texture's level) of the default pool counts against Reset.
    GLSurface9(const D3DSURFACE_DESC& desc, std::shared_ptr<GLTextureObject> texture,
               unsigned imageTarget, UINT level, bool standalone = false);

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_SURFACE; }
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect() override;

    const D3DSURFACE_DESC& Desc() const { return m_kDesc; }
    GLTextureObject* GetTexture() const { return m_spTexture.get(); }
    UINT GetPitch() const { return m_uiPitch; }
    // Attaches the image to the bound framebuffer target; false for a memory surface.
    bool Attach(unsigned framebufferTarget, unsigned attachment) const;
    // The GL image changed (drawn, cleared or copied into): the memory copy is stale.
    void MarkDrawn() { m_bMemoryCurrent = false; }
    // The memory copy brought up to date.
    std::vector<BYTE>& ReadBytes();
    // Writes the memory copy to the GL image.
    void Upload();
    // Replaces the image by bytes in this surface's layout.
    void WriteBytes(const std::vector<BYTE>& bytes);
    bool IsLocked() const { return m_kLock.IsLocked(); }

private:
    ~GLSurface9() override = default;

    D3DSURFACE_DESC m_kDesc;
    std::shared_ptr<GLTextureObject> m_spTexture;
    GLDefaultPoolTicket m_kTicket;
    unsigned m_uiImageTarget;
    UINT m_uiLevel;
    UINT m_uiPitch;
    std::vector<BYTE> m_bytes;
    bool m_bMemoryCurrent;
    GLLock m_kLock;
};
