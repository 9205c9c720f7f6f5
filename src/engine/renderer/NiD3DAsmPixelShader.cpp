/*
 * Owns a Direct3D 9 pixel shader handle and routes constant writes to the pixel half of the render
 * state's constant cache. The handle is given back through the renderer and rebuilt through the
 * creator, which receives this object.
 */
#include "engine/renderer/NiD3DAsmPixelShader.h"

#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/NiDX9ShaderConstantCache.h"
#include "engine/renderer/NiProgramFactory.h"

NiD3DAsmPixelShader::~NiD3DAsmPixelShader()
{
    ReleasePixelShader();
}

void NiD3DAsmPixelShader::DestroyRendererData()
{
    ReleasePixelShader();
}

void NiD3DAsmPixelShader::ReleasePixelShader()
{
    if (m_pkPixelShader && GetRenderer())
    {
        GetRenderer()->ReleasePixelShader(m_pkPixelShader);
    }
    // Cleared even without a renderer, since RecreateRendererData takes a non-null handle as still
    // valid.
    m_pkPixelShader = nullptr;
}

bool NiD3DAsmPixelShader::RecreateRendererData()
{
    if (m_pkPixelShader)
    {
        return true;
    }
    if (!GetRenderer() || !GetCreator())
    {
        return false;
    }
    return GetCreator()->RecreatePixelShader(this);
}

bool NiD3DAsmPixelShader::SetRegisters(RegisterSet set, uint32_t start, const void* data,
                                       uint32_t count)
{
    // Without a render state or its cache the write is refused and the caller gets false.
    NiDX9ShaderConstantCache* cache =
        GetRenderState() ? GetRenderState()->GetShaderConstantCache() : nullptr;
    if (!cache)
    {
        return false;
    }
    // The set decides how data is read, so the caller must pass BOOL, int or float values to
    // match.
    switch (set)
    {
    case REGISTERS_BOOL:
        return cache->SetPixelShaderConstantB(start, static_cast<const BOOL*>(data), count, false);
    case REGISTERS_INT:
        return cache->SetPixelShaderConstantI(start, static_cast<const int*>(data), count, false);
    case REGISTERS_FLOAT:
        return cache->SetPixelShaderConstantF(start, static_cast<const float*>(data), count, false);
    }
    return false;
}
