#pragma once
// A pixel program compiled from high-level shader source.

#include "engine/renderer/programs/NiD3DAsmPixelShader.h"
#include "engine/renderer/programs/NiD3DHLSLShaderProgram.h"

using NiD3DHLSLPixelShader = NiD3DHLSLShaderProgram<NiD3DAsmPixelShader>;
using NiD3DHLSLPixelShaderPtr = NiRefPtr<NiD3DHLSLPixelShader>;
