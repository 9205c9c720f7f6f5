#include "platform/d3d9/gl/GLSurface9.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/gl/GLApi.h"

GLSurface9::GLSurface9(const D3DSURFACE_DESC& desc, std::shared_ptr<GLTextureObject> texture,
                       unsigned imageTarget, UINT level, bool standalone)
    : m_kDesc(desc), m_spTexture(std::move(texture)),
      m_kTicket(m_spTexture && standalone ? m_spTexture->SharedContext() : nullptr,
                desc.Pool == D3DPOOL_DEFAULT, D3DRTYPE_SURFACE,
                int64_t(D3DChainBytes(desc.Format, desc.Width, desc.Height, 1, 1))),
      m_uiImageTarget(imageTarget), m_uiLevel(level),
      m_uiPitch(D3DFormatPitch(desc.Format, desc.Width)), m_bMemoryCurrent(!m_spTexture)
{
    if (!m_spTexture)
    {
        m_bytes.resize(size_t{m_uiPitch} * D3DFormatRows(desc.Format, desc.Height));
    }
}

HRESULT GLSurface9::GetDesc(D3DSURFACE_DESC* desc)
{
    if (!desc)
    {
        return D3DERR_INVALIDCALL;
    }
    *desc = m_kDesc;
    return D3D_OK;
}

bool GLSurface9::Attach(unsigned framebufferTarget, unsigned attachment) const
{
    if (!m_spTexture)
    {
        return false;
    }
    glFramebufferTexture2D(framebufferTarget, attachment, m_uiImageTarget, m_spTexture->GetName(),
                           GLint(m_uiLevel));
    return true;
}

std::vector<BYTE>& GLSurface9::ReadBytes()
{
    if (m_bMemoryCurrent)
    {
        return m_bytes;
    }
    m_bytes.resize(size_t{m_uiPitch} * D3DFormatRows(m_kDesc.Format, m_kDesc.Height));
    const GLFormat& format = m_spTexture->GetFormat();
    m_spTexture->BindForTransfer();
    if (format.format == 0)
    {
        glGetCompressedTexImage(m_uiImageTarget, GLint(m_uiLevel), m_bytes.data());
    }
    else
    {
        glGetTexImage(m_uiImageTarget, GLint(m_uiLevel), format.format, format.type,
                      m_bytes.data());
    }
    m_bMemoryCurrent = true;
    return m_bytes;
}

void GLSurface9::Upload()
{
    if (!m_spTexture || !m_bMemoryCurrent)
    {
        return;
    }
    const GLFormat& format = m_spTexture->GetFormat();
    m_spTexture->BindForTransfer();
    if (format.format == 0)
    {
        glCompressedTexSubImage2D(m_uiImageTarget, GLint(m_uiLevel), 0, 0, GLsizei(m_kDesc.Width),
                                  GLsizei(m_kDesc.Height), format.internalFormat,
                                  GLsizei(m_bytes.size()), m_bytes.data());
    }
    else
    {
        glTexSubImage2D(m_uiImageTarget, GLint(m_uiLevel), 0, 0, GLsizei(m_kDesc.Width),
                        GLsizei(m_kDesc.Height), format.format, format.type, m_bytes.data());
    }
}

void GLSurface9::WriteBytes(const std::vector<BYTE>& bytes)
{
    m_bytes = bytes;
    m_bMemoryCurrent = true;
    Upload();
}

HRESULT GLSurface9::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags)
{
    if (!locked || m_bLocked || D3DFormatBitsPerPixel(m_kDesc.Format) == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    RECT area{0, 0, LONG(m_kDesc.Width), LONG(m_kDesc.Height)};
    if (rect)
    {
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right ||
            rect->top >= rect->bottom || rect->right > area.right || rect->bottom > area.bottom)
        {
            return D3DERR_INVALIDCALL;
        }
        area = *rect;
    }
    std::vector<BYTE>& bytes =
        (flags & D3DLOCK_DISCARD) && !m_bytes.empty() ? m_bytes : ReadBytes();
    m_bMemoryCurrent = true;
    const bool blocks = D3DFormatIsBlockCompressed(m_kDesc.Format);
    const size_t row = blocks ? size_t(area.top) / 4 : size_t(area.top);
    const size_t column = blocks ? size_t(area.left) / 4 * D3DFormatPitch(m_kDesc.Format, 4)
                                 : D3DFormatPitch(m_kDesc.Format, UINT(area.left));
    locked->Pitch = INT(m_uiPitch);
    locked->pBits = bytes.data() + row * m_uiPitch + column;
    m_bLocked = true;
    m_uiLockFlags = flags;
    return D3D_OK;
}

HRESULT GLSurface9::UnlockRect()
{
    if (!m_bLocked)
    {
        return D3DERR_INVALIDCALL;
    }
    m_bLocked = false;
    if (!(m_uiLockFlags & D3DLOCK_READONLY))
    {
        Upload();
    }
    return D3D_OK;
}

GLSurfaceChain::GLSurfaceChain(std::shared_ptr<GLTextureObject> texture, UINT faces, UINT levels,
                               const D3DSURFACE_DESC& top)
    : m_spTexture(std::move(texture)), m_uiFaces(faces), m_uiLevels(levels),
      m_bAutoMipmap((top.Usage & D3DUSAGE_AUTOGENMIPMAP) != 0)
{
    const bool cube = m_spTexture->GetTarget() == GL_TEXTURE_CUBE_MAP;
    for (UINT face = 0; face < faces; ++face)
    {
        for (UINT level = 0; level < levels; ++level)
        {
            D3DSURFACE_DESC desc = top;
            desc.Width = D3DLevelSize(top.Width, level);
            desc.Height = D3DLevelSize(top.Height, level);
            const GLenum image = cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
            m_surfaces.push_back(new GLSurface9(desc, m_spTexture, image, level));
        }
    }
}

GLSurfaceChain::~GLSurfaceChain()
{
    for (GLSurface9* surface : m_surfaces)
    {
        surface->Release();
    }
}

GLSurface9* GLSurfaceChain::Find(UINT face, UINT level) const
{
    return face < m_uiFaces && level < m_uiLevels ? m_surfaces[face * m_uiLevels + level] : nullptr;
}

HRESULT GLSurfaceChain::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) const
{
    GLSurface9* surface = Find(0, level);
    return surface ? surface->GetDesc(desc) : D3DERR_INVALIDCALL;
}

HRESULT GLSurfaceChain::GetSurface(UINT face, UINT level, IDirect3DSurface9** surface) const
{
    GLSurface9* found = Find(face, level);
    if (!found || !surface)
    {
        return D3DERR_INVALIDCALL;
    }
    found->AddRef();
    *surface = found;
    return D3D_OK;
}

HRESULT GLSurfaceChain::LockRect(UINT face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect,
                                 DWORD flags) const
{
    GLSurface9* surface = Find(face, level);
    return surface ? surface->LockRect(locked, rect, flags) : D3DERR_INVALIDCALL;
}

HRESULT GLSurfaceChain::UnlockRect(UINT face, UINT level) const
{
    GLSurface9* surface = Find(face, level);
    if (!surface)
    {
        return D3DERR_INVALIDCALL;
    }
    const HRESULT result = surface->UnlockRect();
    if (SUCCEEDED(result) && level == 0 && m_bAutoMipmap && m_uiLevels > 1)
    {
        m_spTexture->BindForTransfer();
        glGenerateMipmap(m_spTexture->GetTarget());
    }
    return result;
}
