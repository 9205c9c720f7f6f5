/*
 * Vertex counterpart of the pixel shader class: it holds one Direct3D 9 vertex shader handle,
 * returns it through the renderer and sends constants to the vertex half of the shared cache. The
 * destructor and DestroyRendererData both go through ReleaseVertexShader.
 */
#include "engine/renderer/NiD3DAsmVertexShader.h"

#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/NiDX9ShaderConstantCache.h"
#include "engine/renderer/NiProgramFactory.h"

NiD3DAsmVertexShader::~NiD3DAsmVertexShader()
{
    ReleaseVertexShader();
}

void NiD3DAsmVertexShader::DestroyRendererData()
{
    ReleaseVertexShader();
}

void NiD3DAsmVertexShader::ReleaseVertexShader()
{
    if (m_pkVertexShader && GetRenderer())
    {
        GetRenderer()->ReleaseVertexShader(m_pkVertexShader);
    }
    // A second release finds null here and does nothing, so destroying the renderer data before
    // the object is fine.
    m_pkVertexShader = nullptr;
}

bool NiD3DAsmVertexShader::RecreateRendererData()
{
    // An existing handle counts as success; the creator is asked only after a release or before
    // the first creation.
    if (m_pkVertexShader)
    {
        return true;
    }
    if (!GetRenderer() || !GetCreator())
    {
        return false;
    }
    return GetCreator()->RecreateVertexShader(this);
}

bool NiD3DAsmVertexShader::SetRegisters(RegisterSet set, uint32_t start, const void* data,
                                        uint32_t count)
{
    NiDX9ShaderConstantCache* cache =
        GetRenderState() ? GetRenderState()->GetShaderConstantCache() : nullptr;
    if (!cache)
    {
        return false;
    }
    switch (set)
    {
    case REGISTERS_BOOL:
        return cache->SetVertexShaderConstantB(start, static_cast<const BOOL*>(data), count, false);
    case REGISTERS_INT:
        return cache->SetVertexShaderConstantI(start, static_cast<const int*>(data), count, false);
    case REGISTERS_FLOAT:
        return cache->SetVertexShaderConstantF(start, static_cast<const float*>(data), count,
                                               false);
    }
    return false;
}
