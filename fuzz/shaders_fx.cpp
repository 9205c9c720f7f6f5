// Parses any text as an effect file, as the effect shader library reads one
// without a device: the effect compiler's parameters, annotations and
// techniques become the engine's parameters, attributes and technique sets.
#include "engine/shaders/effects/NiD3DXEffectFile.h"
#include "engine/shaders/effects/NiD3DXEffectTechniqueSet.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 16))
    {
        return 0;
    }
    ID3DXEffectCompiler* compiler = nullptr;
    if (FAILED(D3DXCreateEffectCompiler(reinterpret_cast<const char*>(data), UINT(size), nullptr,
                                        nullptr, 0, &compiler, nullptr)))
    {
        return 0;
    }
    NiD3DXEffectFile file("fuzz.fx");
    if (!file.SetEffect(compiler, nullptr))
    {
        std::abort(); // a compiler always describes its parameters and techniques
    }
    for (const NiD3DXEffectTechniqueSetPtr& set : file.GetTechniqueSets())
    {
        set->GetShaderDesc(file.GetAttributeTable());
    }
    return 0;
}
