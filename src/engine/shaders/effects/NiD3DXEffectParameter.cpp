/*
 * Feeds one effect parameter from whichever source its description names: an engine-computed
 * value, a map of the geometry's texturing property, a default texture, a shared global constant
 * or extra data on the geometry. Initialize records the source and registers a global or attribute
 * where one is needed, BindHandle ties the parameter to a compiled effect, and SetParameter then
 * picks the source for each draw. Binding has to come before setting, since the setters use
 * m_hParameter and m_eClass. Bone matrices pass through one scratch buffer that all parameters
 * share.
 */
#include "engine/shaders/effects/NiD3DXEffectParameter.h"

#include "engine/main/extradata/NiBooleanExtraData.h"
#include "engine/main/extradata/NiColorExtraData.h"
#include "engine/main/extradata/NiFloatExtraData.h"
#include "engine/main/extradata/NiFloatsExtraData.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/NiSkinInstanceRendererData.h"
#include "engine/renderer/dx9/textures/NiDX9TextureBinder.h"
#include "engine/renderer/shaderdesc/NiD3DPredefinedMatrices.h"
#include "engine/shaders/effects/NiD3DXEffectParameterDesc.h"
#include "engine/shaders/nsb/NSBAttributeTable.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {
using Desc = NiD3DXEffectParameterDesc;

// Runs a D3DX loader for one kind of texture: what it made when it
// succeeded, else null.
template <class Texture, class Load> IDirect3DBaseTexture9* LoadedTexture(Load load)
{
    // Each D3DX loader writes to a pointer of its own texture type, so a pointer to the base type
    // cannot be passed. The result is converted to the base on return.
    Texture* texture = nullptr;
    return SUCCEEDED(load(&texture)) ? texture : nullptr;
}

// Global constant types by value kind.
constexpr uint32_t kGlobalBool = 1;
constexpr uint32_t kGlobalUnsignedInt = 3;
constexpr uint32_t kGlobalFloat = 4;
constexpr uint32_t kGlobalPoint2 = 5;
constexpr uint32_t kGlobalPoint3 = 6;
constexpr uint32_t kGlobalPoint4 = 7;
constexpr uint32_t kGlobalMatrix3 = 8;
constexpr uint32_t kGlobalMatrix4 = 9;
constexpr uint32_t kGlobalColor = 10;
constexpr uint32_t kGlobalTexture = 11;

constexpr const char* kUpdateTimeName = "NDL_UpdateTime";
const D3DXVECTOR4 kTaylorSin = {1.0f, -0.16161616f, 0.0083333002f, -0.00019840999f};
const D3DXVECTOR4 kTaylorCos = {-0.5f, -0.041666664f, -0.0013888889f, 0.000024801588f};

std::vector<D3DXMATRIX>& BoneScratch()
{
    // One buffer for the whole process: SetBoneMatrices grows it and FreeBoneScratch empties it.
    // Its contents mean nothing between calls, and two threads must not fill it at once.
    static std::vector<D3DXMATRIX> scratch;
    return scratch;
}

bool Succeeded(HRESULT result)
{
    return result >= 0;
}

// Up to four values, the rest zero.
D3DXVECTOR4 VectorOf(const float* values, uint32_t count)
{
    float components[4] = {};
    std::copy_n(values, std::min<uint32_t>(count, 4), components);
    return {components[0], components[1], components[2], components[3]};
}

// Short vectors are points: (x, y, 0, 1) and (x, y, z, 1).
D3DXVECTOR4 PointOf(const float* values, uint32_t count)
{
    D3DXVECTOR4 vector = VectorOf(values, count);
    // Two values 3 and 5 become (3, 5, 0, 1). One value keeps w at 0, and four values keep their
    // own w.
    if (count == 2 || count == 3)
    {
        vector.w = 1.0f;
    }
    return vector;
}

