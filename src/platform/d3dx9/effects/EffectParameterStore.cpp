/*
 * Owns an effect's data and serves its parameters, techniques, passes and annotations through
 * handles, which are the addresses of entries registered here. The constructor makes these
 * entries; array elements get theirs when first asked for. A handle that is not registered is read
 * as a name where parameters and techniques are looked up. Numeric access goes through Numeric,
 * which finds the floats behind a handle, and a successful write ends in Changed, which fits the
 * values to the type and flags the parameter. Textures are kept beside the data as counted
 * references, under the parameter's index.
 */
#include "platform/d3dx9/effects/EffectParameterStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace {
// The value of a stored number as the parameter's type holds it.
float Stored(const EffectParameterData& parameter, float value)
{
    // An int drops its fraction, so 2.7 becomes 2 and -2.7 becomes -2; a bool turns any nonzero
    // number into 1.
    return parameter.type == D3DXPT_BOOL  ? (value != 0.0f ? 1.0f : 0.0f)
           : parameter.type == D3DXPT_INT ? std::trunc(value)
                                          : value;
}
} // namespace

// Entries keep pointers to parameters and annotations inside m_kData, and indexes of techniques
// and passes, so none of these vectors may grow, shrink or be reordered afterwards.
EffectParameterStore::EffectParameterStore(EffectData data) : m_kData(std::move(data))
{
    m_kTextures.assign(m_kData.parameters.size(), nullptr);
    // Each parameter starts as changed, so the initial values count as not yet sent.
    m_kChanged.assign(m_kData.parameters.size(), true);
    for (size_t i = 0; i < m_kData.parameters.size(); ++i)
    {
        Entry entry;
        entry.parameter = &m_kData.parameters[i];
        entry.index = i;
        m_kParameterHandles.push_back(Add(entry));
        AddAnnotations(m_kParameterHandles.back(), m_kData.parameters[i].annotations);
    }
    for (size_t t = 0; t < m_kData.techniques.size(); ++t)
    {
        Entry technique;
        technique.technique = t;
        m_kTechniqueHandles.push_back(Add(technique));
        AddAnnotations(m_kTechniqueHandles.back(), m_kData.techniques[t].annotations);
        // Added even for a technique without passes, so that m_kPassHandles keeps the same indexes
        // as m_kData.techniques.
        m_kPassHandles.emplace_back();
        for (size_t p = 0; p < m_kData.techniques[t].passes.size(); ++p)
        {
            Entry pass;
            pass.technique = t;
            pass.pass = p;
            m_kPassHandles.back().push_back(Add(pass));
            AddAnnotations(m_kPassHandles.back().back(),
                           m_kData.techniques[t].passes[p].annotations);
        }
    }
}

// Gives back the references that SetTexture took.
EffectParameterStore::~EffectParameterStore()
{
    for (IDirect3DBaseTexture9* texture : m_kTextures)
    {
        if (texture)
        {
            texture->Release();
        }
    }
}

D3DXHANDLE EffectParameterStore::Add(Entry entry)
{
    // Each entry is allocated on its own, so its address, which is the handle, stays the same when
    // m_kEntries grows.
    m_kEntries.push_back(std::make_unique<Entry>(entry));
    Entry* stored = m_kEntries.back().get();
    m_kHandles[stored] = stored;
    return reinterpret_cast<D3DXHANDLE>(stored);
}

void EffectParameterStore::AddAnnotations(D3DXHANDLE owner,
                                          std::vector<EffectParameterData>& annotations)
{
    std::vector<D3DXHANDLE>& handles = m_kAnnotations[owner];
    for (EffectParameterData& annotation : annotations)
    {
        Entry entry;
        entry.parameter = &annotation;
        handles.push_back(Add(entry));
    }
}

const EffectParameterStore::Entry* EffectParameterStore::Find(D3DXHANDLE handle) const
{
    // The handle is only a key here and is not read through, so a caller may pass a name; it is
    // simply not found.
    const auto found = m_kHandles.find(handle);
    return found == m_kHandles.end() ? nullptr : found->second;
}

