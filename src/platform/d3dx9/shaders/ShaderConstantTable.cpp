/*
 * Keeps a shader's named constants and copies values into the float registers they occupy on a
 * device. The constructor turns each constant into an Entry, plus one Entry for each element of an
 * array, and the addresses of these entries serve as handles. Setters shape their input into
 * groups of four floats, resolve the handle with Find and end in WriteFloats, which picks the
 * pixel or vertex register file. Encode and Decode convert the same constants to and from a byte
 * payload, so their field order must stay in step.
 */
#include "platform/d3dx9/shaders/ShaderConstantTable.h"

#include "platform/d3d9/shader/ShaderPayloadReader.h"
#include "platform/d3d9/shader/ShaderPayloadWriter.h"

#include <algorithm>
#include <cstring>

namespace {
// No shader model has more float registers.
constexpr UINT kMaxConstantRegisters = 256;
// Decode applies this limit to the sampler set only; the other register sets share the limit of
// 256.
constexpr UINT kMaxSamplerRegisters = 16;
} // namespace

// The payload is encoded from the same list that the entries are built from, so the buffer and the
// handles describe the same constants. List order becomes the index order of GetConstant.
ShaderConstantTable::ShaderConstantTable(bool pixelStage, DWORD version,
                                         std::vector<ShaderConstant> constants)
    : m_bPixelStage(pixelStage), m_uiVersion(version), m_kPayload(Encode(constants))
{
    for (ShaderConstant& constant : constants)
    {
        auto entry = std::make_unique<Entry>();
        entry->constant = constant;
        entry->nameText = constant.name;
        if (constant.elements > 1)
        {
            // Elements split the registers evenly: 8 registers from index 10 with 2 elements give
            // 4 each, starting at 10 and 14.
            const UINT perElement = constant.registerCount / constant.elements;
            for (UINT i = 0; i < constant.elements; ++i)
            {
                auto element = std::make_unique<Entry>();
                element->constant = constant;
                element->constant.elements = 1;
                element->constant.registerIndex = constant.registerIndex + i * perElement;
                element->constant.registerCount = perElement;
                element->nameText = constant.name + "[" + std::to_string(i) + "]";
                // The raw pointer has to be taken before the move below empties the unique_ptr.
                // m_kEntries owns the entries on the heap, so these pointers and the handles given
                // out survive the vector's growth.
                entry->elements.push_back(element.get());
                m_kEntries.push_back(std::move(element));
            }
        }
        m_kTopLevel.push_back(entry.get());
        m_kEntries.push_back(std::move(entry));
    }
}

// The layout is a count, then for each constant its name and eight 32-bit values. There are no
// field tags, so a change of order or width here needs the same change in Decode.
std::vector<uint8_t> ShaderConstantTable::Encode(const std::vector<ShaderConstant>& constants)
{
    ShaderPayloadWriter writer;
    writer.U32(static_cast<uint32_t>(constants.size()));
    for (const ShaderConstant& constant : constants)
    {
        writer.Text(constant.name);
        writer.U32(constant.registerSet);
        writer.U32(constant.registerIndex);
        writer.U32(constant.registerCount);
        writer.U32(constant.parameterClass);
        writer.U32(constant.type);
        writer.U32(constant.rows);
        writer.U32(constant.columns);
        writer.U32(constant.elements);
    }
    return writer.GetBytes();
}

