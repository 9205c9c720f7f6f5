#include "engine/renderer/programs/NiD3DAsmProgram.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/programs/NiD3DAsmPixelShader.h"
#include "engine/renderer/programs/NiD3DAsmVertexShader.h"
#include "engine/renderer/programs/NiProgramFactory.h"

namespace {

void ReleaseThroughRenderer(NiDX9Renderer& renderer, IDirect3DVertexShader9* shader)
{
    renderer.ReleaseVertexShader(shader);
}

void ReleaseThroughRenderer(NiDX9Renderer& renderer, IDirect3DPixelShader9* shader)
{
    renderer.ReleasePixelShader(shader);
}

bool RecreateThroughFactory(NiProgramFactory& creator, NiD3DAsmVertexShader& program)
{
    return creator.RecreateVertexShader(&program);
}

bool RecreateThroughFactory(NiProgramFactory& creator, NiD3DAsmPixelShader& program)
{
    return creator.RecreatePixelShader(&program);
}

} // namespace

template <class TProgram, class TDeviceShader>
bool NiD3DAsmProgram<TProgram, TDeviceShader>::RecreateRendererData()
{
    if (m_pkDeviceShader)
    {
        return true;
    }
    if (!GetRenderer() || !GetCreator())
    {
        return false;
    }
    return RecreateThroughFactory(*GetCreator(), static_cast<TProgram&>(*this));
}

template <class TProgram, class TDeviceShader>
void NiD3DAsmProgram<TProgram, TDeviceShader>::ReleaseDeviceShader()
{
    if (m_pkDeviceShader && GetRenderer())
    {
        ReleaseThroughRenderer(*GetRenderer(), m_pkDeviceShader);
    }
    m_pkDeviceShader = nullptr;
}

template class NiD3DAsmProgram<NiD3DAsmVertexShader, IDirect3DVertexShader9>;
template class NiD3DAsmProgram<NiD3DAsmPixelShader, IDirect3DPixelShader9>;
