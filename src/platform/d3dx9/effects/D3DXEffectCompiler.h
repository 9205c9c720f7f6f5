#pragma once
// An effect without a device: its parameters, annotations and techniques for
// reading, and its compiled form for writing.

#include "platform/d3dx9/effects/D3DXBaseEffectOver.h"

class D3DXEffectCompiler : public D3DXBaseEffectOver<ID3DXEffectCompiler>
{
public:
    explicit D3DXEffectCompiler(EffectData data) : D3DXBaseEffectOver(std::move(data)) {}

    // Answers IUnknown only: a compiler is no ID3DXEffect.
    HRESULT QueryInterface(const GUID& iid, void** object) override;
    HRESULT CompileEffect(DWORD flags, ID3DXBuffer** effect, ID3DXBuffer** errors) override;
};