const EffectParameterStore::Entry* EffectParameterStore::FindParameterEntry(D3DXHANDLE handle) const
{
    const Entry* entry = Find(handle);
    // A registered handle ends the search even when it belongs to a technique or pass: it points
    // to an Entry, not to text, and must not be read as a name.
    if (entry)
    {
        return entry->parameter ? entry : nullptr;
    }
    // Null must not reach ParameterIndex, as a string_view cannot be built from it.
    const size_t index = handle ? ParameterIndex(handle) : kNoIndex;
    return index == kNoIndex ? nullptr : Find(m_kParameterHandles[index]);
}

size_t EffectParameterStore::ParameterIndex(std::string_view name) const
{
    // Case matters, and of several parameters with the same name the first is found.
    for (size_t i = 0; i < m_kData.parameters.size(); ++i)
    {
        if (m_kData.parameters[i].name == name)
        {
            return i;
        }
    }
    return kNoIndex;
}

size_t EffectParameterStore::ParameterIndexOf(D3DXHANDLE handle) const
{
    const Entry* entry = FindParameterEntry(handle);
    // An element has no slot of its own in m_kTextures, so only whole parameters have an index
    // here.
    return entry && !entry->isElement ? entry->index : kNoIndex;
}

size_t EffectParameterStore::TechniqueIndexOf(D3DXHANDLE handle) const
{
    if (const Entry* entry = Find(handle))
    {
        // A pass entry also holds its technique's index, so without this test a pass handle would
        // be taken for its technique.
        return entry->pass == kNoIndex ? entry->technique : kNoIndex;
    }
    for (size_t t = 0; handle && t < m_kData.techniques.size(); ++t)
    {
        if (m_kData.techniques[t].name == handle)
        {
            return t;
        }
    }
    return kNoIndex;
}

D3DXHANDLE EffectParameterStore::TechniqueHandle(size_t index) const
{
    return index < m_kTechniqueHandles.size() ? m_kTechniqueHandles[index] : nullptr;
}

// Forgets the writes so far, so that flags set later by Changed or SetTexture mark what was
// written since.
void EffectParameterStore::ClearChanged()
{
    std::fill(m_kChanged.begin(), m_kChanged.end(), false);
}

