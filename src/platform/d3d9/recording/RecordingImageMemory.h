#pragma once
// The memory of a recording surface or volume and its one lock. Each lock and
// unlock goes to the call list first, under the owner's label, and a call
// scripted to fail changes nothing. The owner leaves the call list with it.

#include "platform/d3d9/D3D9CallLog.h"

#include <memory>
#include <string_view>
#include <vector>

class RecordingImageMemory
{
public:
    RecordingImageMemory(std::shared_ptr<D3D9CallLog> log, const IUnknown* owner, size_t bytes);
    ~RecordingImageMemory();
    RecordingImageMemory(const RecordingImageMemory&) = delete;
    RecordingImageMemory& operator=(const RecordingImageMemory&) = delete;

    // Records the lock call with the area and flags. Its scripted failure,
    // else D3DERR_INVALIDCALL without a place for the answer, while locked or
    // without memory, else D3D_OK: the caller checks the area, then Lock.
    template <class TArea>
    HRESULT RecordLock(std::string_view call, const void* answer, const TArea* area, DWORD flags)
    {
        const HRESULT result = m_spLog->Record(call, m_pkOwner, area, flags);
        if (FAILED(result))
        {
            return result;
        }
        return !answer || m_bLocked || m_bytes.empty() ? D3DERR_INVALIDCALL : D3D_OK;
    }
    // Locks the memory; the bytes from the offset on.
    BYTE* Lock(size_t offset);
    // Records the unlock call; D3DERR_INVALIDCALL when not locked.
    HRESULT Unlock(std::string_view call);

    std::vector<BYTE>& GetBytes() { return m_bytes; }
    bool IsLocked() const { return m_bLocked; }

private:
    std::shared_ptr<D3D9CallLog> m_spLog;
    const IUnknown* m_pkOwner;
    std::vector<BYTE> m_bytes;
    bool m_bLocked = false;
};
