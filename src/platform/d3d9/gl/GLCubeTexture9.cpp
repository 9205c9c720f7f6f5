#include "platform/d3d9/gl/GLCubeTexture9.h"

GLCubeTexture9::GLCubeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                               const D3DSURFACE_DESC& top)
    : m_kTicket(texture->SharedContext(), top.Pool == D3DPOOL_DEFAULT),
      m_kChain(texture, 6, levels, top)
{
}
