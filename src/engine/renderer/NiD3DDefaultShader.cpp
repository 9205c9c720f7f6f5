/*
 * Translates a geometry's properties and texture effects into fixed-function Direct3D 9 passes.
 * ConstructPasses gathers the inputs, then runs the Build steps in drawing order. Each step either
 * adds stages to the open pass, m_pkPass, or closes it with EndPass and opens another with
 * NewPass. The stage and texture counters say what still fits, and m_kPassBlends records each
 * pass's blend factors so that later steps can tell whether they may join. FixUpFog runs last,
 * because it needs the complete list of passes.
 */
#include "engine/renderer/NiD3DDefaultShader.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiTextureTransform.h"
#include "engine/main/scene/lights/NiEffectStateSet.h"
#include "engine/main/scene/lights/NiTextureEffect.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/dx9/device/NiDX9CameraMatrices.h"
#include "engine/renderer/dx9/textures/NiDX9TextureBinder.h"

#include <algorithm>
#include <bit>
#include <iterator>

const NiClassRecord NiD3DDefaultShader::ms_kClassRecord("NiD3DDefaultShader",
                                                        &NiD3DShader::ms_kClassRecord);

namespace {

constexpr uint32_t kDefaultApplyReplace = 0;
constexpr uint32_t kDefaultApplyDecal = 1;
constexpr uint32_t kDefaultApplyModulate = 2;
constexpr uint32_t kDefaultMaxTextureSets = 8;
constexpr D3DCOLOR kDefaultOpaqueBlack = 0xFF000000;

// Engine blend modes in NiAlphaProperty's order.
constexpr uint32_t kDefaultBlend[] = {
    D3DBLEND_ONE,       D3DBLEND_ZERO,         D3DBLEND_SRCCOLOR,   D3DBLEND_INVSRCCOLOR,
    D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR, D3DBLEND_SRCALPHA,   D3DBLEND_INVSRCALPHA,
    D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA, D3DBLEND_SRCALPHASAT};

// Device caps name each texture operation by the bit below its number.
constexpr uint32_t DefaultOpCap(uint32_t op)
{
    // D3DTOP_BLENDTEXTUREALPHA is 13, so its capability is bit 12, 0x1000. An op of 0 must not be
    // passed.
    return 1u << (op - 1);
}

// Tells the blend modes that read an alpha value from those that use only constants or colours.
// GatherInputs relies on it so that plain ONE/ONE blending does not count as alpha blending.
bool DefaultUsesAlpha(uint32_t mode)
{
    return mode == NiAlphaProperty::ALPHA_SRCALPHA || mode == NiAlphaProperty::ALPHA_INVSRCALPHA ||
           mode == NiAlphaProperty::ALPHA_DESTALPHA ||
           mode == NiAlphaProperty::ALPHA_INVDESTALPHA ||
           mode == NiAlphaProperty::ALPHA_SRCALPHASAT;
}

uint32_t DefaultBlend(uint32_t engineMode)
{
    // A mode past the end of the table falls back to ONE instead of reading beyond it.
    return engineMode < std::size(kDefaultBlend) ? kDefaultBlend[engineMode] : D3DBLEND_ONE;
}

uint32_t DefaultPackBlend(uint32_t src, uint32_t dest)
{
    // SRCALPHA (5) over INVSRCALPHA (6) packs to 0x00050006. FixUpFog splits the value again with
    // the same 16-bit halves.
    return src << 16 | dest;
}

// Camera-space coordinates to the effect's projection: back to world space
// through the camera-to-world matrix, then the effect's world projection.
D3DMATRIX DefaultEffectMatrix(const NiTextureEffect& effect, const D3DMATRIX& cameraToWorld)
{
    D3DMATRIX projection;
    const NiRotMatrix& rotation = effect.GetWorldProjectionMatrix();
    const NiPoint3& translation = effect.GetWorldProjectionTranslation();
    // Copied transposed, because Direct3D multiplies row vectors: engine entry (0, 1) lands in
    // m[1][0]. For the same reason the translation goes into the fourth row.
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
            projection.m[r][c] = rotation.GetEntry(c, r);
    }
    projection.m[3][0] = translation.x;
    projection.m[3][1] = translation.y;
    projection.m[3][2] = translation.z;
    projection.m[3][3] = 1.0f;
    return NiDX9CameraMatrices::Multiply(cameraToWorld, projection);
}

// u = the signed distance of the world position from the plane + 0.5, so the
// clip texture's black and white halves meet on the plane.
D3DMATRIX DefaultClipMatrix(const NiTextureEffect& effect, const D3DMATRIX& cameraToWorld)
{
    const NiPlaneEq& plane = effect.GetWorldClippingPlane();
    const NiPoint3& n = plane.m_kNormal;
    D3DMATRIX matrix;
    for (uint32_t r = 0; r < 4; ++r)
        matrix.m[r][0] =
            cameraToWorld.m[r][0] * n.x + cameraToWorld.m[r][1] * n.y + cameraToWorld.m[r][2] * n.z;
    // With normal (1, 0, 0) and plane constant 10, a point at world x 10.2 gets u 0.7 and one at
    // 9.8 gets u 0.3, on either side of the 0.5 seam.
    matrix.m[3][0] += 0.5f - plane.m_fConstant;
    return matrix;
}

