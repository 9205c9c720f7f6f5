/*
 * Answers the vertex buffer calls from a stored description and one owned buffer object, which
 * does the locking and holds the data. It knows nothing of the vertex layout; the data is plain
 * bytes here.
 */
#pragma once
// A vertex buffer of the GL device.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/gl/GLBufferObject.h"

class GLVertexBuffer9 : public IDirect3DVertexBuffer9
{
public:
    // The description is kept whole for GetDesc, while the buffer object takes only the size in
    // bytes and whether the pool is the default one.
    GLVertexBuffer9(std::shared_ptr<GLContext> context, const D3DVERTEXBUFFER_DESC& desc)
        : m_kDesc(desc), m_kBuffer(std::move(context), desc.Size, desc.Pool == D3DPOOL_DEFAULT)
    {
    }

    D3DRESOURCETYPE GetType() override { return D3DRTYPE_VERTEXBUFFER; }
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override
    {
        return m_kBuffer.Lock(offset, size, data, flags);
    }
    HRESULT Unlock() override { return m_kBuffer.Unlock(); }
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) override
    {
        if (!desc)
        {
            return D3DERR_INVALIDCALL;
        }
        *desc = m_kDesc;
        return D3D_OK;
    }

    const GLBufferObject& GetBuffer() const { return m_kBuffer; }

private:
    ~GLVertexBuffer9() override = default;

    D3DVERTEXBUFFER_DESC m_kDesc;
    GLBufferObject m_kBuffer;
};
