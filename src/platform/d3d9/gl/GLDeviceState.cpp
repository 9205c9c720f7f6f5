/*
 * Turns stored Direct3D 9 state into what a GL draw needs: the key that describes a fixed-function
 * program, the uniform values, the context's pipeline state and the parameters of sampler objects.
 * States are kept as raw DWORDs; those that stand for floats hold the float's bits and are copied
 * out bit for bit. SetDefaults fills the store, and the other methods are const and only read it.
 * The key and the uniforms number lights through the same ActiveLights list, so both have to be
 * taken from the same state for a draw. Uniforms go to the program GL has in use, which the caller
 * must bind first.
 */
#include "platform/d3d9/gl/GLDeviceState.h"

#include "platform/d3d9/gl/GLApi.h"
#include "platform/d3d9/gl/shaders/GLProgram.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

D3DMATRIX IdentityMatrix()
{
    D3DMATRIX m;
    for (int i = 0; i < 4; ++i)
    {
        m.m[i][i] = 1.0f;
    }
    return m;
}

// A D3DCOLOR holds alpha in its top byte, while GL takes red first, so the bytes are reordered as
// well as scaled to 0..1. For example 0x80FF4000 gives red 1.0, green 64/255 = 0.251, blue 0.0 and
// alpha 128/255 = 0.502.
std::array<float, 4> ColourOf(DWORD argb)
{
    return {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f,
            float(argb & 0xFF) / 255.0f, float(argb >> 24) / 255.0f};
}

// Row vector times matrix: Direct3D's transform of a point (w 1) or direction (w 0).
std::array<float, 3> TransformRow(const D3DMATRIX& m, const D3DVECTOR& v, float w)
{
    std::array<float, 3> out{};
    for (int c = 0; c < 3; ++c)
    {
        // Row 3 holds the translation, so w 1 moves a point by it and w 0 leaves a direction
        // unmoved. The fourth output component is not computed, which suits affine matrices such
        // as a view matrix but not a projection.
        out[c] = v.x * m.m[0][c] + v.y * m.m[1][c] + v.z * m.m[2][c] + w * m.m[3][c];
    }
    return out;
}

