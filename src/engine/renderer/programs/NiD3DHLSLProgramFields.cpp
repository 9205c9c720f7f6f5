/*
 * Feeds constants to a compiled high-level shader by variable name, through its D3DX constant
 * table. Both setters need a table and a device; they look up the entry's variable, let the entry
 * choose between the caller's data and its own, and pass the bytes on as the D3DX type that fits.
 * The table in use is whichever SetConstantTable stored last, and its reference is held until
 * another table replaces it or the object dies.
 */
#include "engine/renderer/programs/NiD3DHLSLProgramFields.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"

#include <algorithm>
#include <cstring>

namespace {
// A value of the data's first bytes; missing bytes stay zero.
template <class TValue> TValue HLSLValueOf(const NiD3DShaderConstantEntry::Data& data)
{
    // Copying into a local value, instead of casting the byte pointer, asks no alignment of the
    // data and stops at its end: a POINT3 given as 12 bytes fills 12 of a vector's 16.
    TValue value{};
    std::memcpy(&value, data.m_pucData, std::min<size_t>(sizeof(value), data.m_uiSize));
    return value;
}
} // namespace

NiD3DHLSLProgramFields::~NiD3DHLSLProgramFields()
{
    // Storing null releases the held table; with none held the call returns at once.
    SetConstantTable(nullptr);
}

void NiD3DHLSLProgramFields::SetEntryPoint(const char* entryPoint)
{
    // The field owns the new text and frees the old one, so a pointer obtained earlier from
    // GetEntryPoint must not be used after this.
    m_pcEntryPoint = NiCopyText(entryPoint);
}

void NiD3DHLSLProgramFields::SetShaderTarget(const char* target)
{
    m_pcShaderTarget = NiCopyText(target);
}

void NiD3DHLSLProgramFields::SetConstantTable(ID3DXConstantTable* table)
{
    if (table == m_pkConstantTable)
    {
        return;
    }
    if (m_pkConstantTable)
    {
        m_pkConstantTable->Release();
    }
    // There is no AddRef: the caller's reference becomes this object's own, so the caller must not
    // release it as well.
    m_pkConstantTable = table;
}

const char* NiD3DHLSLProgramFields::FindVariable(const char* caller, const char* programName,
                                                 const NiD3DShaderConstantEntry& entry) const
{
    const char* variable = entry.GetVariableName();
    // The table is used without a null check, so callers must test it first. The null parent makes
    // this a search among the top-level variables.
    D3DXHANDLE handle = m_pkConstantTable->GetConstantByName(nullptr, variable);
    if (!handle)
    {
        NiDX9DebugOutput::Output("%s - %s - variable %s not found\n", caller,
                                 programName ? programName : "", variable ? variable : "");
    }
    // D3DXHANDLE is itself a const char pointer, which explains the return type; the result is a
    // handle for the table, not text to print.
    return handle;
}

bool NiD3DHLSLProgramFields::SetConstant(IDirect3DDevice9* device, const char* caller,
                                         const char* programName,
                                         const NiD3DShaderConstantEntry& entry, const void* data,
                                         uint32_t dataSize) const
{
    if (!m_pkConstantTable || !device)
    {
        return false;
    }
    D3DXHANDLE handle = FindVariable(caller, programName, entry);
    // The lookup has already run at this point, so a missing variable is reported even when the
    // data turns out to be unusable.
    const NiD3DShaderConstantEntry::Data values = entry.ChooseData(data, dataSize);
    if (!handle || !values.m_pucData || values.m_uiSize < sizeof(float))
    {
        return false;
    }
    HRESULT result = E_FAIL;
    switch (entry.GetValueType())
    {
    case NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX3:
    case NiShaderAttributeDesc::ATTRIB_TYPE_MATRIX4: {
        const D3DXMATRIX matrix = HLSLValueOf<D3DXMATRIX>(values);
        result = m_pkConstantTable->SetMatrix(device, handle, &matrix);
        break;
    }
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT2:
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT3:
    case NiShaderAttributeDesc::ATTRIB_TYPE_POINT4:
    case NiShaderAttributeDesc::ATTRIB_TYPE_COLOR: {
        const D3DXVECTOR4 vector = HLSLValueOf<D3DXVECTOR4>(values);
        result = m_pkConstantTable->SetVector(device, handle, &vector);
        break;
    }
    case NiShaderAttributeDesc::ATTRIB_TYPE_FLOAT:
        result = m_pkConstantTable->SetFloat(device, handle, HLSLValueOf<float>(values));
        break;
    case NiShaderAttributeDesc::ATTRIB_TYPE_UNSIGNEDINT:
        result = m_pkConstantTable->SetInt(device, handle, HLSLValueOf<INT>(values));
        break;
    case NiShaderAttributeDesc::ATTRIB_TYPE_BOOL:
        result = m_pkConstantTable->SetBool(device, handle, HLSLValueOf<BOOL>(values));
        break;
    default:
        return false;
    }
    return SUCCEEDED(result);
}

bool NiD3DHLSLProgramFields::SetConstantArray(IDirect3DDevice9* device, const char* caller,
                                              const char* programName,
                                              const NiD3DShaderConstantEntry& entry,
                                              const void* data, uint32_t dataSize, uint32_t count,
                                              uint32_t elementSize, const uint32_t* indices,
                                              bool transpose) const
{
    if (!entry.IsMatrix() || !m_pkConstantTable || !device)
    {
        return false;
    }
    D3DXHANDLE handle = FindVariable(caller, programName, entry);
    const NiD3DShaderConstantEntry::Data values = entry.ChooseData(data, dataSize);
    // Sizes count in registers of four floats: 3 registers give 48 bytes. The 64-bit product
    // cannot wrap for large element sizes.
    const uint64_t elementBytes =
        uint64_t{elementSize ? elementSize : entry.GetRegistersPerElement()} * 4 * sizeof(float);
    if (!handle || !NiD3DShaderConstantEntry::ElementsInside(values, count, elementBytes, indices))
    {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint8_t* element =
            NiD3DShaderConstantEntry::Element(values, elementBytes, indices, i);
        // Only the bytes from this element to the end of the data may be read. With two 48-byte
        // elements in 96 bytes, the second has 48 left, so the copy takes 48 and not the matrix's
        // full 64.
        const NiD3DShaderConstantEntry::Data rest = {
            element, static_cast<uint32_t>(values.m_uiSize - (element - values.m_pucData))};
        const D3DXMATRIX matrix = HLSLValueOf<D3DXMATRIX>(rest);
        D3DXHANDLE target = m_pkConstantTable->GetConstantElement(handle, i);
        // A variable with fewer elements than count ends the loop here; the elements set before it
        // keep their new values.
        if (!target ||
            FAILED(transpose ? m_pkConstantTable->SetMatrixTranspose(device, target, &matrix)
                             : m_pkConstantTable->SetMatrix(device, target, &matrix)))
        {
            return false;
        }
    }
    return true;
}
