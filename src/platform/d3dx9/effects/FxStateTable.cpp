/*
 * Turns the names an effect writes in its state assignments into Direct3D 9 numbers, ignoring
 * case. FindState looks up the name on the left of the "=" and yields the group the state belongs
 * to, its number in that group and the kind of value it takes. That kind is then the key FindValue
 * needs to read a name on the right. For "CullMode = CCW" the first call gives D3DRS_CULLMODE with
 * kind Cull, and the second, given Cull and "CCW", gives D3DCULL_CCW, which is 3. Both search
 * constant tables and keep nothing between calls.
 */
#include "platform/d3dx9/effects/FxStateTable.h"

#include <strings.h>

namespace {
// One row of the state table. FindState hands out a pointer to the info half alone, so a caller
// never sees the spelling stored here and has to keep its own if it wants the name for an error
// message.
struct NamedState
{
    // A null-terminated literal, because SameName measures it with char_traits::length. Its
    // capitals are for readers only, since the comparison ignores case.
    const char* name;
    // Filled in the order group, Direct3D number, value kind. The group can't be dropped, because
    // the numbers overlap between groups: D3DTSS_COLOROP and D3DSAMP_ADDRESSU are both 1.
    FxStateInfo info;
};

// Short names that keep the rows below readable. Rows of this group hold D3DRS_ numbers, which
// Direct3D sets for the whole device, without an index.
constexpr EffectStateKind kRender = EffectStateKind::Render;
// Rows of this group hold D3DTSS_ numbers, which Direct3D sets per texture stage, so the number
// alone does not say where the state goes.
constexpr EffectStateKind kStage = EffectStateKind::TextureStage;
// Rows of this group hold D3DSAMP_ numbers, which Direct3D sets per sampler.
constexpr EffectStateKind kSampler = EffectStateKind::Sampler;

// The search takes the first match over all three groups, so a name must be unique in the whole
// table, not just within its group; a second row with the same name would never be reached. The
// order of rows has no other effect. The value kind must suit what Direct3D reads from the DWORD:
// FogStart, DepthBias or MipMapLodBias carry the bits of a float and are marked Float, while
// FogColor, StencilRef or MaxMipLevel are plain integers and are marked Number. Kinds such as
// Blend or Compare instead select which rows of kValues may be named.
const NamedState kStates[] = {
    {"ZEnable", {kRender, D3DRS_ZENABLE, FxValueKind::ZBuffer}},
    {"FillMode", {kRender, D3DRS_FILLMODE, FxValueKind::Fill}},
    {"ShadeMode", {kRender, D3DRS_SHADEMODE, FxValueKind::Shade}},
    {"ZWriteEnable", {kRender, D3DRS_ZWRITEENABLE, FxValueKind::Bool}},
    {"AlphaTestEnable", {kRender, D3DRS_ALPHATESTENABLE, FxValueKind::Bool}},
    {"LastPixel", {kRender, D3DRS_LASTPIXEL, FxValueKind::Bool}},
    {"SrcBlend", {kRender, D3DRS_SRCBLEND, FxValueKind::Blend}},
    {"DestBlend", {kRender, D3DRS_DESTBLEND, FxValueKind::Blend}},
    {"CullMode", {kRender, D3DRS_CULLMODE, FxValueKind::Cull}},
    {"ZFunc", {kRender, D3DRS_ZFUNC, FxValueKind::Compare}},
    {"AlphaRef", {kRender, D3DRS_ALPHAREF, FxValueKind::Number}},
    {"AlphaFunc", {kRender, D3DRS_ALPHAFUNC, FxValueKind::Compare}},
    {"DitherEnable", {kRender, D3DRS_DITHERENABLE, FxValueKind::Bool}},
    {"AlphaBlendEnable", {kRender, D3DRS_ALPHABLENDENABLE, FxValueKind::Bool}},
    {"FogEnable", {kRender, D3DRS_FOGENABLE, FxValueKind::Bool}},
    {"SpecularEnable", {kRender, D3DRS_SPECULARENABLE, FxValueKind::Bool}},
    {"FogColor", {kRender, D3DRS_FOGCOLOR, FxValueKind::Number}},
    {"FogTableMode", {kRender, D3DRS_FOGTABLEMODE, FxValueKind::FogMode}},
    {"FogStart", {kRender, D3DRS_FOGSTART, FxValueKind::Float}},
    {"FogEnd", {kRender, D3DRS_FOGEND, FxValueKind::Float}},
    {"FogDensity", {kRender, D3DRS_FOGDENSITY, FxValueKind::Float}},
    {"RangeFogEnable", {kRender, D3DRS_RANGEFOGENABLE, FxValueKind::Bool}},
    {"StencilEnable", {kRender, D3DRS_STENCILENABLE, FxValueKind::Bool}},
    {"StencilFail", {kRender, D3DRS_STENCILFAIL, FxValueKind::StencilOp}},
    {"StencilZFail", {kRender, D3DRS_STENCILZFAIL, FxValueKind::StencilOp}},
    {"StencilPass", {kRender, D3DRS_STENCILPASS, FxValueKind::StencilOp}},
    {"StencilFunc", {kRender, D3DRS_STENCILFUNC, FxValueKind::Compare}},
    {"StencilRef", {kRender, D3DRS_STENCILREF, FxValueKind::Number}},
    {"StencilMask", {kRender, D3DRS_STENCILMASK, FxValueKind::Number}},
    {"StencilWriteMask", {kRender, D3DRS_STENCILWRITEMASK, FxValueKind::Number}},
    {"TextureFactor", {kRender, D3DRS_TEXTUREFACTOR, FxValueKind::Number}},
    {"Wrap0", {kRender, D3DRS_WRAP0, FxValueKind::Number}},
    {"Wrap1", {kRender, D3DRS_WRAP1, FxValueKind::Number}},
    {"Wrap2", {kRender, D3DRS_WRAP2, FxValueKind::Number}},
    {"Wrap3", {kRender, D3DRS_WRAP3, FxValueKind::Number}},
    {"Wrap4", {kRender, D3DRS_WRAP4, FxValueKind::Number}},
    {"Wrap5", {kRender, D3DRS_WRAP5, FxValueKind::Number}},
    {"Wrap6", {kRender, D3DRS_WRAP6, FxValueKind::Number}},
    {"Wrap7", {kRender, D3DRS_WRAP7, FxValueKind::Number}},
    {"Clipping", {kRender, D3DRS_CLIPPING, FxValueKind::Bool}},
    {"Lighting", {kRender, D3DRS_LIGHTING, FxValueKind::Bool}},
    {"Ambient", {kRender, D3DRS_AMBIENT, FxValueKind::Number}},
    {"FogVertexMode", {kRender, D3DRS_FOGVERTEXMODE, FxValueKind::FogMode}},
    {"ColorVertex", {kRender, D3DRS_COLORVERTEX, FxValueKind::Bool}},
    {"LocalViewer", {kRender, D3DRS_LOCALVIEWER, FxValueKind::Bool}},
    {"NormalizeNormals", {kRender, D3DRS_NORMALIZENORMALS, FxValueKind::Bool}},
    {"DiffuseMaterialSource", {kRender, D3DRS_DIFFUSEMATERIALSOURCE, FxValueKind::MaterialSource}},
    {"SpecularMaterialSource",
     {kRender, D3DRS_SPECULARMATERIALSOURCE, FxValueKind::MaterialSource}},
    {"AmbientMaterialSource", {kRender, D3DRS_AMBIENTMATERIALSOURCE, FxValueKind::MaterialSource}},
    {"EmissiveMaterialSource",
     {kRender, D3DRS_EMISSIVEMATERIALSOURCE, FxValueKind::MaterialSource}},
    {"VertexBlend", {kRender, D3DRS_VERTEXBLEND, FxValueKind::VertexBlend}},
    {"ClipPlaneEnable", {kRender, D3DRS_CLIPPLANEENABLE, FxValueKind::Number}},
    {"PointSize", {kRender, D3DRS_POINTSIZE, FxValueKind::Float}},
    {"PointSize_Min", {kRender, D3DRS_POINTSIZE_MIN, FxValueKind::Float}},
    {"PointSpriteEnable", {kRender, D3DRS_POINTSPRITEENABLE, FxValueKind::Bool}},
    {"PointScaleEnable", {kRender, D3DRS_POINTSCALEENABLE, FxValueKind::Bool}},
    {"PointScale_A", {kRender, D3DRS_POINTSCALE_A, FxValueKind::Float}},
    {"PointScale_B", {kRender, D3DRS_POINTSCALE_B, FxValueKind::Float}},
    {"PointScale_C", {kRender, D3DRS_POINTSCALE_C, FxValueKind::Float}},
    {"MultiSampleAntialias", {kRender, D3DRS_MULTISAMPLEANTIALIAS, FxValueKind::Bool}},
    {"MultiSampleMask", {kRender, D3DRS_MULTISAMPLEMASK, FxValueKind::Number}},
    {"PointSize_Max", {kRender, D3DRS_POINTSIZE_MAX, FxValueKind::Float}},
    {"IndexedVertexBlendEnable", {kRender, D3DRS_INDEXEDVERTEXBLENDENABLE, FxValueKind::Bool}},
    {"ColorWriteEnable", {kRender, D3DRS_COLORWRITEENABLE, FxValueKind::ColorWrite}},
    {"TweenFactor", {kRender, D3DRS_TWEENFACTOR, FxValueKind::Float}},
    {"BlendOp", {kRender, D3DRS_BLENDOP, FxValueKind::BlendOp}},
    {"ScissorTestEnable", {kRender, D3DRS_SCISSORTESTENABLE, FxValueKind::Bool}},
    {"SlopeScaleDepthBias", {kRender, D3DRS_SLOPESCALEDEPTHBIAS, FxValueKind::Float}},
    {"AntialiasedLineEnable", {kRender, D3DRS_ANTIALIASEDLINEENABLE, FxValueKind::Bool}},
    {"TwoSidedStencilMode", {kRender, D3DRS_TWOSIDEDSTENCILMODE, FxValueKind::Bool}},
    {"CCW_StencilFail", {kRender, D3DRS_CCW_STENCILFAIL, FxValueKind::StencilOp}},
    {"CCW_StencilZFail", {kRender, D3DRS_CCW_STENCILZFAIL, FxValueKind::StencilOp}},
    {"CCW_StencilPass", {kRender, D3DRS_CCW_STENCILPASS, FxValueKind::StencilOp}},
    {"CCW_StencilFunc", {kRender, D3DRS_CCW_STENCILFUNC, FxValueKind::Compare}},
    {"ColorWriteEnable1", {kRender, D3DRS_COLORWRITEENABLE1, FxValueKind::ColorWrite}},
    {"ColorWriteEnable2", {kRender, D3DRS_COLORWRITEENABLE2, FxValueKind::ColorWrite}},
    {"ColorWriteEnable3", {kRender, D3DRS_COLORWRITEENABLE3, FxValueKind::ColorWrite}},
    {"BlendFactor", {kRender, D3DRS_BLENDFACTOR, FxValueKind::Number}},
    {"SRGBWriteEnable", {kRender, D3DRS_SRGBWRITEENABLE, FxValueKind::Bool}},
    {"DepthBias", {kRender, D3DRS_DEPTHBIAS, FxValueKind::Float}},
    {"SeparateAlphaBlendEnable", {kRender, D3DRS_SEPARATEALPHABLENDENABLE, FxValueKind::Bool}},
    {"SrcBlendAlpha", {kRender, D3DRS_SRCBLENDALPHA, FxValueKind::Blend}},
    {"DestBlendAlpha", {kRender, D3DRS_DESTBLENDALPHA, FxValueKind::Blend}},
    {"BlendOpAlpha", {kRender, D3DRS_BLENDOPALPHA, FxValueKind::BlendOp}},

    {"ColorOp", {kStage, D3DTSS_COLOROP, FxValueKind::TextureOp}},
    {"ColorArg0", {kStage, D3DTSS_COLORARG0, FxValueKind::TextureArg}},
    {"ColorArg1", {kStage, D3DTSS_COLORARG1, FxValueKind::TextureArg}},
    {"ColorArg2", {kStage, D3DTSS_COLORARG2, FxValueKind::TextureArg}},
    {"AlphaOp", {kStage, D3DTSS_ALPHAOP, FxValueKind::TextureOp}},
    {"AlphaArg0", {kStage, D3DTSS_ALPHAARG0, FxValueKind::TextureArg}},
    {"AlphaArg1", {kStage, D3DTSS_ALPHAARG1, FxValueKind::TextureArg}},
    {"AlphaArg2", {kStage, D3DTSS_ALPHAARG2, FxValueKind::TextureArg}},
    {"ResultArg", {kStage, D3DTSS_RESULTARG, FxValueKind::TextureArg}},
    {"BumpEnvMat00", {kStage, D3DTSS_BUMPENVMAT00, FxValueKind::Float}},
    {"BumpEnvMat01", {kStage, D3DTSS_BUMPENVMAT01, FxValueKind::Float}},
    {"BumpEnvMat10", {kStage, D3DTSS_BUMPENVMAT10, FxValueKind::Float}},
    {"BumpEnvMat11", {kStage, D3DTSS_BUMPENVMAT11, FxValueKind::Float}},
    {"BumpEnvLScale", {kStage, D3DTSS_BUMPENVLSCALE, FxValueKind::Float}},
    {"BumpEnvLOffset", {kStage, D3DTSS_BUMPENVLOFFSET, FxValueKind::Float}},
    {"TexCoordIndex", {kStage, D3DTSS_TEXCOORDINDEX, FxValueKind::Number}},
    {"TextureTransformFlags", {kStage, D3DTSS_TEXTURETRANSFORMFLAGS, FxValueKind::TransformFlags}},
    {"Constant", {kStage, D3DTSS_CONSTANT, FxValueKind::Number}},

    {"AddressU", {kSampler, D3DSAMP_ADDRESSU, FxValueKind::Address}},
    {"AddressV", {kSampler, D3DSAMP_ADDRESSV, FxValueKind::Address}},
    {"AddressW", {kSampler, D3DSAMP_ADDRESSW, FxValueKind::Address}},
    {"BorderColor", {kSampler, D3DSAMP_BORDERCOLOR, FxValueKind::Number}},
    {"MagFilter", {kSampler, D3DSAMP_MAGFILTER, FxValueKind::Filter}},
    {"MinFilter", {kSampler, D3DSAMP_MINFILTER, FxValueKind::Filter}},
    {"MipFilter", {kSampler, D3DSAMP_MIPFILTER, FxValueKind::Filter}},
    {"MipMapLodBias", {kSampler, D3DSAMP_MIPMAPLODBIAS, FxValueKind::Float}},
    {"MaxMipLevel", {kSampler, D3DSAMP_MAXMIPLEVEL, FxValueKind::Number}},
    {"MaxAnisotropy", {kSampler, D3DSAMP_MAXANISOTROPY, FxValueKind::Number}},
    {"SRGBTexture", {kSampler, D3DSAMP_SRGBTEXTURE, FxValueKind::Bool}},
};

// One row of the value table. Kind and name form the key together, as neither is unique alone.
struct NamedValue
{
    // Limits the row to states of this kind. Several states can share one set of rows this way:
    // SrcBlend, DestBlend and their Alpha variants all use the Blend rows, so a new blend name is
    // added once.
    FxValueKind kind;
    // Compared like a state name, as a whole and without regard to case.
    const char* name;
    // The number as Direct3D defines it. Zero is a legitimate value here (D3DFOG_NONE, for
    // example), so it can't serve as a sign that nothing was found.
    DWORD value;
};

// The same word may stand under several kinds with different numbers: "Zero" is 1 as a Blend and 2
// as a StencilOp, and "Add" is 1 as a BlendOp and 7 as a TextureOp. Most kinds are plain
// enumerations, but the ColorWrite rows are single bits meant to be ORed, so Red with Blue is 1 |
// 4 = 5. TextureArg and TransformFlags mix both: Complement and AlphaReplicate modify a base
// argument, and Projected is added to a count. Bool, Number and Float have no rows, so for them
// FindValue knows only "true" and "false".
const NamedValue kValues[] = {
    {FxValueKind::Blend, "Zero", D3DBLEND_ZERO},
    {FxValueKind::Blend, "One", D3DBLEND_ONE},
    {FxValueKind::Blend, "SrcColor", D3DBLEND_SRCCOLOR},
    {FxValueKind::Blend, "InvSrcColor", D3DBLEND_INVSRCCOLOR},
    {FxValueKind::Blend, "SrcAlpha", D3DBLEND_SRCALPHA},
    {FxValueKind::Blend, "InvSrcAlpha", D3DBLEND_INVSRCALPHA},
    {FxValueKind::Blend, "DestAlpha", D3DBLEND_DESTALPHA},
    {FxValueKind::Blend, "InvDestAlpha", D3DBLEND_INVDESTALPHA},
    {FxValueKind::Blend, "DestColor", D3DBLEND_DESTCOLOR},
    {FxValueKind::Blend, "InvDestColor", D3DBLEND_INVDESTCOLOR},
    {FxValueKind::Blend, "SrcAlphaSat", D3DBLEND_SRCALPHASAT},
    {FxValueKind::Blend, "BothSrcAlpha", D3DBLEND_BOTHSRCALPHA},
    {FxValueKind::Blend, "BothInvSrcAlpha", D3DBLEND_BOTHINVSRCALPHA},
    {FxValueKind::Blend, "BlendFactor", D3DBLEND_BLENDFACTOR},
    {FxValueKind::Blend, "InvBlendFactor", D3DBLEND_INVBLENDFACTOR},
    {FxValueKind::BlendOp, "Add", D3DBLENDOP_ADD},
    {FxValueKind::BlendOp, "Subtract", D3DBLENDOP_SUBTRACT},
    {FxValueKind::BlendOp, "RevSubtract", D3DBLENDOP_REVSUBTRACT},
    {FxValueKind::BlendOp, "Min", D3DBLENDOP_MIN},
    {FxValueKind::BlendOp, "Max", D3DBLENDOP_MAX},
    {FxValueKind::Compare, "Never", D3DCMP_NEVER},
    {FxValueKind::Compare, "Less", D3DCMP_LESS},
    {FxValueKind::Compare, "Equal", D3DCMP_EQUAL},
    {FxValueKind::Compare, "LessEqual", D3DCMP_LESSEQUAL},
    {FxValueKind::Compare, "Greater", D3DCMP_GREATER},
    {FxValueKind::Compare, "NotEqual", D3DCMP_NOTEQUAL},
    {FxValueKind::Compare, "GreaterEqual", D3DCMP_GREATEREQUAL},
    {FxValueKind::Compare, "Always", D3DCMP_ALWAYS},
    {FxValueKind::Cull, "None", D3DCULL_NONE},
    {FxValueKind::Cull, "CW", D3DCULL_CW},
    {FxValueKind::Cull, "CCW", D3DCULL_CCW},
    {FxValueKind::Fill, "Point", D3DFILL_POINT},
    {FxValueKind::Fill, "Wireframe", D3DFILL_WIREFRAME},
    {FxValueKind::Fill, "Solid", D3DFILL_SOLID},
    {FxValueKind::Shade, "Flat", D3DSHADE_FLAT},
    {FxValueKind::Shade, "Gouraud", D3DSHADE_GOURAUD},
    {FxValueKind::Shade, "Phong", D3DSHADE_PHONG},
    {FxValueKind::StencilOp, "Keep", D3DSTENCILOP_KEEP},
    {FxValueKind::StencilOp, "Zero", D3DSTENCILOP_ZERO},
    {FxValueKind::StencilOp, "Replace", D3DSTENCILOP_REPLACE},
    {FxValueKind::StencilOp, "IncrSat", D3DSTENCILOP_INCRSAT},
    {FxValueKind::StencilOp, "DecrSat", D3DSTENCILOP_DECRSAT},
    {FxValueKind::StencilOp, "Invert", D3DSTENCILOP_INVERT},
    {FxValueKind::StencilOp, "Incr", D3DSTENCILOP_INCR},
    {FxValueKind::StencilOp, "Decr", D3DSTENCILOP_DECR},
    {FxValueKind::FogMode, "None", D3DFOG_NONE},
    {FxValueKind::FogMode, "Exp", D3DFOG_EXP},
    {FxValueKind::FogMode, "Exp2", D3DFOG_EXP2},
    {FxValueKind::FogMode, "Linear", D3DFOG_LINEAR},
    {FxValueKind::ZBuffer, "UseW", D3DZB_USEW},
    {FxValueKind::MaterialSource, "Material", D3DMCS_MATERIAL},
    {FxValueKind::MaterialSource, "Color1", D3DMCS_COLOR1},
    {FxValueKind::MaterialSource, "Color2", D3DMCS_COLOR2},
    {FxValueKind::VertexBlend, "Disable", D3DVBF_DISABLE},
    {FxValueKind::VertexBlend, "1Weights", D3DVBF_1WEIGHTS},
    {FxValueKind::VertexBlend, "2Weights", D3DVBF_2WEIGHTS},
    {FxValueKind::VertexBlend, "3Weights", D3DVBF_3WEIGHTS},
    {FxValueKind::VertexBlend, "Tweening", D3DVBF_TWEENING},
    {FxValueKind::VertexBlend, "0Weights", D3DVBF_0WEIGHTS},
    {FxValueKind::ColorWrite, "Red", 1},
    {FxValueKind::ColorWrite, "Green", 2},
    {FxValueKind::ColorWrite, "Blue", 4},
    {FxValueKind::ColorWrite, "Alpha", 8},
    {FxValueKind::TextureOp, "Disable", D3DTOP_DISABLE},
    {FxValueKind::TextureOp, "SelectArg1", D3DTOP_SELECTARG1},
    {FxValueKind::TextureOp, "SelectArg2", D3DTOP_SELECTARG2},
    {FxValueKind::TextureOp, "Modulate", D3DTOP_MODULATE},
    {FxValueKind::TextureOp, "Modulate2x", D3DTOP_MODULATE2X},
    {FxValueKind::TextureOp, "Modulate4x", D3DTOP_MODULATE4X},
    {FxValueKind::TextureOp, "Add", D3DTOP_ADD},
    {FxValueKind::TextureOp, "AddSigned", D3DTOP_ADDSIGNED},
    {FxValueKind::TextureOp, "AddSigned2x", D3DTOP_ADDSIGNED2X},
    {FxValueKind::TextureOp, "Subtract", D3DTOP_SUBTRACT},
    {FxValueKind::TextureOp, "AddSmooth", D3DTOP_ADDSMOOTH},
    {FxValueKind::TextureOp, "BlendDiffuseAlpha", D3DTOP_BLENDDIFFUSEALPHA},
    {FxValueKind::TextureOp, "BlendTextureAlpha", D3DTOP_BLENDTEXTUREALPHA},
    {FxValueKind::TextureOp, "BlendFactorAlpha", D3DTOP_BLENDFACTORALPHA},
    {FxValueKind::TextureOp, "BlendTextureAlphaPM", D3DTOP_BLENDTEXTUREALPHAPM},
    {FxValueKind::TextureOp, "BlendCurrentAlpha", D3DTOP_BLENDCURRENTALPHA},
    {FxValueKind::TextureOp, "PreModulate", D3DTOP_PREMODULATE},
    {FxValueKind::TextureOp, "ModulateAlpha_AddColor", D3DTOP_MODULATEALPHA_ADDCOLOR},
    {FxValueKind::TextureOp, "ModulateColor_AddAlpha", D3DTOP_MODULATECOLOR_ADDALPHA},
    {FxValueKind::TextureOp, "ModulateInvAlpha_AddColor", D3DTOP_MODULATEINVALPHA_ADDCOLOR},
    {FxValueKind::TextureOp, "ModulateInvColor_AddAlpha", D3DTOP_MODULATEINVCOLOR_ADDALPHA},
    {FxValueKind::TextureOp, "BumpEnvMap", D3DTOP_BUMPENVMAP},
    {FxValueKind::TextureOp, "BumpEnvMapLuminance", D3DTOP_BUMPENVMAPLUMINANCE},
    {FxValueKind::TextureOp, "DotProduct3", D3DTOP_DOTPRODUCT3},
    {FxValueKind::TextureOp, "MultiplyAdd", D3DTOP_MULTIPLYADD},
    {FxValueKind::TextureOp, "Lerp", D3DTOP_LERP},
    {FxValueKind::TextureArg, "Diffuse", D3DTA_DIFFUSE},
    {FxValueKind::TextureArg, "Current", D3DTA_CURRENT},
    {FxValueKind::TextureArg, "Texture", D3DTA_TEXTURE},
    {FxValueKind::TextureArg, "TFactor", D3DTA_TFACTOR},
    {FxValueKind::TextureArg, "Specular", D3DTA_SPECULAR},
    {FxValueKind::TextureArg, "Temp", D3DTA_TEMP},
    {FxValueKind::TextureArg, "Constant", D3DTA_CONSTANT},
    {FxValueKind::TextureArg, "Complement", D3DTA_COMPLEMENT},
    {FxValueKind::TextureArg, "AlphaReplicate", D3DTA_ALPHAREPLICATE},
    {FxValueKind::TransformFlags, "Disable", D3DTTFF_DISABLE},
    {FxValueKind::TransformFlags, "Count1", D3DTTFF_COUNT1},
    {FxValueKind::TransformFlags, "Count2", D3DTTFF_COUNT2},
    {FxValueKind::TransformFlags, "Count3", D3DTTFF_COUNT3},
    {FxValueKind::TransformFlags, "Count4", D3DTTFF_COUNT4},
    {FxValueKind::TransformFlags, "Projected", D3DTTFF_PROJECTED},
    {FxValueKind::Address, "Wrap", D3DTADDRESS_WRAP},
    {FxValueKind::Address, "Mirror", D3DTADDRESS_MIRROR},
    {FxValueKind::Address, "Clamp", D3DTADDRESS_CLAMP},
    {FxValueKind::Address, "Border", D3DTADDRESS_BORDER},
    {FxValueKind::Address, "MirrorOnce", D3DTADDRESS_MIRRORONCE},
    {FxValueKind::Filter, "None", D3DTEXF_NONE},
    {FxValueKind::Filter, "Point", D3DTEXF_POINT},
    {FxValueKind::Filter, "Linear", D3DTEXF_LINEAR},
    {FxValueKind::Filter, "Anisotropic", D3DTEXF_ANISOTROPIC},
};

// Tells whether the two names are equal apart from case. The first is a view that need not end in
// a null, so its length must come from size(); the second must be a null-terminated string.
bool SameName(std::string_view a, const char* b)
{
    // The lengths are compared first for two reasons. Without that, strncasecmp over a.size()
    // characters would accept a prefix, so "Exp" would match "Exp2" and "ColorWriteEnable" would
    // match "ColorWriteEnable1". It also means that an empty name matches no row, as no row has an
    // empty name, and strncasecmp is not reached with the data pointer of an empty view. The bound
    // a.size() keeps the read inside the view.
    return a.size() == std::char_traits<char>::length(b) && strncasecmp(a.data(), b, a.size()) == 0;
}
} // namespace

