#include "engine/renderer/NiD3DProgramBase.h"

#include "engine/renderer/NiDX9Renderer.h"

#include <cstring>

namespace {
// Stores a copy of the text in the field, reusing the held buffer only when
// its text is longer than the new one. Null and "" leave the field empty.
void NiProgramSetText(std::unique_ptr<char[]>& field, const char* text)
{
    if (!text || text[0] == '\0')
    {
        field.reset();
        return;
    }
    const size_t size = std::strlen(text) + 1;
    if (!field || std::strlen(field.get()) < size)
    {
        // The new buffer exists before the old one is freed.
        field = std::make_unique<char[]>(size);
    }
    std::memcpy(field.get(), text, size);
}
} // namespace

NiD3DProgramBase::NiD3DProgramBase(NiDX9Renderer* renderer) : m_pkRenderer(renderer)
{
    if (renderer)
    {
        m_pkD3DDevice = renderer->GetD3DDevice();
        if (m_pkD3DDevice)
        {
            m_pkD3DDevice->AddRef();
        }
        m_pkRenderState = renderer->GetRenderState();
    }
}

NiD3DProgramBase::~NiD3DProgramBase()
{
    if (m_pkD3DDevice)
    {
        m_pkD3DDevice->Release();
    }
}

void NiD3DProgramBase::SetName(const char* name)
{
    NiProgramSetText(m_pcName, name);
}

void NiD3DProgramBase::SetFileName(const char* fileName)
{
    NiProgramSetText(m_pcFileName, fileName);
}

void NiD3DProgramBase::SetCode(uint32_t size, std::unique_ptr<uint8_t[]> code)
{
    m_uiCodeSize = size;
    m_pucCode = std::move(code);
}

bool NiD3DProgramBase::SetVertexShaderConstant(uint32_t, const float*, uint32_t)
{
    return false;
}

bool NiD3DProgramBase::SetVertexShaderConstantArray(uint32_t, const float*, uint32_t, uint32_t)
{
    return false;
}

bool NiD3DProgramBase::SetPixelShaderConstant(uint32_t, const float*, uint32_t)
{
    return false;
}

bool NiD3DProgramBase::SetPixelShaderConstantArray(uint32_t, const float*, uint32_t, uint32_t)
{
    return false;
}
