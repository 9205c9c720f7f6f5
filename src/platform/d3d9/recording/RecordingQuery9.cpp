/*
 * Plays a query whose figures are shared with its creator, so GetData copies them as they stand at
 * the call, not as they were at creation.
 */
#include "platform/d3d9/recording/RecordingQuery9.h"

#include <cstring>

RecordingQuery9::RecordingQuery9(std::shared_ptr<D3D9CallLog> log,
                                 std::shared_ptr<const D3DDEVINFO_RESOURCEMANAGER> answer)
    : m_spLog(std::move(log)), m_spAnswer(std::move(answer))
{
    m_spLog->Register(this, "query");
}

RecordingQuery9::~RecordingQuery9()
{
    m_spLog->Unregister(this);
}

HRESULT RecordingQuery9::Issue(DWORD flags)
{
    return m_spLog->Record("Issue", flags);
}

HRESULT RecordingQuery9::GetData(void* data, DWORD size, DWORD flags)
{
    const HRESULT result = m_spLog->Record("GetData", size, flags);
    // S_FALSE is a success code, so a FAILED test would let it through and fill in data.
    if (result != D3D_OK)
    {
        return result;
    }
    if (data && size != sizeof(D3DDEVINFO_RESOURCEMANAGER))
    {
        return D3DERR_INVALIDCALL;
    }
    if (data)
    {
        std::memcpy(data, m_spAnswer.get(), sizeof(D3DDEVINFO_RESOURCEMANAGER));
    }
    return D3D_OK;
}
