#pragma once
// A vertex program compiled from high-level shader source.

#include "engine/renderer/programs/NiD3DAsmVertexShader.h"
#include "engine/renderer/programs/NiD3DHLSLProgramBase.h"

class NiD3DHLSLVertexShader : public NiD3DHLSLProgramBase<NiD3DAsmVertexShader>
{
public:
    explicit NiD3DHLSLVertexShader(NiDX9Renderer* renderer)
        : NiD3DHLSLProgramBase(renderer, "NiD3DHLSLVertexShader::SetVertexShaderConstant",
                               "NiD3DHLSLVertexShader::SetVertexShaderConstantArray", true)
    {
    }
};

using NiD3DHLSLVertexShaderPtr = NiRefPtr<NiD3DHLSLVertexShader>;
