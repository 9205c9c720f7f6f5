/*
 * Lends out a surface's memory through LockRect and UnlockRect. A lock is recorded first, then its
 * rectangle is checked, and only then is the memory marked locked, so a refused rectangle leaves
 * the surface unlocked.
 */
#include "platform/d3d9/recording/RecordingSurface9.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/D3DValueCopy.h"

RecordingSurface9::RecordingSurface9(std::shared_ptr<D3D9CallLog> log, const D3DSURFACE_DESC& desc)
    : m_kDesc(desc), m_uiPitch(D3DFormatPitch(desc.Format, desc.Width)),
      m_kMemory(std::move(log), this, size_t{m_uiPitch} * D3DFormatRows(desc.Format, desc.Height))
{
}

HRESULT RecordingSurface9::GetDesc(D3DSURFACE_DESC* desc)
{
    return CopyOut(desc, m_kDesc);
}

HRESULT RecordingSurface9::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags)
{
    const HRESULT result = m_kMemory.RecordLock("LockRect", locked, rect, flags);
    if (FAILED(result))
    {
        return result;
    }
    size_t offset = 0;
    if (rect)
    {
        const bool blocks = D3DFormatIsBlockCompressed(m_kDesc.Format);
        const LONG align = blocks ? 4 : 1;
        // Left and top are tested for negatives first, so right and bottom, which must be greater,
        // cannot wrap in the UINT casts. Only left and top must sit on a block edge.
        if (rect->left < 0 || rect->top < 0 || rect->right <= rect->left ||
            rect->bottom <= rect->top || UINT(rect->right) > m_kDesc.Width ||
            UINT(rect->bottom) > m_kDesc.Height || rect->left % align || rect->top % align)
        {
            return D3DERR_INVALIDCALL;
        }
        // With a pitch of 2560 and four bytes a pixel, left 10 and top 2 give 2 * 2560 + 40 =
        // 5160.
        offset = size_t{D3DFormatRows(m_kDesc.Format, UINT(rect->top))} * m_uiPitch +
                 D3DFormatPitch(m_kDesc.Format, UINT(rect->left));
    }
    locked->Pitch = static_cast<INT>(m_uiPitch);
    locked->pBits = m_kMemory.Lock(offset);
    return D3D_OK;
}

HRESULT RecordingSurface9::UnlockRect()
{
    return m_kMemory.Unlock("UnlockRect");
}
