/*
 * Keeps a buffer's contents in a vector of desc.Size bytes and puts Lock and Unlock on the shared
 * call log before acting on them. A failed result from the log goes straight back to the caller,
 * with the lock count unchanged. The object registers with the log when constructed and
 * unregisters when destroyed.
 */
#pragma once
// A vertex or index buffer of the recording device, backed by memory.
// Locking a range hands out its bytes; a size of 0 locks to the end.

#include "platform/d3d9/D3D9CallLog.h"
#include "platform/d3d9/D3DValueCopy.h"

#include <memory>
#include <vector>

template <class TInterface, class TDesc> class RecordingBuffer9 : public TInterface
{
public:
    RecordingBuffer9(std::shared_ptr<D3D9CallLog> log, std::string_view prefix, const TDesc& desc)
        : m_spLog(std::move(log)), m_kDesc(desc), m_bytes(desc.Size)
    {
        m_spLog->Register(this, prefix);
    }

    D3DRESOURCETYPE GetType() override { return m_kDesc.Type; }

    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) override
    {
        const HRESULT result = m_spLog->Record("Lock", this, offset, size, flags);
        if (FAILED(result))
        {
            return result;
        }
        // Subtracting after the offset check keeps the sum from wrapping: with 100 bytes, offset
        // 60 allows sizes up to 40.
        if (!data || offset > m_bytes.size() || size > m_bytes.size() - offset)
        {
            return D3DERR_INVALIDCALL;
        }
        // Locks may nest; each needs its own Unlock.
        ++m_uiLocks;
        *data = m_bytes.data() + offset;
        return D3D_OK;
    }

    HRESULT Unlock() override
    {
        const HRESULT result = m_spLog->Record("Unlock", this);
        if (FAILED(result))
        {
            return result;
        }
        // An Unlock without a Lock is refused, so the unsigned count never drops below zero.
        if (m_uiLocks == 0)
        {
            return D3DERR_INVALIDCALL;
        }
        --m_uiLocks;
        return D3D_OK;
    }

    HRESULT GetDesc(TDesc* desc) override { return CopyOut(desc, m_kDesc); }

    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

private:
    ~RecordingBuffer9() override { m_spLog->Unregister(this); }

    std::shared_ptr<D3D9CallLog> m_spLog;
    TDesc m_kDesc;
    std::vector<BYTE> m_bytes;
    UINT m_uiLocks = 0;
};

using RecordingVertexBuffer9 = RecordingBuffer9<IDirect3DVertexBuffer9, D3DVERTEXBUFFER_DESC>;
using RecordingIndexBuffer9 = RecordingBuffer9<IDirect3DIndexBuffer9, D3DINDEXBUFFER_DESC>;