// D3DCMP values run from 1 to 8 in the table's order, hence the index func - 1: D3DCMP_LESSEQUAL
// (4) picks entry 3, GL_LEQUAL. Zero and values above 8 become GL_ALWAYS, so a bad value lets
// everything pass rather than reading outside the table.
GLenum GLCompare(DWORD func)
{
    static const GLenum kFuncs[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return func >= 1 && func <= 8 ? kFuncs[func - 1] : GL_ALWAYS;
}

// Entries 12 and 13 are BOTHSRCALPHA and BOTHINVSRCALPHA; the table can give only their source
// half, and BlendFactors supplies the destination half. Values outside 1..15 count as GL_ONE.
GLenum GLBlendFactor(DWORD blend)
{
    static const GLenum kFactors[] = {GL_ZERO,
                                      GL_ONE,
                                      GL_SRC_COLOR,
                                      GL_ONE_MINUS_SRC_COLOR,
                                      GL_SRC_ALPHA,
                                      GL_ONE_MINUS_SRC_ALPHA,
                                      GL_DST_ALPHA,
                                      GL_ONE_MINUS_DST_ALPHA,
                                      GL_DST_COLOR,
                                      GL_ONE_MINUS_DST_COLOR,
                                      GL_SRC_ALPHA_SATURATE,
                                      GL_SRC_ALPHA,
                                      GL_ONE_MINUS_SRC_ALPHA,
                                      GL_CONSTANT_COLOR,
                                      GL_ONE_MINUS_CONSTANT_COLOR};
    return blend >= 1 && blend <= 15 ? kFactors[blend - 1] : GL_ONE;
}

// BOTHSRCALPHA and BOTHINVSRCALPHA set the destination factor too.
void BlendFactors(DWORD source, DWORD dest, GLenum& glSource, GLenum& glDest)
{
    glSource = GLBlendFactor(source);
    glDest = GLBlendFactor(dest);
    // The source factor is already GL_SRC_ALPHA from the table here, so only the destination,
    // whatever the caller asked for, has to be replaced.
    if (source == D3DBLEND_BOTHSRCALPHA)
    {
        glDest = GL_ONE_MINUS_SRC_ALPHA;
    }
    else if (source == D3DBLEND_BOTHINVSRCALPHA)
    {
        glSource = GL_ONE_MINUS_SRC_ALPHA;
        glDest = GL_SRC_ALPHA;
    }
}

GLenum GLBlendEquation(DWORD op)
{
    static const GLenum kOps[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN,
                                  GL_MAX};
    return op >= 1 && op <= 5 ? kOps[op - 1] : GL_FUNC_ADD;
}

// The names cross over: Direct3D's INCRSAT and DECRSAT (4 and 5) clamp like GL_INCR and GL_DECR,
// while its plain INCR and DECR (7 and 8) wrap and need the _WRAP forms. Out-of-range values leave
// the stencil unchanged.
GLenum GLStencilOp(DWORD op)
{
    static const GLenum kOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return op >= 1 && op <= 8 ? kOps[op - 1] : GL_KEEP;
}

// GL 3.3 core has no mirror-once mode, so MIRRORONCE is approximated by clamping to the edge; the
// single mirrored copy is not drawn. WRAP and unknown values both take the default, GL_REPEAT.
GLint GLAddress(DWORD address)
{
    switch (address)
    {
    case D3DTADDRESS_MIRROR:
        return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP:
    case D3DTADDRESS_MIRRORONCE:
        return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER:
        return GL_CLAMP_TO_BORDER;
    default:
        return GL_REPEAT;
    }
}

// Indexed by D3DDECLTYPE, from FLOAT1 (0) to FLOAT16_4 (16). Packed types count what the shader
// sees, not bytes: D3DCOLOR (4) has 4 components and DEC3N (14) has 3. D3DDECLTYPE_UNUSED (17) and
// anything above give 0.
BYTE DeclTypeComponents(BYTE type)
{
    static const BYTE kComponents[] = {1, 2, 3, 4, 4, 4, 2, 4, 4, 2, 4, 2, 4, 3, 3, 2, 4};
    return type < std::size(kComponents) ? kComponents[type] : 0;
}

// A material source that names a vertex colour the layout lacks falls back to the material.
BYTE MaterialSource(DWORD source, bool colorVertex, bool color0, bool color1)
{
    // With COLORVERTEX off, every source becomes the material. With it on, the default specular
    // source COLOR2 on a layout that has only COLOR1 also becomes the material, so generated code
    // never reads an attribute that is not there.
    if (!colorVertex || (source == D3DMCS_COLOR1 && !color0) ||
        (source == D3DMCS_COLOR2 && !color1))
    {
        return D3DMCS_MATERIAL;
    }
    return BYTE(source);
}

// Passing GL_FALSE is deliberate: GL reads the row-major memory as columns, which transposes the
// matrix, so a GLSL matrix * vector product equals Direct3D's row vector * matrix. Passing GL_TRUE
// would undo that. A negative location means the program does not use the uniform, and it is
// skipped.
void UniformMatrices(const GLProgram& program, GLUniform uniform, const D3DMATRIX* matrices,
                     int count)
{
    if (program.Location(uniform) >= 0)
    {
        glUniformMatrix4fv(program.Location(uniform), count, GL_FALSE, &matrices[0].m[0][0]);
    }
}

// Here count is the number of four-float vectors, so values must point to at least 4 * count
// floats.
void UniformVectors(const GLProgram& program, GLUniform uniform, const float* values, int count)
{
    if (program.Location(uniform) >= 0)
    {
        glUniform4fv(program.Location(uniform), count, values);
    }
}

} // namespace

