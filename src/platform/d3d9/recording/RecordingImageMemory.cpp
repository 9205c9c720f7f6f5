/*
 * Holds a surface's or volume's bytes and lock flag: RecordLock judges whether a lock may go
 * ahead, Lock then sets the flag, and Unlock clears it.
 */
#include "platform/d3d9/recording/RecordingImageMemory.h"

#include "platform/d3d9/D3DStateSwitch.h"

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
    // Recording comes first, so an unlock scripted to fail leaves the memory locked.
    const HRESULT result = m_spLog->Record(call, m_pkOwner);
    return FAILED(result) ? result : SwitchState(m_bLocked, false);
}
