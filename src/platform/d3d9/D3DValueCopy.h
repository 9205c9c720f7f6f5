#pragma once
// The getters and setters that copy one value through a caller's pointer, as every Direct3D
// object has them: a null pointer is D3DERR_INVALIDCALL and changes nothing.

#include "platform/d3d9/D3D9Types.h"

// The value into *out.
template <typename T> HRESULT CopyOut(T* out, const T& value)
{
    if (!out)
    {
        return D3DERR_INVALIDCALL;
    }
    *out = value;
    return D3D_OK;
}

// *in into the value.
template <typename T> HRESULT CopyIn(const T* in, T& value)
{
    if (!in)
    {
        return D3DERR_INVALIDCALL;
    }
    value = *in;
    return D3D_OK;
}