// Puts render, stage and sampler states, transforms, material, lights and shader constants back to
// their starting values. The viewport and the scissor rectangle are not touched and have to be set
// by the caller. Depth testing starts enabled only when depthBuffer is true.
void GLDeviceState::SetDefaults(bool depthBuffer)
{
    // The fill must come before the table below, which lists just the states that need their own
    // value. Whatever it omits starts at 0, which means off for blending, alpha test, stencil, fog
    // and scissor test.
    renderStates.fill(0);
    const std::pair<D3DRENDERSTATETYPE, DWORD> kRenderDefaults[] = {
        {D3DRS_ZENABLE, depthBuffer ? 1u : 0u},
        {D3DRS_FILLMODE, D3DFILL_SOLID},
        {D3DRS_SHADEMODE, D3DSHADE_GOURAUD},
        {D3DRS_ZWRITEENABLE, 1},
        {D3DRS_LASTPIXEL, 1},
        {D3DRS_SRCBLEND, D3DBLEND_ONE},
        {D3DRS_DESTBLEND, D3DBLEND_ZERO},
        {D3DRS_CULLMODE, D3DCULL_CCW},
        {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
        {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
        {D3DRS_FOGEND, std::bit_cast<DWORD>(1.0f)},
        {D3DRS_FOGDENSITY, std::bit_cast<DWORD>(1.0f)},
        {D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILPASS, D3DSTENCILOP_KEEP},
        {D3DRS_STENCILFUNC, D3DCMP_ALWAYS},
        {D3DRS_STENCILMASK, 0xFFFFFFFF},
        {D3DRS_STENCILWRITEMASK, 0xFFFFFFFF},
        {D3DRS_TEXTUREFACTOR, 0xFFFFFFFF},
        {D3DRS_CLIPPING, 1},
        {D3DRS_LIGHTING, 1},
        {D3DRS_COLORVERTEX, 1},
        {D3DRS_LOCALVIEWER, 1},
        {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
        {D3DRS_SPECULARMATERIALSOURCE, D3DMCS_COLOR2},
        {D3DRS_POINTSIZE, std::bit_cast<DWORD>(1.0f)},
        {D3DRS_POINTSIZE_MIN, std::bit_cast<DWORD>(1.0f)},
        {D3DRS_POINTSCALE_A, std::bit_cast<DWORD>(1.0f)},
        {D3DRS_POINTSIZE_MAX, std::bit_cast<DWORD>(64.0f)},
        {D3DRS_MULTISAMPLEANTIALIAS, 1},
        {D3DRS_MULTISAMPLEMASK, 0xFFFFFFFF},
        {D3DRS_COLORWRITEENABLE, 0xF},
        {D3DRS_COLORWRITEENABLE1, 0xF},
        {D3DRS_COLORWRITEENABLE2, 0xF},
        {D3DRS_COLORWRITEENABLE3, 0xF},
        {D3DRS_BLENDOP, D3DBLENDOP_ADD},
        {D3DRS_CCW_STENCILFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_CCW_STENCILZFAIL, D3DSTENCILOP_KEEP},
        {D3DRS_CCW_STENCILPASS, D3DSTENCILOP_KEEP},
        {D3DRS_CCW_STENCILFUNC, D3DCMP_ALWAYS},
        {D3DRS_BLENDFACTOR, 0xFFFFFFFF},
        {D3DRS_SRCBLENDALPHA, D3DBLEND_ONE},
        {D3DRS_DESTBLENDALPHA, D3DBLEND_ZERO},
        {D3DRS_BLENDOPALPHA, D3DBLENDOP_ADD},
    };
    for (const auto& [state, value] : kRenderDefaults)
    {
        renderStates[state] = value;
    }
    for (int stage = 0; stage < kGLStageCount; ++stage)
    {
        std::array<DWORD, 33>& s = stageStates[stage];
        s.fill(0);
        // Stage 0 starts as texture times current colour, and the other stages start disabled.
        // FixedFunctionKey stops at the first disabled stage, so the default chain is one stage
        // long.
        s[D3DTSS_COLOROP] = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        s[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        s[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        s[D3DTSS_ALPHAOP] = stage == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        s[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        s[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        // Each stage reads the coordinate set of its own number. The upper 16 bits stay 0, which
        // means coordinates come from the vertex and are not generated.
        s[D3DTSS_TEXCOORDINDEX] = DWORD(stage);
        s[D3DTSS_COLORARG0] = D3DTA_CURRENT;
        s[D3DTSS_ALPHAARG0] = D3DTA_CURRENT;
        s[D3DTSS_RESULTARG] = D3DTA_CURRENT;
    }
    for (std::array<DWORD, 14>& s : samplerStates)
    {
        // Zero is a meaningful start for the states not set below: no mip filter, a transparent
        // black border, most detailed level 0 and, read as float bits, a level bias of 0.0.
        s.fill(0);
        s[D3DSAMP_ADDRESSU] = D3DTADDRESS_WRAP;
        s[D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
        s[D3DSAMP_ADDRESSW] = D3DTADDRESS_WRAP;
        s[D3DSAMP_MAGFILTER] = D3DTEXF_POINT;
        s[D3DSAMP_MINFILTER] = D3DTEXF_POINT;
        s[D3DSAMP_MAXANISOTROPY] = 1;
    }
    transforms.fill(IdentityMatrix());
    material = D3DMATERIAL9();
    lights.clear();
    vertexFloats.fill(0);
    vertexInts.fill(0);
    vertexBools.fill(0);
    pixelFloats.fill(0);
    pixelInts.fill(0);
    pixelBools.fill(0);
}

// Copies the bits instead of converting the number: a stored 0x3F800000 comes back as 1.0, where a
// cast would give 1065353216.0. memcpy also avoids reading a DWORD through a float pointer, which
// the language's aliasing rules forbid.
float GLDeviceState::FloatState(D3DRENDERSTATETYPE state) const
{
    float value;
    std::memcpy(&value, &renderStates[state], sizeof(value));
    return value;
}

// Collects enabled lights in the container's order and drops those beyond kGLLightCount. A light's
// place in this list, not its Direct3D index, is its slot in both the program key and the uniform
// arrays. The pointers refer into lights, so the list must not outlive a change to that container.
std::vector<const D3DLIGHT9*> GLDeviceState::ActiveLights() const
{
    std::vector<const D3DLIGHT9*> active;
    for (const auto& [index, slot] : lights)
    {
        if (slot.enabled && active.size() < size_t(kGLLightCount))
        {
            active.push_back(&slot.light);
        }
    }
    return active;
}

// Gathers the state that decides which code is generated; values such as colours, matrices and fog
// distances stay out and travel as uniforms, so changing them needs no new key. Fields of a
// disabled feature keep the key's defaults, so leftover settings that have no effect do not
// produce different keys. Each samplers entry is copied into the key of the stage with the same
// number.
GLFixedFunctionKey
GLDeviceState::FixedFunctionKey(const std::vector<D3DVERTEXELEMENT9>& elements,
                                const std::array<BYTE, kGLStageCount>& samplers) const
{
    GLFixedFunctionKey key;
    for (const D3DVERTEXELEMENT9& e : elements)
    {
        const BYTE components = DeclTypeComponents(e.Type);
        if (e.Usage == D3DDECLUSAGE_POSITIONT && e.UsageIndex == 0)
        {
            key.positionT = 1;
        }
        else if (e.Usage == D3DDECLUSAGE_BLENDWEIGHT && e.UsageIndex == 0)
        {
            key.blendWeights = components;
        }
        else if (e.Usage == D3DDECLUSAGE_NORMAL && e.UsageIndex == 0)
        {
            key.normal = 1;
        }
        else if (e.Usage == D3DDECLUSAGE_COLOR && e.UsageIndex < 2)
        {
            (e.UsageIndex == 0 ? key.color0 : key.color1) = 1;
        }
        else if (e.Usage == D3DDECLUSAGE_TEXCOORD && e.UsageIndex < kGLStageCount)
        {
            key.texCoordSize[e.UsageIndex] = components;
        }
    }
    const auto& rs = renderStates;
    // Values 1 to 3 are the number of blend weights. The other Direct3D modes, tweening (255) and
    // zero weights (256), do not fit the scheme and become 0, no blending.
    key.vertexBlend = BYTE(rs[D3DRS_VERTEXBLEND] <= 3 ? rs[D3DRS_VERTEXBLEND] : 0);
    // POSITIONT vertices arrive already transformed and lit, so lighting is off for them even
    // while the render state is on. This needs the element loop above to have finished, as do the
    // colour checks further down.
    key.lighting = rs[D3DRS_LIGHTING] && !key.positionT;
    key.specular = rs[D3DRS_SPECULARENABLE] != 0;
    if (key.lighting)
    {
        key.localViewer = rs[D3DRS_LOCALVIEWER] != 0;
        key.normalizeNormals = rs[D3DRS_NORMALIZENORMALS] != 0;
        const std::vector<const D3DLIGHT9*> active = ActiveLights();
        for (size_t i = 0; i < active.size(); ++i)
        {
            // Slot i here must describe the same light as slot i in UploadUniforms; only the type
            // is part of the key, the light's values are uniforms.
            key.lightType[i] = BYTE(active[i]->Type);
        }
        const bool colorVertex = rs[D3DRS_COLORVERTEX] != 0;
        key.diffuseSource =
            MaterialSource(rs[D3DRS_DIFFUSEMATERIALSOURCE], colorVertex, key.color0, key.color1);
        key.ambientSource =
            MaterialSource(rs[D3DRS_AMBIENTMATERIALSOURCE], colorVertex, key.color0, key.color1);
        key.specularSource =
            MaterialSource(rs[D3DRS_SPECULARMATERIALSOURCE], colorVertex, key.color0, key.color1);
        key.emissiveSource =
            MaterialSource(rs[D3DRS_EMISSIVEMATERIALSOURCE], colorVertex, key.color0, key.color1);
    }
    if (rs[D3DRS_FOGENABLE])
    {
        key.fog = 1;
        // Fog modes run from 0 (none) to 3 (linear), so two bits hold them.
        key.fogTable = BYTE(rs[D3DRS_FOGTABLEMODE] & 3);
        key.fogVertex = BYTE(rs[D3DRS_FOGVERTEXMODE] & 3);
        key.rangeFog = rs[D3DRS_RANGEFOGENABLE] != 0;
    }
    for (int i = 0; i < kGLStageCount; ++i)
    {
        const std::array<DWORD, 33>& s = stageStates[i];
        // As in Direct3D, the first disabled stage ends the chain. With stage 0 MODULATE, stage 1
        // DISABLE and stage 2 ADD, only stage 0 enters the key. An operation above LERP, the last
        // one defined, ends it too.
        if (s[D3DTSS_COLOROP] == D3DTOP_DISABLE || s[D3DTSS_COLOROP] > D3DTOP_LERP)
        {
            break;
        }
        GLStageKey& stage = key.stages[i];
        stage.colorOp = BYTE(s[D3DTSS_COLOROP]);
        stage.colorArg = {BYTE(s[D3DTSS_COLORARG1]), BYTE(s[D3DTSS_COLORARG2]),
                          BYTE(s[D3DTSS_COLORARG0])};
        // An unknown alpha operation is stored as 0 and does not end the chain; only the colour
        // operation does that.
        stage.alphaOp = BYTE(s[D3DTSS_ALPHAOP] <= D3DTOP_LERP ? s[D3DTSS_ALPHAOP] : 0);
        stage.alphaArg = {BYTE(s[D3DTSS_ALPHAARG1]), BYTE(s[D3DTSS_ALPHAARG2]),
                          BYTE(s[D3DTSS_ALPHAARG0])};
        stage.resultTemp = s[D3DTSS_RESULTARG] == D3DTA_TEMP;
        // One state packs two values: the coordinate set in the low bits and the generation mode
        // from bit 16. For example 0x00020001 gives set 1 and mode 2, camera-space position.
        stage.texCoordIndex = BYTE(s[D3DTSS_TEXCOORDINDEX] & 7);
        stage.texGen = BYTE((s[D3DTSS_TEXCOORDINDEX] >> 16) & 7);
        // The low bits count the transformed coordinates and PROJECTED is a separate flag (256),
        // so COUNT3 with PROJECTED, 259, gives a count of 3 and projected true.
        stage.transformCount = BYTE(s[D3DTSS_TEXTURETRANSFORMFLAGS] & 7);
        stage.projected = (s[D3DTSS_TEXTURETRANSFORMFLAGS] & D3DTTFF_PROJECTED) != 0;
        stage.sampler = samplers[i];
    }
    // Only the comparison is part of the key. The reference value is sent as the AlphaReference
    // uniform, so a changing reference reuses the same program.
    if (rs[D3DRS_ALPHATESTENABLE])
    {
        key.alphaFunc =
            BYTE(rs[D3DRS_ALPHAFUNC] >= 1 && rs[D3DRS_ALPHAFUNC] <= 8 ? rs[D3DRS_ALPHAFUNC]
                                                                      : D3DCMP_ALWAYS);
    }
    return key;
}

// Serves fixed-function and shader programs alike: each uniform is sent only if the program has a
// location for it, so a program takes just what it uses. Nothing is remembered between calls; the
// full set is sent again each time.
void GLDeviceState::UploadUniforms(GLProgram& program) const
{
    // Sends four consecutive world matrices starting at D3DTS_WORLD, enough for three blend
    // weights plus the implied last one.
    UniformMatrices(program, GLUniform::World, &transforms[D3DTS_WORLD], 4);
    UniformMatrices(program, GLUniform::View, &transforms[D3DTS_VIEW], 1);
    UniformMatrices(program, GLUniform::Projection, &transforms[D3DTS_PROJECTION], 1);
    UniformMatrices(program, GLUniform::TextureMatrix, &transforms[D3DTS_TEXTURE0], 8);
    const float vp[4] = {float(viewport.X), float(viewport.Y), float(viewport.Width),
                         float(viewport.Height)};
    UniformVectors(program, GLUniform::Viewport, vp, 1);
    // Passing the address of r relies on D3DCOLORVALUE being four adjacent floats in the order r,
    // g, b, a.
    UniformVectors(program, GLUniform::MaterialDiffuse, &material.Diffuse.r, 1);
    UniformVectors(program, GLUniform::MaterialAmbient, &material.Ambient.r, 1);
    UniformVectors(program, GLUniform::MaterialSpecular, &material.Specular.r, 1);
    UniformVectors(program, GLUniform::MaterialEmissive, &material.Emissive.r, 1);
    if (program.Location(GLUniform::MaterialPower) >= 0)
    {
        glUniform1f(program.Location(GLUniform::MaterialPower), material.Power);
    }
    // The array returned by ColourOf is a temporary; it lives until the end of this statement, and
    // glUniform4fv copies the data before then. Do not keep the pointer.
    UniformVectors(program, GLUniform::Ambient, ColourOf(renderStates[D3DRS_AMBIENT]).data(), 1);
    // LightDiffuse stands for the whole group of light uniforms: without it, none of the lights
    // are transformed or sent. The arrays start zeroed, so slots past the last active light are
    // sent as zeros.
    if (program.Location(GLUniform::LightDiffuse) >= 0)
    {
        // Lights go to view space, where the vertex stage lights.
        std::array<float, 4 * kGLLightCount> diffuse{}, specular{}, ambient{}, attenuation{};
        std::array<float, 3 * kGLLightCount> position{}, direction{}, spot{};
        const D3DMATRIX& view = transforms[D3DTS_VIEW];
        const std::vector<const D3DLIGHT9*> active = ActiveLights();
        for (size_t i = 0; i < active.size(); ++i)
        {
            const D3DLIGHT9& l = *active[i];
            std::memcpy(&diffuse[i * 4], &l.Diffuse.r, 4 * sizeof(float));
            std::memcpy(&specular[i * 4], &l.Specular.r, 4 * sizeof(float));
            std::memcpy(&ambient[i * 4], &l.Ambient.r, 4 * sizeof(float));
            const std::array<float, 3> p = TransformRow(view, l.Position, 1.0f);
            const std::array<float, 3> d = TransformRow(view, l.Direction, 0.0f);
            std::copy(p.begin(), p.end(), &position[i * 3]);
            std::copy(d.begin(), d.end(), &direction[i * 3]);
            attenuation[i * 4] = l.Attenuation0;
            attenuation[i * 4 + 1] = l.Attenuation1;
            attenuation[i * 4 + 2] = l.Attenuation2;
            // The range travels as the fourth component of the attenuation vector.
            attenuation[i * 4 + 3] = l.Range;
            // Theta and Phi are the full angles of the inner and outer cones, so they are halved
            // before the cosine. A Phi of 90 degrees gives cos(45 degrees) = 0.707.
            spot[i * 3] = std::cos(l.Theta / 2.0f);
            spot[i * 3 + 1] = std::cos(l.Phi / 2.0f);
            spot[i * 3 + 2] = l.Falloff;
        }
        UniformVectors(program, GLUniform::LightDiffuse, diffuse.data(), kGLLightCount);
        UniformVectors(program, GLUniform::LightSpecular, specular.data(), kGLLightCount);
        UniformVectors(program, GLUniform::LightAmbient, ambient.data(), kGLLightCount);
        UniformVectors(program, GLUniform::LightAttenuation, attenuation.data(), kGLLightCount);
        // These three need no location check: GL silently ignores location -1.
        glUniform3fv(program.Location(GLUniform::LightPosition), kGLLightCount, position.data());
        glUniform3fv(program.Location(GLUniform::LightDirection), kGLLightCount, direction.data());
        glUniform3fv(program.Location(GLUniform::LightSpot), kGLLightCount, spot.data());
    }
    if (program.Location(GLUniform::Fog) >= 0)
    {
        glUniform3f(program.Location(GLUniform::Fog), FloatState(D3DRS_FOGSTART),
                    FloatState(D3DRS_FOGEND), FloatState(D3DRS_FOGDENSITY));
    }
    UniformVectors(program, GLUniform::FogColor, ColourOf(renderStates[D3DRS_FOGCOLOR]).data(), 1);
    UniformVectors(program, GLUniform::TextureFactor,
                   ColourOf(renderStates[D3DRS_TEXTUREFACTOR]).data(), 1);
    if (program.Location(GLUniform::StageConstant) >= 0 ||
        program.Location(GLUniform::BumpMatrix) >= 0)
    {
        std::array<float, 4 * kGLStageCount> constants{}, bump{};
        std::array<float, 2 * kGLStageCount> luminance{};
        for (int i = 0; i < kGLStageCount; ++i)
        {
            const std::array<float, 4> c = ColourOf(stageStates[i][D3DTSS_CONSTANT]);
            std::copy(c.begin(), c.end(), &constants[i * 4]);
            for (int j = 0; j < 4; ++j)
            {
                // The four bump matrix states have consecutive numbers, so adding j walks through
                // them in order 00, 01, 10, 11. Each DWORD holds float bits, hence memcpy again.
                std::memcpy(&bump[i * 4 + j], &stageStates[i][D3DTSS_BUMPENVMAT00 + j],
                            sizeof(float));
            }
            std::memcpy(&luminance[i * 2], &stageStates[i][D3DTSS_BUMPENVLSCALE], sizeof(float));
            std::memcpy(&luminance[i * 2 + 1], &stageStates[i][D3DTSS_BUMPENVLOFFSET],
                        sizeof(float));
        }
        UniformVectors(program, GLUniform::StageConstant, constants.data(), kGLStageCount);
        UniformVectors(program, GLUniform::BumpMatrix, bump.data(), kGLStageCount);
        if (program.Location(GLUniform::BumpLuminance) >= 0)
        {
            glUniform2fv(program.Location(GLUniform::BumpLuminance), kGLStageCount,
                         luminance.data());
        }
    }
    // Only the low 8 bits of the reference count: 128 becomes 0.502, and 0x180 gives the same
    // result.
    if (program.Location(GLUniform::AlphaReference) >= 0)
    {
        glUniform1f(program.Location(GLUniform::AlphaReference),
                    float(renderStates[D3DRS_ALPHAREF] & 0xFF) / 255.0f);
    }
    // Counts are in four-component registers, so the arrays must hold at least 1024 and 896
    // floats. GL ignores elements past the end of a shorter uniform array.
    UniformVectors(program, GLUniform::VertexFloat, vertexFloats.data(), 256);
    UniformVectors(program, GLUniform::PixelFloat, pixelFloats.data(), 224);
    const std::pair<GLUniform, const int*> kIntArrays[] = {
        {GLUniform::VertexInt, vertexInts.data()}, {GLUniform::PixelInt, pixelInts.data()}};
    for (const auto& [uniform, values] : kIntArrays)
    {
        if (program.Location(uniform) >= 0)
        {
            // Sixteen integer registers of four components, so 64 ints are read for each stage.
            glUniform4iv(program.Location(uniform), 16, values);
        }
    }
    const std::pair<GLUniform, const int*> kBoolArrays[] = {
        {GLUniform::VertexBool, vertexBools.data()}, {GLUniform::PixelBool, pixelBools.data()}};
    for (const auto& [uniform, values] : kBoolArrays)
    {
        if (program.Location(uniform) >= 0)
        {
            // Boolean registers are single values, 16 ints for each stage; GL turns non-zero ints
            // into true for bool uniforms.
            glUniform1iv(program.Location(uniform), 16, values);
        }
    }
}

// Switches each capability explicitly on or off, so it does not depend on what the context had
// enabled before. Parameters of a disabled feature, such as the blend factors, are left as they
// were.
void GLDeviceState::ApplyPipelineState() const
{
    const auto& rs = renderStates;
    if (rs[D3DRS_SCISSORTESTENABLE])
    {
        // Targets keep their top row first, so the rectangle carries over.
        glEnable(GL_SCISSOR_TEST);
        // GL rejects a negative width or height with an error and would keep the old rectangle. An
        // inverted rectangle is therefore clamped to size 0, which lets no pixel through.
        glScissor(GLint(scissor.left), GLint(scissor.top),
                  GLsizei(std::max<LONG>(scissor.right - scissor.left, 0)),
                  GLsizei(std::max<LONG>(scissor.bottom - scissor.top, 0)));
    }
    else
    {
        glDisable(GL_SCISSOR_TEST);
    }
    if (rs[D3DRS_ZENABLE])
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GLCompare(rs[D3DRS_ZFUNC]));
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
    }
    // GL writes no depth while the depth test is disabled, whatever this mask says. To write depth
    // without comparing, the test must stay on with an ALWAYS function.
    glDepthMask(rs[D3DRS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    // Front faces are clockwise on screen; drawn with the top row first they
    // reach GL counter-clockwise.
    glFrontFace(GL_CCW);
    if (rs[D3DRS_CULLMODE] == D3DCULL_NONE)
    {
        glDisable(GL_CULL_FACE);
    }
    else
    {
        glEnable(GL_CULL_FACE);
        // CULLMODE names the winding to remove. CCW, the default, removes Direct3D's back faces
        // and so maps to GL_BACK; CW removes the front ones.
        glCullFace(rs[D3DRS_CULLMODE] == D3DCULL_CW ? GL_FRONT : GL_BACK);
    }
    if (rs[D3DRS_ALPHABLENDENABLE])
    {
        glEnable(GL_BLEND);
        GLenum source, dest, sourceAlpha, destAlpha;
        BlendFactors(rs[D3DRS_SRCBLEND], rs[D3DRS_DESTBLEND], source, dest);
        // Alpha follows the colour factors and equation unless separate alpha blending is on, so
        // the separate GL calls below serve both cases.
        sourceAlpha = source;
        destAlpha = dest;
        GLenum equationAlpha = GLBlendEquation(rs[D3DRS_BLENDOP]);
        if (rs[D3DRS_SEPARATEALPHABLENDENABLE])
        {
            BlendFactors(rs[D3DRS_SRCBLENDALPHA], rs[D3DRS_DESTBLENDALPHA], sourceAlpha, destAlpha);
            equationAlpha = GLBlendEquation(rs[D3DRS_BLENDOPALPHA]);
        }
        glBlendFuncSeparate(source, dest, sourceAlpha, destAlpha);
        glBlendEquationSeparate(GLBlendEquation(rs[D3DRS_BLENDOP]), equationAlpha);
        // The constant colour matters only to the BLENDFACTOR and INVBLENDFACTOR factors, which
        // map to GL_CONSTANT_COLOR and its inverse.
        const std::array<float, 4> factor = ColourOf(rs[D3DRS_BLENDFACTOR]);
        glBlendColor(factor[0], factor[1], factor[2], factor[3]);
    }
    else
    {
        glDisable(GL_BLEND);
    }
    if (rs[D3DRS_STENCILENABLE])
    {
        glEnable(GL_STENCIL_TEST);
        // Keeps 8 bits, the range of an 8-bit stencil buffer: 0x1FF becomes 255.
        const GLint ref = GLint(rs[D3DRS_STENCILREF] & 0xFF);
        const bool twoSided = rs[D3DRS_TWOSIDEDSTENCILMODE] != 0;
        // Direct3D's clockwise faces are GL's front faces here.
        glStencilFuncSeparate(GL_FRONT, GLCompare(rs[D3DRS_STENCILFUNC]), ref,
                              rs[D3DRS_STENCILMASK]);
        glStencilOpSeparate(GL_FRONT, GLStencilOp(rs[D3DRS_STENCILFAIL]),
                            GLStencilOp(rs[D3DRS_STENCILZFAIL]),
                            GLStencilOp(rs[D3DRS_STENCILPASS]));
        // With two-sided mode off, back faces get the same function and operations as front faces;
        // GL keeps them separately, so they must be set either way. Reference and masks are shared
        // by both sides in both modes.
        glStencilFuncSeparate(GL_BACK,
                              GLCompare(rs[twoSided ? D3DRS_CCW_STENCILFUNC : D3DRS_STENCILFUNC]),
                              ref, rs[D3DRS_STENCILMASK]);
        glStencilOpSeparate(GL_BACK,
                            GLStencilOp(rs[twoSided ? D3DRS_CCW_STENCILFAIL : D3DRS_STENCILFAIL]),
                            GLStencilOp(rs[twoSided ? D3DRS_CCW_STENCILZFAIL : D3DRS_STENCILZFAIL]),
                            GLStencilOp(rs[twoSided ? D3DRS_CCW_STENCILPASS : D3DRS_STENCILPASS]));
        glStencilMask(rs[D3DRS_STENCILWRITEMASK]);
    }
    else
    {
        glDisable(GL_STENCIL_TEST);
    }
    const DWORD writes = rs[D3DRS_COLORWRITEENABLE];
    glColorMask((writes & D3DCOLORWRITEENABLE_RED) != 0, (writes & D3DCOLORWRITEENABLE_GREEN) != 0,
                (writes & D3DCOLORWRITEENABLE_BLUE) != 0,
                (writes & D3DCOLORWRITEENABLE_ALPHA) != 0);
    glPolygonMode(GL_FRONT_AND_BACK, rs[D3DRS_FILLMODE] == D3DFILL_WIREFRAME ? GL_LINE
                                     : rs[D3DRS_FILLMODE] == D3DFILL_POINT   ? GL_POINT
                                                                             : GL_FILL);
    // Both states are float bits; read as integers, even a tiny bias would be a huge number.
    const float slope = FloatState(D3DRS_SLOPESCALEDEPTHBIAS);
    const float bias = FloatState(D3DRS_DEPTHBIAS);
    if (slope != 0.0f || bias != 0.0f)
    {
        // Direct3D's bias is in depth units of 0..1; GL's unit is one step of a 24-bit buffer.
        glEnable(GL_POLYGON_OFFSET_FILL);
        // The factor is 2^24 - 1, the number of steps between depth 0 and 1: a bias of 0.0001
        // becomes about 1678 units. The slope factor has the same meaning in both APIs and passes
        // unchanged.
        glPolygonOffset(slope, bias * 16777215.0f);
    }
    else
    {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Writes one sampler slot's state into a GL sampler object. The caller says through mipmapped
// whether the bound texture has mip levels, so the object has to be updated when that changes, not
// only when a sampler state does.
void GLDeviceState::ApplySamplerState(DWORD sampler, unsigned samplerObject, bool mipmapped) const
{
    const std::array<DWORD, 14>& s = samplerStates[sampler];
    // Anisotropic and higher filter values compare above LINEAR and are treated as linear; NONE
    // and POINT become nearest.
    const bool magLinear = s[D3DSAMP_MAGFILTER] >= D3DTEXF_LINEAR;
    const bool minLinear = s[D3DSAMP_MINFILTER] >= D3DTEXF_LINEAR;
    GLint minFilter = minLinear ? GL_LINEAR : GL_NEAREST;
    // GL folds the minification and mip filters into one value. The mip forms are used only for
    // mipmapped textures, because a texture lacking levels is incomplete under them and does not
    // sample properly. A mip filter of NONE keeps the plain filter, which reads the base level
    // alone.
    if (mipmapped && s[D3DSAMP_MIPFILTER] == D3DTEXF_POINT)
    {
        minFilter = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    }
    else if (mipmapped && s[D3DSAMP_MIPFILTER] >= D3DTEXF_LINEAR)
    {
        minFilter = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    }
    glSamplerParameteri(samplerObject, GL_TEXTURE_MAG_FILTER, magLinear ? GL_LINEAR : GL_NEAREST);
    glSamplerParameteri(samplerObject, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(samplerObject, GL_TEXTURE_WRAP_S, GLAddress(s[D3DSAMP_ADDRESSU]));
    glSamplerParameteri(samplerObject, GL_TEXTURE_WRAP_T, GLAddress(s[D3DSAMP_ADDRESSV]));
    glSamplerParameteri(samplerObject, GL_TEXTURE_WRAP_R, GLAddress(s[D3DSAMP_ADDRESSW]));
    const std::array<float, 4> border = ColourOf(s[D3DSAMP_BORDERCOLOR]);
    glSamplerParameterfv(samplerObject, GL_TEXTURE_BORDER_COLOR, border.data());
    // MAXMIPLEVEL names the most detailed level allowed, which is GL's lower limit on the level of
    // detail: 2 keeps levels 0 and 1 from being chosen.
    glSamplerParameterf(samplerObject, GL_TEXTURE_MIN_LOD, float(s[D3DSAMP_MAXMIPLEVEL]));
    float lodBias;
    std::memcpy(&lodBias, &s[D3DSAMP_MIPMAPLODBIAS], sizeof(lodBias));
    // The state can hold any bit pattern, so an infinity or NaN is replaced by a bias of 0 before
    // it reaches GL.
    glSamplerParameterf(samplerObject, GL_TEXTURE_LOD_BIAS, std::isfinite(lodBias) ? lodBias : 0);
}
