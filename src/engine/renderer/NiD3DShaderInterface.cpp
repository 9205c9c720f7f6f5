/*
 * Ties a shader to a renderer by holding its device, state cache and back pointer, which are set
 * and dropped together.
 */
#include "engine/renderer/NiD3DShaderInterface.h"

#include "engine/renderer/NiD3DHold.h"
#include "engine/renderer/NiDX9Renderer.h"

const NiClassRecord NiD3DShaderInterface::ms_kClassRecord("NiD3DShaderInterface",
                                                          &NiShader::ms_kClassRecord);

NiD3DShaderInterface::NiD3DShaderInterface(const char* name, uint32_t implementation)
    : NiShader(name, implementation)
{
}

NiD3DShaderInterface::~NiD3DShaderInterface()
{
    SetD3DRenderer(nullptr);
}

void NiD3DShaderInterface::SetD3DRenderer(NiDX9Renderer* renderer)
{
    // The device is held by reference, the renderer and state cache as plain pointers, so a
    // renderer must detach its shaders before it goes.
    NiD3DHold(m_pkD3DDevice, renderer ? renderer->GetD3DDevice() : nullptr);
    m_pkRenderer = renderer;
    m_pkStateCache = renderer ? renderer->GetStateCache() : nullptr;
}

bool NiD3DShaderInterface::Initialize(NiDX9Renderer* renderer)
{
    SetD3DRenderer(renderer);
    m_bInitialized = true;
    return true;
}
