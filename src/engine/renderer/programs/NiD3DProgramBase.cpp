/*
 * Holds what vertex and pixel programs have in common and sends their constants to the renderer's
 * shader constant cache. SetShaderConstant and SetShaderConstantArray turn an entry and its data
 * into register ranges, check that the data covers them, and pass them to SetRegisters. That picks
 * the shader stage from the virtual GetProgramKind, so a class that keeps the default kind can set
 * nothing this way.
 */
#include "engine/renderer/programs/NiD3DProgramBase.h"

#include "engine/renderer/NiD3DRenderState.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9ShaderConstantCache.h"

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
    // The held text's length stands for the buffer's size: with "abcd" held, "abc" needs 4 bytes
    // and fits, while another four-letter text needs 5 and gets a new buffer.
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
            // The program keeps its own device reference, released in the destructor. The renderer
            // and its render state are plain pointers without a reference, so they must outlive
            // their use here.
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
    // Size and bytes are stored as given, without comparing them, so the caller must pass the true
    // length of the buffer.
    m_uiCodeSize = size;
    m_pucCode = std::move(code);
}

bool NiD3DProgramBase::SetVertexShaderConstant(uint32_t, const float*, uint32_t)
{
    // The base class refuses the register-based setters; a derived program overrides the pair for
    // its own kind and leaves the other pair refusing.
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

bool NiD3DProgramBase::SetShaderConstant(const NiD3DShaderConstantEntry& entry, const void* data,
                                         uint32_t dataSize, uint32_t count)
{
    const NiD3DShaderConstantEntry::Data values = entry.ChooseData(data, dataSize);
    if (count == 0)
    {
        count = entry.m_uiRegisterCount ? entry.m_uiRegisterCount : 1;
    }
    RegisterSet set = REGISTERS_FLOAT;
    uint32_t bytesPerRegister = 4 * sizeof(float);
    if (entry.GetValueType() == NiShaderAttributeDesc::ATTRIB_TYPE_BOOL)
    {
        set = REGISTERS_BOOL;
        // A boolean register is a single 32-bit value, while float and integer registers hold
        // four. Four registers thus need 16 bytes as booleans but 64 as floats or integers.
        bytesPerRegister = sizeof(int32_t);
    }
    else if (entry.GetValueType() == NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT)
    {
        set = REGISTERS_INT;
    }
    // The whole range is checked as one element. The 64-bit product matters: 0x10000000 registers
    // of 16 bytes would wrap to 0 in 32 bits and pass as fitting.
    if (!NiD3DShaderConstantEntry::ElementsInside(values, 1, uint64_t{count} * bytesPerRegister,
                                                  nullptr))
    {
        return false;
    }
    return SetRegisters(set, entry.m_uiRegister, values.m_pucData, count);
}

bool NiD3DProgramBase::SetShaderConstantArray(const NiD3DShaderConstantEntry& entry,
                                              const void* data, uint32_t dataSize, uint32_t count,
                                              uint32_t elementSize, const uint32_t* indices)
{
    if (!entry.IsMatrix())
    {
        return false;
    }
    if (elementSize == 0)
    {
        elementSize = entry.GetRegistersPerElement();
    }
    const NiD3DShaderConstantEntry::Data values = entry.ChooseData(data, dataSize);
    const uint64_t elementBytes = uint64_t{elementSize} * 4 * sizeof(float);
    // All positions are checked before the first register is written, so bad indices cannot leave
    // the array half updated.
    if (!NiD3DShaderConstantEntry::ElementsInside(values, count, elementBytes, indices))
    {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        // The target advances by i even when indices picks the source: from register 10 with 3
        // registers each, element 2 goes to register 16. A failure here leaves earlier elements
        // written.
        if (!SetRegisters(REGISTERS_FLOAT, entry.m_uiRegister + i * elementSize,
                          NiD3DShaderConstantEntry::Element(values, elementBytes, indices, i),
                          elementSize))
        {
            return false;
        }
    }
    return true;
}

bool NiD3DProgramBase::SetRegisters(RegisterSet set, uint32_t start, const void* data,
                                    uint32_t count)
{
    NiDX9ShaderConstantCache* cache =
        m_pkRenderState ? m_pkRenderState->GetShaderConstantCache() : nullptr;
    const ProgramKind kind = GetProgramKind();
    if (!cache || kind == KIND_NONE)
    {
        return false;
    }
    // KIND_NONE was refused above, so whatever is not a pixel program is a vertex program here.
    const auto stage =
        kind == KIND_PIXEL ? NiDX9ShaderConstantCache::PIXEL : NiDX9ShaderConstantCache::VERTEX;
    switch (set)
    {
    case REGISTERS_BOOL:
        return cache->SetBools(stage, start, static_cast<const BOOL*>(data), count, false);
    case REGISTERS_INT:
        return cache->SetInts(stage, start, static_cast<const int*>(data), count, false);
    case REGISTERS_FLOAT:
        return cache->SetFloats(stage, start, static_cast<const float*>(data), count, false);
    }
    // Reached only for a value outside the enumeration, since each named set returns from the
    // switch.
    return false;
}