// Only the first value counts, and a parameter without values gives 0. With 2.0 stored, floatBits
// yields 0x40000000, the bits of the float; otherwise the result is the number 2. The index is not
// checked.
DWORD EffectParameterStore::StateValue(size_t parameter, bool floatBits) const
{
    const std::vector<float>& values = m_kData.parameters[parameter].values;
    const float value = values.empty() ? 0.0f : values[0];
    if (floatBits)
    {
        DWORD bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    // The step through int64_t gives negative numbers a defined result: -1.0 becomes 0xFFFFFFFF,
    // while converting a negative float straight to an unsigned type is undefined.
    return DWORD(int64_t(value));
}

HRESULT EffectParameterStore::GetDesc(D3DXEFFECT_DESC* desc)
{
    if (!desc)
    {
        return D3DERR_INVALIDCALL;
    }
    desc->Creator = "Tolvenar effect compiler";
    desc->Parameters = UINT(m_kData.parameters.size());
    desc->Techniques = UINT(m_kData.techniques.size());
    desc->Functions = 0;
    return D3D_OK;
}

HRESULT EffectParameterStore::GetParameterDesc(D3DXHANDLE parameter, D3DXPARAMETER_DESC* desc)
{
    const Entry* entry = FindParameterEntry(parameter);
    if (!entry || !desc)
    {
        return D3DERR_INVALIDCALL;
    }
    const EffectParameterData& p = *entry->parameter;
    // An element describes itself as a single value: for an array of two 4x3 float matrices the
    // array reports 2 elements and 96 bytes, an element 0 and 48.
    const UINT elements = entry->isElement ? 0 : p.elements;
    *desc = D3DXPARAMETER_DESC();
    // Name and semantic point into the stored data, so they must not be freed or used after the
    // store is gone.
    desc->Name = p.name.c_str();
    desc->Semantic = p.semantic.empty() ? nullptr : p.semantic.c_str();
    desc->Class = p.parameterClass;
    desc->Type = p.type;
    desc->Rows = p.rows;
    desc->Columns = p.columns;
    desc->Elements = elements;
    desc->Annotations = entry->isElement ? 0 : UINT(p.annotations.size());
    // max lets a parameter that is no array, with its 0 elements, count as one. Types that are not
    // numeric report the size of one pointer, whatever their element count.
    desc->Bytes = IsNumericEffectType(p.type) ? 4 * p.rows * p.columns * std::max<UINT>(elements, 1)
                                              : UINT(sizeof(void*));
    return D3D_OK;
}

HRESULT EffectParameterStore::GetTechniqueDesc(D3DXHANDLE technique, D3DXTECHNIQUE_DESC* desc)
{
    const size_t index = TechniqueIndexOf(technique);
    if (index == kNoIndex || !desc)
    {
        return D3DERR_INVALIDCALL;
    }
    const EffectTechniqueData& t = m_kData.techniques[index];
    desc->Name = t.name.c_str();
    desc->Passes = UINT(t.passes.size());
    desc->Annotations = UINT(t.annotations.size());
    return D3D_OK;
}

HRESULT EffectParameterStore::GetPassDesc(D3DXHANDLE pass, D3DXPASS_DESC* desc)
{
    const Entry* entry = Find(pass);
    // Only a handle finds a pass here; a pass name is refused, unlike a technique name in
    // GetTechniqueDesc.
    if (!entry || entry->pass == kNoIndex || !desc)
    {
        return D3DERR_INVALIDCALL;
    }
    const EffectPassData& p = m_kData.techniques[entry->technique].passes[entry->pass];
    desc->Name = p.name.c_str();
    desc->Annotations = UINT(p.annotations.size());
    // A pass without a shader reports null; otherwise the pointer leads into the pass's own code
    // and stays the store's.
    desc->pVertexShaderFunction = p.vertexShader.empty() ? nullptr : p.vertexShader.data();
    desc->pPixelShaderFunction = p.pixelShader.empty() ? nullptr : p.pixelShader.data();
    return D3D_OK;
}

D3DXHANDLE EffectParameterStore::GetParameter(D3DXHANDLE parent, UINT index)
{
    // Only top-level parameters are served, so any parent, even a valid one, gives null.
    return !parent && index < m_kParameterHandles.size() ? m_kParameterHandles[index] : nullptr;
}

D3DXHANDLE EffectParameterStore::GetParameterByName(D3DXHANDLE parent, const char* name)
{
    const size_t index = !parent && name ? ParameterIndex(name) : kNoIndex;
    return index == kNoIndex ? nullptr : m_kParameterHandles[index];
}

// Ignores case, unlike the lookups by name, and returns the first match in stored order.
D3DXHANDLE EffectParameterStore::GetParameterBySemantic(D3DXHANDLE parent, const char* semantic)
{
    for (size_t i = 0; !parent && semantic && i < m_kData.parameters.size(); ++i)
    {
        if (strcasecmp(m_kData.parameters[i].semantic.c_str(), semantic) == 0)
        {
            return m_kParameterHandles[i];
        }
    }
    return nullptr;
}

D3DXHANDLE EffectParameterStore::GetParameterElement(D3DXHANDLE parameter, UINT index)
{
    const Entry* entry = FindParameterEntry(parameter);
    // A parameter that is no array has 0 elements, so every index is refused; an element cannot be
    // indexed again.
    if (!entry || entry->isElement || index >= entry->parameter->elements)
    {
        return nullptr;
    }
    // The key is the entry's address and not the argument, which may be a name, so both ways of
    // asking share one list and get the same element handles.
    const D3DXHANDLE owner = reinterpret_cast<D3DXHANDLE>(entry);
    std::vector<D3DXHANDLE>& elements = m_kElements[owner];
    elements.resize(entry->parameter->elements, nullptr);
    if (!elements[index])
    {
        // The copy keeps the array's parameter and index, so a write through the element lands in
        // the array's values and flags the whole parameter.
        Entry element = *entry;
        element.isElement = true;
        element.element = index;
        elements[index] = Add(element);
    }
    return elements[index];
}

D3DXHANDLE EffectParameterStore::GetTechnique(UINT index)
{
    return TechniqueHandle(index);
}

D3DXHANDLE EffectParameterStore::GetTechniqueByName(const char* name)
{
    for (size_t t = 0; name && t < m_kData.techniques.size(); ++t)
    {
        if (m_kData.techniques[t].name == name)
        {
            return m_kTechniqueHandles[t];
        }
    }
    return nullptr;
}

D3DXHANDLE EffectParameterStore::GetPass(D3DXHANDLE technique, UINT index)
{
    const size_t t = TechniqueIndexOf(technique);
    return t != kNoIndex && index < m_kPassHandles[t].size() ? m_kPassHandles[t][index] : nullptr;
}

D3DXHANDLE EffectParameterStore::GetPassByName(D3DXHANDLE technique, const char* name)
{
    const size_t t = TechniqueIndexOf(technique);
    for (size_t p = 0; t != kNoIndex && name && p < m_kPassHandles[t].size(); ++p)
    {
        if (m_kData.techniques[t].passes[p].name == name)
        {
            return m_kPassHandles[t][p];
        }
    }
    return nullptr;
}

const std::vector<D3DXHANDLE>* EffectParameterStore::AnnotationsOf(D3DXHANDLE object) const
{
    D3DXHANDLE owner = object;
    // An unregistered handle is tried as a parameter's name and then as a technique's, so a
    // parameter hides a technique of the same name. A pass needs its handle.
    if (!Find(object) && object)
    {
        const size_t parameter = ParameterIndex(object);
        const size_t technique = TechniqueIndexOf(object);
        owner = parameter != kNoIndex   ? m_kParameterHandles[parameter]
                : technique != kNoIndex ? m_kTechniqueHandles[technique]
                                        : nullptr;
    }
    // Null, elements and annotations own no list and give null; a parameter, technique or pass
    // without annotations gives an empty list.
    const auto found = m_kAnnotations.find(owner);
    return found == m_kAnnotations.end() ? nullptr : &found->second;
}

D3DXHANDLE EffectParameterStore::GetAnnotation(D3DXHANDLE object, UINT index)
{
    const std::vector<D3DXHANDLE>* annotations = AnnotationsOf(object);
    return annotations && index < annotations->size() ? (*annotations)[index] : nullptr;
}

D3DXHANDLE EffectParameterStore::GetAnnotationByName(D3DXHANDLE object, const char* name)
{
    const std::vector<D3DXHANDLE>* annotations = AnnotationsOf(object);
    for (size_t i = 0; annotations && name && i < annotations->size(); ++i)
    {
        // These handles all came from Add, so Find cannot return null for them.
        if (Find((*annotations)[i])->parameter->name == name)
        {
            return (*annotations)[i];
        }
    }
    return nullptr;
}

// Describes the floats behind a handle: the whole parameter, or one element of it. Setters write
// through values.first straight into the store, so they must finish with Changed.
bool EffectParameterStore::Numeric(D3DXHANDLE handle, Values& values)
{
    const Entry* entry = FindParameterEntry(handle);
    if (!entry || !IsNumericEffectType(entry->parameter->type))
    {
        return false;
    }
    EffectParameterData& p = *entry->parameter;
    const size_t perElement = size_t(p.rows) * p.columns;
    values.parameter = &p;
    values.index = entry->index;
    values.elements = entry->isElement ? 1 : std::max<UINT>(p.elements, 1);
    // In an array of float4, element 2 starts at float 2 * 4 = 8. This relies on p.values holding
    // rows * columns floats for each element.
    values.first = p.values.data() + (entry->isElement ? entry->element * perElement : 0);
    values.count = perElement * values.elements;
    // A parameter with no rows or no columns is refused like an unknown handle.
    return values.count > 0;
}

// Goes over the whole range and not just the values written, as Stored leaves values that already
// fit unchanged.
HRESULT EffectParameterStore::Changed(const Values& values)
{
    for (size_t i = 0; i < values.count; ++i)
    {
        values.first[i] = Stored(*values.parameter, values.first[i]);
    }
    // Annotations can be written as well but have no flag in m_kChanged.
    if (values.index != kNoIndex)
    {
        m_kChanged[values.index] = true;
    }
    return D3D_OK;
}

HRESULT EffectParameterStore::SetValue(D3DXHANDLE parameter, const void* data, UINT bytes)
{
    Values values;
    if (!data || !Numeric(parameter, values))
    {
        // A texture is also accepted, in which case data points to the texture pointer and bytes
        // must be exactly the size of a pointer.
        const size_t index = ParameterIndexOf(parameter);
        if (data && bytes == sizeof(IDirect3DBaseTexture9*) && index != kNoIndex &&
            IsTextureEffectType(m_kData.parameters[index].type))
        {
            IDirect3DBaseTexture9* texture = nullptr;
            std::memcpy(&texture, data, sizeof texture);
            return SetTexture(parameter, texture);
        }
        return D3DERR_INVALIDCALL;
    }
    // The size is rounded down to whole values, so 10 bytes set 2 of them. Values past the data
    // keep what they had, and data past the parameter is ignored.
    const size_t count = std::min<size_t>(values.count, bytes / 4);
    const auto* source = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < count; ++i)
    {
        if (values.parameter->type == D3DXPT_FLOAT)
        {
            std::memcpy(&values.first[i], source + 4 * i, 4);
        }
        else
        {
            // Ints and bools arrive as 32-bit integers but are held as floats. A bool sent as 5 is
            // written as 5 and becomes 1 in Changed.
            int32_t number = 0;
            std::memcpy(&number, source + 4 * i, 4);
            values.first[i] = float(number);
        }
    }
    return Changed(values);
}