// Returns null for an unknown name, which the caller must check before using the result. Whether
// the state makes sense where it was written is not checked: "AddressU" is found just as "ZEnable"
// is, and the caller has to look at the group in the result to tell them apart.
const FxStateInfo* FxStateTable::FindState(std::string_view name)
{
    // A linear scan, so the cost grows with the table, and an unknown name is compared with every
    // row.
    for (const NamedState& state : kStates)
    {
        if (SameName(name, state.name))
        {
            // Points into the static table: it stays valid for the rest of the program, and the
            // caller must not free it.
            return &state.info;
        }
    }
    return nullptr;
}

// Resolves a single name and writes value only on success; on false it keeps whatever the caller
// had in it. Numbers and combinations are not understood here: "Red | Green" has to be split by
// the caller, who looks up each name and ORs the results, 1 | 2 = 3.
bool FxStateTable::FindValue(FxValueKind kind, std::string_view name, DWORD& value)
{
    // Tested before the table and without looking at kind, so these two words work for every
    // state. ZEnable relies on this: the ZBuffer kind has only the "UseW" row, and 1 and 0 are the
    // values of D3DZB_TRUE and D3DZB_FALSE. A row named "true" or "false" in kValues would never
    // be reached.
    if (SameName(name, "true") || SameName(name, "false"))
    {
        // One comparison is enough here, since a name that got this far and is not "true" must be
        // "false".
        value = SameName(name, "true") ? 1 : 0;
        return true;
    }
    for (const NamedValue& named : kValues)
    {
        // The kind is compared first, which is cheap and skips the string comparison for most
        // rows. It is also what keeps "None" apart: 1 for Cull, but 0 for FogMode and Filter.
        if (named.kind == kind && SameName(name, named.name))
        {
            value = named.value;
            return true;
        }
    }
    // Also reached when the name exists only under another kind, such as "Gouraud" asked for as a
    // Blend.
    return false;
}
