/*
 * Serves the 2D texture calls from a surface chain with a single face, passing face 0 and leaving
 * the level check to the chain. Locking a level here locks the same surface that GetSurfaceLevel
 * hands out.
 */
#pragma once
// A 2D texture of the recording device: a mipmap chain of memory surfaces.

#include "platform/d3d9/RecordingSurfaceChain.h"

class RecordingTexture9 : public IDirect3DTexture9
{
public:
    RecordingTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                      const D3DSURFACE_DESC& top);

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

    // Adds no reference, unlike GetSurfaceLevel: the pointer is borrowed from the chain and must
    // not be released. Null for a level out of range.
    RecordingSurface9* GetLevel(UINT level) const { return m_kChain.Find(0, level); }

private:
    ~RecordingTexture9() override;

    std::shared_ptr<D3D9CallLog> m_spLog;
    RecordingSurfaceChain m_kChain;
};