HRESULT EffectParameterStore::GetValue(D3DXHANDLE parameter, void* data, UINT bytes)
{
    Values values;
    // Unlike SetValue, this takes no partial size: a buffer too small for the whole value is
    // refused and left untouched.
    if (!data || !Numeric(parameter, values) || bytes < values.count * 4)
    {
        return D3DERR_INVALIDCALL;
    }
    auto* target = static_cast<uint8_t*>(data);
    for (size_t i = 0; i < values.count; ++i)
    {
        const int32_t number = int32_t(values.first[i]);
        std::memcpy(target + 4 * i,
                    values.parameter->type == D3DXPT_FLOAT
                        ? static_cast<const void*>(&values.first[i])
                        : &number,
                    4);
    }
    return D3D_OK;
}

HRESULT EffectParameterStore::SetBool(D3DXHANDLE parameter, BOOL value)
{
    return SetFloat(parameter, value ? 1.0f : 0.0f);
}

HRESULT EffectParameterStore::GetBool(D3DXHANDLE parameter, BOOL* value)
{
    float number = 0.0f;
    const HRESULT hr = value ? GetFloat(parameter, &number) : D3DERR_INVALIDCALL;
    // On failure the caller's variable keeps its old content.
    if (SUCCEEDED(hr))
    {
        *value = number != 0.0f;
    }
    return hr;
}

