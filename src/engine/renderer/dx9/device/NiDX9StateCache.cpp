/*
 * Mirrors the state of a Direct3D device so that a set normally reaches it only when the value
 * differs from the one remembered. UpdateRenderState turns the engine's properties into Direct3D
 * states through lookup tables, and the cached setters do the comparing. Most states keep a
 * current and a saved value, which the save and restore calls copy between, one level deep.
 * InitRenderState puts device and mirror in step and must run before the comparisons can be relied
 * on. State changed on the device behind this class makes the mirror wrong, and later sets may
 * then be skipped.
 */
#include "engine/renderer/dx9/device/NiDX9StateCache.h"

#include "engine/main/math/NiXform.h"
#include "engine/main/properties/NiDitherProperty.h"
#include "engine/main/properties/NiFogProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiPropertySet.h"
#include "engine/main/properties/NiShadeProperty.h"
#include "engine/main/properties/NiSpecularProperty.h"
#include "engine/main/properties/NiStencilProperty.h"
#include "engine/main/properties/NiWireframeProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/system/NiErrorReport.h"

#include <algorithm>
#include <bit>
#include <string>

namespace {

// Engine bones per vertex -> vertex blend flags.
constexpr uint32_t kNiDX9VertexBlend[] = {D3DVBF_DISABLE, D3DVBF_1WEIGHTS, D3DVBF_1WEIGHTS,
                                          D3DVBF_2WEIGHTS, D3DVBF_3WEIGHTS};
// Engine blend modes in NiAlphaProperty's order.
constexpr uint32_t kNiDX9Blend[] = {
    D3DBLEND_ONE,       D3DBLEND_ZERO,         D3DBLEND_SRCCOLOR,   D3DBLEND_INVSRCCOLOR,
    D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR, D3DBLEND_SRCALPHA,   D3DBLEND_INVSRCALPHA,
    D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA, D3DBLEND_SRCALPHASAT};
// Alpha and z-buffer test functions (always first, never last).
constexpr uint32_t kNiDX9TestFunction[] = {D3DCMP_ALWAYS,       D3DCMP_LESS,    D3DCMP_EQUAL,
                                           D3DCMP_LESSEQUAL,    D3DCMP_GREATER, D3DCMP_NOTEQUAL,
                                           D3DCMP_GREATEREQUAL, D3DCMP_NEVER};
// Stencil functions (never first, always last).
constexpr uint32_t kNiDX9StencilFunction[] = {D3DCMP_NEVER,        D3DCMP_LESS,    D3DCMP_EQUAL,
                                              D3DCMP_LESSEQUAL,    D3DCMP_GREATER, D3DCMP_NOTEQUAL,
                                              D3DCMP_GREATEREQUAL, D3DCMP_ALWAYS};
// Indexed by the engine's stencil action, with keep first so that an unknown action leaves the
// stencil buffer alone. The increment and decrement entries are the saturating kinds, which stop
// at the limits instead of wrapping.
constexpr uint32_t kNiDX9StencilAction[] = {D3DSTENCILOP_KEEP,    D3DSTENCILOP_ZERO,
                                            D3DSTENCILOP_REPLACE, D3DSTENCILOP_INCRSAT,
                                            D3DSTENCILOP_DECRSAT, D3DSTENCILOP_INVERT};
// Stencil draw mode -> cull mode, without and with the front faces flipped.
constexpr uint32_t kNiDX9Cull[][2] = {{D3DCULL_CW, D3DCULL_CCW},
                                      {D3DCULL_CW, D3DCULL_CCW},
                                      {D3DCULL_CCW, D3DCULL_CW},
                                      {D3DCULL_NONE, D3DCULL_NONE}};

// An engine value from a property through its table; values past the table
// (damaged data) take its first entry.
template <size_t N> uint32_t NiDX9Lookup(const uint32_t (&table)[N], uint32_t value)
{
    // What a bad value does depends on the table: an alpha test function of 8 becomes always and
    // passes every pixel, while a stencil function of 8 becomes never and passes none.
    return table[value < N ? value : 0];
}

constexpr uint32_t NiDX9Float(float value)
{
    // Direct3D takes float states as the bits of the float in a DWORD, so 1.0f is passed as
    // 0x3F800000. A numeric conversion would pass 1, which reads back as a tiny fraction.
    return std::bit_cast<uint32_t>(value);
}

struct NiDX9StatePair
{
    uint32_t state;
    uint32_t value;
};

// The device's own default of every render state the engine uses. ZENABLE's
// entry is replaced by what the creator asks for.
constexpr NiDX9StatePair kNiDX9DefaultRenderStates[] = {
    {D3DRS_ZENABLE, 0},
    {D3DRS_FILLMODE, D3DFILL_SOLID},
    {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
    {D3DRS_ZWRITEENABLE, 1},
    {D3DRS_ALPHATESTENABLE, 0},
    {D3DRS_LASTPIXEL, 1},
    {D3DRS_SRCBLEND, D3DBLEND_ONE},
    {D3DRS_DESTBLEND, D3DBLEND_ZERO},
    {D3DRS_CULLMODE, D3DCULL_CCW},
    {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
    {D3DRS_ALPHAREF, 0},
    {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
    {D3DRS_DITHERENABLE, 0},
    {D3DRS_ALPHABLENDENABLE, 0},
    {D3DRS_FOGENABLE, 0},
    {D3DRS_SPECULARENABLE, 0},
    {D3DRS_FOGCOLOR, 0},
    {D3DRS_FOGTABLEMODE, D3DFOG_NONE},
    {D3DRS_FOGSTART, NiDX9Float(0.0f)},
    {D3DRS_FOGEND, NiDX9Float(1.0f)},
    {D3DRS_FOGDENSITY, NiDX9Float(1.0f)},
    {D3DRS_RANGEFOGENABLE, 0},
    {D3DRS_STENCILENABLE, 0},
    {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILPASS, D3DSTENCILOP_KEEP},
    {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
    {D3DRS_STENCILREF, 0},
    {D3DRS_STENCILMASK, 0xFFFFFFFF},
    {D3DRS_STENCILWRITEMASK, 0xFFFFFFFF},
    {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
    {D3DRS_WRAP0, 0},
    {D3DRS_WRAP1, 0},
    {D3DRS_WRAP2, 0},
    {D3DRS_WRAP3, 0},
    {D3DRS_WRAP4, 0},
    {D3DRS_WRAP5, 0},
    {D3DRS_WRAP6, 0},
    {D3DRS_WRAP7, 0},
    {D3DRS_CLIPPING, 1},
    {D3DRS_LIGHTING, 1},
    {D3DRS_AMBIENT, 0},
    {D3DRS_FOGVERTEXMODE, D3DFOG_NONE},
    {D3DRS_COLORVERTEX, 1},
    {D3DRS_LOCALVIEWER, 1},
    {D3DRS_NORMALIZENORMALS, 0},
    {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
    {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
    {D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL},
    {D3DRS_VERTEXBLEND, D3DVBF_DISABLE},
    {D3DRS_CLIPPLANEENABLE, 0},
    {D3DRS_POINTSIZE, NiDX9Float(1.0f)},
    {D3DRS_POINTSIZE_MIN, NiDX9Float(1.0f)},
    {D3DRS_POINTSPRITEENABLE, 0},
    {D3DRS_POINTSCALEENABLE, 0},
    {D3DRS_POINTSCALE_A, NiDX9Float(1.0f)},
    {D3DRS_POINTSCALE_B, NiDX9Float(0.0f)},
    {D3DRS_POINTSCALE_C, NiDX9Float(0.0f)},
    {D3DRS_MULTISAMPLEANTIALIAS, 1},
    {D3DRS_MULTISAMPLEMASK, 0xFFFFFFFF},
    {D3DRS_PATCHEDGESTYLE, 0},
    {D3DRS_DEBUGMONITORTOKEN, 0},
    {D3DRS_POINTSIZE_MAX, NiDX9Float(64.0f)},
    {D3DRS_INDEXEDVERTEXBLENDENABLE, 0},
    {D3DRS_COLORWRITEENABLE, 0x0F},
    {D3DRS_TWEENFACTOR, NiDX9Float(0.0f)},
    {D3DRS_BLENDOP, D3DBLENDOP_ADD},
    {D3DRS_POSITIONDEGREE, 3},
    {D3DRS_NORMALDEGREE, 1},
    {D3DRS_SCISSORTESTENABLE, 0},
    {D3DRS_SLOPESCALEDEPTHBIAS, 0},
    {D3DRS_ANTIALIASEDLINEENABLE, 0},
    {D3DRS_MINTESSELLATIONLEVEL, NiDX9Float(1.0f)},
    {D3DRS_MAXTESSELLATIONLEVEL, NiDX9Float(1.0f)},
    {D3DRS_ADAPTIVETESS_X, NiDX9Float(0.0f)},
    {D3DRS_ADAPTIVETESS_Y, NiDX9Float(0.0f)},
    {D3DRS_ADAPTIVETESS_Z, NiDX9Float(1.0f)},
    {D3DRS_ADAPTIVETESS_W, NiDX9Float(0.0f)},
    {D3DRS_ENABLEADAPTIVETESSELLATION, 0},
    {D3DRS_TWOSIDEDSTENCILMODE, 0},
    {D3DRS_CCW_STENCILFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILZFAIL, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILPASS, D3DSTENCILOP_KEEP},
    {D3DRS_CCW_STENCILFUNC, D3DCMP_ALWAYS},
    {D3DRS_COLORWRITEENABLE1, 0x0F},
    {D3DRS_COLORWRITEENABLE2, 0x0F},
    {D3DRS_COLORWRITEENABLE3, 0x0F},
    {D3DRS_BLENDFACTOR, 0xFFFFFFFF},
    {D3DRS_SRGBWRITEENABLE, 0},
    {D3DRS_DEPTHBIAS, 0},
    {D3DRS_WRAP8, 0},
    {D3DRS_WRAP9, 0},
    {D3DRS_WRAP10, 0},
    {D3DRS_WRAP11, 0},
    {D3DRS_WRAP12, 0},
    {D3DRS_WRAP13, 0},
    {D3DRS_WRAP14, 0},
    {D3DRS_WRAP15, 0},
    {D3DRS_SEPARATEALPHABLENDENABLE, 0},
    {D3DRS_SRCBLENDALPHA, D3DBLEND_ONE},
    {D3DRS_DESTBLENDALPHA, D3DBLEND_ZERO},
    {D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD}};
// Catches a row lost or added by accident. A lost row would leave its state out of
// InitRenderStates, with neither the device nor the mirror set for it.
static_assert(std::size(kNiDX9DefaultRenderStates) == 103);

// These are the values for stage 0. InitTextureStageState replaces the two operations and the
// coordinate index for the later stages.
constexpr NiDX9StatePair kNiDX9DefaultStageStates[] = {
    {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {D3DTSS_COLORARG2, D3DTA_CURRENT}, {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
    {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_CURRENT},
    {D3DTSS_BUMPENVMAT00, 0},          {D3DTSS_BUMPENVMAT01, 0},
    {D3DTSS_BUMPENVMAT10, 0},          {D3DTSS_BUMPENVMAT11, 0},
    {D3DTSS_TEXCOORDINDEX, 0},         {D3DTSS_BUMPENVLSCALE, 0},
    {D3DTSS_BUMPENVLOFFSET, 0},        {D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE},
    {D3DTSS_COLORARG0, D3DTA_CURRENT}, {D3DTSS_ALPHAARG0, D3DTA_CURRENT},
    {D3DTSS_RESULTARG, D3DTA_CURRENT}};

// By engine sampler index.
constexpr uint32_t kNiDX9DefaultSamplerStates[NiD3DRenderState::SAMP_DEVICE_STATES] = {
    D3DTADDRESS_WRAP,
    D3DTADDRESS_WRAP,
    D3DTADDRESS_WRAP,
    0,
    D3DTEXF_POINT,
    D3DTEXF_POINT,
    D3DTEXF_NONE,
    0,
    0,
    1,
    0,
    0,
    256};

// Whether a number from outside data indexes a table of that size; a number
// outside is reported.
bool NiDX9InRange(uint32_t value, uint32_t limit, const char* operation, const char* what)
{
    if (value < limit)
    {
        return true;
    }
    const std::string reason = std::string(what) + " " + std::to_string(value) + " out of range";
    NiErrorReport::Report(operation, reason.c_str());
    return false;
}

} // namespace

// Records the caps and options and builds the helpers, but sends no state to the device; that is
// left to InitRenderState. Starting in software applies just to a mixed device, the kind that can
// switch.
NiDX9StateCache::NiDX9StateCache(IDirect3DDevice9* device, const D3DCAPS9& caps,
                                 const Options& options)
    : m_bWantWBuffer(options.m_bWantWBuffer), m_pkDevice(device),
      m_bMixedVertexProcessing(options.m_bMixedVertexProcessing),
      m_bStartInSoftware(options.m_bMixedVertexProcessing && options.m_bSoftwareVertexProcessing),
      m_kCaps(caps)
{
    if (m_pkDevice)
    {
        m_pkDevice->AddRef();
    }
    m_uiFlags = (options.m_b16BitDepth ? uint32_t{SIXTEEN_BIT_DEPTH} : 0) |
                (options.m_bDepthBuffer ? uint32_t{DEPTH_BUFFER} : 0) |
                (options.m_bStencil ? uint32_t{STENCIL} : 0);
    // Blending and testing are both off, so SetAlpha sends the two disabling states for this
    // property and none of the modes set here.
    m_spDefaultAlpha = new NiAlphaProperty;
    m_spDefaultAlpha->SetAlphaBlending(false);
    m_spDefaultAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    m_spDefaultAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    m_spDefaultAlpha->SetAlphaTesting(false);
    m_spDefaultAlpha->SetTestMode(NiAlphaProperty::TEST_ALWAYS);
    m_spDefaultAlpha->SetTestRef(0);
    // A maximum of 1 makes the fog factor 1 / 1 - 1 = 0, which puts the end of the fog exactly at
    // the camera's far plane.
    SetMaxFogValue(1.0f);
    SetFogColor(NiColor());
    // The records that SetMaterial hangs on materials are created here with new, so the material
    // class is given the matching function to delete them.
    NiMaterialProperty::SetRendererDataRelease(&FreeMaterialData);

    ReadRenderStateCaps();
    // A mixed device may process vertices in software as well, so either option lets the constant
    // cache fall back to software registers.
    m_spConstantCache = new NiDX9ShaderConstantCache(
        device, caps, options.m_bMixedVertexProcessing || options.m_bSoftwareVertexProcessing);
}

NiDX9StateCache::~NiDX9StateCache()
{
    // ResetMaterialCache hangs a record on the default material, which this cache does not own, so
    // the record is removed from it here.
    if (NiMaterialProperty* material = NiMaterialProperty::GetDefault())
    {
        FreeMaterialData(material);
    }
    if (m_pkDevice)
    {
        m_pkDevice->Release();
    }
}

void NiDX9StateCache::ReadRenderStateCaps()
{
    const DWORD fog = D3DPRASTERCAPS_FOGTABLE | D3DPRASTERCAPS_WFOG;
    // Clears just the bits worked out below; the depth and stencil flags set from the options have
    // to survive.
    m_uiFlags &= ~(TABLE_FOG | WBUFFER_SUPPORTED | BORDER_ADDRESSING);
    // Both caps are required: table fog without w-based fog counts as no table fog.
    if ((m_kCaps.RasterCaps & fog) == fog)
    {
        m_uiFlags |= TABLE_FOG;
    }
    if (m_kCaps.RasterCaps & D3DPRASTERCAPS_WBUFFER)
    {
        m_uiFlags |= WBUFFER_SUPPORTED;
    }
    if (m_kCaps.TextureAddressCaps & D3DPTADDRESSCAPS_BORDER)
    {
        m_uiFlags |= BORDER_ADDRESSING;
    }
    m_usSrcBlendMask = 0;
    m_usDestBlendMask = 0;
    for (uint32_t mode = 0; mode < std::size(kNiDX9Blend); ++mode)
    {
        if (m_kCaps.SrcBlendCaps & kNiDX9Blend[mode])
        {
            m_usSrcBlendMask |= static_cast<uint16_t>(1u << mode);
        }
        if (m_kCaps.DestBlendCaps & kNiDX9Blend[mode])
        {
            m_usDestBlendMask |= static_cast<uint16_t>(1u << mode);
        }
    }
    m_bSoftwareVertexProcessing = m_bStartInSoftware;
}

bool NiDX9StateCache::IsRenderState(uint32_t state, const char* operation)
{
    return NiDX9InRange(state, MAX_RENDER_STATES, operation, "render state");
}

// The stage is tested first and the second test is skipped if it fails, so a call with two bad
// numbers reports the stage alone.
bool NiDX9StateCache::IsStageState(uint32_t stage, uint32_t state, const char* operation)
{
    return NiDX9InRange(stage, MAX_TEXTURE_STAGES, operation, "texture stage") &&
           NiDX9InRange(state, MAX_STAGE_STATES, operation, "texture stage state");
}

bool NiDX9StateCache::IsSamplerState(uint32_t stage, uint32_t sampler, const char* operation)
{
    return NiDX9InRange(stage, MAX_TEXTURE_STAGES, operation, "sampler stage") &&
           NiDX9InRange(sampler, MAX_SAMPLER_STATES, operation, "sampler state");
}

void NiDX9StateCache::SetFloatState(D3DRENDERSTATETYPE state, float value)
{
    SetRenderState(state, NiDX9Float(value));
}

// Each setter ignores a null property, so a kind missing from the set keeps whatever state the
// previous object left. The casts rely on every slot holding a property of its own kind.
void NiDX9StateCache::UpdateRenderState(const NiPropertySet* properties)
{
    if (!properties)
    {
        return;
    }
    SetWireframe(static_cast<NiWireframeProperty*>(properties->GetProperty(NiProperty::WIREFRAME)));
    SetShade(static_cast<NiShadeProperty*>(properties->GetProperty(NiProperty::SHADE)));
    SetAlpha(static_cast<NiAlphaProperty*>(properties->GetProperty(NiProperty::ALPHA)));
    SetZBuffer(static_cast<NiZBufferProperty*>(properties->GetProperty(NiProperty::ZBUFFER)));
    SetDither(static_cast<NiDitherProperty*>(properties->GetProperty(NiProperty::DITHER)));
    SetSpecular(static_cast<NiSpecularProperty*>(properties->GetProperty(NiProperty::SPECULAR)));
    SetStencil(static_cast<NiStencilProperty*>(properties->GetProperty(NiProperty::STENCIL)));
    SetMaterial(static_cast<NiMaterialProperty*>(properties->GetProperty(NiProperty::MATERIAL)));
    SetFog(static_cast<NiFogProperty*>(properties->GetProperty(NiProperty::FOG)));
}

void NiDX9StateCache::SetAlpha(const NiAlphaProperty* alpha)
{
    if (!alpha)
    {
        return;
    }
    if (alpha->GetAlphaBlending())
    {
        SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        SetRenderState(D3DRS_SRCBLEND, NiDX9Lookup(kNiDX9Blend, alpha->GetSrcBlendMode()));
        SetRenderState(D3DRS_DESTBLEND, NiDX9Lookup(kNiDX9Blend, alpha->GetDestBlendMode()));
    }
    else
    {
        // The blend factors are left as they were, since the device ignores them while blending is
        // off. The alpha test below treats its function and reference the same way.
        SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    }
    if (alpha->GetAlphaTesting())
    {
        SetRenderState(D3DRS_ALPHATESTENABLE, 1);
        SetRenderState(D3DRS_ALPHAFUNC, NiDX9Lookup(kNiDX9TestFunction, alpha->GetTestMode()));
        SetRenderState(D3DRS_ALPHAREF, alpha->GetTestRef());
    }
    else
    {
        SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    }
}

void NiDX9StateCache::ApplyDefaultAlpha()
{
    SetAlpha(m_spDefaultAlpha);
}

void NiDX9StateCache::SetDither(const NiDitherProperty* dither)
{
    if (dither)
    {
        SetRenderState(D3DRS_DITHERENABLE, dither->GetDithering() ? 1 : 0);
    }
}

void NiDX9StateCache::SetShade(const NiShadeProperty* shade)
{
    if (shade)
    {
        SetRenderState(D3DRS_SHADEMODE, shade->GetSmooth() ? D3DSHADE_GOURAUD : D3DSHADE_FLAT);
    }
}

void NiDX9StateCache::SetSpecular(const NiSpecularProperty* specular)
{
    if (specular)
    {
        SetRenderState(D3DRS_SPECULARENABLE, specular->GetSpecular() ? 1 : 0);
    }
}

void NiDX9StateCache::SetWireframe(const NiWireframeProperty* wireframe)
{
    if (wireframe)
    {
        SetRenderState(D3DRS_FILLMODE,
                       wireframe->GetWireframe() ? D3DFILL_WIREFRAME : D3DFILL_SOLID);
    }
}

void NiDX9StateCache::SetFogColor(const NiColor& color)
{
    // The colour is kept twice: as floats for SetFog to compare with, and packed for the device.
    m_kFogColor = color;
    m_uiFogColor = PackFogColor(color);
}

uint32_t NiDX9StateCache::PackFogColor(const NiColor& color)
{
    // Fractions are cut off, not rounded, and the mask keeps a channel from spilling into its
    // neighbour. The colour (1, 0.5, 0) gives 255, 127 and 0, packed as 0xFFFF7F00; a channel of 2
    // would give 510 and be masked to 254.
    const auto channel = [](float value) { return static_cast<uint32_t>(value * 255.0f) & 0xFF; };
    return 0xFF000000 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

void NiDX9StateCache::SetFog(const NiFogProperty* fog)
{
    if (!fog)
    {
        return;
    }
    const uint32_t function = fog->GetFogFunction();
    // Functions from FOG_VERTEX_ALPHA upward are not handled by the device's own fog, so it is
    // switched off for them just as for disabled fog.
    if (!fog->GetFog() || function >= NiFogProperty::FOG_VERTEX_ALPHA)
    {
        SetRenderState(D3DRS_FOGENABLE, 0);
        return;
    }
    SetRenderState(D3DRS_FOGENABLE, 1);
    // The property's depth is a fraction of the camera range, measured back from the far plane.
    // With near 10, far 1010 and depth 0.5 the reach is 500, so fog starts at 510. A maximum fog
    // value of 0.5 gives a factor of 1 and an end of 1510, so an object at the far plane is (1010
    // - 510) / (1510 - 510) = 0.5 fogged, which is that maximum.
    const float reach = m_fCameraDepthRange * fog->GetDepth();
    SetFloatState(D3DRS_FOGDENSITY, 1.0f / reach);
    SetFloatState(D3DRS_FOGSTART, m_fCameraFar - reach);
    SetFloatState(D3DRS_FOGEND, m_fCameraFar + reach * m_fMaxFogFactor);
    const bool tableFog = (m_uiFlags & TABLE_FOG) != 0;
    const bool range = function == NiFogProperty::FOG_RANGE_SQ;
    // Range fog is computed per vertex, so table fog has to be off for it; otherwise the table
    // does the work. Without table fog the modes keep what InitRenderState chose: no table and
    // linear vertex fog.
    if (tableFog)
    {
        SetRenderState(D3DRS_FOGTABLEMODE, range ? D3DFOG_NONE : D3DFOG_LINEAR);
        SetRenderState(D3DRS_FOGVERTEXMODE, range ? D3DFOG_LINEAR : D3DFOG_NONE);
    }
    SetRenderState(D3DRS_RANGEFOGENABLE, range ? 1 : 0);
    if (fog->GetFogColor() != m_kFogColor)
    {
        SetFogColor(fog->GetFogColor());
    }
    // Sent even when the colour matches the remembered one, because the render state may hold
    // something else, such as the 0 written by InitRenderState. SetRenderState drops the call if
    // nothing changed.
    SetRenderState(D3DRS_FOGCOLOR, m_uiFogColor);
}

// Keeps a converted copy of the material on the property itself, so the conversion is repeated
// just when the material's revision changes. A null material leaves the last one in force.
void NiDX9StateCache::SetMaterial(NiMaterialProperty* material)
{
    if (!material)
    {
        return;
    }
    auto* data = static_cast<MaterialData*>(material->GetRendererData());
    bool rebuilt = false;
    if (!data || data->m_uiRevision != material->GetRevisionID())
    {
        if (!data)
        {
            data = new MaterialData;
            material->SetRendererData(data);
        }
        // Direct3D has an alpha in every material colour while the engine has one for the whole
        // material, so the same value goes into all four.
        const float alpha = material->GetAlpha();
        const auto colour = [alpha](const NiColor& c) {
            return D3DCOLORVALUE{c.r, c.g, c.b, alpha};
        };
        data->m_kMaterial.Diffuse = colour(material->GetDiffuseColor());
        data->m_kMaterial.Ambient = colour(material->GetAmbientColor());
        data->m_kMaterial.Specular = colour(material->GetSpecularColor());
        data->m_kMaterial.Emissive = colour(material->GetEmittance());
        data->m_kMaterial.Power = material->GetShineness();
        data->m_uiRevision = material->GetRevisionID();
        // The record's address stays the same after a rebuild, so the pointer comparison below
        // could not see the change without this.
        rebuilt = true;
    }
    // The index tells materials apart even when a freed record's address is
    // reused.
    if (rebuilt || data != m_pkAppliedMaterial || material->GetIndex() != m_iAppliedMaterialIndex)
    {
        m_bMaterialDirty = true;
    }
    // Without a device the material stays marked dirty, so the first call that has one sends it.
    if (m_bMaterialDirty && m_pkDevice)
    {
        m_pkDevice->SetMaterial(&data->m_kMaterial);
        m_pkAppliedMaterial = data;
        m_iAppliedMaterialIndex = material->GetIndex();
        m_bMaterialDirty = false;
    }
}

// Clearing the pointer makes the next SetMaterial build a new record. The cache's note of the
// applied record is not touched here; PurgeMaterial looks after that.
void NiDX9StateCache::FreeMaterialData(NiMaterialProperty* material)
{
    if (material)
    {
        delete static_cast<MaterialData*>(material->GetRendererData());
        material->SetRendererData(nullptr);
    }
}

void NiDX9StateCache::PurgeMaterial(NiMaterialProperty* material)
{
    // Must be compared before the record is freed. Forgetting the applied record forces the next
    // material to be sent, even if its new record lands at the same address.
    if (material && material->GetRendererData() == m_pkAppliedMaterial)
    {
        m_pkAppliedMaterial = nullptr;
        m_bMaterialDirty = true;
    }
    FreeMaterialData(material);
}

void NiDX9StateCache::ResetMaterialCache()
{
    // Forgets what was applied and marks it dirty, so the default material reaches the device
    // whatever was sent before. InitRenderState depends on this when the device has lost its
    // material.
    m_pkAppliedMaterial = nullptr;
    m_iAppliedMaterialIndex = 0;
    m_bMaterialDirty = true;
    SetMaterial(NiMaterialProperty::GetDefault());
}

// Also sets the cull mode, because the draw mode is part of the stencil property.
void NiDX9StateCache::SetStencil(const NiStencilProperty* stencil)
{
    if (!stencil)
    {
        return;
    }
    if (stencil->GetStencilOn())
    {
        SetRenderState(D3DRS_STENCILENABLE, 1);
        SetRenderState(D3DRS_STENCILFUNC,
                       NiDX9Lookup(kNiDX9StencilFunction, stencil->GetStencilFunction()));
        SetRenderState(D3DRS_STENCILREF, stencil->GetStencilReference());
        SetRenderState(D3DRS_STENCILMASK, stencil->GetStencilMask());
        SetRenderState(D3DRS_STENCILFAIL,
                       NiDX9Lookup(kNiDX9StencilAction, stencil->GetStencilFailAction()));
        SetRenderState(D3DRS_STENCILZFAIL,
                       NiDX9Lookup(kNiDX9StencilAction, stencil->GetStencilPassZFailAction()));
        SetRenderState(D3DRS_STENCILPASS,
                       NiDX9Lookup(kNiDX9StencilAction, stencil->GetStencilPassAction()));
    }
    else
    {
        SetRenderState(D3DRS_STENCILENABLE, 0);
    }
    const uint32_t drawMode = stencil->GetDrawMode();
    // Done even with the stencil test off, since culling does not depend on it. A draw mode past
    // the table acts as mode 0: a value of 7 culls clockwise faces, or counterclockwise ones when
    // left and right are swapped, as mirroring reverses the winding.
    const uint32_t mode = drawMode < std::size(kNiDX9Cull) ? drawMode : 0;
    SetRenderState(D3DRS_CULLMODE, kNiDX9Cull[mode][m_bLeftRightSwap ? 1 : 0]);
}

void NiDX9StateCache::SetZBuffer(const NiZBufferProperty* zBuffer)
{
    if (!zBuffer)
    {
        return;
    }
    if (zBuffer->GetZBufferTest())
    {
        SetRenderState(D3DRS_ZENABLE, ZEnableValue());
        SetRenderState(D3DRS_ZFUNC, NiDX9Lookup(kNiDX9TestFunction, zBuffer->GetTestFunction()));
    }
    else
    {
        SetRenderState(D3DRS_ZENABLE, 0);
    }
    // Sent whether or not testing is on, though Direct3D writes no depth while ZENABLE is off. To
    // write without rejecting pixels, a property needs the test on with the always function.
    SetRenderState(D3DRS_ZWRITEENABLE, zBuffer->GetZBufferWrite() ? 1 : 0);
}

void NiDX9StateCache::SetBoneCount(uint16_t bones)
{
    // Direct3D works out the last weight as 1 minus the others, so four bones need three weights
    // and two need one. Counts above 4 are held at the last entry, and 0 turns blending off.
    SetRenderState(D3DRS_VERTEXBLEND,
                   kNiDX9VertexBlend[std::min<size_t>(bones, std::size(kNiDX9VertexBlend) - 1)]);
}

void NiDX9StateCache::SetModelTransform(const NiXform& transform)
{
    const float scale = transform.m_fScale;
    // A scale within one percent of 1 counts as none, which spares the device the work. Any other
    // scale changes the length of the normals and would brighten or darken the lighting unless
    // they are normalized again.
    const bool unscaled = scale >= 0.99f && scale <= 1.01f;
    const bool normalize = !unscaled || m_bForceNormalizeNormals || m_bInternalNormalizeNormals;
    SetRenderState(D3DRS_NORMALIZENORMALS, normalize ? 1 : 0);
}

float NiDX9StateCache::GetDepthBias() const
{
    // Reads the mirror, not the device, and turns the stored bits back into the float that
    // SetDepthBias packed.
    return std::bit_cast<float>(m_akRenderStates[D3DRS_DEPTHBIAS].m_uiCurrent);
}

void NiDX9StateCache::SetDepthBias(float bias)
{
    SetFloatState(D3DRS_DEPTHBIAS, bias);
}

void NiDX9StateCache::SetUseWBuffer(bool use)
{
    // Asking for a w-buffer on a device without one quietly leaves the z-buffer in use. The depth
    // state itself is not sent here.
    m_bUseWBuffer = use && (m_uiFlags & WBUFFER_SUPPORTED);
}

void NiDX9StateCache::SetMaxFogValue(float value)
{
    // Zero, negative and NaN values become a tiny positive one, which keeps the division below
    // finite.
    m_fMaxFogValue = value > 0.0f ? value : 0.00001f;
    // The share of the fog reach to add behind the far plane so that fog there has just this
    // strength: 0.25 gives a factor of 3, and 1 gives 0.
    m_fMaxFogFactor = 1.0f / m_fMaxFogValue - 1.0f;
}

bool NiDX9StateCache::SetCameraNearAndFar(float nearPlane, float farPlane)
{
    // Written as a negation so that NaN is refused along with equal or reversed planes. The old
    // planes stay after a refusal, and an accepted range is above 0, as the division in SetFog
    // needs.
    if (!(nearPlane < farPlane))
    {
        return false;
    }
    m_fCameraNear = nearPlane;
    m_fCameraFar = farPlane;
    m_fCameraDepthRange = farPlane - nearPlane;
    return true;
}

void NiDX9StateCache::InitRenderStates()
{
    // The depth test starts enabled if the device has a stencil or a depth buffer.
    const uint32_t zEnable = (m_uiFlags & STENCIL) ? 1 : ((m_uiFlags & DEPTH_BUFFER) ? 1 : 0);
    for (NiDX9StatePair pair : kNiDX9DefaultRenderStates)
    {
        if (pair.state == D3DRS_ZENABLE)
        {
            pair.value = zEnable;
        }
        // Writes the mirror and calls the device without comparing, because the remembered values
        // mean nothing on a new or reset device. Saved equals current afterwards, so a restore
        // right after this changes nothing.
        m_akRenderStates[pair.state] = {pair.value, pair.value};
        if (m_pkDevice)
        {
            m_pkDevice->SetRenderState(static_cast<D3DRENDERSTATETYPE>(pair.state), pair.value);
        }
    }
}

void NiDX9StateCache::SaveRenderStates()
{
    // There is one saved value for each state, so a second save replaces the first and nested
    // saves do not work.
    for (Pair& pair : m_akRenderStates)
    {
        pair.m_uiSaved = pair.m_uiCurrent;
    }
}

void NiDX9StateCache::RestoreRenderState(D3DRENDERSTATETYPE state)
{
    // NO_VALUE marks a state with nothing saved; sending it would write a meaningless number to
    // the device.
    if (IsRenderState(state, "NiDX9StateCache::RestoreRenderState") &&
        m_akRenderStates[state].m_uiSaved != NO_VALUE)
    {
        SetRenderState(state, m_akRenderStates[state].m_uiSaved);
    }
}

void NiDX9StateCache::RestoreRenderStates()
{
    // Runs over every number in the mirror, including ones that name no Direct3D state; entries
    // whose saved value is NO_VALUE are passed over.
    for (uint32_t state = 0; state < MAX_RENDER_STATES; ++state)
    {
        RestoreRenderState(static_cast<D3DRENDERSTATETYPE>(state));
    }
}

void NiDX9StateCache::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value, bool save)
{
    if (!IsRenderState(state, "NiDX9StateCache::SetRenderState"))
    {
        return;
    }
    Pair& pair = m_akRenderStates[state];
    // Saving comes before the comparison, so a set that changes nothing still replaces the saved
    // value. SetSamplerState does this the other way round.
    if (save)
    {
        pair.m_uiSaved = pair.m_uiCurrent;
    }
    if (pair.m_uiCurrent != value)
    {
        m_pkDevice->SetRenderState(state, value);
        pair.m_uiCurrent = value;
    }
}

uint32_t NiDX9StateCache::GetRenderState(D3DRENDERSTATETYPE state) const
{
    // Answers from the mirror without asking the device. A number out of range is reported and
    // gives NO_VALUE.
    return IsRenderState(state, "NiDX9StateCache::GetRenderState")
               ? m_akRenderStates[state].m_uiCurrent
               : NO_VALUE;
}

// Resets the mirror without calling the device, so it presumes one with no shader bound, as after
// creation or a reset. On another device a later set to null would look unchanged and be skipped.
// The saved format becomes NO_VALUE, which makes RestoreFVF do nothing.
void NiDX9StateCache::InitShaderState()
{
    m_bDeclarationInUse = false;
    m_kFVF = {0, NO_VALUE};
    m_kDeclaration = {};
    m_kVertexShader = {};
    m_kPixelShader = {};
}

namespace {

// Shaders: save first when asked, then only a change reaches the device.
template <class T, class Pair>
void NiDX9SetShader(IDirect3DDevice9* device, HRESULT (IDirect3DDevice9::*set)(T*), Pair& pair,
                    T* shader, bool save)
{
    if (save)
    {
        pair.m_pkSaved = pair.m_pkCurrent;
        // Null is a legitimate shader to save, meaning the fixed pipeline, so a separate flag
        // tells it from nothing saved.
        pair.m_bSaved = true;
    }
    if (shader != pair.m_pkCurrent)
    {
        (device->*set)(shader);
        pair.m_pkCurrent = shader;
    }
}

template <class T, class Pair>
void NiDX9ClearShader(IDirect3DDevice9* device, HRESULT (IDirect3DDevice9::*set)(T*), Pair& pair,
                      T* shader)
{
    // Meant for a shader that is about to go away: it is unbound if current and also dropped as
    // the saved one, so that a restore cannot bind it again. The saved flag stays set, and a
    // restore then binds null.
    if (pair.m_pkCurrent == shader)
    {
        (device->*set)(nullptr);
        pair.m_pkCurrent = nullptr;
    }
    if (pair.m_pkSaved == shader)
    {
        pair.m_pkSaved = nullptr;
    }
}

} // namespace

void NiDX9StateCache::SaveShaderState()
{
    // Covers the vertex format and declaration. The two shaders are saved through the save
    // argument of their own setters.
    m_kFVF.m_uiSaved = m_kFVF.m_uiCurrent;
    m_kDeclaration.m_pkSaved = m_kDeclaration.m_pkCurrent;
    m_kDeclaration.m_bSaved = true;
}

void NiDX9StateCache::RestoreShaderState()
{
    // The two share one slot on the device, so the later call wins. A saved declaration therefore
    // ends up in force, and a null one is ignored by SetDeclaration, which leaves the vertex
    // format standing.
    RestoreFVF();
    RestoreDeclaration();
}

void NiDX9StateCache::SetPixelShader(IDirect3DPixelShader9* shader, bool save)
{
    NiDX9SetShader(m_pkDevice, &IDirect3DDevice9::SetPixelShader, m_kPixelShader, shader, save);
}

void NiDX9StateCache::RestorePixelShader()
{
    if (m_kPixelShader.m_bSaved)
    {
        SetPixelShader(m_kPixelShader.m_pkSaved);
    }
}

void NiDX9StateCache::ClearPixelShader(IDirect3DPixelShader9* shader)
{
    NiDX9ClearShader(m_pkDevice, &IDirect3DDevice9::SetPixelShader, m_kPixelShader, shader);
}

void NiDX9StateCache::SetVertexShader(IDirect3DVertexShader9* shader, bool save)
{
    NiDX9SetShader(m_pkDevice, &IDirect3DDevice9::SetVertexShader, m_kVertexShader, shader, save);
}

void NiDX9StateCache::RestoreVertexShader()
{
    if (m_kVertexShader.m_bSaved)
    {
        SetVertexShader(m_kVertexShader.m_pkSaved);
    }
}

void NiDX9StateCache::ClearVertexShader(IDirect3DVertexShader9* shader)
{
    NiDX9ClearShader(m_pkDevice, &IDirect3DDevice9::SetVertexShader, m_kVertexShader, shader);
}

void NiDX9StateCache::SetFVF(uint32_t fvf, bool save)
{
    // While a declaration is in use even an equal format has to be sent again, because setting the
    // declaration displaced it on the device. A format of 0 is ignored.
    if (fvf == 0 || (!m_bDeclarationInUse && fvf == m_kFVF.m_uiCurrent))
    {
        return;
    }
    m_bDeclarationInUse = false;
    if (save)
    {
        m_kFVF.m_uiSaved = m_kFVF.m_uiCurrent;
    }
    m_kFVF.m_uiCurrent = fvf;
    m_pkDevice->SetFVF(fvf);
}

uint32_t NiDX9StateCache::GetFVF() const
{
    // A declaration in force hides the remembered format, so callers see 0 and not a stale value.
    return m_bDeclarationInUse ? 0 : m_kFVF.m_uiCurrent;
}

void NiDX9StateCache::RestoreFVF()
{
    if (m_kFVF.m_uiSaved != NO_VALUE)
    {
        SetFVF(m_kFVF.m_uiSaved);
    }
}

void NiDX9StateCache::ClearFVF(uint32_t fvf)
{
    // A cleared format falls back to positions only.
    constexpr uint32_t positionOnly = 2;
    // While a declaration is in use the whole call is skipped, so the remembered and saved formats
    // stay as they are.
    if (fvf == 0 || m_bDeclarationInUse)
    {
        return;
    }
    if (m_kFVF.m_uiCurrent == fvf)
    {
        m_kFVF.m_uiCurrent = positionOnly;
        m_pkDevice->SetFVF(positionOnly);
    }
    if (m_kFVF.m_uiSaved == fvf)
    {
        m_kFVF.m_uiSaved = positionOnly;
    }
}

void NiDX9StateCache::SetDeclaration(IDirect3DVertexDeclaration9* declaration, bool save)
{
    // The counterpart of SetFVF: the same declaration is sent again if a vertex format has taken
    // its place since, and null is ignored.
    if (!declaration || (m_bDeclarationInUse && declaration == m_kDeclaration.m_pkCurrent))
    {
        return;
    }
    m_bDeclarationInUse = true;
    if (save)
    {
        m_kDeclaration.m_pkSaved = m_kDeclaration.m_pkCurrent;
        m_kDeclaration.m_bSaved = true;
    }
    m_kDeclaration.m_pkCurrent = declaration;
    m_pkDevice->SetVertexDeclaration(declaration);
}

IDirect3DVertexDeclaration9* NiDX9StateCache::GetDeclaration() const
{
    return m_bDeclarationInUse ? m_kDeclaration.m_pkCurrent : nullptr;
}

void NiDX9StateCache::RestoreDeclaration()
{
    if (m_kDeclaration.m_bSaved)
    {
        SetDeclaration(m_kDeclaration.m_pkSaved);
    }
}

void NiDX9StateCache::ClearDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    if (!declaration || !m_bDeclarationInUse)
    {
        return;
    }
    if (m_kDeclaration.m_pkCurrent == declaration)
    {
        // The device is not told; forgetting the pointer is enough to make SetDeclaration send a
        // new declaration that happens to get the same address. The in-use flag stays set, so
        // GetDeclaration returns null until something else is set.
        m_kDeclaration.m_pkCurrent = nullptr;
    }
    if (m_kDeclaration.m_pkSaved == declaration)
    {
        m_kDeclaration.m_pkSaved = nullptr;
    }
}

void NiDX9StateCache::InitTextureStageState()
{
    // The device's own stage count limits the loop, since a device need not offer every stage the
    // mirror has room for.
    const uint32_t stages = std::min<uint32_t>(m_kCaps.MaxTextureBlendStages, MAX_TEXTURE_STAGES);
    for (uint32_t stage = 0; stage < stages; ++stage)
    {
        for (NiDX9StatePair pair : kNiDX9DefaultStageStates)
        {
            // Only stage 0 starts active, modulating its texture with the current colour; the
            // others are disabled. Each stage reads the texture coordinates of its own number, so
            // stage 2 uses set 2.
            if (stage > 0 && (pair.state == D3DTSS_COLOROP || pair.state == D3DTSS_ALPHAOP))
            {
                pair.value = D3DTOP_DISABLE;
            }
            else if (pair.state == D3DTSS_TEXCOORDINDEX)
            {
                pair.value = stage;
            }
            // As in InitRenderStates, the device is called without a comparison, since its real
            // state is not known here.
            m_akStageStates[stage][pair.state] = {pair.value, pair.value};
            m_pkDevice->SetTextureStageState(
                stage, static_cast<D3DTEXTURESTAGESTATETYPE>(pair.state), pair.value);
        }
    }
    // Pixel shader 2.0 devices sample 16 textures, older ones one per stage.
    const uint32_t samplers =
        m_kCaps.PixelShaderVersion >= D3DPS_VERSION(2, 0) ? MAX_TEXTURE_STAGES : stages;
    for (uint32_t stage = 0; stage < samplers; ++stage)
    {
        for (uint32_t sampler = 0; sampler < SAMP_DEVICE_STATES; ++sampler)
        {
            // A cached value that differs makes the set reach the device.
            const uint32_t value = kNiDX9DefaultSamplerStates[sampler];
            // For a default of 1 the mirror is first given 2, so the set of 1 that follows looks
            // like a change and is sent.
            m_akSamplerStates[stage][sampler] = {value + 1, value + 1};
            SetSamplerState(stage, sampler, value);
            // The saved value still holds the false value + 1 at this point, and a restore would
            // send it to the device.
            m_akSamplerStates[stage][sampler].m_uiSaved = value;
        }
    }
}

void NiDX9StateCache::SaveTextureStageState()
{
    for (auto& stage : m_akStageStates)
    {
        for (Pair& pair : stage)
        {
            pair.m_uiSaved = pair.m_uiCurrent;
        }
    }
    for (auto& stage : m_akSamplerStates)
    {
        for (Pair& pair : stage)
        {
            pair.m_uiSaved = pair.m_uiCurrent;
        }
    }
}

void NiDX9StateCache::RestoreTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state)
{
    // A state with nothing saved is left alone, as in RestoreRenderState.
    if (IsStageState(stage, state, "NiDX9StateCache::RestoreTextureStageState") &&
        m_akStageStates[stage][state].m_uiSaved != NO_VALUE)
    {
        SetTextureStageState(stage, state, m_akStageStates[stage][state].m_uiSaved);
    }
}

void NiDX9StateCache::RestoreTextureStageStates()
{
    // Goes over all stages of the mirror, not just those the device offers, and leaves entries
    // without a saved value untouched.
    for (uint32_t stage = 0; stage < MAX_TEXTURE_STAGES; ++stage)
    {
        for (uint32_t state = 0; state < MAX_STAGE_STATES; ++state)
        {
            RestoreTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(state));
        }
        for (uint32_t sampler = 0; sampler < MAX_SAMPLER_STATES; ++sampler)
        {
            RestoreSamplerState(stage, sampler);
        }
    }
}

void NiDX9StateCache::SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state,
                                           uint32_t value, bool save)
{
    if (!IsStageState(stage, state, "NiDX9StateCache::SetTextureStageState"))
    {
        return;
    }
    Pair& pair = m_akStageStates[stage][state];
    // As with render states, saving happens even if the value turns out to be the same.
    if (save)
    {
        pair.m_uiSaved = pair.m_uiCurrent;
    }
    if (pair.m_uiCurrent != value)
    {
        m_pkDevice->SetTextureStageState(stage, state, value);
        pair.m_uiCurrent = value;
    }
}

uint32_t NiDX9StateCache::GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE state) const
{
    return IsStageState(stage, state, "NiDX9StateCache::GetTextureStageState")
               ? m_akStageStates[stage][state].m_uiCurrent
               : NO_VALUE;
}

void NiDX9StateCache::SetSamplerState(uint32_t stage, uint32_t sampler, uint32_t value, bool save)
{
    if (!IsSamplerState(stage, sampler, "NiDX9StateCache::SetSamplerState"))
    {
        return;
    }
    Pair& pair = m_akSamplerStates[stage][sampler];
    // This exit comes before the save, so setting an equal value leaves the saved one as it was
    // even when a save is asked for.
    if (pair.m_uiCurrent == value)
    {
        return;
    }
    if (save)
    {
        pair.m_uiSaved = pair.m_uiCurrent;
    }
    pair.m_uiCurrent = value;
    // Engine sampler indices start at 0 and Direct3D's at 1, in the same order, so index 4 is sent
    // as 5, the magnification filter. Indices from SAMP_DEVICE_STATES on are kept in the mirror
    // alone and never sent.
    if (sampler < SAMP_DEVICE_STATES)
    {
        m_pkDevice->SetSamplerState(stage, static_cast<D3DSAMPLERSTATETYPE>(sampler + 1), value);
    }
}

uint32_t NiDX9StateCache::GetSamplerState(uint32_t stage, uint32_t sampler) const
{
    return IsSamplerState(stage, sampler, "NiDX9StateCache::GetSamplerState")
               ? m_akSamplerStates[stage][sampler].m_uiCurrent
               : NO_VALUE;
}

void NiDX9StateCache::RestoreSamplerState(uint32_t stage, uint32_t sampler)
{
    if (IsSamplerState(stage, sampler, "NiDX9StateCache::RestoreSamplerState") &&
        m_akSamplerStates[stage][sampler].m_uiSaved != NO_VALUE)
    {
        SetSamplerState(stage, sampler, m_akSamplerStates[stage][sampler].m_uiSaved);
    }
}

void NiDX9StateCache::ClearTextures()
{
    // Clears the mirror without unbinding, so it fits a device that has no textures bound, as
    // after creation or a reset.
    m_apkTextures.fill(nullptr);
}

void NiDX9StateCache::SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture)
{
    if (!NiDX9InRange(stage, MAX_TEXTURE_STAGES, "NiDX9StateCache::SetTexture", "texture stage"))
    {
        return;
    }
    if (m_apkTextures[stage] != texture)
    {
        m_pkDevice->SetTexture(stage, texture);
        m_apkTextures[stage] = texture;
    }
}

IDirect3DBaseTexture9* NiDX9StateCache::GetTexture(uint32_t stage) const
{
    // A stage out of range gives null without a report, unlike the state getters.
    return stage < MAX_TEXTURE_STAGES ? m_apkTextures[stage] : nullptr;
}

void NiDX9StateCache::RemoveTexture(IDirect3DBaseTexture9* texture)
{
    for (uint32_t stage = 0; stage < MAX_TEXTURE_STAGES; ++stage)
    {
        // One texture may sit in several stages, so the search goes on after a match. Unbinding
        // through SetTexture makes the device drop its reference as well; a null texture matches
        // nothing.
        if (texture && m_apkTextures[stage] == texture)
        {
            SetTexture(stage, nullptr);
        }
    }
}

void NiDX9StateCache::SetSoftwareVertexProcessing(bool software)
{
    // Only a mixed device can switch; shaders belong to one processing mode.
    if (!m_bMixedVertexProcessing || software == m_bSoftwareVertexProcessing)
    {
        return;
    }
    m_pkDevice->SetSoftwareVertexProcessing(software ? TRUE : FALSE);
    m_bSoftwareVertexProcessing = software;
    // Unbinds whichever vertex shader is current and forgets it if it was also the saved one, so
    // the next SetVertexShader reaches the device in the new mode. The pixel shader is not
    // affected.
    ClearVertexShader(m_kVertexShader.m_pkCurrent);
}

// Brings device and mirror to a known start, for a new device or one that has been reset.
// Direct3D's defaults go first because they are sent without comparison and fill the mirror; the
// engine's own defaults then go through SetRenderState, which needs that mirror. The cull mode,
// for example, changes from counterclockwise to clockwise and is sent, while the fill mode is
// already solid and costs no call.
void NiDX9StateCache::InitRenderState()
{
    InitRenderStates();
    InitShaderState();
    InitTextureStageState();
    ClearTextures();
    ResetMaterialCache();

    const bool tableFog = (m_uiFlags & TABLE_FOG) != 0;
    m_bUseWBuffer = m_bWantWBuffer && (m_uiFlags & WBUFFER_SUPPORTED);
    const NiDX9StatePair engineDefaults[] = {
        {D3DRS_CULLMODE, D3DCULL_CW},
        {D3DRS_FILLMODE, D3DFILL_SOLID},
        {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
        {D3DRS_ALPHABLENDENABLE, 0},
        {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
        {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
        {D3DRS_ALPHATESTENABLE, 0},
        {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_ALPHAREF, 0},
        {D3DRS_ZFUNC, D3DCMP_ALWAYS},
        {D3DRS_ZWRITEENABLE, 0},
        {D3DRS_DITHERENABLE, 0},
        {D3DRS_SPECULARENABLE, 0},
        {D3DRS_FOGENABLE, 0},
        {D3DRS_FOGTABLEMODE, tableFog ? uint32_t{D3DFOG_LINEAR} : uint32_t{D3DFOG_NONE}},
        {D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR},
        {D3DRS_RANGEFOGENABLE, 0},
        {D3DRS_FOGCOLOR, 0},
        {D3DRS_NORMALIZENORMALS, 1},
        {D3DRS_ZENABLE, ZEnableValue()},
        {D3DRS_COLORVERTEX, 1}};
    for (const NiDX9StatePair& pair : engineDefaults)
    {
        SetRenderState(static_cast<D3DRENDERSTATETYPE>(pair.state), pair.value);
    }
    // Resets the colour that SetFog compares with; the device receives the packed value when fog
    // is next enabled.
    SetFogColor(NiColor());
}
