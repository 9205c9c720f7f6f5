#pragma once
// The level surfaces of a 2D or cube texture over one GL texture. Unlocking
// the top level of a texture that makes its own mipmaps makes them anew.

#include "platform/d3d9/SurfaceChain.h"
#include "platform/d3d9/gl/GLSurface9.h"

class GLSurfaceChain : public SurfaceChain<GLSurface9>
{
public:
    GLSurfaceChain(std::shared_ptr<GLTextureObject> texture, UINT faces, UINT levels,
                   const D3DSURFACE_DESC& top);

    GLTextureObject& GetTexture() const { return *m_spTexture; }
    // Stands in for the chain's own unlock, which the textures call through this type.
    HRESULT UnlockRect(UINT face, UINT level) const;

private:
    std::shared_ptr<GLTextureObject> m_spTexture;
    bool m_bAutoMipmap;
};