HRESULT EffectParameterStore::SetBoolArray(D3DXHANDLE parameter, const BOOL* values, UINT count)
{
    Values target;
    if (!values || !Numeric(parameter, target))
    {
        return D3DERR_INVALIDCALL;
    }
    for (size_t i = 0; i < std::min<size_t>(count, target.count); ++i)
    {
        target.first[i] = values[i] ? 1.0f : 0.0f;
    }
    return Changed(target);
}

HRESULT EffectParameterStore::SetInt(D3DXHANDLE parameter, INT value)
{
    return SetFloat(parameter, float(value));
}

HRESULT EffectParameterStore::GetInt(D3DXHANDLE parameter, INT* value)
{
    float number = 0.0f;
    const HRESULT hr = value ? GetFloat(parameter, &number) : D3DERR_INVALIDCALL;
    if (SUCCEEDED(hr))
    {
        *value = INT(number);
    }
    return hr;
}

HRESULT EffectParameterStore::SetFloat(D3DXHANDLE parameter, float value)
{
    // Only the first value of a vector, matrix or array is written; the others stay as they are.
    return SetFloatArray(parameter, &value, 1);
}

HRESULT EffectParameterStore::GetFloat(D3DXHANDLE parameter, float* value)
{
    return GetFloatArray(parameter, value, 1);
}