D3DXVECTOR4 ColorVector(const NiColor& color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

NiTexturingProperty* TexturingOf(const NiD3DDrawContext& context)
{
    return context.m_pkProperties ? static_cast<NiTexturingProperty*>(
                                        context.m_pkProperties->GetProperty(NiProperty::TEXTURING))
                                  : nullptr;
}

NiMaterialProperty* MaterialOf(const NiD3DDrawContext& context)
{
    return context.m_pkProperties ? static_cast<NiMaterialProperty*>(
                                        context.m_pkProperties->GetProperty(NiProperty::MATERIAL))
                                  : nullptr;
}

// The map of a texture-transform mapping: base to bump, then the decal or
// shader map of the given number.
NiTexturingProperty::Map* TransformMap(NiTexturingProperty& texturing, uint32_t map,
                                       uint32_t number)
{
    // Numbers below DECAL_BASE name one fixed map each, so the separate number argument is ignored
    // for them.
    if (map < NiTexturingProperty::DECAL_BASE)
    {
        return map < texturing.GetMapCount() ? texturing.GetMap(map) : nullptr;
    }
    if (map == NiTexturingProperty::DECAL_BASE)
    {
        // Decals follow the fixed maps in the same array, so decal 2 sits at DECAL_BASE + 2. Both
        // the decal count and the array size are checked before the slot is read.
        const uint32_t slot = NiTexturingProperty::DECAL_BASE + number;
        return number < texturing.GetDecalCount() && slot < texturing.GetMapCount()
                   ? texturing.GetMap(slot)
                   : nullptr;
    }
    // Map numbers above DECAL_BASE end up here, which is why GetMapTexture passes DECAL_BASE + 1
    // to ask for a shader map.
    return number < texturing.GetShaderMapCount() ? texturing.GetShaderMap(number) : nullptr;
}
} // namespace

NiD3DXEffectParameter::~NiD3DXEffectParameter()
{
    ReleaseTexture();
    // Only a registration that succeeded is given back. A refused name belongs to another
    // constant, which must not lose its entry here.
    if (m_bGlobalRegistered)
    {
        NiShaderCreator::ReleaseGlobalConstant(m_kName.c_str());
    }
}

void NiD3DXEffectParameter::FreeBoneScratch()
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<D3DXMATRIX>().swap(BoneScratch());
}

size_t NiD3DXEffectParameter::GetBoneScratchSize()
{
    return BoneScratch().size();
}

bool NiD3DXEffectParameter::RegisterGlobal(uint32_t type, uint32_t size, const void* data)
{
    // A name taken by a constant of another type is refused; the parameter
    // works on without it.
    m_bGlobalRegistered =
        NiShaderCreator::RegisterGlobalConstant(m_kName.c_str(), type, size, data);
    // True even after a refusal, so that Initialize succeeds and ParseEffect keeps the parameter.
    // m_bGlobalRegistered remembers the outcome for the destructor.
    return true;
}

