/*
 * Answers the cube texture calls by passing them to one surface chain built with six faces. The
 * chain checks face and level and returns D3DERR_INVALIDCALL for a pair it lacks, so no range is
 * tested here.
 */
#pragma once
// A cube texture of the recording device: six mipmap chains of memory
// surfaces, one per face.

#include "platform/d3d9/RecordingSurfaceChain.h"

class RecordingCubeTexture9 : public IDirect3DCubeTexture9
{
public:
    RecordingCubeTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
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
        // The face value is used as the chain's index as it stands: the Direct3D faces run from 0
        // (positive X) to 5 (negative Z).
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

private:
    ~RecordingCubeTexture9() override;

    std::shared_ptr<D3D9CallLog> m_spLog;
    RecordingSurfaceChain m_kChain;
};
