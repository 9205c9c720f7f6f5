#pragma once
// A cube texture whose faces are the six mipmap chains of one surface chain
// of a device's kind, in Direct3D's face order.

#include "platform/d3d9/ChainLevelsTexture9.h"

template <class TChain>
class ChainCubeTexture9 : public ChainLevelsTexture9<IDirect3DCubeTexture9, TChain>
{
public:
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_CUBETEXTURE; }
    HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level,
                              IDirect3DSurface9** surface) override
    {
        return this->m_kChain.GetSurface(face, level, surface);
    }
    HRESULT LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect,
                     DWORD flags) override
    {
        return this->m_kChain.LockRect(face, level, locked, rect, flags);
    }
    HRESULT UnlockRect(D3DCUBEMAP_FACES face, UINT level) override
    {
        return this->m_kChain.UnlockRect(face, level);
    }

protected:
    using ChainLevelsTexture9<IDirect3DCubeTexture9, TChain>::ChainLevelsTexture9;
    ~ChainCubeTexture9() override = default;
};