// On false the output may still hold the records read before the bad one, so callers must go by
// the result and not by the list.
bool ShaderConstantTable::Decode(const std::vector<uint8_t>& payload,
                                 std::vector<ShaderConstant>& constants)
{
    ShaderPayloadReader reader(payload);
    uint32_t count = 0;
    constants.clear();
    if (!reader.Count(count, 36))
    {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        ShaderConstant constant;
        uint32_t set = 0;
        uint32_t parameterClass = 0;
        uint32_t type = 0;
        reader.Text(constant.name);
        reader.U32(set);
        reader.U32(constant.registerIndex);
        reader.U32(constant.registerCount);
        reader.U32(parameterClass);
        reader.U32(type);
        reader.U32(constant.rows);
        reader.U32(constant.columns);
        reader.U32(constant.elements);
        // The index is compared with the limit before it is subtracted, so the unsigned difference
        // can't wrap. With a limit of 256, index 250 accepts a count of 6 and refuses 7. The + 1
        // on the element check lets a constant without registers keep its single element.
        const UINT limit = set == D3DXRS_SAMPLER ? kMaxSamplerRegisters : kMaxConstantRegisters;
        if (!reader.IsGood() || set > D3DXRS_SAMPLER || parameterClass > D3DXPC_STRUCT ||
            constant.registerIndex > limit ||
            constant.registerCount > limit - constant.registerIndex || constant.elements == 0 ||
            constant.elements > constant.registerCount + 1 || constant.rows > 4 ||
            constant.columns > 4)
        {
            return false;
        }
        // The enums were read as plain integers so that set and parameterClass could be
        // range-checked before these casts.
        constant.registerSet = static_cast<D3DXREGISTER_SET>(set);
        constant.parameterClass = static_cast<D3DXPARAMETER_CLASS>(parameterClass);
        constant.type = static_cast<D3DXPARAMETER_TYPE>(type);
        constants.push_back(std::move(constant));
    }
    return true;
}

// Resolves a handle that is either an entry's address or a null-terminated name. Addresses are
// compared first because an entry must not be read as text. A handle that matches no entry is read
// as a string, so it has to point at one. Names match top-level constants only: "name[1]" is not
// found this way, and the first of two equal names wins.
ShaderConstantTable::Entry* ShaderConstantTable::Find(D3DXHANDLE handle) const
{
    if (!handle)
    {
        return nullptr;
    }
    for (const std::unique_ptr<Entry>& entry : m_kEntries)
    {
        if (reinterpret_cast<D3DXHANDLE>(entry.get()) == handle)
        {
            return entry.get();
        }
    }
    // A handle may also be a constant's name.
    for (Entry* entry : m_kTopLevel)
    {
        if (entry->nameText == handle)
        {
            return entry;
        }
    }
    return nullptr;
}

HRESULT ShaderConstantTable::GetDesc(D3DXCONSTANTTABLE_DESC* desc)
{
    if (!desc)
    {
        return D3DERR_INVALIDCALL;
    }
    desc->Creator = "Tolvenar HLSL compiler";
    desc->Version = m_uiVersion;
    // Array elements are not counted, which makes this the exclusive upper bound for GetConstant's
    // index when no parent is given.
    desc->Constants = static_cast<UINT>(m_kTopLevel.size());
    return D3D_OK;
}

// On input count is the room in desc, on output the number of descriptions, which is 1. A null
// desc or a count of 0 just asks for that number.
HRESULT ShaderConstantTable::GetConstantDesc(D3DXHANDLE constant, D3DXCONSTANT_DESC* desc,
                                             UINT* count)
{
    const Entry* entry = Find(constant);
    if (!entry || !count)
    {
        return D3DERR_INVALIDCALL;
    }
    if (desc && *count > 0)
    {
        const ShaderConstant& c = entry->constant;
        *desc = D3DXCONSTANT_DESC{};
        // The name points into the entry's own string, so it is valid only as long as the table
        // lives.
        desc->Name = entry->nameText.c_str();
        desc->RegisterSet = c.registerSet;
        desc->RegisterIndex = c.registerIndex;
        desc->RegisterCount = c.registerCount;
        desc->Class = c.parameterClass;
        desc->Type = c.type;
        desc->Rows = c.rows;
        desc->Columns = c.columns;
        desc->Elements = c.elements;
        // Counts four bytes per component, not whole registers: a 1x3 constant gives 12 although a
        // register holds 16, and two 4x4 matrices give 128.
        desc->Bytes = c.rows * c.columns * c.elements * 4;
    }
    *count = 1;
    return D3D_OK;
}

D3DXHANDLE ShaderConstantTable::GetConstant(D3DXHANDLE parent, UINT index)
{
    if (parent)
    {
        return GetConstantElement(parent, index);
    }
    return index < m_kTopLevel.size() ? reinterpret_cast<D3DXHANDLE>(m_kTopLevel[index]) : nullptr;
}

