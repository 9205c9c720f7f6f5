#pragma once
// A volume texture of the recording device: a mipmap chain of memory volumes.

#include "platform/d3d9/recording/RecordingVolume9.h"

class RecordingVolumeTexture9 : public IDirect3DVolumeTexture9
{
public:
    RecordingVolumeTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                            const D3DVOLUME_DESC& top);

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_VOLUMETEXTURE; }
    DWORD GetLevelCount() override { return static_cast<DWORD>(m_levels.size()); }
    HRESULT GetLevelDesc(UINT level, D3DVOLUME_DESC* desc) override;
    HRESULT GetVolumeLevel(UINT level, IDirect3DVolume9** volume) override;
    HRESULT LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) override;
    HRESULT UnlockBox(UINT level) override;

private:
    ~RecordingVolumeTexture9() override;

    std::shared_ptr<D3D9CallLog> m_spLog;
    std::vector<RecordingVolume9*> m_levels;
};
