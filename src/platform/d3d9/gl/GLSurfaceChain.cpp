/*
 * Builds one surface for each face and level over a shared GL texture, and adds mipmap generation
 * to the chain's unlock. The surfaces share ownership of the texture and differ in their image
 * target and level.
 */
#include "platform/d3d9/gl/GLSurfaceChain.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/gl/GLApi.h"

GLSurfaceChain::GLSurfaceChain(std::shared_ptr<GLTextureObject> texture, UINT faces, UINT levels,
                               const D3DSURFACE_DESC& top)
    : SurfaceChain(faces, levels), m_spTexture(std::move(texture)),
      m_bAutoMipmap((top.Usage & D3DUSAGE_AUTOGENMIPMAP) != 0)
{
    const bool cube = m_spTexture->GetTarget() == GL_TEXTURE_CUBE_MAP;
    for (UINT face = 0; face < faces; ++face)
    {
        for (UINT level = 0; level < levels; ++level)
        {
            // Format, pool and usage carry over from the top level; only the size changes.
            D3DSURFACE_DESC desc = top;
            desc.Width = D3DLevelSize(top.Width, level);
            desc.Height = D3DLevelSize(top.Height, level);
            // GL numbers the six cube face targets consecutively, so face 2 is the positive X
            // target plus 2.
            const GLenum image = cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
            Add(new GLSurface9(desc, m_spTexture, image, level));
        }
    }
}

HRESULT GLSurfaceChain::UnlockRect(UINT face, UINT level) const
{
    const HRESULT result = SurfaceChain::UnlockRect(face, level);
    // The base unlock has to come first, because it uploads the top level that GL builds the
    // smaller ones from.
    if (SUCCEEDED(result) && level == 0 && m_bAutoMipmap && GetLevelCount() > 1)
    {
        m_spTexture->BindForTransfer();
        glGenerateMipmap(m_spTexture->GetTarget());
    }
    return result;
}
