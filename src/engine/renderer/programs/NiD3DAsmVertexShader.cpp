#include "engine/renderer/programs/NiD3DAsmVertexShader.h"

#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9ShaderConstantCache.h"
#include "engine/renderer/programs/NiProgramFactory.h"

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
    m_pkVertexShader = nullptr;
}

bool NiD3DAsmVertexShader::RecreateRendererData()
{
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
