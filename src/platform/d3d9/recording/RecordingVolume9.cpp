/*
 * Lends out one volume level's memory through LockBox and UnlockBox. The call is recorded, then
 * the box is checked, and the memory is marked locked last, so a refused box leaves the volume
 * unlocked.
 */
#include "platform/d3d9/recording/RecordingVolume9.h"

#include "platform/d3d9/D3D9Formats.h"
#include "platform/d3d9/D3DValueCopy.h"

// Each initializer uses the one before it, so the row pitch, slice pitch and memory must stay
// declared in this order.
RecordingVolume9::RecordingVolume9(std::shared_ptr<D3D9CallLog> log, const D3DVOLUME_DESC& desc)
    : m_kDesc(desc), m_uiRowPitch(D3DFormatPitch(desc.Format, desc.Width)),
      m_uiSlicePitch(m_uiRowPitch * D3DFormatRows(desc.Format, desc.Height)),
      m_kMemory(std::move(log), this, size_t{m_uiSlicePitch} * desc.Depth)
{
}

HRESULT RecordingVolume9::GetDesc(D3DVOLUME_DESC* desc)
{
    return CopyOut(desc, m_kDesc);
}

HRESULT RecordingVolume9::LockBox(D3DLOCKED_BOX* locked, const D3DBOX* box, DWORD flags)
{
    const HRESULT result = m_kMemory.RecordLock("LockBox", locked, box, flags);
    if (FAILED(result))
    {
        return result;
    }
    size_t offset = 0;
    if (box)
    {
        // Box edges are unsigned, so no test for negatives is needed; an empty or reversed box is
        // refused.
        if (box->Right <= box->Left || box->Bottom <= box->Top || box->Back <= box->Front ||
            box->Right > m_kDesc.Width || box->Bottom > m_kDesc.Height || box->Back > m_kDesc.Depth)
        {
            return D3DERR_INVALIDCALL;
        }
        // With a slice pitch of 1024, a row pitch of 64 and four bytes a pixel, front 2, top 3 and
        // left 5 give 2048 + 192 + 20 = 2260.
        offset = size_t{box->Front} * m_uiSlicePitch +
                 size_t{D3DFormatRows(m_kDesc.Format, box->Top)} * m_uiRowPitch +
                 D3DFormatPitch(m_kDesc.Format, box->Left);
    }
    locked->RowPitch = static_cast<INT>(m_uiRowPitch);
    locked->SlicePitch = static_cast<INT>(m_uiSlicePitch);
    locked->pBits = m_kMemory.Lock(offset);
    return D3D_OK;
}

HRESULT RecordingVolume9::UnlockBox()
{
    return m_kMemory.Unlock("UnlockBox");
}
