#include "engine/renderer/programs/NiD3DAsmPixelShader.h"

#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9ShaderConstantCache.h"
#include "engine/renderer/programs/NiProgramFactory.h"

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
