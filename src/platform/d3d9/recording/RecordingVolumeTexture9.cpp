#include "platform/d3d9/recording/RecordingVolumeTexture9.h"

#include "platform/d3d9/D3D9Formats.h"

RecordingVolumeTexture9::RecordingVolumeTexture9(const std::shared_ptr<D3D9CallLog>& log,
                                                 UINT levels, const D3DVOLUME_DESC& top)
    : m_spLog(log)
{
    const std::string label = log->Register(this, "volumetexture");
    for (UINT level = 0; level < levels; ++level)
    {
        D3DVOLUME_DESC desc = top;
        desc.Width = D3DLevelSize(top.Width, level);
        desc.Height = D3DLevelSize(top.Height, level);
        desc.Depth = D3DLevelSize(top.Depth, level);
        auto* volume = new RecordingVolume9(log, desc);
        log->RegisterAs(volume, label + "/" + std::to_string(level));
        m_levels.push_back(volume);
    }
}

RecordingVolumeTexture9::~RecordingVolumeTexture9()
{
    for (RecordingVolume9* volume : m_levels)
    {
        volume->Release();
    }
    m_spLog->Unregister(this);
}

HRESULT RecordingVolumeTexture9::GetLevelDesc(UINT level, D3DVOLUME_DESC* desc)
{
    return level < m_levels.size() ? m_levels[level]->GetDesc(desc) : D3DERR_INVALIDCALL;
}

HRESULT RecordingVolumeTexture9::GetVolumeLevel(UINT level, IDirect3DVolume9** volume)
{
    if (level >= m_levels.size() || !volume)
    {
        return D3DERR_INVALIDCALL;
    }
    m_levels[level]->AddRef();
    *volume = m_levels[level];
    return D3D_OK;
}

HRESULT RecordingVolumeTexture9::LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box,
                                         DWORD flags)
{
    return level < m_levels.size() ? m_levels[level]->LockBox(locked, box, flags)
                                   : D3DERR_INVALIDCALL;
}

HRESULT RecordingVolumeTexture9::UnlockBox(UINT level)
{
    return level < m_levels.size() ? m_levels[level]->UnlockBox() : D3DERR_INVALIDCALL;
}
