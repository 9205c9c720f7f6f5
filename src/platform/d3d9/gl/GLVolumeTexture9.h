#pragma once
// A volume texture of the GL device: a mipmap chain of volumes over one GL
// 3D texture.

#include "platform/d3d9/gl/GLTextureSource.h"
#include "platform/d3d9/gl/GLVolume9.h"

class GLVolumeTexture9 : public IDirect3DVolumeTexture9, public GLTextureSource
{
public:
    GLVolumeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                     const D3DVOLUME_DESC& top);

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_VOLUMETEXTURE; }
    DWORD GetLevelCount() override { return DWORD(m_volumes.size()); }
    HRESULT GetLevelDesc(UINT level, D3DVOLUME_DESC* desc) override;
    HRESULT GetVolumeLevel(UINT level, IDirect3DVolume9** volume) override;
    HRESULT LockBox(UINT level, D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags) override;
    HRESULT UnlockBox(UINT level) override;

    GLTextureObject& GetGLTexture() override { return *m_spTexture; }

private:
    ~GLVolumeTexture9() override;

    GLDefaultPoolTicket m_kTicket;
    std::shared_ptr<GLTextureObject> m_spTexture;
    std::vector<GLVolume9*> m_volumes;
};
