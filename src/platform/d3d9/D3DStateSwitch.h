#pragma once
// The begin and end calls of Direct3D objects (a scene, a pass, a batch) that move a state
// flag: a Begin inside a Begin, or an End without one, is D3DERR_INVALIDCALL and changes
// nothing.

#include "platform/d3d9/D3D9Types.h"

inline HRESULT SwitchState(bool& state, bool to)
{
    if (state == to)
    {
        return D3DERR_INVALIDCALL;
    }
    state = to;
    return D3D_OK;
}
