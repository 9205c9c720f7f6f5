#include "platform/d3d9/gl/GLVolumeTexture9.h"

#include "platform/d3d9/D3D9Formats.h"

GLVolumeTexture9::GLVolumeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                                   const D3DVOLUME_DESC& top)
    : m_kTicket(texture->SharedContext(), top.Pool == D3DPOOL_DEFAULT, D3DRTYPE_VOLUMETEXTURE,
                int64_t(D3DChainBytes(top.Format, top.Width, top.Height, top.Depth, levels))),
      m_spTexture(std::move(texture))
{
    for (UINT level = 0; level < levels; ++level)
    {
        D3DVOLUME_DESC desc = top;
        desc.Width = D3DLevelSize(top.Width, level);
        desc.Height = D3DLevelSize(top.Height, level);
        desc.Depth = D3DLevelSize(top.Depth, level);
        m_volumes.push_back(new GLVolume9(desc, m_spTexture, level));
    }
}

GLVolumeTexture9::~GLVolumeTexture9()
{
    for (GLVolume9* volume : m_volumes)
    {
        volume->Release();
    }
}

HRESULT GLVolumeTexture9::GetLevelDesc(UINT level, D3DVOLUME_DESC* desc)
{
    return level < m_volumes.size() ? m_volumes[level]->GetDesc(desc) : D3DERR_INVALIDCALL;
}

HRESULT GLVolumeTexture9::GetVolumeLevel(UINT level, IDirect3DVolume9** volume)
{
    if (level >= m_volumes.size() || !volume)
    {
        return D3DERR_INVALIDCALL;
    }
    m_volumes[level]->AddRef();
    *volume = m_volumes[level];
    return D3D_OK;
}

HRESULT GLVolumeTexture9::LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags)
{
    return level < m_volumes.size() ? m_volumes[level]->LockBox(locked, box, flags)
                                    : D3DERR_INVALIDCALL;
}

HRESULT GLVolumeTexture9::UnlockBox(UINT level)
{
    return level < m_volumes.size() ? m_volumes[level]->UnlockBox() : D3DERR_INVALIDCALL;
}
