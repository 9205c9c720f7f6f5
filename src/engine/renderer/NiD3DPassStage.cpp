/*
 * Turns one texture stage's recorded settings into device state for a draw. The setters only store
 * values or pass them to a state block; ConfigureStage later applies them through the renderer's
 * NiD3DRenderState in a fixed order: state block, coordinate index, texture, transform.
 * ResolveTexture and ComputeTransform supply the texture and matrix for it and change nothing in
 * the stage. The stages share one static renderer pointer, and without a renderer or its render
 * state DisableStage does nothing and ConfigureStage answers 1.
 */
#include "engine/renderer/NiD3DPassStage.h"

#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/renderer/NiD3DStageStateBlock.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9CameraMatrices.h"
#include "engine/renderer/dx9/textures/NiDX9TextureBinder.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"

#include <algorithm>
#include <cstring>

NiDX9Renderer* NiD3DPassStage::ms_pkRenderer = nullptr;

namespace {

// The sphere-map matrix: (u, v) = (0.5 x + 0.5, 0.5 - 0.5 y) of a
// camera-space normal.
D3DMATRIX StageSphereMatrix()
{
    D3DMATRIX matrix;
    matrix.m[1][1] = 0.5f;
    matrix.m[2][0] = 0.5f;
    matrix.m[3][0] = 0.5f;
    matrix.m[3][1] = 0.5f;
    return matrix;
}

// A constant too small for a 4x4 matrix gives none: its data is not read
// past its size.
bool StageGlobalMatrix(const NiD3DGlobalConstant* constant, D3DMATRIX& matrix)
{
    if (!constant || !constant->GetData() || constant->GetDataSize() < sizeof(D3DMATRIX))
        return false;
    std::memcpy(&matrix, constant->GetData(), sizeof(D3DMATRIX));
    return true;
}

} // namespace

// The texture is unbound for whatever index is given, but the stage states are written only below
// the blend-stage count, since samplers beyond it have no fixed-function stage behind them.
void NiD3DPassStage::DisableStage(uint32_t stage)
{
    NiD3DRenderState* states = ms_pkRenderer ? ms_pkRenderer->GetRenderState() : nullptr;
    if (!states)
        return;
    states->SetTexture(stage, nullptr);
    if (stage < NiDX9Renderer::GetMaxTextureBlendStages())
    {
        states->SetTextureStageState(stage, D3DTSS_COLOROP, D3DTOP_DISABLE);
        states->SetTextureStageState(stage, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        states->SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, 0);
    }
}

NiD3DPassStage::NiD3DPassStage() = default;

NiD3DPassStage::~NiD3DPassStage()
{
    NiD3DStageStateBlock::Release(m_pkStateBlock);
}

// Brings a stage back to its initial values before reuse, so a field added to the class needs its
// reset here too. The block pointer must become null after the release, or the destructor would
// give the same block back a second time.
void NiD3DPassStage::Clear()
{
    m_uiStageIndex = 0;
    m_spTexture = nullptr;
    m_uiTextureSource = TEXTURE_OWN;
    NiD3DStageStateBlock::Release(m_pkStateBlock);
    m_pkStateBlock = nullptr;
    m_uiTexCoordIndex = 0;
    m_bTexCoordRestore = false;
    m_uiTextureTransformFlags = 0;
    m_spGlobalConstant = nullptr;
    m_kTextureTransformation = D3DMATRIX();
    m_bUseTextureTransformation = false;
}

void NiD3DPassStage::SetTexCoordIndex(uint32_t value, bool restore)
{
    m_uiTexCoordIndex = value;
    m_bTexCoordRestore = restore;
}

// Stages that set no states carry no block. The setters come through here, while the getters test
// the pointer themselves, so a query never creates one and answers false instead.
NiD3DStageStateBlock& NiD3DPassStage::StateBlock()
{
    if (!m_pkStateBlock)
        m_pkStateBlock = NiD3DStageStateBlock::Create();
    return *m_pkStateBlock;
}

void NiD3DPassStage::SetStageState(uint32_t state, uint32_t value, bool restore)
{
    StateBlock().SetStageState(state, value, restore);
}

void NiD3DPassStage::SetSamplerState(uint32_t sampler, uint32_t value, bool restore)
{
    StateBlock().SetSamplerState(sampler, value, restore);
}

