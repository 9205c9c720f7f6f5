// Reads any bytes as an effect's compiled form (".fxo"). Bytes without the
// compiled form's tag are effect text: what compiles is written in the
// compiled form first, so effect sources seed the target. Whatever decodes
// must encode and decode to the same bytes again.
#include "platform/d3dx9/effects/D3DX9Effect.h"
#include "platform/d3dx9/effects/FxoCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 16))
    {
        return 0;
    }
    std::vector<uint8_t> bytes(data, data + size);
    if (!FxoCodec::IsCompiled(data, size))
    {
        ID3DXEffectCompiler* compiler = nullptr;
        if (FAILED(D3DXCreateEffectCompiler(reinterpret_cast<const char*>(data), UINT(size),
                                            nullptr, nullptr, 0, &compiler, nullptr)))
        {
            return 0;
        }
        ID3DXBuffer* compiled = nullptr;
        if (FAILED(compiler->CompileEffect(0, &compiled, nullptr)))
        {
            std::abort(); // an effect that parsed always has a compiled form
        }
        const auto* begin = static_cast<const uint8_t*>(compiled->GetBufferPointer());
        bytes.assign(begin, begin + compiled->GetBufferSize());
        compiled->Release();
        compiler->Release();
    }
    EffectData decoded;
    std::string error;
    if (!FxoCodec::Decode(bytes, decoded, error))
    {
        return 0;
    }
    const std::vector<uint8_t> encoded = FxoCodec::Encode(decoded);
    EffectData again;
    if (!FxoCodec::Decode(encoded, again, error) || FxoCodec::Encode(again) != encoded)
    {
        std::abort(); // the compiled form reads back as written
    }
    return 0;
}
