/*
 * Fills the chain with one volume per level, all sharing the GL texture, and counts the bytes of
 * the whole chain once.
 */
#include "platform/d3d9/gl/GLVolumeTexture9.h"

#include "platform/d3d9/D3D9Formats.h"

// The ticket is declared before m_spTexture, so it reads the parameter before the move empties it.
GLVolumeTexture9::GLVolumeTexture9(std::shared_ptr<GLTextureObject> texture, UINT levels,
                                   const D3DVOLUME_DESC& top)
    : m_kTicket(texture->SharedContext(), top.Pool == D3DPOOL_DEFAULT, D3DRTYPE_VOLUMETEXTURE,
                int64_t(D3DChainBytes(top.Format, top.Width, top.Height, top.Depth, levels))),
      m_spTexture(std::move(texture))
{
    for (UINT level = 0; level < levels; ++level)
    {
        AddLevel(new GLVolume9(LevelDesc(top, level), m_spTexture, level));
    }
}
