#pragma once
// A cube texture whose faces are the six mipmap chains of one surface chain
// of a device's kind, in Direct3D's face order.

#include "platform/d3d9/D3D9.h"

#include <utility>

template <class TChain> class ChainCubeTexture9 : public IDirect3DCubeTexture9
{
public:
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

protected:
    template <class... Args>
    explicit ChainCubeTexture9(Args&&... chainArgs) : m_kChain(std::forward<Args>(chainArgs)...)
    {
    }
    ~ChainCubeTexture9() override = default;

    TChain m_kChain;
};