bool NiD3DXEffectParameter::Initialize(const NiD3DXEffectParameterDesc& desc,
                                       NSBAttributeTable& attributes)
{
    // The result of this method decides whether ParseEffect keeps the parameter: a refusal by the
    // attribute table or an unknown kind drops it.
    m_uiKind = desc.m_eKind;
    m_bGlobal = desc.m_bGlobal;
    m_kName = desc.m_kName;
    const char* name = m_kName.c_str();
    const char* text = desc.m_kDescription.c_str();
    const bool hidden = desc.m_bHidden;
    switch (desc.m_eKind)
    {
    case Desc::KIND_MATRIX: {
        m_uiColumns = desc.m_uiColumns;
        m_uiRows = desc.m_uiRows;
        m_uiValueCount = m_uiRows * m_uiColumns;
        if (m_uiRows == 3 && m_uiColumns == 3)
        {
            const float(&v)[16] = desc.m_afValue;
            // The description stores rows of four, so the fourth value of each row (3, 7 and 11)
            // is left out, as is the whole last row.
            const float upperLeft[9] = {v[0], v[1], v[2], v[4], v[5], v[6], v[8], v[9], v[10]};
            return m_bGlobal ? RegisterGlobal(kGlobalMatrix3, 48, upperLeft)
                             : attributes.AddAttribDesc_Matrix3(name, text, hidden, upperLeft);
        }
        return m_bGlobal ? RegisterGlobal(kGlobalMatrix4, 64, desc.m_afValue)
                         : attributes.AddAttribDesc_Matrix4(name, text, hidden, desc.m_afValue);
    }
    case Desc::KIND_VECTOR: {
        m_uiValueCount = desc.m_uiComponents;
        // A range only when no component is reversed and one is open.
        bool ordered = true;
        bool open = false;
        // Limits of (0, 0) to (1, 0) count as a range, since the first component is open. Limits
        // of (0, 2) to (1, 1) do not, since the second is reversed, and both pointers are then
        // passed as null.
        for (uint32_t i = 0; i < std::min<uint32_t>(m_uiValueCount, 4); ++i)
        {
            ordered = ordered && desc.m_afMin[i] <= desc.m_afMax[i];
            open = open || desc.m_afMin[i] < desc.m_afMax[i];
        }
        const float* low = ordered && open ? desc.m_afMin : nullptr;
        const float* high = ordered && open ? desc.m_afMax : nullptr;
        const float* value = desc.m_afValue;
        if (desc.m_bColor)
        {
            if (m_bGlobal)
                return RegisterGlobal(kGlobalColor, m_uiValueCount * 4, value);
            return m_uiValueCount == 3
                       ? attributes.AddAttribDesc_Color(name, text, hidden, value, low, high)
                       : attributes.AddAttribDesc_ColorA(name, text, hidden, value, low, high);
        }
        if (m_uiValueCount == 2)
            return m_bGlobal
                       ? RegisterGlobal(kGlobalPoint2, 8, value)
                       : attributes.AddAttribDesc_Point2(name, text, hidden, value, low, high);
        if (m_uiValueCount == 3)
            return m_bGlobal
                       ? RegisterGlobal(kGlobalPoint3, 12, value)
                       : attributes.AddAttribDesc_Point3(name, text, hidden, value, low, high);
        return m_bGlobal ? RegisterGlobal(kGlobalPoint4, 16, value)
                         : attributes.AddAttribDesc_Point4(name, text, hidden, value, low, high);
    }
    case Desc::KIND_FLOAT: {
        // Equal limits leave no range, so they reach the table as 0 and 0: a minimum and maximum
        // of 5 are not passed on as 5.
        const bool same = desc.m_afMin[0] == desc.m_afMax[0];
        return m_bGlobal ? RegisterGlobal(kGlobalFloat, 4, desc.m_afValue)
                         : attributes.AddAttribDesc_Float(name, text, hidden, desc.m_afValue[0],
                                                          same ? 0.0f : desc.m_afMin[0],
                                                          same ? 0.0f : desc.m_afMax[0]);
    }
    case Desc::KIND_BOOL:
        return m_bGlobal ? RegisterGlobal(kGlobalBool, 1, &desc.m_bBoolValue)
                         : attributes.AddAttribDesc_Bool(name, text, hidden, desc.m_bBoolValue);
    case Desc::KIND_INTEGER: {
        const bool same = desc.m_iMin == desc.m_iMax;
        return m_bGlobal ? RegisterGlobal(kGlobalUnsignedInt, 4, &desc.m_iValue)
                         : attributes.AddAttribDesc_UnsignedInt(
                               name, text, hidden, static_cast<uint32_t>(desc.m_iValue),
                               same ? 0 : static_cast<uint32_t>(desc.m_iMin),
                               same ? 0 : static_cast<uint32_t>(desc.m_iMax));
    }
    case Desc::KIND_TEXTURE:
        InitializeTexture(desc, attributes);
        return true;
    case Desc::KIND_PREDEFINED:
        m_uiMapping = desc.m_uiMapping;
        m_uiArrayCount = desc.m_uiArrayCount;
        // A negative index means none was given and counts as the first map. Without this test the
        // cast to unsigned would turn -1 into a huge map number.
        m_uiMapIndex = desc.m_iMapIndex < 0 ? 0 : static_cast<uint32_t>(desc.m_iMapIndex);
        return true;
    default:
        return false;
    }
}

