#include "platform/d3d9/recording/RecordingImageMemory.h"

RecordingImageMemory::RecordingImageMemory(std::shared_ptr<D3D9CallLog> log, const IUnknown* owner,
                                           size_t bytes)
    : m_spLog(std::move(log)), m_pkOwner(owner), m_bytes(bytes)
{
}

RecordingImageMemory::~RecordingImageMemory()
{
    m_spLog->Unregister(m_pkOwner);
}

BYTE* RecordingImageMemory::Lock(size_t offset)
{
    m_bLocked = true;
    return m_bytes.data() + offset;
}

HRESULT RecordingImageMemory::Unlock(std::string_view call)
{
    const HRESULT result = m_spLog->Record(call, m_pkOwner);
    if (FAILED(result))
    {
        return result;
    }
    if (!m_bLocked)
    {
        return D3DERR_INVALIDCALL;
    }
    m_bLocked = false;
    return D3D_OK;
}
