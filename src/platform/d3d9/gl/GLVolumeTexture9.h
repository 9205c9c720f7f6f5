#pragma once
// A volume texture of the GL device: a mipmap chain of volumes over one GL
// 3D texture.

#include "platform/d3d9/ChainVolumeTexture9.h"
#include "platform/d3d9/gl/GLTextureSource.h"
#include "platform/d3d9/gl/GLVolume9.h"

class GLVolumeTexture9 : public ChainVolumeTexture9<GLVolume9>, public GLTextureSource
{
public:
    GLVolumeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                     const D3DVOLUME_DESC& top);

    GLTextureObject& GetGLTexture() override { return *m_spTexture; }

private:
    ~GLVolumeTexture9() override = default;

    GLDefaultPoolTicket m_kTicket;
    std::shared_ptr<GLTextureObject> m_spTexture;
};