void NiD3DXEffectParameter::InitializeTexture(const NiD3DXEffectParameterDesc& desc,
                                              NSBAttributeTable& attributes)
{
    if (m_bGlobal)
    {
        RegisterGlobal(kGlobalTexture, sizeof(desc.m_pkTexture), &desc.m_pkTexture);
    }
    const uint32_t index = desc.m_iMapIndex < 0 ? 0 : static_cast<uint32_t>(desc.m_iMapIndex);
    if (!desc.m_kMapName.empty())
    {
        static const char* const kFixedMaps[] = {"base", "dark", "detail", "gloss", "glow", "bump"};
        for (uint32_t i = 0; i < std::size(kFixedMaps); ++i)
        {
            if (strcasecmp(desc.m_kMapName.c_str(), kFixedMaps[i]) == 0)
            {
                // The order of kFixedMaps must match the map numbers of the texturing property.
                // "detail" is entry 2 and gives MAP_BASE + 0x200000; GetMapTexture divides by the
                // same step to get 2 back.
                m_uiMapSelector = MAP_BASE + i * 0x100000;
                return;
            }
        }
        if (strcasecmp(desc.m_kMapName.c_str(), "decal") == 0)
        {
            // The index goes into the low 20 bits, where GetMapTexture masks it out again, so it
            // has to stay below 0x100000.
            m_uiMapSelector = MAP_DECAL | index;
            return;
        }
        // Any name not matched above selects a shader map. These also get an entry in the
        // attribute table, which the fixed maps and decals do not.
        m_uiMapSelector = MAP_SHADER | index;
        attributes.AddAttribDesc_Texture(m_kName.c_str(), desc.m_kDescription.c_str(),
                                         desc.m_bHidden, index, desc.m_kFile.c_str());
        return;
    }
    // Reached only without a map name: the parameter then has a texture of its own. A file takes
    // precedence over a function when both are described, and the file is opened later, by
    // LoadDefaultTexture.
    m_uiTextureKind = desc.m_eTextureKind;
    if (!desc.m_kFile.empty())
    {
        m_kFile = desc.m_kFile;
    }
    else if (!desc.m_kFunction.empty())
    {
        m_kFunction = desc.m_kFunction;
        m_kTarget = desc.m_kTarget.empty() ? "tx_1_0" : desc.m_kTarget;
    }
}

void NiD3DXEffectParameter::BindHandle(ID3DXEffect* effect)
{
    // A null effect clears the handle. One from a released effect must not be used again, so this
    // runs for each newly compiled effect.
    m_hParameter = effect ? effect->GetParameterByName(nullptr, m_kName.c_str()) : nullptr;
    D3DXPARAMETER_DESC desc;
    if (m_hParameter && SUCCEEDED(effect->GetParameterDesc(m_hParameter, &desc)))
    {
        // The class decides later whether matrices are sent as they are or transposed. It keeps
        // its earlier value when the effect has no such parameter.
        m_eClass = desc.Class;
    }
}

bool NiD3DXEffectParameter::SetParameter(ID3DXEffect* effect, NiDX9Renderer& renderer,
                                         const NiD3DDrawContext& context)
{
    // The order of these tests is the order of precedence: engine value, texturing map, own
    // texture, then global constant or extra data. Map parameters are of texture kind too, so the
    // selector has to be tested before the kind.
    if (m_uiMapping != 0)
    {
        return SetPredefinedParameter(effect, renderer, context);
    }
    if (m_uiMapSelector != MAP_NONE)
    {
        IDirect3DBaseTexture9* texture = GetMapTexture(TexturingOf(context), renderer);
        return texture && Succeeded(effect->SetTexture(m_hParameter, texture));
    }
    if (m_uiKind == Desc::KIND_TEXTURE)
    {
        // The file is loaded at the first draw that needs it. After a failed load m_pkTexture is
        // still null, so the next call tries again.
        if (!m_pkTexture && !m_kFile.empty())
        {
            LoadDefaultTexture(renderer.GetD3DDevice());
        }
        return m_pkTexture && Succeeded(effect->SetTexture(m_hParameter, m_pkTexture));
    }
    // Applies to globals as well, although their value does not come from the geometry.
    if (!context.m_pkGeometry)
    {
        return false;
    }
    return m_bGlobal ? SetGlobalParameter(effect) : SetAttributeParameter(effect, context);
}

bool NiD3DXEffectParameter::SetMatrix(ID3DXEffect* effect, const D3DXMATRIX& matrix,
                                      bool transposed)
{
    return Succeeded(transposed ? effect->SetMatrixTranspose(m_hParameter, &matrix)
                                : effect->SetMatrix(m_hParameter, &matrix));
}