D3DMATRIX DefaultMapMatrix(NiTextureTransform& transform)
{
    // The matrix is refreshed lazily here, which is why the transform is taken by non-const
    // reference.
    if (transform.m_bMatrixDirty)
        transform.UpdateMatrix();
    const auto& a = transform.m_aafMatrix;
    D3DMATRIX matrix;
    matrix.m[0][0] = a[0][0];
    matrix.m[0][1] = a[1][0];
    matrix.m[1][0] = a[0][1];
    matrix.m[1][1] = a[1][1];
    // The offset sits in the third row, since a two-component texture coordinate enters the
    // stage's matrix as (u, v, 1).
    matrix.m[2][0] = a[0][2];
    matrix.m[2][1] = a[1][2];
    matrix.m[2][2] = 1.0f;
    matrix.m[3][3] = 1.0f;
    return matrix;
}

uint32_t DefaultFloatBits(float value)
{
    // Stage states are passed as 32-bit integers, so a float travels as its bit pattern: 1.0f
    // becomes 0x3F800000.
    return std::bit_cast<uint32_t>(value);
}

} // namespace

// Source factor for passes that add onto the frame: the geometry's own when it blends by alpha,
// otherwise ONE. The alpha property is dereferenced only under m_bAlphaBlended, which GatherInputs
// sets only when that property exists.
uint32_t NiD3DDefaultShader::Inputs::AlphaSource() const
{
    return m_bAlphaBlended ? DefaultBlend(m_pkAlpha->GetSrcBlendMode()) : D3DBLEND_ONE;
}

NiD3DDefaultShader::NiD3DDefaultShader() : NiD3DShader("NiD3DDefaultShader", 0)
{
    // The geometry's properties and lights always apply.
    SetUsesNiRenderState(true);
    SetUsesNiLightState(true);
}

bool NiD3DDefaultShader::Initialize(NiDX9Renderer* renderer)
{
    // A repeated call for the same renderer keeps the capabilities already read; another renderer
    // has them read again.
    if (IsInitialized() && renderer && GetD3DRenderer() == renderer)
        return true;
    if (!NiD3DShader::Initialize(renderer))
        return false;
    const uint32_t caps = renderer->GetDeviceCaps().TextureOpCaps;
    m_bBlendTextureAlpha = (caps & DefaultOpCap(D3DTOP_BLENDTEXTUREALPHA)) != 0;
    // The luminance form is preferred because it also uses the scale and offset that AddBumpStage
    // sets. DISABLE makes BuildEnvironment leave the bump map out.
    if (caps & DefaultOpCap(D3DTOP_BUMPENVMAPLUMINANCE))
        m_uiBumpOp = D3DTOP_BUMPENVMAPLUMINANCE;
    else if (caps & DefaultOpCap(D3DTOP_BUMPENVMAP))
        m_uiBumpOp = D3DTOP_BUMPENVMAP;
    else
        m_uiBumpOp = D3DTOP_DISABLE;
    return true;
}

uint32_t NiD3DDefaultShader::PreProcessPipeline(const NiD3DDrawContext& context)
{
    return ConstructPasses(context);
}

uint32_t NiD3DDefaultShader::UpdatePipeline(const NiD3DDrawContext& context)
{
    const uint32_t result = NiD3DShader::UpdatePipeline(context);
    // Remembered only when the base class succeeded; PostRender writes it back, so a change to
    // lighting during the draw does not leak into the next one.
    if (result == 0)
        m_uiOldLightingValue = GetStateCache()->GetRenderState(D3DRS_LIGHTING);
    return result;
}

uint32_t NiD3DDefaultShader::PostRender(const NiD3DDrawContext& context)
{
    if (GetStateCache())
        GetStateCache()->SetRenderState(D3DRS_LIGHTING, m_uiOldLightingValue);
    return NiD3DShader::PostRender(context);
}

uint32_t NiD3DDefaultShader::ConstructPasses(const NiD3DDrawContext& context)
{
    const NiDX9GeometryBufferData* buffers = context.m_pkBuffers;
    // A draw without a geometry object is accepted only if its buffers have at least one stream
    // and it brings its own properties.
    if (!IsInitialized() || !buffers ||
        (!context.m_pkGeometry && (buffers->GetStreamCount() == 0 || !context.m_pkProperties)))
        return FAILED_STEP;
    // Passes and their recorded blends are cleared together, since FixUpFog reads m_kPassBlends[i]
    // as the blend of pass i.
    ClearPasses();
    m_kPassBlends.clear();
    m_pkPass = nullptr;
    GatherInputs(context);
    GatherEffects(context);

    // The order is the drawing order: lights and base colour, decals over them, shadows that
    // darken the result, then the environment and glow that add light, and the fog map over all of
    // it.
    BuildLightAndBase();
    BuildDecals();
    BuildShadows();
    BuildEnvironment();
    BuildGlow();
    BuildFogMaps();
    // Reached in replace mode when there is no map, light or other effect to draw. The single
    // stage then shows the diffuse colour.
    if (GetPassCount() == 0)
    {
        NewPass(D3DBLEND_ONE, D3DBLEND_ZERO, false);
        AddMapStage(nullptr);
    }
    // Must come before FixUpFog: it fills the stage reserved for the base alpha, and the fog pass
    // opens a pass of its own.
    EndPass();
    FixUpFog();
    return 0;
}

