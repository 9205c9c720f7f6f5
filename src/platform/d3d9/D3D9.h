#pragma once
// The Direct3D 9 interfaces the engine's renderer records hold: every device
// object is reference-counted through AddRef and Release and is otherwise an
// opaque handle to the caller. The device that creates and draws with them
// derives from these classes.

#include "platform/win32/WinTypes.h"

#include <atomic>

// The counting base of every device object. A new object holds one
// reference, which its creator hands to the caller; Release of the last
// reference deletes it.
class IUnknown
{
public:
    IUnknown() = default;
    IUnknown(const IUnknown&) = delete;
    IUnknown& operator=(const IUnknown&) = delete;

    ULONG AddRef() { return m_uiRefCount.fetch_add(1, std::memory_order_relaxed) + 1; }
    ULONG Release()
    {
        const ULONG remaining = m_uiRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (remaining == 0)
        {
            delete this;
        }
        return remaining;
    }

protected:
    // Only Release deletes a device object.
    virtual ~IUnknown() = default;

private:
    std::atomic<ULONG> m_uiRefCount{1};
};

class IDirect3DDevice9 : public IUnknown
{
};

class IDirect3DVertexShader9 : public IUnknown
{
};

class IDirect3DPixelShader9 : public IUnknown
{
};

class IDirect3DVertexDeclaration9 : public IUnknown
{
};

class IDirect3DVertexBuffer9 : public IUnknown
{
};

using LPDIRECT3DDEVICE9 = IDirect3DDevice9*;
using LPDIRECT3DVERTEXSHADER9 = IDirect3DVertexShader9*;
using LPDIRECT3DPIXELSHADER9 = IDirect3DPixelShader9*;
using LPDIRECT3DVERTEXDECLARATION9 = IDirect3DVertexDeclaration9*;
using LPDIRECT3DVERTEXBUFFER9 = IDirect3DVertexBuffer9*;