D3DXMATRIX NiD3DXEffectParameter::BuildMatrix(const float* values, uint32_t count) const
{
    // Sixteen values are the whole matrix: a projection's last column is not
    // (0, 0, 0, 1).
    D3DXMATRIX matrix;
    if (count >= 16 && m_uiColumns == 4 && m_uiRows == 4)
    {
        std::memcpy(matrix.m, values, sizeof(matrix.m));
        return matrix;
    }
    // Values past those given read as 0: a short constant or extra data never
    // reads beyond its end.
    float given[12] = {};
    std::copy_n(values, std::min<uint32_t>(count, 12), given);
    // Three columns mean the values are packed in threes: value 5 goes to row 1, column 2, because
    // 1 * 3 + 2 = 5.
    if (m_uiColumns == 3)
    {
        for (int row = 0; row < 4; ++row)
        {
            for (int column = 0; column < 3; ++column)
            {
                matrix.m[row][column] = given[row * 3 + column];
            }
        }
        matrix.m[3][3] = 1.0f;
        // The loop above has put values 9 to 11 into the last row. A three by three matrix has no
        // such row, so they are cleared.
        if (m_uiRows == 3)
        {
            matrix.m[3][0] = matrix.m[3][1] = matrix.m[3][2] = 0.0f;
        }
        return matrix;
    }
    // With other shapes the twelve values fill three full rows of four, and value 5 goes to row 1,
    // column 1.
    std::memcpy(matrix.m, given, sizeof(given));
    matrix.m[3][3] = 1.0f;
    return matrix;
}

bool NiD3DXEffectParameter::SetGlobalParameter(ID3DXEffect* effect)
{
    uint32_t size = 0;
    const void* data = nullptr;
    // The size comes back in bytes. The cases below derive the number of elements from it and tell
    // a single value from an array by it.
    if (!NiShaderCreator::GetGlobalConstant(m_kName.c_str(), size, data) || !data)
    {
        return false;
    }
    const auto* floats = static_cast<const float*>(data);
    switch (m_uiKind)
    {
    case Desc::KIND_MATRIX:
        // From 128 bytes on there are at least two 64-byte matrices, so the constant is sent as an
        // array: 192 bytes make three. Smaller sizes and other shapes go through BuildMatrix as a
        // single matrix.
        if (size > 127 && m_uiRows == 4 && m_uiColumns == 4)
        {
            const auto* matrices = static_cast<const D3DXMATRIX*>(data);
            return Succeeded(
                m_eClass == D3DXPC_MATRIX_ROWS
                    ? effect->SetMatrixArray(m_hParameter, matrices, size / 64)
                    : effect->SetMatrixTransposeArray(m_hParameter, matrices, size / 64));
        }
        return SetMatrix(effect, BuildMatrix(floats, size / 4), m_eClass != D3DXPC_MATRIX_ROWS);
    case Desc::KIND_VECTOR: {
        // A vector array needs at least two vectors of 16 bytes. Below 32 bytes the data is one
        // vector: 12 bytes are three floats, and PointOf gives them a w of 1.
        if (size > 31)
        {
            return Succeeded(effect->SetVectorArray(
                m_hParameter, static_cast<const D3DXVECTOR4*>(data), size / 16));
        }
        const D3DXVECTOR4 vector = PointOf(floats, size / 4);
        return Succeeded(effect->SetVector(m_hParameter, &vector));
    }
    case Desc::KIND_FLOAT:
        // Eight bytes or more are an array, so 12 bytes send three floats. A single float must be
        // exactly 4 bytes; a size such as 6 is refused.
        if (size > 7)
            return Succeeded(effect->SetFloatArray(m_hParameter, floats, size / 4));
        return size == 4 && Succeeded(effect->SetFloat(m_hParameter, floats[0]));
    case Desc::KIND_BOOL:
        // Array elements are four-byte BOOLs, while a single value is one byte. That is why the
        // single case tests for size 1 and reads through uint8_t.
        if (size > 7)
            return Succeeded(
                effect->SetBoolArray(m_hParameter, static_cast<const BOOL*>(data), size / 4));
        return size == 1 &&
               Succeeded(effect->SetBool(m_hParameter, *static_cast<const uint8_t*>(data)));
    case Desc::KIND_INTEGER:
        return size == 4 &&
               Succeeded(effect->SetInt(m_hParameter, *static_cast<const int32_t*>(data)));
    default:
        return false;
    }
}