HRESULT EffectParameterStore::SetFloatArray(D3DXHANDLE parameter, const float* values, UINT count)
{
    Values target;
    if (!values || !Numeric(parameter, target))
    {
        return D3DERR_INVALIDCALL;
    }
    // Surplus values are dropped, and when fewer arrive than the parameter holds, the rest keep
    // theirs.
    std::copy_n(values, std::min<size_t>(count, target.count), target.first);
    return Changed(target);
}

HRESULT EffectParameterStore::GetFloatArray(D3DXHANDLE parameter, float* values, UINT count)
{
    Values source;
    if (!values || !Numeric(parameter, source))
    {
        return D3DERR_INVALIDCALL;
    }
    // Zeros go in first, so that asking for more than the parameter holds leaves nothing
    // undefined: GetVector on a float3 gets 0 in w.
    std::fill_n(values, count, 0.0f);
    std::copy_n(source.first, std::min<size_t>(count, source.count), values);
    return D3D_OK;
}

HRESULT EffectParameterStore::SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* vector)
{
    // The four members are passed as consecutive floats starting at x, so a float3 takes x, y and
    // z and drops w.
    return vector ? SetFloatArray(parameter, &vector->x, 4) : D3DERR_INVALIDCALL;
}

HRESULT EffectParameterStore::GetVector(D3DXHANDLE parameter, D3DXVECTOR4* vector)
{
    return vector ? GetFloatArray(parameter, &vector->x, 4) : D3DERR_INVALIDCALL;
}

HRESULT EffectParameterStore::SetVectorArray(D3DXHANDLE parameter, const D3DXVECTOR4* vectors,
                                             UINT count)
{
    Values target;
    if (!vectors || !Numeric(parameter, target))
    {
        return D3DERR_INVALIDCALL;
    }
    // Vectors lie 4 floats apart in the source but perElement apart in the store: in a float3
    // array, vector 1 fills floats 3 to 5 and its w is dropped. A single flat copy would shift
    // every element after the first.
    const size_t perElement = target.count / target.elements;
    for (size_t e = 0; e < std::min<size_t>(count, target.elements); ++e)
    {
        std::copy_n(&vectors[e].x, std::min<size_t>(perElement, 4), target.first + e * perElement);
    }
    return Changed(target);
}

HRESULT EffectParameterStore::WriteMatrices(D3DXHANDLE parameter, const D3DXMATRIX* matrices,
                                            UINT count, bool transpose)
{
    Values target;
    if (!matrices || !Numeric(parameter, target))
    {
        return D3DERR_INVALIDCALL;
    }
    const EffectParameterData& p = *target.parameter;
    const size_t perElement = target.count / target.elements;
    // Matrices beyond the element count are ignored, and elements beyond count keep their values.
    // A parameter that is no array counts as one element.
    for (size_t e = 0; e < std::min<size_t>(count, target.elements); ++e)
    {
        for (UINT r = 0; r < p.rows; ++r)
        {
            for (UINT c = 0; c < p.columns; ++c)
            {
                // Values lie row by row: in a 4x3 parameter, row 1, column 2 is float 1 * 3 + 2 =
                // 5, taken from m[1][2], or from m[2][1] when transposed. Rows and columns must
                // not exceed 4, the size of D3DXMATRIX.
                target.first[e * perElement + r * p.columns + c] =
                    transpose ? matrices[e].m[c][r] : matrices[e].m[r][c];
            }
        }
    }
    return Changed(target);
}