bool NiD3DPassStage::GetStageState(uint32_t state, uint32_t& value) const
{
    bool restore = false;
    return m_pkStateBlock && m_pkStateBlock->GetStageState(state, value, restore);
}

bool NiD3DPassStage::GetSamplerState(uint32_t sampler, uint32_t& value) const
{
    bool restore = false;
    return m_pkStateBlock && m_pkStateBlock->GetSamplerState(sampler, value, restore);
}

void NiD3DPassStage::SetClampMode(uint32_t clampMode)
{
    D3DTEXTUREADDRESS u = D3DTADDRESS_WRAP;
    D3DTEXTUREADDRESS v = D3DTADDRESS_WRAP;
    // The wrap values above hold for any axis that the lookup does not write.
    NiDX9Renderer::GetAddressModes(clampMode, u, v);
    SetSamplerState(NiD3DRenderState::SAMP_ADDRESSU, u);
    SetSamplerState(NiD3DRenderState::SAMP_ADDRESSV, v);
}

void NiD3DPassStage::SetFilterMode(uint32_t filterMode)
{
    D3DTEXTUREFILTERTYPE mag = D3DTEXF_LINEAR;
    D3DTEXTUREFILTERTYPE min = D3DTEXF_LINEAR;
    D3DTEXTUREFILTERTYPE mip = D3DTEXF_NONE;
    NiDX9Renderer::GetFilterModes(filterMode, mag, min, mip);
    SetSamplerState(NiD3DRenderState::SAMP_MAGFILTER, mag);
    SetSamplerState(NiD3DRenderState::SAMP_MINFILTER, min);
    SetSamplerState(NiD3DRenderState::SAMP_MIPFILTER, mip);
}

void NiD3DPassStage::SetTextureTransformFlags(uint32_t code, const char* globalName)
{
    m_uiTextureTransformFlags = code;
    // The global kind without a name keeps the constant already held, so the type bits can change
    // without a new lookup. Code 0x10000003, for example, has the global kind and type 3.
    if ((code & TRANSFORM_KIND_MASK) == TRANSFORM_GLOBAL && globalName)
        m_spGlobalConstant = NiD3DShaderFactory::FindGlobalConstant(globalName);
    else if ((code & TRANSFORM_KIND_MASK) != TRANSFORM_GLOBAL)
        m_spGlobalConstant = nullptr;
    m_bUseTextureTransformation = code != 0;
}

void NiD3DPassStage::SetTextureTransformation(const D3DMATRIX& matrix)
{
    m_kTextureTransformation = matrix;
}

NiTexture* NiD3DPassStage::ResolveTexture(const NiD3DDrawContext& context,
                                          uint32_t& coordIndex) const
{
    // The stage's own texture leaves coordIndex as the caller passed it, and so does each path
    // below that finds no map.
    if (m_uiTextureSource == TEXTURE_OWN)
        return m_spTexture;
    const auto* texturing = context.m_pkProperties
                                ? static_cast<const NiTexturingProperty*>(
                                      context.m_pkProperties->GetProperty(NiProperty::TEXTURING))
                                : nullptr;
    if (!texturing)
        return nullptr;
    const uint32_t kind = m_uiTextureSource & 0xFF000000;
    const uint32_t n = m_uiTextureSource & 0x00FFFFFF;
    const NiTexturingProperty::Map* map = nullptr;
    if (kind == TEXTURE_DECAL_FLAG)
    {
        // Decals start after the six fixed maps; n + 6 cannot wrap below 6.
        if (n + NiTexturingProperty::DECAL_BASE < texturing->GetMapCount())
            map = texturing->GetMap(NiTexturingProperty::DECAL_BASE + n);
    }
    else if (kind == TEXTURE_SHADER_FLAG)
        map = texturing->GetShaderMap(n);
    else if (kind == 0 && (n & 0xFFFFF) == 0 && n >= TEXTURE_BASE && n <= TEXTURE_BUMP)
        map = texturing->GetMap((n >> 20) - 2);
    if (!map)
        return nullptr;
    // Only the coordinate set is replaced and the generation flags stay: 0x00020001 with a map
    // index of 3 becomes 0x00020003.
    coordIndex = (coordIndex & 0xFFFF0000) | (map->m_uiIndex & 0xFFFF);
    return map->m_spTexture;
}

