#pragma once
// A 2D texture of the GL device: a mipmap chain of level surfaces over one
// GL texture.

#include "platform/d3d9/ChainTexture9.h"
#include "platform/d3d9/gl/GLSurfaceChain.h"
#include "platform/d3d9/gl/GLTextureSource.h"

class GLTexture9 : public ChainTexture9<GLSurfaceChain>, public GLTextureSource
{
public:
    GLTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels, const D3DSURFACE_DESC& top);

    GLTextureObject& GetGLTexture() override { return m_kChain.GetTexture(); }

private:
    ~GLTexture9() override = default;

    GLDefaultPoolTicket m_kTicket;
};