void NiD3DDefaultShader::GatherInputs(const NiD3DDrawContext& context)
{
    Inputs inputs;
    const NiPropertySet* properties = context.m_pkProperties;
    if (properties)
    {
        inputs.m_pkTexturing =
            static_cast<const NiTexturingProperty*>(properties->GetProperty(NiProperty::TEXTURING));
        inputs.m_pkAlpha =
            static_cast<const NiAlphaProperty*>(properties->GetProperty(NiProperty::ALPHA));
        const auto* fog =
            static_cast<const NiFogProperty*>(properties->GetProperty(NiProperty::FOG));
        inputs.m_bFog = fog && fog->GetFog();
        if (inputs.m_bFog)
            inputs.m_uiFogColor = NiDX9StateCache::PackFogColor(fog->GetFogColor());
    }
    if (const NiTexturingProperty* texturing = inputs.m_pkTexturing)
    {
        inputs.m_uiApplyMode = texturing->GetApplyMode();
        for (uint32_t slot = 0; slot < NiTexturingProperty::DECAL_BASE; ++slot)
        {
            const Map* map = texturing->GetMap(slot);
            // A map without a texture is stored as null, so the Build steps need to test only the
            // pointer.
            inputs.m_apkMaps[slot] = map && map->m_spTexture ? map : nullptr;
        }
    }
    if (const NiAlphaProperty* alpha = inputs.m_pkAlpha)
    {
        // Blending counts only if one of the two factors reads alpha; ONE/ONE leaves this false
        // even with blending enabled.
        inputs.m_bAlphaBlended =
            alpha->GetAlphaBlending() && (DefaultUsesAlpha(alpha->GetSrcBlendMode()) ||
                                          DefaultUsesAlpha(alpha->GetDestBlendMode()));
        inputs.m_bAlphaTested = alpha->GetAlphaTesting();
    }
    // Passes that do not draw the base map still need its alpha when the alpha conditions hold, so
    // NewPass may be asked to keep a stage for it.
    inputs.m_bReserve =
        inputs.AlphaConditions() && inputs.Base() && inputs.m_uiApplyMode != kDefaultApplyDecal;
    m_kInputs = inputs;

    const NiGeometryData* data =
        context.m_pkGeometry ? context.m_pkGeometry->GetModelData() : nullptr;
    const uint32_t sets =
        std::min<uint32_t>(data ? data->GetTextureSets() : context.m_pkBuffers->GetTextureSets(),
                           kDefaultMaxTextureSets);
    // Three coordinate sets give a highest index of 2. Zero sets give 0, which avoids wrapping the
    // unsigned subtraction.
    m_uiMaxTexCoordIndex = sets ? sets - 1 : 0;
}

void NiD3DDefaultShader::BeginFrame()
{
    // GatherEffects recognises a set by its pointer alone, so a set whose contents changed between
    // frames would otherwise keep its old lists.
    ForgetEffects();
}

void NiD3DDefaultShader::ForgetEffects()
{
    m_bEffectsGathered = false;
    m_spGatheredEffects = nullptr;
    m_kClippedLights.clear();
    m_kUnclippedLights.clear();
    m_kClippedShadows.clear();
    m_kUnclippedShadows.clear();
    m_pkEnvironmentMap = nullptr;
    m_pkFogMap = nullptr;
}

void NiD3DDefaultShader::GatherEffects(const NiD3DDrawContext& context)
{
    // Draws that share an effect set reuse the lists. The separate flag lets a null set count as
    // gathered too, because a null pointer alone looks the same as nothing gathered.
    if (m_bEffectsGathered && context.m_pkEffects == m_spGatheredEffects.Get())
        return;
    ForgetEffects();
    m_bEffectsGathered = true;
    m_spGatheredEffects = const_cast<NiEffectStateSet*>(context.m_pkEffects);
    const NiEffectStateSet* effects = context.m_pkEffects;
    if (!effects || !effects->HasTextureEffects())
        return;
    NiDX9TextureBinder* binder = GetD3DRenderer()->GetTextureBinder();
    // An effect takes part only if it is switched on, has a texture and, when there is a binder,
    // that texture has a known format category. The result is null otherwise, which the single
    // environment and fog slots store as it is.
    auto usable = [binder](NiDynamicEffect* dynamic) -> NiTextureEffect* {
        auto* effect = static_cast<NiTextureEffect*>(dynamic);
        if (!effect || !effect->GetSwitch() || !effect->GetEffectTexture())
            return nullptr;
        if (binder && binder->GetTextureFormatCategory(effect->GetEffectTexture()) ==
                          NiDX9TextureBinder::NO_FORMAT_CATEGORY)
            return nullptr;
        return effect;
    };
    // Clipped and unclipped effects are kept apart because a clipped one costs two stages, the
    // projection and the clip texture.
    for (NiDynamicEffect* dynamic : effects->GetProjectedLights())
    {
        if (NiTextureEffect* effect = usable(dynamic))
            (effect->GetClippingPlaneEnable() ? m_kClippedLights : m_kUnclippedLights)
                .push_back(effect);
    }
    for (NiDynamicEffect* dynamic : effects->GetProjectedShadows())
    {
        if (NiTextureEffect* effect = usable(dynamic))
            (effect->GetClippingPlaneEnable() ? m_kClippedShadows : m_kUnclippedShadows)
                .push_back(effect);
    }
    m_pkEnvironmentMap = usable(effects->GetEnvironmentMap());
    m_pkFogMap = usable(effects->GetFogMap());
}

void NiD3DDefaultShader::NewPass(uint32_t srcBlend, uint32_t destBlend, bool reserve)
{
    NiD3DRenderPassPtr pass = NiD3DRenderPass::Create();
    const bool first = GetPassCount() == 0;
    if (first)
    {
        // The first pass blends as the geometry's alpha property says.
        srcBlend = D3DBLEND_ONE;
        // ONE/ZERO is recorded whatever the caller asked for, so later steps that look for an
        // additive or multiplying pass do not take the first one for it.
        destBlend = D3DBLEND_ZERO;
    }
    else if (srcBlend == D3DBLEND_ONE && destBlend == D3DBLEND_ZERO)
        pass->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE, true);
    else
    {
        pass->SetRenderState(D3DRS_SRCBLEND, srcBlend, true);
        pass->SetRenderState(D3DRS_DESTBLEND, destBlend, true);
        pass->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE, true);
    }
    AppendPass(pass);
    m_kPassBlends.push_back(DefaultPackBlend(srcBlend, destBlend));
    m_pkPass = pass;
    m_uiStagesLeft = NiDX9Renderer::GetMaxTextureBlendStages();
    // With 8 stages and 8 textures a reserving pass offers 7 of each. A device with a single stage
    // reserves nothing, since no stage would be left for the pass's own content.
    m_uiTexturesLeft = NiDX9Renderer::GetMaxSimultaneousTextures();
    // The final stage is kept for the base map's alpha.
    m_bReserveFinalStage = reserve && m_uiStagesLeft > 1 && m_uiTexturesLeft > 1;
    m_uiStagesLeft -= m_bReserveFinalStage ? 1 : 0;
    m_uiTexturesLeft -= m_bReserveFinalStage ? 1 : 0;
    m_bFirstStage = true;
}

