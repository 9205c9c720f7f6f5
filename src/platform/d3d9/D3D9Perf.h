#pragma once
// The performance tools' debug markers. A marker goes to the call list of
// the recording device made last while it lives, where tests read the
// order of a frame's steps; without one it is dropped, as Direct3D drops it
// when no tool listens.

#include "platform/d3d9/D3D9Types.h"
#include "platform/win32/WinTypes.h"

class D3D9CallLog;

// Records D3DPERF_SetMarker(color, "name"); returns 0.
int D3DPERF_SetMarker(D3DCOLOR color, LPCWSTR name);

// The list that receives the markers; null drops them. The recording device
// installs its own list and drops it when it goes.
void D3DPERF_SetMarkerLog(D3D9CallLog* log);
D3D9CallLog* D3DPERF_GetMarkerLog();
