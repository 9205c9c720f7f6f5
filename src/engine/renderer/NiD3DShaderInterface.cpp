#include "engine/renderer/NiD3DShaderInterface.h"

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
    IDirect3DDevice9* device = renderer ? renderer->GetD3DDevice() : nullptr;
    if (device)
        device->AddRef();
    if (m_pkD3DDevice)
        m_pkD3DDevice->Release();
    m_pkD3DDevice = device;
    m_pkRenderer = renderer;
    m_pkStateCache = renderer ? renderer->GetStateCache() : nullptr;
}

bool NiD3DShaderInterface::Initialize(NiDX9Renderer* renderer)
{
    SetD3DRenderer(renderer);
    m_bInitialized = true;
    return true;
}

bool NiD3DShaderInterface::SetupGeometry(NiGeometry*)
{
    return true;
}

uint32_t NiD3DShaderInterface::PreProcessPipeline(const NiD3DDrawContext&)
{
    return 0;
}

uint32_t NiD3DShaderInterface::UpdatePipeline(const NiD3DDrawContext&)
{
    return 0;
}

uint32_t NiD3DShaderInterface::SetupRenderingPass(const NiD3DDrawContext&)
{
    return 0;
}

uint32_t NiD3DShaderInterface::SetupTransformations(const NiD3DDrawContext&)
{
    return 0;
}

NiDX9GeometryBufferData* NiD3DShaderInterface::PrepareGeometryForRendering(const NiD3DDrawContext&)
{
    return nullptr;
}

uint32_t NiD3DShaderInterface::SetupShaderPrograms(const NiD3DDrawContext&)
{
    return 0;
}

uint32_t NiD3DShaderInterface::PostRender(const NiD3DDrawContext&)
{
    return 0;
}

uint32_t NiD3DShaderInterface::PostProcessPipeline(const NiD3DDrawContext&)
{
    return 0;
}

uint32_t NiD3DShaderInterface::FirstPass()
{
    return 0;
}

uint32_t NiD3DShaderInterface::NextPass()
{
    return 0;
}

NiD3DShaderDeclaration* NiD3DShaderInterface::GetShaderDecl() const
{
    return nullptr;
}

void NiD3DShaderInterface::SetShaderDecl(NiD3DShaderDeclaration*) {}

void NiD3DShaderInterface::HandleLostDevice() {}

void NiD3DShaderInterface::HandleResetDevice() {}

void NiD3DShaderInterface::DestroyRendererData() {}

void NiD3DShaderInterface::RecreateRendererData() {}

bool NiD3DShaderInterface::IsVertexShaderInAllPasses() const
{
    return false;
}

bool NiD3DShaderInterface::IsVertexShaderInAnyPass() const
{
    return false;
}

bool NiD3DShaderInterface::IsPixelShaderInAllPasses() const
{
    return false;
}

bool NiD3DShaderInterface::IsPixelShaderInAnyPass() const
{
    return false;
}