void NiD3DDefaultShader::EndPass()
{
    // Lets callers close without checking whether a pass is open.
    if (!m_pkPass)
        return;
    if (m_bReserveFinalStage && m_kInputs.Base())
    {
        // Hands the reserved stage back first, because AddStage counts it down again. The stage
        // keeps the colour computed so far and sets alpha to base alpha times diffuse alpha.
        ++m_uiStagesLeft;
        ++m_uiTexturesLeft;
        NiD3DPassStage* stage = AddMapStage(m_kInputs.Base());
        SetColor(stage, D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_CURRENT);
        SetAlpha(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    }
    m_pkPass = nullptr;
    // With the counters at 0 and no open pass, HasRoom refuses everything until the next NewPass.
    m_uiStagesLeft = 0;
    m_uiTexturesLeft = 0;
}

bool NiD3DDefaultShader::HasRoom(uint32_t stages) const
{
    return m_pkPass && m_uiStagesLeft >= stages && m_uiTexturesLeft >= stages;
}

bool NiD3DDefaultShader::PassBlends(uint32_t srcBlend, uint32_t destBlend) const
{
    // Describes the last pass even after it was closed, so a step that wants to join must also
    // know that the pass is open, for example through HasRoom.
    return !m_kPassBlends.empty() && m_kPassBlends.back() == DefaultPackBlend(srcBlend, destBlend);
}

NiD3DPassStage* NiD3DDefaultShader::AddStage()
{
    NiD3DPassStagePtr stage = NiD3DPassStage::Create();
    // A device without stages refuses it; the stage is then kept aside so the
    // caller can still fill it, and is dropped with the next one.
    if (m_pkPass->AppendStage(stage) != 0)
        m_spRefusedStage = stage;
    // Both counters stop at 0, because going below would wrap to a huge amount of room.
    m_uiStagesLeft -= m_uiStagesLeft ? 1 : 0;
    m_uiTexturesLeft -= m_uiTexturesLeft ? 1 : 0;
    return stage;
}

// Picks the incoming alpha for a stage and uses up the first-stage flag: the opening stage has no
// earlier result and takes the diffuse alpha, later ones pass on the current alpha.
uint32_t NiD3DDefaultShader::FirstStageAlpha()
{
    const bool first = m_bFirstStage;
    m_bFirstStage = false;
    return first ? D3DTA_DIFFUSE : D3DTA_CURRENT;
}

void NiD3DDefaultShader::SetColor(NiD3DPassStage* stage, uint32_t op, uint32_t arg1, uint32_t arg2)
{
    stage->SetStageState(D3DTSS_COLOROP, op);
    stage->SetStageState(D3DTSS_COLORARG1, arg1);
    stage->SetStageState(D3DTSS_COLORARG2, arg2);
}

void NiD3DDefaultShader::SetAlpha(NiD3DPassStage* stage, uint32_t op, uint32_t arg1, uint32_t arg2)
{
    stage->SetStageState(D3DTSS_ALPHAOP, op);
    stage->SetStageState(D3DTSS_ALPHAARG1, arg1);
    stage->SetStageState(D3DTSS_ALPHAARG2, arg2);
}

// Adds a stage that shows the map's colour and passes the incoming alpha through; callers then
// override the operations they need. Without a usable map it shows the diffuse colour instead,
// which is how the diffuse gets a stage of its own.
NiD3DPassStage* NiD3DDefaultShader::AddMapStage(const Map* map)
{
    // Read before the flag is cleared below, since the alpha choice of the diffuse stage depends
    // on it.
    const bool first = m_bFirstStage;
    NiD3DPassStage* stage = AddStage();
    stage->SetStageState(D3DTSS_RESULTARG, D3DTA_CURRENT);
    if (!map || !map->m_spTexture)
    {
        m_bFirstStage = false;
        SetColor(stage, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, D3DTA_CURRENT);
        SetAlpha(stage, first ? D3DTOP_SELECTARG1 : D3DTOP_SELECTARG2, D3DTA_DIFFUSE,
                 D3DTA_CURRENT);
        return stage;
    }
    stage->SetTexture(map->m_spTexture);
    // A map that asks for set 3 on a geometry with two sets uses set 1, the highest one present.
    stage->SetTexCoordIndex(std::min(map->m_uiIndex, m_uiMaxTexCoordIndex));
    stage->SetClampMode(map->m_eClampMode);
    stage->SetFilterMode(map->m_eFilterMode);
    SetColor(stage, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT);
    SetAlpha(stage, D3DTOP_SELECTARG2, D3DTA_TEXTURE, FirstStageAlpha());
    if (map->m_pkTextureTransform)
    {
        stage->SetTextureTransformation(DefaultMapMatrix(*map->m_pkTextureTransform));
        stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_OWN_MATRIX);
        stage->SetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    }
    else
        stage->SetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    return stage;
}

