/*
 * Keeps a full memory copy of one volume level and sends it to GL when a lock that may have
 * written ends. The copy starts as zeros and is not read back from GL, so it holds what earlier
 * locks left there. LockBox gives out a pointer into it, and UnlockBox uploads.
 */
#include "platform/d3d9/gl/GLVolume9.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/D3DValueCopy.h"
#include "platform/d3d9/gl/GLApi.h"

// Each size builds on the one before it, so the members must stay declared in this order: row
// pitch, slice pitch, then the bytes.
GLVolume9::GLVolume9(const D3DVOLUME_DESC& desc, std::shared_ptr<GLTextureObject> texture,
                     UINT level)
    : m_kDesc(desc), m_spTexture(std::move(texture)), m_uiLevel(level),
      m_uiRowPitch(D3DFormatPitch(desc.Format, desc.Width)),
      m_uiSlicePitch(m_uiRowPitch * D3DFormatRows(desc.Format, desc.Height)),
      m_bytes(size_t{m_uiSlicePitch} * desc.Depth)
{
}

HRESULT GLVolume9::GetDesc(D3DVOLUME_DESC* desc)
{
    return CopyOut(desc, m_kDesc);
}

HRESULT GLVolume9::LockBox(D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags)
{
    // Block-compressed volumes are not kept by this layer.
    if (!locked || m_kLock.IsLocked() || D3DFormatIsBlockCompressed(m_kDesc.Format))
    {
        return D3DERR_INVALIDCALL;
    }
    size_t offset = 0;
    if (box)
    {
        // Box edges are unsigned, so only the upper bounds need checking; an empty or inverted box
        // is refused.
        if (box->Left >= box->Right || box->Top >= box->Bottom || box->Front >= box->Back ||
            box->Right > m_kDesc.Width || box->Bottom > m_kDesc.Height || box->Back > m_kDesc.Depth)
        {
            return D3DERR_INVALIDCALL;
        }
        // With 4 bytes a pixel and a 16x8 level, a row is 64 bytes and a slice 512, so front 1,
        // top 2, left 3 gives 512 + 128 + 12 = 652.
        offset = size_t{box->Front} * m_uiSlicePitch + size_t{box->Top} * m_uiRowPitch +
                 D3DFormatPitch(m_kDesc.Format, box->Left);
    }
    locked->RowPitch = INT(m_uiRowPitch);
    locked->SlicePitch = INT(m_uiSlicePitch);
    locked->pBits = m_bytes.data() + offset;
    // Taken last, so that a refused call leaves the volume unlocked.
    m_kLock.Take(flags);
    return D3D_OK;
}

HRESULT GLVolume9::UnlockBox()
{
    return m_kLock.Release([this] {
        const GLFormat& format = m_spTexture->GetFormat();
        m_spTexture->BindForTransfer();
        // Writes the whole level whatever box was locked, which keeps the source rows and slices
        // tightly in step with the copy.
        glTexSubImage3D(GL_TEXTURE_3D, GLint(m_uiLevel), 0, 0, 0, GLsizei(m_kDesc.Width),
                        GLsizei(m_kDesc.Height), GLsizei(m_kDesc.Depth), format.format, format.type,
                        m_bytes.data());
    });
}
