// Any bytes as compiled program code (".vso"/".pso"): the compiled-code
// loader makes vertex and pixel programs of them, and the HLSL loader makes
// their device shaders and constant tables again as after a device reset.
#include "engine/renderer/FakeDX9Renderer.h"
#include "engine/renderer/programs/NiD3DHLSLPixelShader.h"
#include "engine/renderer/programs/NiD3DHLSLVertexShader.h"
#include "engine/renderer/programs/NiD3DProgramLoader.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"

#include <cstdint>
#include <cstring>

namespace {
D3DCAPS9 FuzzProgramCaps()
{
    D3DCAPS9 caps{};
    caps.VertexShaderVersion = D3DVS_VERSION(3, 0);
    caps.PixelShaderVersion = D3DPS_VERSION(3, 0);
    caps.MaxVertexShaderConst = 256;
    return caps;
}

// The kept code of a compiled program given to an HLSL program, whose
// recreation takes the constant table from it.
template <class TProgram> void RecreateAsHLSL(const NiD3DProgramBase* compiled)
{
    NiRefPtr<TProgram> program = new TProgram(NiD3DProgramLoader::GetRenderer());
    auto code = std::make_unique<uint8_t[]>(compiled->GetCodeSize());
    std::memcpy(code.get(), compiled->GetCode(), compiled->GetCodeSize());
    program->SetCode(compiled->GetCodeSize(), std::move(code));
    program->SetCreator(NiD3DShaderProgramFactory::FindLoader("x.hlsl"));
    program->RecreateRendererData();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FakeDX9Renderer renderer(FuzzProgramCaps());
    static const bool started = [] {
        NiD3DProgramLoader::Startup();
        NiD3DProgramLoader::SetRenderer(&renderer);
        return true;
    }();
    (void)started;
    if (size > NiD3DProgramLoader::MAX_PROGRAM_FILE_SIZE)
    {
        return 0;
    }
    NiD3DProgramLoader* compiled = NiD3DShaderProgramFactory::FindLoader("x.vso");
    const auto length = static_cast<uint32_t>(size);
    if (NiD3DAsmVertexShaderPtr vertex =
            compiled->CreateVertexShaderFromBuffer(data, length, "v", nullptr, nullptr, {}))
    {
        RecreateAsHLSL<NiD3DHLSLVertexShader>(vertex);
    }
    if (NiD3DAsmPixelShaderPtr pixel =
            compiled->CreatePixelShaderFromBuffer(data, length, "p", nullptr, nullptr))
    {
        RecreateAsHLSL<NiD3DHLSLPixelShader>(pixel);
    }
    return 0;
}
