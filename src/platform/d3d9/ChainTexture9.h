#pragma once
// A 2D texture whose levels are the surfaces of one chain of a device's kind;
// every level call goes to the chain's only face.

#include "platform/d3d9/D3D9.h"

#include <utility>

template <class TChain> class ChainTexture9 : public IDirect3DTexture9
{
public:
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

protected:
    template <class... Args>
    explicit ChainTexture9(Args&&... chainArgs) : m_kChain(std::forward<Args>(chainArgs)...)
    {
    }
    ~ChainTexture9() override = default;

    TChain m_kChain;
};
