// Compiles any bytes as HLSL: the first byte picks the profile, the rest is
// the source. What compiles is translated again from its bytes, and its
// constant table sets every constant on a recording device.
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3d9/shader/ShaderTokenTranslator.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const kProfiles[] = {"vs_2_0", "ps_2_0", "vs_3_0",
                                            "ps_3_0", "vs_1_1", "ps_2_b"};
    if (size < 2 || size > (1u << 16))
    {
        return 0;
    }
    const char* profile = kProfiles[data[0] % (sizeof kProfiles / sizeof kProfiles[0])];
    ID3DXBuffer* code = nullptr;
    ID3DXBuffer* errors = nullptr;
    ID3DXConstantTable* table = nullptr;
    const HRESULT hr =
        D3DXCompileShader(reinterpret_cast<const char*>(data + 1), UINT(size - 1), nullptr, nullptr,
                          "main", profile, 0, &code, &errors, &table);
    if (errors)
    {
        errors->Release();
    }
    if (FAILED(hr))
    {
        if (code || table)
        {
            std::abort(); // a failure hands out nothing
        }
        return 0;
    }
    const std::vector<DWORD> tokens(static_cast<const DWORD*>(code->GetBufferPointer()),
                                    static_cast<const DWORD*>(code->GetBufferPointer()) +
                                        code->GetBufferSize() / sizeof(DWORD));
    code->Release();
    TranslatedShader shader;
    std::string error;
    if (!TranslateShaderTokens(tokens.data(), tokens.size(), shader, error) || !table)
    {
        std::abort(); // compiled code always carries its GLSL and table
    }
    auto* device = new RecordingDevice9;
    D3DXCONSTANTTABLE_DESC desc;
    table->GetDesc(&desc);
    const D3DXMATRIX matrix;
    for (UINT i = 0; i < desc.Constants; ++i)
    {
        table->SetMatrixArray(device, table->GetConstant(nullptr, i), &matrix, 1);
    }
    table->Release();
    device->Release();
    return 0;
}
