/*
 * Sets up a cube texture over one GL texture object and counts it as a live resource with the
 * bytes of its six faces.
 */
#include "platform/d3d9/gl/GLCubeTexture9.h"

#include "platform/d3d9/D3D9Formats.h"

// The texture pointer is copied into the base, not moved, because the ticket still reads the
// context from it.
GLCubeTexture9::GLCubeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                               const D3DSURFACE_DESC& top)
    : ChainCubeTexture9(texture, 6, levels, top),
      m_kTicket(texture->SharedContext(), top.Pool == D3DPOOL_DEFAULT, D3DRTYPE_CUBETEXTURE,
                6 * int64_t(D3DChainBytes(top.Format, top.Width, top.Height, 1, levels)))
{
}