bool NiD3DXEffectParameter::SetAttributeParameter(ID3DXEffect* effect,
                                                  const NiD3DDrawContext& context)
{
    // The extra data is found by the parameter's own name, and its type has to suit the kind: an
    // integer stored for a float parameter makes the cast yield null and the call return false.
    NiExtraData* extra = context.m_pkGeometry->GetExtraData(m_kName.c_str());
    if (!extra)
    {
        return false;
    }
    auto* floats = NiDynamicCast<NiFloatsExtraData>(extra);
    switch (m_uiKind)
    {
    case Desc::KIND_MATRIX: {
        if (!floats)
            return false;
        D3DXMATRIX matrix;
        // Sixteen floats are copied whole whatever shape is declared. BuildMatrix would keep just
        // the first twelve for a parameter that is not four by four.
        if (floats->GetSize() == 16)
            std::memcpy(matrix.m, floats->GetArray(), sizeof(matrix.m));
        else
            matrix = BuildMatrix(floats->GetArray(), floats->GetSize());
        return SetMatrix(effect, matrix, m_eClass != D3DXPC_MATRIX_ROWS);
    }
    case Desc::KIND_VECTOR: {
        D3DXVECTOR4 vector;
        if (floats)
        {
            vector = PointOf(floats->GetArray(), floats->GetSize());
        }
        else if (auto* color = NiDynamicCast<NiColorExtraData>(extra))
        {
            const NiColorA& c = color->GetValue();
            // A three-component color has no alpha of its own to send, so w becomes 1 and the
            // stored alpha is ignored.
            vector = {c.r, c.g, c.b, m_uiValueCount == 3 ? 1.0f : c.a};
        }
        return Succeeded(effect->SetVector(m_hParameter, &vector));
    }
    case Desc::KIND_FLOAT: {
        auto* value = NiDynamicCast<NiFloatExtraData>(extra);
        return value && Succeeded(effect->SetFloat(m_hParameter, value->GetValue()));
    }
    case Desc::KIND_BOOL: {
        auto* value = NiDynamicCast<NiBooleanExtraData>(extra);
        return value && Succeeded(effect->SetBool(m_hParameter, value->GetValue()));
    }
    case Desc::KIND_INTEGER: {
        auto* value = NiDynamicCast<NiIntegerExtraData>(extra);
        return value && Succeeded(effect->SetInt(m_hParameter, value->GetValue()));
    }
    default:
        return false;
    }
}

bool NiD3DXEffectParameter::SetPredefinedParameter(ID3DXEffect* effect, NiDX9Renderer& renderer,
                                                   const NiD3DDrawContext& context)
{
    const uint32_t id = m_uiMapping;
    // The id ranges in this method do not overlap and each selects one source. An id outside them
    // falls through to the end and returns true with nothing set.
    if (id >= 1 && id <= 24)
    {
        return SetMatrix(effect, NiD3DPredefinedMatrices::Transform(id, renderer),
                         NiD3DPredefinedMatrices::IsTransposed(id));
    }
    if (id >= 25 && id <= 32)
    {
        // Without a skin or its root parent the effect keeps the value it had, and the call still
        // reports success.
        if (!context.m_pkSkin || !context.m_pkSkin->GetRootParent())
        {
            return true;
        }
        // The skin's world times view for ids 25 to 28, times projection too from 29.
        D3DXMATRIX matrix = NiD3DPredefinedMatrices::Combined(
            id >= 29 ? NiD3DPredefinedMatrices::WORLD_VIEW_PROJECTION
                     : NiD3DPredefinedMatrices::WORLD_VIEW,
            NiD3DPredefinedMatrices::World(context.m_pkSkin->GetRootParent()->GetWorldTransform()),
            renderer.GetViewMatrix(), renderer.GetProjectionMatrix());
        // Inverting comes after the product is complete, so the effect gets the inverse of the
        // whole chain, not of the world matrix alone.
        if (NiD3DPredefinedMatrices::IsInverted(id))
        {
            NiD3DPredefinedMatrices::Invert(matrix);
        }
        return SetMatrix(effect, matrix, NiD3DPredefinedMatrices::IsTransposed(id));
    }
    if (id >= 33 && id <= 36)
    {
        return SetBoneMatrices(effect, context);
    }
    if (id >= 37 && id <= 68)
    {
        return SetTextureTransform(effect, context);
    }
    if (id >= 73 && id <= 77)
    {
        const NiMaterialProperty* material = MaterialOf(context);
        if (!material)
        {
            return true;
        }
        if (id == 77)
        {
            return Succeeded(effect->SetFloat(m_hParameter, material->GetShineness()));
        }
        // The array order follows the ids: 75 gives index 2, the specular color. The material's
        // alpha goes into w for all four.
        const NiColor* colors[] = {&material->GetDiffuseColor(), &material->GetAmbientColor(),
                                   &material->GetSpecularColor(), &material->GetEmittance()};
        const D3DXVECTOR4 color = ColorVector(*colors[id - 73], material->GetAlpha());
        return Succeeded(effect->SetVector(m_hParameter, &color));
    }
    if (id == 80 || id == 81)
    {
        return Succeeded(effect->SetVector(m_hParameter, id == 80 ? &kTaylorSin : &kTaylorCos));
    }
    if (id >= 82 && id <= 86)
    {
        // Time comes from extra data on the geometry, stored under kUpdateTimeName. With no
        // geometry or no such entry the call returns false and the parameter stays as it was.
        auto* time = context.m_pkGeometry ? NiDynamicCast<NiFloatExtraData>(
                                                context.m_pkGeometry->GetExtraData(kUpdateTimeName))
                                          : nullptr;
        if (!time)
        {
            return false;
        }
        const float t = time->GetValue();
        if (id == 86)
        {
            const D3DXVECTOR4 all = {t, std::sin(t), std::cos(t), std::tan(t)};
            return Succeeded(effect->SetVector(m_hParameter, &all));
        }
        // The order follows the ids again: 84 gives index 2, the cosine. Id 86 was handled above
        // because it sends all four values as one vector.
        const float values[] = {t, std::sin(t), std::cos(t), std::tan(t)};
        return Succeeded(effect->SetFloat(m_hParameter, values[id - 82]));
    }
    // Lights and the eye are not fed to effects.
    return true;
}