D3DXHANDLE ShaderConstantTable::GetConstantByName(D3DXHANDLE parent, const char* name)
{
    if (parent || !name)
    {
        return nullptr; // constants have no members
    }
    for (Entry* entry : m_kTopLevel)
    {
        if (entry->nameText == name)
        {
            return reinterpret_cast<D3DXHANDLE>(entry);
        }
    }
    return nullptr;
}

// A constant without child entries acts as its own element 0, so callers can treat single
// constants and arrays alike. An index past the end gives null.
D3DXHANDLE ShaderConstantTable::GetConstantElement(D3DXHANDLE constant, UINT index)
{
    Entry* entry = Find(constant);
    if (!entry)
    {
        return nullptr;
    }
    if (entry->elements.empty())
    {
        return index == 0 ? reinterpret_cast<D3DXHANDLE>(entry) : nullptr;
    }
    return index < entry->elements.size() ? reinterpret_cast<D3DXHANDLE>(entry->elements[index])
                                          : nullptr;
}

HRESULT ShaderConstantTable::SetDefaults(IDirect3DDevice9* device)
{
    // Compiled constants carry no initial values here.
    return device ? D3D_OK : D3DERR_INVALIDCALL;
}

// A null entry is refused here, so setters can pass on Find's result unchecked. Constants outside
// the float register set are refused too.
HRESULT ShaderConstantTable::WriteFloats(IDirect3DDevice9* device, const Entry* entry,
                                         const float* values, UINT registers) const
{
    if (!device || !entry || !values || entry->constant.registerSet != D3DXRS_FLOAT4)
    {
        return D3DERR_INVALIDCALL;
    }
    // Surplus input is dropped without an error, which keeps a long array from spilling into the
    // registers of the next constant.
    const UINT count = std::min(registers, entry->constant.registerCount);
    if (count == 0)
    {
        return D3D_OK;
    }
    const UINT start = entry->constant.registerIndex;
    return m_bPixelStage ? device->SetPixelShaderConstantF(start, values, count)
                         : device->SetVertexShaderConstantF(start, values, count);
}

HRESULT ShaderConstantTable::SetValue(IDirect3DDevice9* device, D3DXHANDLE constant,
                                      const void* data, UINT bytes)
{
    if (!data)
    {
        return D3DERR_INVALIDCALL;
    }
    // Rounds up to whole registers and zero-fills the rest: 20 bytes are 5 floats, stored as 8
    // floats in 2 registers. Bytes after the last whole float are ignored. The data is copied as
    // it lies, without the spreading by columns that SetFloatArray does.
    std::vector<float> values((bytes / 4 + 3) / 4 * 4, 0.0f);
    std::memcpy(values.data(), data, bytes / 4 * 4);
    return WriteFloats(device, Find(constant), values.data(), static_cast<UINT>(values.size() / 4));
}

HRESULT ShaderConstantTable::SetBool(IDirect3DDevice9* device, D3DXHANDLE constant, BOOL value)
{
    return SetFloat(device, constant, value ? 1.0f : 0.0f);
}

HRESULT ShaderConstantTable::SetInt(IDirect3DDevice9* device, D3DXHANDLE constant, INT value)
{
    return SetFloat(device, constant, static_cast<float>(value));
}

// The register is written whole, so setting one float on a four-column constant also sets its
// other three components to zero.
HRESULT ShaderConstantTable::SetFloat(IDirect3DDevice9* device, D3DXHANDLE constant, float value)
{
    return SetFloatArray(device, constant, &value, 1);
}

