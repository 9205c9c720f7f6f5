#pragma once
// A 2D texture of the GL device: a mipmap chain of level surfaces over one
// GL texture.

#include "platform/d3d9/gl/GLSurface9.h"
#include "platform/d3d9/gl/GLTextureSource.h"

class GLTexture9 : public IDirect3DTexture9, public GLTextureSource
{
public:
    GLTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels, const D3DSURFACE_DESC& top);

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_TEXTURE; }
    DWORD GetLevelCount() override { return m_kChain.GetLevelCount(); }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override
    {
        return m_kChain.GetLevelDesc(level, desc);
    }
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) override
    {
        return m_kChain.GetSurface(0, level, surface);
    }
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override
    {
        return m_kChain.LockRect(0, level, locked, rect, flags);
    }
    HRESULT UnlockRect(UINT level) override { return m_kChain.UnlockRect(0, level); }

    GLTextureObject& GetGLTexture() override { return m_kChain.GetTexture(); }

private:
    ~GLTexture9() override = default;

    GLDefaultPoolTicket m_kTicket;
    GLSurfaceChain m_kChain;
};
