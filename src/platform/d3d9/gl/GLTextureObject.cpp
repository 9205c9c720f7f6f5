/*
 * Creates a GL texture with storage for all its levels, sets how it is sampled, and deletes it
 * again at the end. The constructor binds through BindForTransfer, the same way the surfaces and
 * volumes do before they move pixels. Each GL step relies on the context being current and the
 * texture being bound.
 */
#include "platform/d3d9/gl/GLTextureObject.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/gl/GLApi.h"
#include "platform/d3d9/gl/GLDeviceState.h"

#include <vector>

namespace {

// Gives one image its storage; block formats need their bytes given.
void AllocateGLImage(GLenum target, GLint level, const GLFormat& format, D3DFORMAT d3dFormat,
                     UINT width, UINT height, UINT depth)
{
    if (format.format == 0)
    {
        const size_t size =
            size_t{D3DFormatPitch(d3dFormat, width)} * D3DFormatRows(d3dFormat, height);
        // Zero bytes give the blocks defined contents; the other branches pass null, which leaves
        // the pixels undefined until something writes them.
        const std::vector<BYTE> zeros(size);
        glCompressedTexImage2D(target, level, format.internalFormat, width, height, 0,
                               GLsizei(size), zeros.data());
    }
    else if (target == GL_TEXTURE_3D)
    {
        glTexImage3D(target, level, format.internalFormat, width, height, depth, 0, format.format,
                     format.type, nullptr);
    }
    else
    {
        glTexImage2D(target, level, format.internalFormat, width, height, 0, format.format,
                     format.type, nullptr);
    }
}

} // namespace

GLTextureObject::GLTextureObject(std::shared_ptr<GLContext> context, unsigned target,
                                 const GLFormat& format, UINT width, UINT height, UINT depth,
                                 UINT levels, D3DFORMAT d3dFormat)
    : m_spContext(std::move(context)), m_uiTarget(target), m_kFormat(format)
{
    m_spContext->MakeCurrent();
    glGenTextures(1, &m_uiName);
    BindForTransfer();
    for (UINT level = 0; level < levels; ++level)
    {
        const UINT w = D3DLevelSize(width, level);
        const UINT h = D3DLevelSize(height, level);
        // Only a 3D texture shrinks in depth from level to level; the others stay at 1.
        const UINT d = target == GL_TEXTURE_3D ? D3DLevelSize(depth, level) : 1;
        if (target == GL_TEXTURE_CUBE_MAP)
        {
            // Cube storage is given face by face, while the parameters below are set once on the
            // cube target.
            for (GLenum face = 0; face < 6; ++face)
            {
                AllocateGLImage(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, GLint(level), format,
                                d3dFormat, w, h, d);
            }
        }
        else
        {
            AllocateGLImage(target, GLint(level), format, d3dFormat, w, h, d);
        }
    }
    glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, 0);
    // The last level's index, so 1 level gives 0. GL's default maximum is far higher, and a chain
    // that stops early would count as incomplete when sampled with mipmaps.
    glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, GLint(levels) - 1);
    glTexParameteriv(target, GL_TEXTURE_SWIZZLE_RGBA, format.swizzle.data());
}

void GLTextureObject::BindForTransfer() const
{
    m_spContext->MakeCurrent();
    // Sampler slots count from 0, so this unit is the first one past them. It stays active
    // afterwards, so code that binds to another unit must select it first.
    glActiveTexture(GL_TEXTURE0 + kGLSamplerSlotCount);
    glBindTexture(m_uiTarget, m_uiName);
}

GLTextureObject::~GLTextureObject()
{
    // The last owner may let go while another context is current, and the name means something
    // only in its own.
    m_spContext->MakeCurrent();
    glDeleteTextures(1, &m_uiName);
}