bool NiD3DXEffectParameter::SetBoneMatrices(ID3DXEffect* effect, const NiD3DDrawContext& context)
{
    // Geometry without a skin or partition has no bones to send, which counts as success. A skin
    // that lacks renderer data returns false instead.
    if (!context.m_pkSkin || !context.m_pkPartition)
    {
        return true;
    }
    const NiSkinInstanceRendererData* bones = context.m_pkSkin->GetRendererData();
    if (!bones)
    {
        return false;
    }
    // The scratch holds every bone of the partition, but the effect receives
    // no more than the parameter's array holds.
    const NiSkinPartition::PartitionRecord& partition = *context.m_pkPartition;
    const uint32_t partitionBones = static_cast<uint32_t>(partition.m_pusBones.size());
    std::vector<D3DXMATRIX>& scratch = BoneScratch();
    // The buffer only grows here, so a small partition after a large one costs no allocation.
    // Entries past partitionBones may hold matrices of an earlier draw and are not sent.
    if (scratch.size() < partitionBones)
    {
        scratch.resize(partitionBones);
    }
    const uint32_t rows = bones->GetKind();
    for (uint32_t i = 0; i < partitionBones; ++i)
    {
        D3DXMATRIX& matrix = scratch[i];
        // The identity fills what the copy leaves out. With three rows, 3 * 4 floats are copied
        // and the last row stays (0, 0, 0, 1); a bone without a matrix stays the identity.
        D3DXMatrixIdentity(&matrix);
        if (const float* values = bones->GetMatrix(partition.m_pusBones[i]))
        {
            // m_pusBones translates the partition's own bone number into the skin's, so matrix i
            // in the effect belongs to bone i of the partition. The limit of four rows keeps the
            // copy inside one matrix.
            std::memcpy(matrix.m, values, sizeof(float) * 4 * std::min<uint32_t>(rows, 4));
        }
    }
    // With 30 bones in the partition and an array of 20, the first 20 are sent.
    const uint32_t sent = std::min(partitionBones, m_uiArrayCount);
    return Succeeded(effect->SetMatrixTransposeArray(m_hParameter, scratch.data(), sent));
}

