#pragma once
// A volume texture whose levels are volumes of a device's kind, top level
// first. The texture holds a reference on each volume; calls on a level it
// lacks are invalid.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/D3D9Formats.h"

#include <vector>

template <class TVolume> class ChainVolumeTexture9 : public IDirect3DVolumeTexture9
{
public:
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_VOLUMETEXTURE; }
    DWORD GetLevelCount() override { return DWORD(m_levels.size()); }
    HRESULT GetLevelDesc(UINT level, D3DVOLUME_DESC* desc) override
    {
        return level < m_levels.size() ? m_levels[level]->GetDesc(desc) : D3DERR_INVALIDCALL;
    }
    HRESULT GetVolumeLevel(UINT level, IDirect3DVolume9** volume) override
    {
        if (level >= m_levels.size() || !volume)
        {
            return D3DERR_INVALIDCALL;
        }
        m_levels[level]->AddRef();
        *volume = m_levels[level];
        return D3D_OK;
    }
    HRESULT LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) override
    {
        return level < m_levels.size() ? m_levels[level]->LockBox(locked, box, flags)
                                       : D3DERR_INVALIDCALL;
    }
    HRESULT UnlockBox(UINT level) override
    {
        return level < m_levels.size() ? m_levels[level]->UnlockBox() : D3DERR_INVALIDCALL;
    }

protected:
    ChainVolumeTexture9() = default;
    ~ChainVolumeTexture9() override
    {
        for (TVolume* volume : m_levels)
        {
            volume->Release();
        }
    }

    // The description of a level of the chain whose top level is described.
    static D3DVOLUME_DESC LevelDesc(const D3DVOLUME_DESC& top, UINT level)
    {
        D3DVOLUME_DESC desc = top;
        desc.Width = D3DLevelSize(top.Width, level);
        desc.Height = D3DLevelSize(top.Height, level);
        desc.Depth = D3DLevelSize(top.Depth, level);
        return desc;
    }
    // Takes over the creator's reference; levels come top first.
    void AddLevel(TVolume* volume) { m_levels.push_back(volume); }

private:
    std::vector<TVolume*> m_levels;
};
