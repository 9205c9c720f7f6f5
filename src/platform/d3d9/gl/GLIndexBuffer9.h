/*
 * Answers the index buffer calls by keeping the creation description and handing locks and unlocks
 * unchanged to the one buffer object it owns. The results of that object go back to the caller as
 * they are, so this class has no lock state of its own to keep in step.
 */
#pragma once
// An index buffer of the GL device: 16- or 32-bit indices.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/gl/GLBufferObject.h"

class GLIndexBuffer9 : public IDirect3DIndexBuffer9
{
public:
    // The buffer object gets the size in bytes, not an index count, and is told whether the pool
    // is the default one.
    GLIndexBuffer9(std::shared_ptr<GLContext> context, const D3DINDEXBUFFER_DESC& desc)
        : m_kDesc(desc), m_kBuffer(std::move(context), desc.Size, desc.Pool == D3DPOOL_DEFAULT)
    {
    }

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_INDEXBUFFER; }
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override
    {
        return m_kBuffer.Lock(offset, size, data, flags);
    }
    HRESULT Unlock() override { return m_kBuffer.Unlock(); }
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override
    {
        if (!desc)
        {
            return D3DERR_INVALIDCALL;
        }
        *desc = m_kDesc;
        return D3D_OK;
    }

    const GLBufferObject& GetBuffer() const { return m_kBuffer; }
    D3DFORMAT GetFormat() const { return m_kDesc.Format; }

private:
    ~GLIndexBuffer9() override = default;

    D3DINDEXBUFFER_DESC m_kDesc;
    GLBufferObject m_kBuffer;
};