// Sets up a stage that offsets the texture coordinates of the stage after it, so the environment
// map has to be added directly afterwards. The caller must have checked that m_uiBumpOp is not
// DISABLE.
NiD3DPassStage* NiD3DDefaultShader::AddBumpStage(const NiTexturingProperty::BumpMap& bump)
{
    NiD3DPassStage* stage = AddMapStage(&bump);
    SetColor(stage, m_uiBumpOp, D3DTA_TEXTURE, D3DTA_CURRENT);
    stage->SetStageState(D3DTSS_BUMPENVMAT00, DefaultFloatBits(bump.m_fBumpMat00));
    stage->SetStageState(D3DTSS_BUMPENVMAT01, DefaultFloatBits(bump.m_fBumpMat01));
    stage->SetStageState(D3DTSS_BUMPENVMAT10, DefaultFloatBits(bump.m_fBumpMat10));
    stage->SetStageState(D3DTSS_BUMPENVMAT11, DefaultFloatBits(bump.m_fBumpMat11));
    stage->SetStageState(D3DTSS_BUMPENVLSCALE, DefaultFloatBits(bump.m_fLumaScale));
    stage->SetStageState(D3DTSS_BUMPENVLOFFSET, DefaultFloatBits(bump.m_fLumaOffset));
    return stage;
}

// Adds a stage whose coordinates are generated from the vertex instead of read from it. They
// arrive in camera space, so the matrix first undoes the view and then applies the effect's world
// projection.
NiD3DPassStage* NiD3DDefaultShader::AddEffectStage(const NiTextureEffect& effect)
{
    NiD3DPassStage* stage = AddStage();
    stage->SetTexture(effect.GetEffectTexture());
    stage->SetClampMode(static_cast<uint32_t>(effect.GetTextureClamp()));
    stage->SetFilterMode(static_cast<uint32_t>(effect.GetTextureFilter()));
    SetColor(stage, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT);
    SetAlpha(stage, D3DTOP_SELECTARG2, D3DTA_TEXTURE, FirstStageAlpha());

    // Coordinates generated by the coordinate kind, carried into the
    // effect's projection.
    uint32_t index = D3DTSS_TCI_CAMERASPACEPOSITION;
    uint32_t flags = D3DTTFF_COUNT2;
    switch (effect.GetTextureCoordGen())
    {
    case NiTextureEffect::WORLD_PERSPECTIVE:
        flags = NiDX9Renderer::GetProjectedTextureFlags();
        break;
    case NiTextureEffect::SPHERE_MAP:
        index = D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR;
        break;
    // Cube maps are looked up by direction and need three coordinates, where the flat maps use
    // two.
    case NiTextureEffect::SPECULAR_CUBE_MAP:
        index = D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR;
        flags = D3DTTFF_COUNT3;
        break;
    case NiTextureEffect::DIFFUSE_CUBE_MAP:
        index = D3DTSS_TCI_CAMERASPACENORMAL;
        flags = D3DTTFF_COUNT3;
        break;
    default:
        break;
    }
    stage->SetTexCoordIndex(index);
    stage->SetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, flags);
    // The matrix matters only when the flags name a coordinate count; with plain DISABLE or plain
    // PROJECTED none is set.
    if (flags != D3DTTFF_DISABLE && flags != D3DTTFF_PROJECTED)
    {
        stage->SetTextureTransformation(
            DefaultEffectMatrix(effect, GetD3DRenderer()->GetInverseViewMatrix()));
        stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_OWN_MATRIX);
    }
    return stage;
}