HRESULT ShaderConstantTable::SetFloatArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                           const float* values, UINT count)
{
    const Entry* entry = Find(constant);
    if (!entry || !values)
    {
        return D3DERR_INVALIDCALL;
    }
    // Each element starts a register and fills its columns (its rows, for
    // matrices, fill further registers as vectors would).
    const UINT perRegister = std::max<UINT>(1, std::min<UINT>(entry->constant.columns, 4));
    // The division rounds up, so a partly filled last register is still written: 7 values at 3
    // columns need 3 registers.
    const UINT registers =
        std::min(entry->constant.registerCount, (count + perRegister - 1) / perRegister);
    std::vector<float> packed(size_t(registers) * 4, 0.0f);
    for (UINT i = 0; i < count && i / perRegister < registers; ++i)
    {
        // With 3 columns, value 4 lands in slot 5, the second component of the second register,
        // and slots 3 and 7 stay zero.
        packed[(i / perRegister) * 4 + i % perRegister] = values[i];
    }
    return WriteFloats(device, entry, packed.data(), registers);
}

HRESULT ShaderConstantTable::SetVector(IDirect3DDevice9* device, D3DXHANDLE constant,
                                       const D3DXVECTOR4* vector)
{
    return SetVectorArray(device, constant, vector, 1);
}

// Each vector takes one full register whatever the constant's column count, unlike SetFloatArray.
HRESULT ShaderConstantTable::SetVectorArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                            const D3DXVECTOR4* vectors, UINT count)
{
    if (!vectors)
    {
        return D3DERR_INVALIDCALL;
    }
    std::vector<float> values;
    for (UINT i = 0; i < count; ++i)
    {
        values.insert(values.end(), {vectors[i].x, vectors[i].y, vectors[i].z, vectors[i].w});
    }
    return WriteFloats(device, Find(constant), values.data(), count);
}

HRESULT ShaderConstantTable::WriteMatrices(IDirect3DDevice9* device, D3DXHANDLE constant,
                                           const D3DXMATRIX* matrices, UINT count,
                                           bool transpose) const
{
    const Entry* entry = Find(constant);
    if (!entry || !matrices)
    {
        return D3DERR_INVALIDCALL;
    }
    const ShaderConstant& c = entry->constant;
    // Registers per matrix: 6 registers for 2 elements give 3, so the second matrix starts at the
    // constant's fourth register. The inner maximum prevents a division by zero.
    const UINT perElement = std::max<UINT>(1, c.registerCount / std::max<UINT>(1, c.elements));
    // A column-major matrix keeps a column of the matrix the shader sees per
    // register, a row-major one a row.
    const bool columns = c.parameterClass == D3DXPC_MATRIX_COLUMNS;
    std::vector<float> values;
    for (UINT i = 0; i < count; ++i)
    {
        for (UINT r = 0; r < perElement && r < 4; ++r)
        {
            for (UINT k = 0; k < 4; ++k)
            {
                // Transposing swaps rows and columns, so it cancels out against column-major
                // storage. A plain SetMatrix on a column-major constant fills register 0 with
                // m[0][0], m[1][0], m[2][0] and m[3][0]; SetMatrixTranspose fills it with the
                // first row.
                const bool fromColumn = columns != transpose;
                values.push_back(fromColumn ? matrices[i].m[k][r] : matrices[i].m[r][k]);
            }
        }
    }
    return WriteFloats(device, entry, values.data(), static_cast<UINT>(values.size() / 4));
}

HRESULT ShaderConstantTable::SetMatrix(IDirect3DDevice9* device, D3DXHANDLE constant,
                                       const D3DXMATRIX* matrix)
{
    return WriteMatrices(device, constant, matrix, 1, false);
}

HRESULT ShaderConstantTable::SetMatrixArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                            const D3DXMATRIX* matrices, UINT count)
{
    return WriteMatrices(device, constant, matrices, count, false);
}

HRESULT ShaderConstantTable::SetMatrixTranspose(IDirect3DDevice9* device, D3DXHANDLE constant,
                                                const D3DXMATRIX* matrix)
{
    return WriteMatrices(device, constant, matrix, 1, true);
}

HRESULT ShaderConstantTable::SetMatrixTransposeArray(IDirect3DDevice9* device, D3DXHANDLE constant,
                                                     const D3DXMATRIX* matrices, UINT count)
{
    return WriteMatrices(device, constant, matrices, count, true);
}
