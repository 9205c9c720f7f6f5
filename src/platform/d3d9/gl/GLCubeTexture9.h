#pragma once
// A cube texture of the GL device: six mipmap chains over one GL cube map.
// Direct3D's face order and orientation are GL's, so faces map one to one.

#include "platform/d3d9/ChainCubeTexture9.h"
#include "platform/d3d9/gl/GLSurfaceChain.h"
#include "platform/d3d9/gl/GLTextureSource.h"

class GLCubeTexture9 : public ChainCubeTexture9<GLSurfaceChain>, public GLTextureSource
{
public:
    GLCubeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                   const D3DSURFACE_DESC& top);

    GLTextureObject& GetGLTexture() override { return m_kChain.GetTexture(); }

private:
    ~GLCubeTexture9() override = default;

    GLDefaultPoolTicket m_kTicket;
};
