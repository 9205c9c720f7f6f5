#pragma once
// A pixel program compiled from high-level shader source.

#include "engine/renderer/programs/NiD3DAsmPixelShader.h"
#include "engine/renderer/programs/NiD3DHLSLProgramBase.h"

class NiD3DHLSLPixelShader : public NiD3DHLSLProgramBase<NiD3DAsmPixelShader>
{
public:
    explicit NiD3DHLSLPixelShader(NiDX9Renderer* renderer)
        : NiD3DHLSLProgramBase(renderer, "NiD3DHLSLPixelShader::SetPixelShaderConstant",
                               "NiD3DHLSLPixelShader::SetPixelShaderConstantArray", false)
    {
    }
};

using NiD3DHLSLPixelShaderPtr = NiRefPtr<NiD3DHLSLPixelShader>;