// Limits the effect stage before it to one side of its plane. Lights pass MODULATE, where black
// removes the light and white keeps it. Shadows pass ADD, where white saturates the colour and so
// leaves the frame unchanged when the pass multiplies, while black keeps the shadow.
void NiD3DDefaultShader::AddClipStage(const NiTextureEffect& effect, uint32_t colorOp)
{
    NiD3DPassStage* stage = AddStage();
    m_bFirstStage = false;
    stage->SetTexture(GetD3DRenderer()->GetClipTexture());
    // Clamping carries the edge texels on to points far from the plane, and nearest filtering
    // keeps the cut sharp.
    stage->SetClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
    stage->SetFilterMode(NiTexturingProperty::FILTER_NEAREST);
    stage->SetTexCoordIndex(D3DTSS_TCI_CAMERASPACEPOSITION);
    stage->SetStageState(D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    stage->SetTextureTransformation(
        DefaultClipMatrix(effect, GetD3DRenderer()->GetInverseViewMatrix()));
    stage->SetTextureTransformFlags(NiD3DPassStage::TRANSFORM_OWN_MATRIX);
    SetColor(stage, colorOp, D3DTA_TEXTURE, D3DTA_CURRENT);
    SetAlpha(stage, D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_CURRENT);
}

// Draws projected lights, dark map, base, detail and diffuse in as few passes as it can. Each turn
// of the loop opens one pass: if all that is left fits, the base goes in and the loop ends.
// Otherwise the pass takes the lights it has room for, which are summed, and a later pass
// multiplies the base over them.
void NiD3DDefaultShader::BuildLightAndBase()
{
    const Map* base = m_kInputs.Base();
    const Map* dark = m_kInputs.m_apkMaps[NiTexturingProperty::DARK_INDEX];
    const Map* detail = m_kInputs.m_apkMaps[NiTexturingProperty::DETAIL_INDEX];
    const uint32_t baseStages = (base ? 1 : 0) + (detail ? 1 : 0);
    const uint32_t limit = std::min(NiDX9Renderer::GetMaxTextureBlendStages(),
                                    NiDX9Renderer::GetMaxSimultaneousTextures());
    size_t clipped = 0;
    size_t unclipped = 0;
    bool darkPlaced = dark == nullptr;
    m_bDiffuseNeeded = m_kInputs.m_uiApplyMode != kDefaultApplyReplace;
    // With no base, no detail and no diffuse to show, only the lights and the dark map remain to
    // be placed.
    bool basePlaced = baseStages == 0 && !m_bDiffuseNeeded;

    while (true)
    {
        // One clipped light, one unclipped light and an unplaced dark map count as 2 + 1 + 1 = 4
        // stages.
        const uint32_t lightStages =
            static_cast<uint32_t>(2 * (m_kClippedLights.size() - clipped) +
                                  (m_kUnclippedLights.size() - unclipped)) +
            (darkPlaced ? 0 : 1);
        if (lightStages == 0 && basePlaced)
            break;
        // The diffuse gets a stage of its own unless a base or detail map
        // opens the pass and modulates it.
        const uint32_t diffuseStage =
            m_bDiffuseNeeded && (lightStages > 0 || baseStages == 0) ? 1 : 0;
        const uint32_t needed = lightStages + baseStages + diffuseStage;
        // One clipped light, dark map and base with diffuse need 3 + 1 + 1 = 5 stages. With a
        // limit of 8 that is one pass. With a limit of 4 the lights take the first pass, and the
        // base then needs 1 stage in a second, multiplying pass.
        const bool fits =
            !basePlaced && needed <= limit &&
            (GetPassCount() == 0 ? m_kClippedLights.size() - clipped <= 1 : lightStages == 0);
        if (lightStages > 0)
            NewPass(m_kInputs.AlphaSource(), D3DBLEND_ONE, !fits && m_kInputs.m_bReserve);
        else
            NewPass(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR, !fits && m_kInputs.m_bReserve);

        // Plan the light stages of this pass: one clipped light, the dark
        // map, then unclipped lights, as room allows.
        uint32_t room = std::min(m_uiStagesLeft, m_uiTexturesLeft);
        // At most one clipped light per pass, and it goes first: its clip stage multiplies all the
        // colour gathered so far and would cut away any light placed before it.
        const bool takeClipped = clipped < m_kClippedLights.size() && room >= 2;
        room -= takeClipped ? 2 : 0;
        const bool takeDark = !darkPlaced && room >= 1;
        room -= takeDark ? 1 : 0;
        const size_t takeUnclipped = std::min<size_t>(m_kUnclippedLights.size() - unclipped, room);
        const size_t items = (takeClipped ? 1 : 0) + (takeDark ? 1 : 0) + takeUnclipped;
        // Leaving here also keeps the loop finite, since a pass that places nothing would be
        // followed by the same pass again.
        if (items == 0 && (lightStages > 0 || !fits))
        {
            // The device has no room for what is left.
            EndPass();
            break;
        }
        // A lone light in a pass of its own carries the diffuse.
        const bool lightTakesDiffuse = m_bDiffuseNeeded && !fits && items == 1;
        size_t placed = 0;
        // Runs on each light or dark stage just after it is added: the first keeps its own colour,
        // later ones add to it. For a clipped light this happens before its clip stage, so placed
        // counts lights and not stages.
        auto finishLight = [&](NiD3DPassStage* stage) {
            if (placed++ > 0)
                stage->SetStageState(D3DTSS_COLOROP, D3DTOP_ADD);
            else if (lightTakesDiffuse)
            {
                SetColor(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
                SetAlpha(stage, D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE);
                // The diffuse must be applied once; clearing this stops the base pass from
                // multiplying it in again.
                m_bDiffuseNeeded = false;
            }
        };
        if (takeClipped)
        {
            const NiTextureEffect& light = *m_kClippedLights[clipped++];
            finishLight(AddEffectStage(light));
            AddClipStage(light, D3DTOP_MODULATE);
        }
        if (takeDark)
        {
            finishLight(AddMapStage(dark));
            darkPlaced = true;
        }
        for (size_t i = 0; i < takeUnclipped; ++i)
            finishLight(AddEffectStage(*m_kUnclippedLights[unclipped++]));

        // The base waits for a later pass; the loop counts again what is left.
        if (!fits)
        {
            EndPass();
            continue;
        }
        const bool earlier = placed > 0;
        if (base)
        {
            NiD3DPassStage* stage = AddMapStage(base);
            if (earlier)
            {
                SetColor(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT);
                // If the diffuse is still to come, the base alpha starts afresh and the diffuse
                // stage below can multiply its own alpha in. If not, and alpha matters, it is
                // multiplied with the alpha already in the pass.
                stage->SetStageState(D3DTSS_ALPHAOP,
                                     m_kInputs.AlphaConditions() && !m_bDiffuseNeeded
                                         ? D3DTOP_MODULATE
                                         : D3DTOP_SELECTARG1);
            }
            else if (m_bDiffuseNeeded)
            {
                SetColor(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
                SetAlpha(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
                m_bDiffuseNeeded = false;
            }
            else
            {
                SetColor(stage, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT);
                SetAlpha(stage, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_CURRENT);
            }
        }
        if (detail)
        {
            NiD3DPassStage* stage = AddMapStage(detail);
            // Doubling makes mid-grey neutral: a detail value of 0.5 leaves the colour as it is,
            // 0.75 brightens it by half.
            SetColor(stage, D3DTOP_MODULATE2X, D3DTA_TEXTURE, D3DTA_CURRENT);
            // With neither light nor base before it, the detail map opens the pass and multiplies
            // the diffuse directly, so no separate diffuse stage is needed.
            if (!earlier && !base)
            {
                SetColor(stage, D3DTOP_MODULATE2X, D3DTA_TEXTURE, D3DTA_DIFFUSE);
                SetAlpha(stage, D3DTOP_MODULATE2X, D3DTA_TEXTURE, D3DTA_DIFFUSE);
                m_bDiffuseNeeded = false;
            }
        }
        if (m_bDiffuseNeeded)
        {
            // Multiplying needs an earlier result in this pass; with none, the diffuse is selected
            // as it stands.
            const bool modulate =
                (earlier || baseStages > 0) && m_kInputs.m_uiApplyMode == kDefaultApplyModulate;
            NiD3DPassStage* stage = AddMapStage(nullptr);
            const uint32_t op = modulate ? D3DTOP_MODULATE : D3DTOP_SELECTARG1;
            SetColor(stage, op, D3DTA_DIFFUSE, D3DTA_CURRENT);
            SetAlpha(stage, op, D3DTA_DIFFUSE, D3DTA_CURRENT);
            m_bDiffuseNeeded = false;
        }
        // The pass stays open for the stages that may join it.
        basePlaced = true;
    }
}

void NiD3DDefaultShader::BuildDecals()
{
    const NiTexturingProperty* texturing = m_kInputs.m_pkTexturing;
    if (!texturing)
        return;
    const bool replace = m_kInputs.m_uiApplyMode == kDefaultApplyReplace;
    // Decals can be blended inside the only pass when the device has the operation, the apply mode
    // is replace and the pass's alpha is not needed by the geometry.
    bool joinFirst =
        m_bBlendTextureAlpha && GetPassCount() == 1 && !m_kInputs.AlphaConditions() && replace;
    bool decalPass = false;
    for (uint32_t slot = NiTexturingProperty::DECAL_BASE; slot < texturing->GetMapCount(); ++slot)
    {
        const Map* decal = texturing->GetMap(slot);
        if (!decal || !decal->m_spTexture)
            continue;
        if (joinFirst && HasRoom(1))
        {
            NiD3DPassStage* stage = AddMapStage(decal);
            stage->SetStageState(D3DTSS_COLOROP, D3DTOP_BLENDTEXTUREALPHA);
            continue;
        }
        // Once a decal has gone to a later pass, the following ones must not return to the first,
        // or they would be drawn beneath it.
        joinFirst = false;
        if (decalPass && HasRoom(1))
        {
            NiD3DPassStage* stage = AddMapStage(decal);
            stage->SetStageState(D3DTSS_COLOROP, D3DTOP_BLENDTEXTUREALPHA);
            // The alphas add up, so the pass covers the frame wherever one of its decals does: 0.4
            // and 0.3 give 0.7.
            SetAlpha(stage, D3DTOP_ADD, D3DTA_TEXTURE, D3DTA_CURRENT);
            continue;
        }
        EndPass();
        NewPass(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, false);
        NiD3DPassStage* stage = AddMapStage(decal);
        if (!replace)
        {
            // In the other modes the decal is shaded by the diffuse and decalPass stays false, so
            // each decal gets a pass of its own.
            SetColor(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
            SetAlpha(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
        }
        else if (m_bBlendTextureAlpha)
        {
            // Later decals blend into this one by their own alpha.
            SetColor(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE);
            stage->SetStageState(D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
            decalPass = true;
        }
        else
            stage->SetStageState(D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    }
}

void NiD3DDefaultShader::BuildShadows()
{
    if (m_kClippedShadows.empty() && m_kUnclippedShadows.empty())
        return;
    auto startPass = [this] {
        EndPass();
        NewPass(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR, m_kInputs.m_bReserve);
    };
    // An open multiplying pass can take unclipped shadows directly. When clipped ones exist a new
    // pass is opened, since the white half of their clip texture would wash out colour already in
    // the pass.
    if (!m_pkPass || !PassBlends(D3DBLEND_ZERO, D3DBLEND_SRCCOLOR) || !m_kClippedShadows.empty())
        startPass();
    for (const NiTextureEffect* shadow : m_kClippedShadows)
    {
        if (!HasRoom(2))
            startPass();
        AddEffectStage(*shadow);
        AddClipStage(*shadow, D3DTOP_ADD);
    }
    for (const NiTextureEffect* shadow : m_kUnclippedShadows)
    {
        if (!HasRoom(1))
            startPass();
        // Read before AddEffectStage clears the flag. Only a shadow that does not open the pass
        // multiplies what is there, so two shadows of 0.5 leave 0.25 of the light.
        const bool first = m_bFirstStage;
        NiD3DPassStage* stage = AddEffectStage(*shadow);
        if (!first)
            stage->SetStageState(D3DTSS_COLOROP, D3DTOP_MODULATE);
    }
}

void NiD3DDefaultShader::BuildEnvironment()
{
    if (!m_pkEnvironmentMap)
        return;
    const Map* gloss = m_kInputs.m_apkMaps[NiTexturingProperty::GLOSS_INDEX];
    // The bump map is used only if Initialize found a bump operation; the cast also gives null for
    // an empty slot.
    const auto* bump = m_uiBumpOp != D3DTOP_DISABLE
                           ? dynamic_cast<const NiTexturingProperty::BumpMap*>(
                                 m_kInputs.m_apkMaps[NiTexturingProperty::BUMP_INDEX])
                           : nullptr;
    const uint32_t limit = std::min(NiDX9Renderer::GetMaxTextureBlendStages(),
                                    NiDX9Renderer::GetMaxSimultaneousTextures());
    // Gloss goes first, then bump, while the stages do not fit the device.
    if (1 + (gloss ? 1u : 0u) + (bump ? 1u : 0u) > limit)
        gloss = nullptr;
    // On a device with two stages all three maps do not fit, so gloss is dropped first;
    // environment and bump then need exactly 2 and bump stays.
    if (1 + (bump ? 1u : 0u) > limit)
        bump = nullptr;
    const uint32_t stages = 1 + (gloss ? 1 : 0) + (bump ? 1 : 0);
    // A gloss map rules out joining, because its stage multiplies everything in the pass and would
    // also dim the lights added there.
    const bool join = PassBlends(D3DBLEND_ONE, D3DBLEND_ONE) && HasRoom(stages) && !gloss;
    if (!join)
    {
        EndPass();
        NewPass(m_kInputs.AlphaSource(), D3DBLEND_ONE, false);
    }
    // Has to precede the environment stage, whose coordinates it disturbs.
    if (bump && HasRoom(2))
        AddBumpStage(*bump);
    NiD3DPassStage* environment = AddEffectStage(*m_pkEnvironmentMap);
    if (join)
        environment->SetStageState(D3DTSS_COLOROP, D3DTOP_ADD);
    if (gloss)
        SetColor(AddMapStage(gloss), D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT);
}

void NiD3DDefaultShader::BuildGlow()
{
    const Map* glow = m_kInputs.m_apkMaps[NiTexturingProperty::GLOW_INDEX];
    if (!glow)
        return;
    // An open additive pass can simply sum the glow in. Otherwise the glow gets its own additive
    // pass, and in both cases its colour is not shaded by the diffuse.
    if (PassBlends(D3DBLEND_ONE, D3DBLEND_ONE) && HasRoom(1))
    {
        AddMapStage(glow)->SetStageState(D3DTSS_COLOROP, D3DTOP_ADD);
        return;
    }
    EndPass();
    NewPass(m_kInputs.AlphaSource(), D3DBLEND_ONE, false);
    AddMapStage(glow);
}

void NiD3DDefaultShader::BuildFogMaps()
{
    if (!m_pkFogMap)
        return;
    // With a single pass still open, the fog texture blends into it by its own alpha and no extra
    // pass is drawn.
    if (m_bBlendTextureAlpha && GetPassCount() == 1 && HasRoom(1))
    {
        AddEffectStage(*m_pkFogMap)->SetStageState(D3DTSS_COLOROP, D3DTOP_BLENDTEXTUREALPHA);
        return;
    }
    if (!PassBlends(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA) || !HasRoom(1))
    {
        EndPass();
        NewPass(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, false);
    }
    // The pass blends by source alpha, so the fog texture's alpha replaces the incoming one as the
    // amount of fog.
    AddEffectStage(*m_pkFogMap)->SetStageState(D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
}

void NiD3DDefaultShader::FixUpFog()
{
    const uint32_t passes = GetPassCount();
    // A single pass keeps the ordinary fog state, since there is nothing to add up.
    if (!m_kInputs.m_bFog || passes < 2)
        return;
    // Fog belongs to the passes that add colour to what the frame holds; a
    // pass that replaces the frame's colour makes the fog of earlier passes
    // meaningless.
    uint32_t flagged = 0;
    // For passes ONE/ZERO, ZERO/SRCCOLOR and ONE/ONE, pass 1 multiplies and gets no flag, and pass
    // 2 sets bit 2. With bit 0 set after the loop the result is 0b101: passes 0 and 2 fade to
    // black and pass 1 has fog off.
    for (uint32_t i = 1; i < passes; ++i)
    {
        const uint32_t src = m_kPassBlends[i] >> 16;
        const uint32_t dest = m_kPassBlends[i] & 0xFFFF;
        const bool multiplies = (src == D3DBLEND_ZERO || src == D3DBLEND_DESTCOLOR) &&
                                dest != D3DBLEND_INVSRCCOLOR && dest != D3DBLEND_DESTCOLOR;
        if (!multiplies)
            flagged |= 1u << std::min(i, 31u);
        if (dest == D3DBLEND_ZERO || dest == D3DBLEND_SRCCOLOR)
            flagged &= ~((1u << std::min(i, 31u)) - 1);
    }
    flagged |= 1;
    for (uint32_t i = 0; i < passes; ++i)
    {
        NiD3DRenderPass* pass = GetPass(i);
        // The range check comes first because shifting a 32-bit value by 32 or more is undefined.
        const bool fogged = i < 32 && (flagged & (1u << i));
        pass->SetRenderState(D3DRS_FOGENABLE, fogged ? TRUE : FALSE, true);
        if (fogged)
            pass->SetRenderState(D3DRS_FOGCOLOR, kDefaultOpaqueBlack, true);
    }

    // One more pass adds the fog colour once, by the fog factor. The colour
    // is the geometry's own: its fog property reaches the state cache only
    // after the passes are built.
    const uint32_t fogColor = m_kInputs.m_uiFogColor;
    const uint32_t src =
        m_kInputs.m_pkAlpha ? DefaultBlend(m_kInputs.m_pkAlpha->GetSrcBlendMode()) : D3DBLEND_ONE;
    NewPass(src, D3DBLEND_ONE, false);
    // The pass's own colour is black, so after fogging only the fog colour times one minus the fog
    // factor remains to be added.
    m_pkPass->SetRenderState(D3DRS_TEXTUREFACTOR, kDefaultOpaqueBlack, true);
    m_pkPass->SetRenderState(D3DRS_FOGENABLE, TRUE, true);
    m_pkPass->SetRenderState(D3DRS_FOGCOLOR, fogColor, true);
    // When alpha matters, the base map's alpha is carried into this pass so that the fog follows
    // the same cut-out shape as the surface.
    const bool withBase = m_kInputs.AlphaConditions() && m_kInputs.Base();
    NiD3DPassStage* stage = AddMapStage(withBase ? m_kInputs.Base() : nullptr);
    SetColor(stage, D3DTOP_SELECTARG1, D3DTA_TFACTOR, D3DTA_CURRENT);
    if (withBase)
        SetAlpha(stage, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    EndPass();
}
