#include "platform/d3d9/gl/GLTexture9.h"

GLTexture9::GLTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                       const D3DSURFACE_DESC& top)
    : m_kTicket(texture->SharedContext(), top.Pool == D3DPOOL_DEFAULT),
      m_kChain(texture, 1, levels, top)
{
}