// The top nibble of the code picks the input matrix and the low 28 bits pick the calculation. The
// output may already be written when the answer is false, so use it only on true.
bool NiD3DPassStage::ComputeTransform(D3DMATRIX& matrix) const
{
    const uint32_t kind = m_uiTextureTransformFlags & TRANSFORM_KIND_MASK;
    const uint32_t type = m_uiTextureTransformFlags & TRANSFORM_TYPE_MASK;
    matrix = m_kTextureTransformation;
    if (kind == 0)
        return true;
    if (kind == TRANSFORM_GLOBAL)
    {
        if (!StageGlobalMatrix(m_spGlobalConstant, matrix))
            return false;
        // A global constant with type 0 is used exactly as stored, fourth column included.
        if (type == 0)
            return true;
    }
    else if (kind != TRANSFORM_COMPUTED)
        return false;

    const D3DMATRIX camera = ms_pkRenderer ? ms_pkRenderer->GetInverseViewMatrix() : D3DMATRIX();
    switch (type)
    {
    case 1:
    case 2:
        // Here the whole product is kept, so the camera's translation enters the result as well.
        matrix = NiDX9CameraMatrices::Multiply(camera, matrix);
        break;
    case 3:
    case 5:
    case 6: {
        // The camera turns the rotation rows; the translation stays the stage's.
        const D3DMATRIX product = NiDX9CameraMatrices::Multiply(camera, matrix);
        // Copies twelve floats, rows 0 to 2, because the end pointer at row 3 is exclusive. Row 3
        // still holds the translation from the input matrix.
        std::copy(&product.m[0][0], &product.m[3][0], &matrix.m[0][0]);
        break;
    }
    case 4:
        matrix = StageSphereMatrix();
        break;
    default:
        return false;
    }
    // Reached by the computed types alone; the stage's plain matrix and an untyped global constant
    // returned earlier and keep their fourth column.
    for (auto& row : matrix.m)
        row[3] = 0.0f;
    return true;
}

uint32_t NiD3DPassStage::ConfigureStage(const NiD3DDrawContext& context)
{
    NiD3DRenderState* states = ms_pkRenderer ? ms_pkRenderer->GetRenderState() : nullptr;
    if (!states)
        return 1;
    const uint32_t stage = m_uiStageIndex;
    // Samplers past the blend stages still get sampler states and a texture, but no stage states
    // and no transform.
    const bool stageStates = stage < NiDX9Renderer::GetMaxTextureBlendStages();
    // The block goes first so that the coordinate index, mip filter and transform flags written
    // below win over values it holds for the same states.
    if (m_pkStateBlock)
        m_pkStateBlock->Apply(stage, states, stageStates);

    uint32_t coordIndex = m_uiTexCoordIndex;
    NiTexture* texture = ResolveTexture(context, coordIndex);
    // When a geometry map was asked for and none was found, the coordinate index is left alone.
    if (stageStates && (m_uiTextureSource == TEXTURE_OWN || texture))
        states->SetTextureStageState(stage, D3DTSS_TEXCOORDINDEX, coordIndex, m_bTexCoordRestore);

    IDirect3DBaseTexture9* bound = nullptr;
    NiDX9TextureBinder* binder = ms_pkRenderer->GetTextureBinder();
    if (texture && binder)
    {
        bool changed = false;
        bool mipmapped = false;
        bound = binder->PrepareTextureForRendering(texture, changed, mipmapped);
        // A texture without mip levels overrides the mip filter that SetFilterMode may have put in
        // the block.
        if (bound && !mipmapped)
            states->SetSamplerState(stage, NiD3DRenderState::SAMP_MIPFILTER, D3DTEXF_NONE);
    }
    // Also runs with null, so the texture of an earlier draw does not stay bound when this stage
    // resolves to none.
    states->SetTexture(stage, bound);

    if (!stageStates)
        return 0;
    D3DMATRIX matrix;
    if (!m_bUseTextureTransformation)
        states->SetTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, 0);
    else if (ComputeTransform(matrix) && ms_pkRenderer->GetD3DDevice())
        ms_pkRenderer->GetD3DDevice()->SetTransform(
            static_cast<D3DTRANSFORMSTATETYPE>(D3DTS_TEXTURE0 + stage), &matrix);
    return 0;
}
