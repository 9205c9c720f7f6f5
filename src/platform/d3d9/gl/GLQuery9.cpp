/*
 * Turns the context's running tally of live resources into the statistics structure of a
 * resource-manager query. Issue fills the stored answer and GetData copies it out, so resources
 * made or freed between the two do not show until the next Issue.
 */
#include "platform/d3d9/gl/GLQuery9.h"

#include "platform/d3d9/gl/GLContext.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Tallies are signed 64-bit and the answer's fields 32-bit: -1 becomes 0 and 5000000000 becomes
// 4294967295 instead of wrapping.
DWORD ClampToDword(int64_t value)
{
    return DWORD(std::clamp<int64_t>(value, 0, std::numeric_limits<DWORD>::max()));
}
} // namespace

GLQuery9::GLQuery9(std::shared_ptr<GLContext> context) : m_spContext(std::move(context)) {}

HRESULT GLQuery9::Issue(DWORD flags)
{
    // A begin alone succeeds without touching the stored answer, since a snapshot has no start.
    if (!(flags & D3DISSUE_END))
    {
        return D3D_OK;
    }
    for (DWORD type = D3DRTYPE_SURFACE; type < D3DRTYPECOUNT; ++type)
    {
        const GLContext::ResourceTally& live =
            m_spContext->GetLiveResources(static_cast<D3DRESOURCETYPE>(type));
        D3DRESOURCESTATS& stats = m_kAnswer.stats[type];
        // Clears the fields that the tally has no value for.
        stats = D3DRESOURCESTATS();
        stats.NumUsed = stats.NumUsedInVidMem = stats.WorkingSet = stats.TotalManaged =
            ClampToDword(live.count);
        stats.WorkingSetBytes = stats.TotalBytes = ClampToDword(live.bytes);
    }
    m_bIssued = true;
    return D3D_OK;
}

HRESULT GLQuery9::GetData(void* data, DWORD size, DWORD)
{
    if (!m_bIssued)
    {
        return S_FALSE;
    }
    // The size must match exactly, but only when there is a buffer; a null one just asks whether
    // the answer is ready.
    if (data && size != sizeof(m_kAnswer))
    {
        return D3DERR_INVALIDCALL;
    }
    if (data)
    {
        std::memcpy(data, &m_kAnswer, sizeof(m_kAnswer));
    }
    return D3D_OK;
}
