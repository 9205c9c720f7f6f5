#include "engine/renderer/programs/NiD3DCodeProgramLoader.h"

NiD3DAsmVertexShaderPtr
NiD3DCodeProgramLoader::CreateVertexShaderFromFile(const char* fileName, const char* programName,
                                                   const char* entryPoint, const char* shaderTarget,
                                                   const VertexSettings& settings)
{
    return CreateVertexShader({fileName, nullptr, 0, entryPoint, shaderTarget}, programName,
                              settings);
}

NiD3DAsmVertexShaderPtr NiD3DCodeProgramLoader::CreateVertexShaderFromBuffer(
    const void* buffer, uint32_t length, const char* programName, const char* entryPoint,
    const char* shaderTarget, const VertexSettings& settings)
{
    return CreateVertexShader({nullptr, buffer, length, entryPoint, shaderTarget}, programName,
                              settings);
}

NiD3DAsmPixelShaderPtr NiD3DCodeProgramLoader::CreatePixelShaderFromFile(const char* fileName,
                                                                         const char* programName,
                                                                         const char* entryPoint,
                                                                         const char* shaderTarget)
{
    return CreatePixelShader({fileName, nullptr, 0, entryPoint, shaderTarget}, programName);
}

NiD3DAsmPixelShaderPtr NiD3DCodeProgramLoader::CreatePixelShaderFromBuffer(const void* buffer,
                                                                           uint32_t length,
                                                                           const char* programName,
                                                                           const char* entryPoint,
                                                                           const char* shaderTarget)
{
    return CreatePixelShader({nullptr, buffer, length, entryPoint, shaderTarget}, programName);
}
