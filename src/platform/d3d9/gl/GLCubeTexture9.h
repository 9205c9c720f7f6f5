#pragma once
// A cube texture of the GL device: six mipmap chains over one GL cube map.
// Direct3D's face order and orientation are GL's, so faces map one to one.

#include "platform/d3d9/gl/GLSurface9.h"
#include "platform/d3d9/gl/GLTextureSource.h"

class GLCubeTexture9 : public IDirect3DCubeTexture9, public GLTextureSource
{
public:
    GLCubeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                   const D3DSURFACE_DESC& top);

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_CUBETEXTURE; }
    DWORD GetLevelCount() override { return m_kChain.GetLevelCount(); }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override
    {
        return m_kChain.GetLevelDesc(level, desc);
    }
    HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level,
                              IDirect3DSurface9** surface) override
    {
        return m_kChain.GetSurface(face, level, surface);
    }
    HRESULT LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect,
                     DWORD flags) override
    {
        return m_kChain.LockRect(face, level, locked, rect, flags);
    }
    HRESULT UnlockRect(D3DCUBEMAP_FACES face, UINT level) override
    {
        return m_kChain.UnlockRect(face, level);
    }

    GLTextureObject& GetGLTexture() override { return m_kChain.GetTexture(); }

private:
    ~GLCubeTexture9() override = default;

    GLDefaultPoolTicket m_kTicket;
    GLSurfaceChain m_kChain;
};