HRESULT EffectParameterStore::ReadMatrix(D3DXHANDLE parameter, D3DXMATRIX* matrix, bool transpose)
{
    Values source;
    if (!matrix || !Numeric(parameter, source))
    {
        return D3DERR_INVALIDCALL;
    }
    const EffectParameterData& p = *source.parameter;
    // A parameter smaller than 4x4 covers only part of the matrix, and the rest reads as 0, not as
    // identity. For an array this gives the first element; the others need their element handles.
    std::memset(matrix->m, 0, sizeof matrix->m);
    for (UINT r = 0; r < p.rows; ++r)
    {
        for (UINT c = 0; c < p.columns; ++c)
        {
            (transpose ? matrix->m[c][r] : matrix->m[r][c]) = source.first[r * p.columns + c];
        }
    }
    return D3D_OK;
}

HRESULT EffectParameterStore::SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* matrix)
{
    return WriteMatrices(parameter, matrix, 1, false);
}

HRESULT EffectParameterStore::GetMatrix(D3DXHANDLE parameter, D3DXMATRIX* matrix)
{
    return ReadMatrix(parameter, matrix, false);
}

HRESULT EffectParameterStore::SetMatrixArray(D3DXHANDLE parameter, const D3DXMATRIX* matrices,
                                             UINT count)
{
    return WriteMatrices(parameter, matrices, count, false);
}

HRESULT EffectParameterStore::SetMatrixTranspose(D3DXHANDLE parameter, const D3DXMATRIX* matrix)
{
    return WriteMatrices(parameter, matrix, 1, true);
}

HRESULT EffectParameterStore::GetMatrixTranspose(D3DXHANDLE parameter, D3DXMATRIX* matrix)
{
    return ReadMatrix(parameter, matrix, true);
}

HRESULT EffectParameterStore::SetMatrixTransposeArray(D3DXHANDLE parameter,
                                                      const D3DXMATRIX* matrices, UINT count)
{
    return WriteMatrices(parameter, matrices, count, true);
}

HRESULT EffectParameterStore::SetString(D3DXHANDLE parameter, const char* text)
{
    const Entry* entry = FindParameterEntry(parameter);
    if (!entry || !text || entry->parameter->type != D3DXPT_STRING)
    {
        return D3DERR_INVALIDCALL;
    }
    // Pointers handed out by an earlier GetString for this parameter must not be used after this.
    // No changed flag is set for a string.
    entry->parameter->text = text;
    return D3D_OK;
}

// The text stays the store's: the caller must not free it, and should copy it to keep it past the
// next SetString.
HRESULT EffectParameterStore::GetString(D3DXHANDLE parameter, const char** text)
{
    const Entry* entry = FindParameterEntry(parameter);
    if (!entry || !text || entry->parameter->type != D3DXPT_STRING)
    {
        return D3DERR_INVALIDCALL;
    }
    *text = entry->parameter->text.c_str();
    return D3D_OK;
}

HRESULT EffectParameterStore::SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture)
{
    const size_t index = ParameterIndexOf(parameter);
    if (index == kNoIndex || !IsTextureEffectType(m_kData.parameters[index].type))
    {
        return D3DERR_INVALIDCALL;
    }
    // The new texture is referenced before the old one is released. If both are the same and the
    // store holds the last reference, releasing first would destroy it. Null just empties the
    // slot.
    if (texture)
    {
        texture->AddRef();
    }
    if (m_kTextures[index])
    {
        m_kTextures[index]->Release();
    }
    m_kTextures[index] = texture;
    m_kChanged[index] = true;
    return D3D_OK;
}

HRESULT EffectParameterStore::GetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9** texture)
{
    const size_t index = ParameterIndexOf(parameter);
    if (!texture || index == kNoIndex || !IsTextureEffectType(m_kData.parameters[index].type))
    {
        return D3DERR_INVALIDCALL;
    }
    *texture = m_kTextures[index];
    // The caller receives a reference of its own and must release it; an empty slot gives null and
    // still succeeds.
    if (*texture)
    {
        (*texture)->AddRef();
    }
    return D3D_OK;
}
