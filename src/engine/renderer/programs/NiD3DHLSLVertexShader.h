#pragma once
// A vertex program compiled from high-level shader source.

#include "engine/renderer/programs/NiD3DAsmVertexShader.h"
#include "engine/renderer/programs/NiD3DHLSLShaderProgram.h"

using NiD3DHLSLVertexShader = NiD3DHLSLShaderProgram<NiD3DAsmVertexShader>;
using NiD3DHLSLVertexShaderPtr = NiRefPtr<NiD3DHLSLVertexShader>;
