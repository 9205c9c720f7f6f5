/*
 * Writes debug markers as call lines to the installed log, which one global pointer refers to
 * without owning it.
 */
#include "platform/d3d9/D3D9Perf.h"

#include "platform/d3d9/D3D9CallLog.h"
#include "platform/win32/Utf.h"

#include <string>

namespace {
D3D9CallLog* g_pkMarkerLog = nullptr;
} // namespace

int D3DPERF_SetMarker(D3DCOLOR color, LPCWSTR name)
{
    if (g_pkMarkerLog)
    {
        // The quotes set a marker named null apart from a null name.
        const std::string text =
            name ? "\"" + platform::Utf16ToUtf8(std::u16string_view(name)) + "\"" : "null";
        g_pkMarkerLog->Record("D3DPERF_SetMarker", color, text.c_str());
    }
    return 0;
}

void D3DPERF_SetMarkerLog(D3D9CallLog* log)
{
    g_pkMarkerLog = log;
}

D3D9CallLog* D3DPERF_GetMarkerLog()
{
    return g_pkMarkerLog;
}
