/*
 * Keeps a surface's pixels in two places, the GL image and a byte copy, and moves them across only
 * when needed. m_bMemoryCurrent says whether the copy matches the image or is newer: ReadBytes
 * fetches when it is false, and Upload writes only when it is true. A lock goes through ReadBytes,
 * gives out a pointer into the copy, and the unlock uploads. Whatever changes the GL image must
 * call MarkDrawn, or later reads return old bytes.
 */
#include "platform/d3d9/gl/GLSurface9.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/D3DValueCopy.h"
#include "platform/d3d9/gl/GLApi.h"

// Only a standalone surface with a texture hands the ticket a context; a texture's level passes
// null, because the texture that owns it has a ticket for the whole chain. The initializers read
// m_spTexture, not the moved-from parameter, which works because it is declared before the members
// that use it.
GLSurface9::GLSurface9(const D3DSURFACE_DESC& desc, std::shared_ptr<GLTextureObject> texture,
                       unsigned imageTarget, UINT level, bool standalone)
    : m_kDesc(desc), m_spTexture(std::move(texture)),
      m_kTicket(m_spTexture && standalone ? m_spTexture->SharedContext() : nullptr,
                desc.Pool == D3DPOOL_DEFAULT, D3DRTYPE_SURFACE,
                int64_t(D3DChainBytes(desc.Format, desc.Width, desc.Height, 1, 1))),
      m_uiImageTarget(imageTarget), m_uiLevel(level),
      m_uiPitch(D3DFormatPitch(desc.Format, desc.Width)), m_bMemoryCurrent(!m_spTexture)
{
    // Without a texture the copy is the only storage, so it is allocated now and stays current;
    // otherwise it waits for the first read or write.
    if (!m_spTexture)
    {
        m_bytes.resize(size_t{m_uiPitch} * D3DFormatRows(desc.Format, desc.Height));
    }
}

HRESULT GLSurface9::GetDesc(D3DSURFACE_DESC* desc)
{
    return CopyOut(desc, m_kDesc);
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
    // A client format of 0 marks block compression, whose bytes GL returns as stored, without a
    // format and type.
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
    // A stale copy is not written, as it would overwrite the newer GL image.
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
    // A format without a known pixel size is refused too, since no address could be worked out for
    // it.
    if (!locked || m_kLock.IsLocked() || D3DFormatBitsPerPixel(m_kDesc.Format) == 0)
    {
        return D3DERR_INVALIDCALL;
    }
    RECT area{0, 0, LONG(m_kDesc.Width), LONG(m_kDesc.Height)};
    if (rect)
    {
        // Empty and inverted rectangles fail, as do those that reach outside the surface; right
        // and bottom are exclusive and may equal the size.
        if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right ||
            rect->top >= rect->bottom || rect->right > area.right || rect->bottom > area.bottom)
        {
            return D3DERR_INVALIDCALL;
        }
        area = *rect;
    }
    // Discard skips the costly read from GL, but only if the copy already has its storage; an
    // empty one goes through ReadBytes to be sized.
    std::vector<BYTE>& bytes =
        (flags & D3DLOCK_DISCARD) && !m_bytes.empty() ? m_bytes : ReadBytes();
    // After a discard the copy may still be marked stale, and Upload would then drop what the
    // caller writes.
    m_bMemoryCurrent = true;
    const bool blocks = D3DFormatIsBlockCompressed(m_kDesc.Format);
    // Compressed rows and columns count blocks of 4x4 pixels: left 4, top 8 gives row 2 and a
    // column offset of one block.
    const size_t row = blocks ? size_t(area.top) / 4 : size_t(area.top);
    const size_t column = blocks ? size_t(area.left) / 4 * D3DFormatPitch(m_kDesc.Format, 4)
                                 : D3DFormatPitch(m_kDesc.Format, UINT(area.left));
    locked->Pitch = INT(m_uiPitch);
    locked->pBits = bytes.data() + row * m_uiPitch + column;
    m_kLock.Take(flags);
    return D3D_OK;
}

HRESULT GLSurface9::UnlockRect()
{
    // Uploads the whole image even if only a rectangle was locked; a read-only lock uploads
    // nothing.
    return m_kLock.Release([this] { Upload(); });
}
