#pragma once
// A 2D texture whose levels are the surfaces of one chain of a device's kind;
// every level call goes to the chain's only face.

#include "platform/d3d9/ChainLevelsTexture9.h"

template <class TChain> class ChainTexture9 : public ChainLevelsTexture9<IDirect3DTexture9, TChain>
{
public:
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_TEXTURE; }
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) override
    {
        return this->m_kChain.GetSurface(0, level, surface);
    }
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override
    {
        return this->m_kChain.LockRect(0, level, locked, rect, flags);
    }
    HRESULT UnlockRect(UINT level) override { return this->m_kChain.UnlockRect(0, level); }

protected:
    using ChainLevelsTexture9<IDirect3DTexture9, TChain>::ChainLevelsTexture9;
    ~ChainTexture9() override = default;
};
