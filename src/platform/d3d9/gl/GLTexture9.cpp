/*
 * Joins the level chain of a 2D texture to a ticket that counts the bytes of all its levels.
 */
#include "platform/d3d9/gl/GLTexture9.h"

#include "platform/d3d9/D3D9Formats.h"

// The base gets a copy of the pointer, not a move, because the ticket reads it afterwards.
GLTexture9::GLTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                       const D3DSURFACE_DESC& top)
    : ChainTexture9(texture, 1, levels, top),
      m_kTicket(texture->SharedContext(), top.Pool == D3DPOOL_DEFAULT, D3DRTYPE_TEXTURE,
                int64_t(D3DChainBytes(top.Format, top.Width, top.Height, 1, levels)))
{
}
