#pragma once
// The vertex and index buffers of the GL device: the Direct3D interface over
// a GL buffer with its memory copy.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/D3DValueCopy.h"
#include "platform/d3d9/gl/GLBufferObject.h"

template <class Interface, class Desc, D3DRESOURCETYPE kType> class GLBuffer9 : public Interface
{
public:
    GLBuffer9(std::shared_ptr<GLContext> context, const Desc& desc)
        : m_kDesc(desc),
          m_kBuffer(std::move(context), desc.Size, desc.Pool == D3DPOOL_DEFAULT, kType)
    {
    }

    D3DRESOURCETYPE GetType() override { return kType; }
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override
    {
        return m_kBuffer.Lock(offset, size, data, flags);
    }
    HRESULT Unlock() override { return m_kBuffer.Unlock(); }
    HRESULT GetDesc(Desc* desc) override { return CopyOut(desc, m_kDesc); }

    const GLBufferObject& GetBuffer() const { return m_kBuffer; }
    // D3DFMT_INDEX16 or D3DFMT_INDEX32 for index buffers.
    D3DFORMAT GetFormat() const { return m_kDesc.Format; }

private:
    ~GLBuffer9() override = default;

    Desc m_kDesc;
    GLBufferObject m_kBuffer;
};

using GLVertexBuffer9 =
    GLBuffer9<IDirect3DVertexBuffer9, D3DVERTEXBUFFER_DESC, D3DRTYPE_VERTEXBUFFER>;
using GLIndexBuffer9 = GLBuffer9<IDirect3DIndexBuffer9, D3DINDEXBUFFER_DESC, D3DRTYPE_INDEXBUFFER>;
