/*
 * Hands out the compiled form of the stored effect data in a new buffer, which the caller must
 * release, and answers interface queries for IUnknown alone.
 */
#include "platform/d3dx9/effects/D3DXEffectCompiler.h"

#include "platform/d3dx9/D3DXMemoryBuffer.h"
#include "platform/d3dx9/effects/FxoCodec.h"

HRESULT D3DXEffectCompiler::QueryInterface(const GUID& iid, void** object)
{
    if (!object)
    {
        return E_POINTER;
    }
    if (iid == IID_IUnknown)
    {
        AddRef();
        *object = static_cast<IUnknown*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT D3DXEffectCompiler::CompileEffect(DWORD, ID3DXBuffer** effect, ID3DXBuffer** errors)
{
    // Cleared before effect is checked, so a refused call leaves no stale pointer here.
    if (errors)
    {
        *errors = nullptr;
    }
    if (!effect)
    {
        return D3DERR_INVALIDCALL;
    }
    *effect = new D3DXMemoryBuffer(FxoCodec::Encode(m_kStore.GetData()));
    return D3D_OK;
}
