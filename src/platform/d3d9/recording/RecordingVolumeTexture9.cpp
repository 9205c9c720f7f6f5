/*
 * Registers the texture before its levels, because their labels extend the one the log returns:
 * under "volumetexture1", level 2 becomes "volumetexture1/2".
 */
#include "platform/d3d9/recording/RecordingVolumeTexture9.h"

RecordingVolumeTexture9::RecordingVolumeTexture9(const std::shared_ptr<D3D9CallLog>& log,
                                                 UINT levels, const D3DVOLUME_DESC& top)
    : m_spLog(log)
{
    const std::string label = log->Register(this, "volumetexture");
    for (UINT level = 0; level < levels; ++level)
    {
        // Each level is derived from the top description, not from the level before it.
        auto* volume = new RecordingVolume9(log, LevelDesc(top, level));
        log->RegisterAs(volume, label + "/" + std::to_string(level));
        AddLevel(volume);
    }
}

RecordingVolumeTexture9::~RecordingVolumeTexture9()
{
    m_spLog->Unregister(this);
}