bool NiD3DXEffectParameter::SetTextureTransform(ID3DXEffect* effect,
                                                const NiD3DDrawContext& context)
{
    const uint32_t id = m_uiMapping;
    NiTexturingProperty* texturing = TexturingOf(context);
    NiTexturingProperty::Map* map =
        texturing ? TransformMap(*texturing, (id - 37) / 4, m_uiMapIndex) : nullptr;
    D3DXMATRIX matrix =
        NiD3DPredefinedMatrices::TextureTransform(map ? map->m_pkTextureTransform.get() : nullptr);
    if (NiD3DPredefinedMatrices::IsInverted(id))
    {
        NiD3DPredefinedMatrices::Invert(matrix);
    }
    return SetMatrix(effect, matrix, NiD3DPredefinedMatrices::IsTransposed(id));
}

IDirect3DBaseTexture9* NiD3DXEffectParameter::GetMapTexture(NiTexturingProperty* texturing,
                                                            NiDX9Renderer& renderer) const
{
    if (!texturing)
    {
        return nullptr;
    }
    NiTexturingProperty::Map* map = nullptr;
    // Undoes the packing of InitializeTexture: the low 20 bits are the decal or shader map number,
    // the bits above say which kind of map it is.
    const uint32_t number = m_uiMapSelector & 0xFFFFF;
    if (m_uiMapSelector & MAP_SHADER)
    {
        map = TransformMap(*texturing, NiTexturingProperty::DECAL_BASE + 1, number);
    }
    else if (m_uiMapSelector & MAP_DECAL)
    {
        map = TransformMap(*texturing, NiTexturingProperty::DECAL_BASE, number);
    }
    else if (m_uiMapSelector >= MAP_BASE && m_uiMapSelector <= MAP_BUMP)
    {
        // The fixed maps lie 0x100000 apart starting at MAP_BASE, so the division gives the map
        // number directly and no separate number is needed.
        map = TransformMap(*texturing, (m_uiMapSelector - MAP_BASE) / 0x100000, 0);
    }
    if (!map || !map->m_spTexture || !renderer.GetTextureBinder())
    {
        return nullptr;
    }
    // The binder has to have somewhere to report these two results; neither is used here.
    bool changed = false;
    bool mipmapped = false;
    return renderer.GetTextureBinder()->PrepareTextureForRendering(map->m_spTexture, changed,
                                                                   mipmapped);
}

bool NiD3DXEffectParameter::LoadDefaultTexture(IDirect3DDevice9* device)
{
    // An existing texture counts as success and is not loaded twice, which would lose the
    // reference already held.
    if (!device || m_kFile.empty() || m_pkTexture)
    {
        return m_pkTexture != nullptr;
    }
    const char* file = m_kFile.c_str();
    switch (m_uiTextureKind)
    {
    case Desc::TEXTURE_2D:
        // Sizes of 0 are taken from the file, and D3DX_DEFAULT asks for a full mip chain. The
        // managed pool lets the texture survive a device reset, so nothing has to be released when
        // the device is lost.
        m_pkTexture = LoadedTexture<IDirect3DTexture9>([&](IDirect3DTexture9** texture) {
            return D3DXCreateTextureFromFileExA(device, file, 0, 0, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                                D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0,
                                                nullptr, nullptr, texture);
        });
        break;
    case Desc::TEXTURE_VOLUME:
        m_pkTexture =
            LoadedTexture<IDirect3DVolumeTexture9>([&](IDirect3DVolumeTexture9** texture) {
                // Unlike the 2D and cube calls, this one asks for a single mip level: the 1
                // follows the three sizes.
                return D3DXCreateVolumeTextureFromFileExA(
                    device, file, 0, 0, 0, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT,
                    D3DX_DEFAULT, 0, nullptr, nullptr, texture);
            });
        break;
    case Desc::TEXTURE_CUBE:
        m_pkTexture = LoadedTexture<IDirect3DCubeTexture9>([&](IDirect3DCubeTexture9** texture) {
            return D3DXCreateCubeTextureFromFileExA(device, file, 0, D3DX_DEFAULT, 0,
                                                    D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT,
                                                    D3DX_DEFAULT, 0, nullptr, nullptr, texture);
        });
        break;
    default:
        break;
    }
    return m_pkTexture != nullptr;
}

void NiD3DXEffectParameter::ReleaseTexture()
{
    if (m_pkTexture)
    {
        m_pkTexture->Release();
        // Cleared so that a second call does nothing, as when ReleaseEffect runs before the
        // destructor, and so that SetParameter loads the file again.
        m_pkTexture = nullptr;
    }
}
