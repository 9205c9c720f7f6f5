#pragma once
// A volume texture of the recording device: a mipmap chain of memory volumes.

#include "platform/d3d9/ChainVolumeTexture9.h"
#include "platform/d3d9/recording/RecordingVolume9.h"

class RecordingVolumeTexture9 : public ChainVolumeTexture9<RecordingVolume9>
{
public:
    RecordingVolumeTexture9(const std::shared_ptr<D3D9CallLog>& log, UINT levels,
                            const D3DVOLUME_DESC& top);

private:
    ~RecordingVolumeTexture9() override;

    std::shared_ptr<D3D9CallLog> m_spLog;
};
