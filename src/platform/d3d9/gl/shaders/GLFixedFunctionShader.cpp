/*
 * Writes the GLSL for one state key by appending text, settling each choice the key makes while
 * the string is built. VertexGlsl brings the vertex to clip space and fills the dx_v_ values: two
 * colours, fog and one coordinate per active stage. PixelGlsl reads those values and folds the
 * texture stages into the variable current. Both count stages with ActiveStages and must agree on
 * what dx_v_FOG holds, or the two texts no longer fit together. The helpers emit fragments that
 * rely on names such as view, normal, tex and current being declared earlier in main.
 */
#include "platform/d3d9/gl/shaders/GLFixedFunctionShader.h"

#include "platform/d3d9/D3D9States.h"

namespace {

std::string Index(int i)
{
    return std::to_string(i);
}

// A texture coordinate set widened as Direct3D widens it for a texture
// transform: a one after the last given component, zeros beyond.
std::string WidenedTexCoord(int set, int size)
{
    // The one lands where a Direct3D texture matrix keeps its translation: (u, v) becomes (u, v,
    // 1, 0), so the matrix's third row is added in full.
    const std::string in = "dx_a_TEXCOORD" + Index(set);
    switch (size)
    {
    case 1:
        return "vec4(" + in + ".x, 1.0, 0.0, 0.0)";
    case 2:
        return "vec4(" + in + ".xy, 1.0, 0.0)";
    case 3:
        return "vec4(" + in + ".xyz, 1.0)";
    case 4:
        return in;
    // Size 0 means the vertex lacks this set. AddVertexInputs declares no input for it, so naming
    // it would not compile; the constant is what a set holding (0, 0) widens to.
    default:
        return "vec4(0.0, 0.0, 1.0, 0.0)";
    }
}

// Sources other than the two vertex colours, D3DMCS_MATERIAL among them, take the uniform the
// caller names. The vertex colours need no check here because AddVertexInputs declares both names
// whether or not the vertex has them.
std::string MaterialColour(BYTE source, const char* material)
{
    if (source == D3DMCS_COLOR1)
    {
        return "dx_a_COLOR0";
    }
    if (source == D3DMCS_COLOR2)
    {
        return "dx_a_COLOR1";
    }
    return material;
}

// The fog factor (1 keeps the colour) for a distance, by mode.
std::string FogFactor(BYTE mode, const std::string& distance)
{
    switch (mode)
    {
    // dx_fog holds start, end and density. With start 10 and end 110, a distance of 60 gives (110
    // - 60) / 100 = 0.5. The lower bound on the divisor avoids a division by zero when start
    // equals end.
    case D3DFOG_LINEAR:
        return "clamp((dx_fog.y - " + distance + ") / max(dx_fog.y - dx_fog.x, 1e-6), 0.0, 1.0)";
    case D3DFOG_EXP:
        return "clamp(exp(-dx_fog.z * " + distance + "), 0.0, 1.0)";
    // The product is squared by writing it twice: density 0.01 at distance 200 gives exp(-(2 *
    // 2)), about 0.018, where D3DFOG_EXP gives exp(-2), about 0.135.
    case D3DFOG_EXP2:
        return "clamp(exp(-(dx_fog.z * " + distance + ") * (dx_fog.z * " + distance +
               ")), 0.0, 1.0)";
    default:
        return "1.0";
    }
}

// Declared in full for every key, since the linker drops what the text does not use. The names
// must match the list GLProgram looks up, and the array sizes bound the indexes the helpers write:
// four world matrices, eight lights and eight stages.
const char* kVertexUniforms = R"(
uniform mat4 dx_world[4];
uniform mat4 dx_view;
uniform mat4 dx_projection;
uniform mat4 dx_textureMatrix[8];
uniform vec4 dx_viewport;
uniform vec4 dx_materialDiffuse;
uniform vec4 dx_materialAmbient;
uniform vec4 dx_materialSpecular;
uniform vec4 dx_materialEmissive;
uniform float dx_materialPower;
uniform vec4 dx_ambient;
uniform vec4 dx_lightDiffuse[8];
uniform vec4 dx_lightSpecular[8];
uniform vec4 dx_lightAmbient[8];
uniform vec3 dx_lightPosition[8];
uniform vec3 dx_lightDirection[8];
uniform vec4 dx_lightAttenuation[8];
uniform vec3 dx_lightSpot[8];
uniform vec3 dx_fog;
)";

void AddVertexInputs(const GLFixedFunctionKey& key, std::string& s)
{
    s += key.positionT ? "in vec4 dx_a_POSITIONT0;\n" : "in vec4 dx_a_POSITION0;\n";
    if (key.blendWeights)
    {
        s += "in vec4 dx_a_BLENDWEIGHT0;\n";
    }
    if (key.normal)
    {
        s += "in vec3 dx_a_NORMAL0;\n";
    }
    // A missing colour becomes a constant of the same name, so later text can read it without
    // asking the key: opaque white for the first, zero for the second.
    s += key.color0 ? "in vec4 dx_a_COLOR0;\n" : "const vec4 dx_a_COLOR0 = vec4(1.0);\n";
    s += key.color1 ? "in vec4 dx_a_COLOR1;\n" : "const vec4 dx_a_COLOR1 = vec4(0.0);\n";
    for (int set = 0; set < kGLStageCount; ++set)
    {
        if (key.texCoordSize[set])
        {
            s += "in vec4 dx_a_TEXCOORD" + Index(set) + ";\n";
        }
    }
}

// World position and view-space normal, blended over up to four matrices
// with the last weight making the sum one.
void AddWorldTransform(const GLFixedFunctionKey& key, std::string& s)
{
    s += "    vec4 position = vec4(dx_a_POSITION0.xyz, 1.0);\n";
    s += key.normal ? "    vec3 normalIn = dx_a_NORMAL0;\n" : "    vec3 normalIn = vec3(0.0);\n";
    // Both the render state and the weights the vertex really has limit the blend, so no absent
    // weight is read. The loop below uses one matrix more than this count, so it must stay at
    // three or less to fit dx_world[4].
    const int weights = key.blendWeights ? std::min<int>(key.vertexBlend, key.blendWeights) : 0;
    if (weights == 0)
    {
        s += "    vec4 world = dx_world[0] * position;\n";
        s += "    vec3 normal = mat3(dx_view) * (mat3(dx_world[0]) * normalIn);\n";
        return;
    }
    s += "    float rest = 1.0;\n    vec4 world = vec4(0.0);\n    vec3 normal = vec3(0.0);\n";
    for (int i = 0; i <= weights; ++i)
    {
        // The last matrix takes what the explicit weights leave. With weights 0.5 and 0.3, rest
        // falls to 0.5 and then 0.2, and dx_world[2] is scaled by 0.2. The subtraction has to be
        // emitted before the final pass reads rest.
        const std::string w = i < weights ? "dx_a_BLENDWEIGHT0[" + Index(i) + "]" : "rest";
        s += "    world += " + w + " * (dx_world[" + Index(i) + "] * position);\n";
        s += "    normal += " + w + " * (mat3(dx_world[" + Index(i) + "]) * normalIn);\n";
        if (i < weights)
        {
            s += "    rest -= " + w + ";\n";
        }
    }
    s += "    normal = mat3(dx_view) * normal;\n";
}

// Emits the lighting sums into main. The variables view and normal must already be declared there,
// with normal in its final length, because the dot products below use it as it stands.
void AddLighting(const GLFixedFunctionKey& key, std::string& s)
{
    s += "    vec4 diffuseSource = " + MaterialColour(key.diffuseSource, "dx_materialDiffuse") +
         ";\n";
    s += "    vec4 ambientSource = " + MaterialColour(key.ambientSource, "dx_materialAmbient") +
         ";\n";
    s += "    vec4 specularSource = " + MaterialColour(key.specularSource, "dx_materialSpecular") +
         ";\n";
    s += "    vec4 emissiveSource = " + MaterialColour(key.emissiveSource, "dx_materialEmissive") +
         ";\n";
    s += "    vec3 ambientSum = dx_ambient.rgb;\n    vec3 diffuseSum = vec3(0.0);\n"
         "    vec3 specularSum = vec3(0.0);\n";
    // Without a local viewer the eye counts as infinitely far away. Direct3D view space looks
    // along +z, so the direction back to the eye is then -z for every vertex.
    s += key.localViewer ? "    vec3 toEye = -normalize(view.xyz);\n"
                         : "    vec3 toEye = vec3(0.0, 0.0, -1.0);\n";
    for (int i = 0; i < kGLLightCount; ++i)
    {
        const BYTE type = key.lightType[i];
        if (!type)
        {
            continue;
        }
        const std::string n = Index(i);
        // Each light gets its own GLSL block, so names such as toLight and scale can be declared
        // again for the next light.
        s += "    {\n";
        if (type == D3DLIGHT_DIRECTIONAL)
        {
            s += "        vec3 toLight = -normalize(dx_lightDirection[" + n + "]);\n";
            s += "        float scale = 1.0;\n";
        }
        else
        {
            s += "        vec3 offset = dx_lightPosition[" + n + "] - view.xyz;\n";
            s += "        float distance = length(offset);\n";
            s += "        vec3 toLight = offset / max(distance, 1e-6);\n";
            s += "        vec4 a = dx_lightAttenuation[" + n + "];\n";
            // a.w is the range and a.x to a.z the constant, linear and quadratic terms. With a =
            // (1, 0.5, 0, 10), distance 2 gives 1 / (1 + 1) = 0.5, and distance 11 gives 0 because
            // it is beyond the range.
            s += "        float scale = distance > a.w ? 0.0 : 1.0 / max(a.x + a.y * distance + "
                 "a.z * distance * distance, 1e-6);\n";
            if (type == D3DLIGHT_SPOT)
            {
                // Full inside the inner cone, none outside the outer, falloff between.
                s += "        vec3 spot = dx_lightSpot[" + n + "];\n";
                // rho is the cosine of the angle between the light's axis and the ray to the
                // vertex, so a larger value lies nearer the axis. That is why the inner bound
                // spot.x is the larger of the two.
                s +=
                    "        float rho = dot(normalize(dx_lightDirection[" + n + "]), -toLight);\n";
                // With spot = (0.9, 0.5, 1), a rho of 0.7 gives (0.7 - 0.5) / 0.4 = 0.5, raised to
                // the falloff 1. The result multiplies the distance scale, so the cone dims
                // ambient, diffuse and specular alike.
                s += "        scale *= rho > spot.x ? 1.0 : rho <= spot.y ? 0.0 : "
                     "pow(clamp((rho - spot.y) / max(spot.x - spot.y, 1e-6), 0.0, 1.0), "
                     "spot.z);\n";
            }
        }
        s += "        ambientSum += dx_lightAmbient[" + n + "].rgb * scale;\n";
        s += "        float lambert = max(dot(normal, toLight), 0.0);\n";
        s += "        diffuseSum += dx_lightDiffuse[" + n + "].rgb * lambert * scale;\n";
        if (key.specular)
        {
            s += "        vec3 halfway = normalize(toLight + toEye);\n";
            // The test on lambert keeps highlights off surfaces turned away from the light, where
            // the halfway vector alone could still give a positive value.
            s += "        float shine = lambert > 0.0 ? pow(max(dot(normal, halfway), 0.0), "
                 "dx_materialPower) : 0.0;\n";
            s += "        specularSum += dx_lightSpecular[" + n + "].rgb * shine * scale;\n";
        }
        s += "    }\n";
    }
    // Lights change only rgb; the output alpha is the diffuse source's own. Clamping here, before
    // interpolation, matches the 0 to 1 range of Direct3D vertex colours.
    s += "    dx_v_COLOR0 = clamp(vec4(emissiveSource.rgb + ambientSource.rgb * ambientSum + "
         "diffuseSource.rgb * diffuseSum, diffuseSource.a), 0.0, 1.0);\n";
    s += "    dx_v_COLOR1 = clamp(vec4(specularSource.rgb * specularSum, specularSource.a), "
         "0.0, 1.0);\n";
}

// The coordinate a stage samples with, before its texture transform.
std::string StageTexCoordSource(const GLFixedFunctionKey& key, const GLStageKey& stage)
{
    // Direct3D keeps the generation mode in the upper 16 bits of the texture coordinate index
    // state, and the key holds it shifted down: 0x00020000 becomes 2. The generated cases read
    // view and normal, so both vertex paths have to declare them.
    switch (stage.texGen)
    {
    case D3DTSS_TCI_CAMERASPACENORMAL >> 16:
        return "vec4(normal, 1.0)";
    case D3DTSS_TCI_CAMERASPACEPOSITION >> 16:
        return "vec4(view.xyz, 1.0)";
    case D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR >> 16:
        return "vec4(reflect(normalize(view.xyz), normal), 1.0)";
    case D3DTSS_TCI_SPHEREMAP >> 16:
        return "sphereMap(reflect(normalize(view.xyz), normal))";
    default: {
        // The mask keeps the index within the eight sets the key describes.
        const int set = stage.texCoordIndex & 7;
        return WidenedTexCoord(set, key.texCoordSize[set]);
    }
    }
}

std::string Swizzle(int count)
{
    // The leading dot is part of the string, hence one character more than the count: 2 gives
    // ".xy".
    return std::string(".xyzw").substr(0, size_t(count) + 1);
}

std::string SampleCoordinate(const GLStageKey& stage, int s)
{
    const std::string tc = "dx_v_TEXCOORD" + Index(s);
    // A 2D texture takes two components, a cube or volume texture three.
    const int size = stage.sampler == kGLSampler2D ? 2 : 3;
    // Projection divides by the last component the transform produced: a count of 3 on a 2D
    // texture gives tc.xy / tc[2]. The expression has no outer brackets, but the caller's added
    // bump offset still applies after the division.
    if (stage.projected && stage.transformCount > 1)
    {
        return tc + Swizzle(size) + " / " + tc + "[" + Index(stage.transformCount - 1) + "]";
    }
    return tc + Swizzle(size);
}

std::string Argument(BYTE arg, int s)
{
    std::string value;
    // The low bits select the register and the rest are modifiers, so they are masked off first.
    // D3DTA_CURRENT is handled by the default case.
    switch (arg & D3DTA_SELECTMASK)
    {
    case D3DTA_DIFFUSE:
        value = "diffuse";
        break;
    case D3DTA_TEXTURE:
        value = "tex";
        break;
    case D3DTA_TFACTOR:
        value = "dx_textureFactor";
        break;
    case D3DTA_SPECULAR:
        value = "specular";
        break;
    case D3DTA_TEMP:
        value = "temp";
        break;
    case D3DTA_CONSTANT:
        value = "dx_stageConstant[" + Index(s) + "]";
        break;
    default:
        value = "current";
        break;
    }
    // Replication has to come before the complement. A texture argument with both flags becomes
    // (1.0 - tex.aaaa); the brackets keep it whole inside products.
    if (arg & D3DTA_ALPHAREPLICATE)
    {
        value += ".aaaa";
    }
    if (arg & D3DTA_COMPLEMENT)
    {
        value = "(1.0 - " + value + ")";
    }
    return value;
}

// Returns a bare GLSL expression, neither bracketed nor clamped. Callers must wrap it before
// taking a component: adding .a directly to "diffuse + tex" would apply to tex alone.
std::string Operation(BYTE op, const std::array<BYTE, 3>& args, int s)
{
    const std::string a1 = Argument(args[0], s);
    const std::string a2 = Argument(args[1], s);
    // The third array entry is Direct3D's argument 0, which only D3DTOP_MULTIPLYADD and
    // D3DTOP_LERP read.
    const std::string a0 = Argument(args[2], s);
    switch (op)
    {
    case D3DTOP_SELECTARG1:
        return a1;
    case D3DTOP_SELECTARG2:
        return a2;
    case D3DTOP_MODULATE2X:
        return a1 + " * " + a2 + " * 2.0";
    case D3DTOP_MODULATE4X:
        return a1 + " * " + a2 + " * 4.0";
    case D3DTOP_ADD:
        return a1 + " + " + a2;
    case D3DTOP_ADDSIGNED:
        return a1 + " + " + a2 + " - 0.5";
    case D3DTOP_ADDSIGNED2X:
        return "(" + a1 + " + " + a2 + " - 0.5) * 2.0";
    case D3DTOP_SUBTRACT:
        return a1 + " - " + a2;
    // Adds without passing one: 0.5 and 0.5 give 1.0 - 0.25 = 0.75.
    case D3DTOP_ADDSMOOTH:
        return a1 + " + " + a2 + " - " + a1 + " * " + a2;
    // In the blend cases mix returns its second operand at factor 1, so the arguments are written
    // in reverse: full alpha selects argument 1.
    case D3DTOP_BLENDDIFFUSEALPHA:
        return "mix(" + a2 + ", " + a1 + ", diffuse.a)";
    case D3DTOP_BLENDTEXTUREALPHA:
        return "mix(" + a2 + ", " + a1 + ", tex.a)";
    case D3DTOP_BLENDFACTORALPHA:
        return "mix(" + a2 + ", " + a1 + ", dx_textureFactor.a)";
    case D3DTOP_BLENDTEXTUREALPHAPM:
        return a1 + " + " + a2 + " * (1.0 - tex.a)";
    case D3DTOP_BLENDCURRENTALPHA:
        return "mix(" + a2 + ", " + a1 + ", current.a)";
    case D3DTOP_MODULATEALPHA_ADDCOLOR:
        return a1 + " + " + a1 + ".a * " + a2;
    case D3DTOP_MODULATECOLOR_ADDALPHA:
        return a1 + " * " + a2 + " + " + a1 + ".a";
    case D3DTOP_MODULATEINVALPHA_ADDCOLOR:
        return "(1.0 - " + a1 + ".a) * " + a2 + " + " + a1;
    case D3DTOP_MODULATEINVCOLOR_ADDALPHA:
        return "(1.0 - " + a1 + ") * " + a2 + " + " + a1 + ".a";
    // Colours encode signed vectors around 0.5. Two arguments of (1, 0.5, 0.5) give 4 * 0.5 * 0.5
    // = 1. The scalar fills all four channels, alpha included.
    case D3DTOP_DOTPRODUCT3:
        return "vec4(4.0 * dot(" + a1 + ".rgb - 0.5, " + a2 + ".rgb - 0.5))";
    case D3DTOP_MULTIPLYADD:
        return a0 + " + " + a1 + " * " + a2;
    case D3DTOP_LERP:
        return "mix(" + a2 + ", " + a1 + ", " + a0 + ")";
    // Bump stages leave the colour as it was; their effect is the offset PixelGlsl computes after
    // the operation.
    case D3DTOP_BUMPENVMAP:
    case D3DTOP_BUMPENVMAPLUMINANCE:
        return "current";
    default: // MODULATE and PREMODULATE
        return a1 + " * " + a2;
    }
}

// Decides whether PixelGlsl emits a fetch for the stage. All three arguments are tested whatever
// the operation reads, and the operations listed at the end need the texel even when no argument
// names it.
bool UsesTexture(const GLStageKey& stage)
{
    for (int i = 0; i < 3; ++i)
    {
        if ((stage.colorArg[i] & D3DTA_SELECTMASK) == D3DTA_TEXTURE ||
            (stage.alphaArg[i] & D3DTA_SELECTMASK) == D3DTA_TEXTURE)
        {
            return true;
        }
    }
    return stage.colorOp == D3DTOP_BLENDTEXTUREALPHA ||
           stage.colorOp == D3DTOP_BLENDTEXTUREALPHAPM || stage.colorOp == D3DTOP_BUMPENVMAP ||
           stage.colorOp == D3DTOP_BUMPENVMAPLUMINANCE;
}

// Gives the condition under which a pixel is kept; the caller negates it to discard. D3DCMP_ALWAYS
// falls to the default.
const char* AlphaCompare(BYTE func)
{
    switch (func)
    {
    case D3DCMP_NEVER:
        return "false";
    case D3DCMP_LESS:
        return "alpha < dx_alphaReference";
    case D3DCMP_EQUAL:
        return "alpha == dx_alphaReference";
    case D3DCMP_LESSEQUAL:
        return "alpha <= dx_alphaReference";
    case D3DCMP_GREATER:
        return "alpha > dx_alphaReference";
    case D3DCMP_NOTEQUAL:
        return "alpha != dx_alphaReference";
    case D3DCMP_GREATEREQUAL:
        return "alpha >= dx_alphaReference";
    default:
        return "true";
    }
}

// Counting stops at the first stage that is disabled or has operation 0, so later stages are
// ignored even if set: MODULATE, DISABLE, ADD counts as 1.
int ActiveStages(const GLFixedFunctionKey& key)
{
    int count = 0;
    while (count < kGLStageCount && key.stages[count].colorOp != 0 &&
           key.stages[count].colorOp != D3DTOP_DISABLE)
    {
        ++count;
    }
    return count;
}

} // namespace

std::string GLFixedFunctionShader::VertexGlsl(const GLFixedFunctionKey& key)
{
    std::string s = kVertexUniforms;
    AddVertexInputs(key, s);
    const int stages = ActiveStages(key);
    // These declarations must match the inputs PixelGlsl declares, in name and type. Texture
    // coordinates are numbered by stage, not by the vertex set they come from.
    s += "out vec4 dx_v_COLOR0;\nout vec4 dx_v_COLOR1;\nout vec4 dx_v_FOG;\n";
    for (int i = 0; i < stages; ++i)
    {
        s += "out vec4 dx_v_TEXCOORD" + Index(i) + ";\n";
    }
    // For r = (1, 0, 0) the length is 1.414 and m is 2.828, so the coordinate is (0.854, 0.5).
    s += "vec4 sphereMap(vec3 r)\n{\n    float m = 2.0 * length(r + vec3(0.0, 0.0, 1.0));\n"
         "    return vec4(r.x / m + 0.5, r.y / m + 0.5, 1.0, 1.0);\n}\n";
    s += "void main()\n{\n";
    if (key.positionT)
    {
        // Screen coordinates back to clip space through the viewport; w from
        // the reciprocal keeps interpolation perspective-correct.
        s += "    vec4 p = dx_a_POSITIONT0;\n"
             "    float w = p.w > 0.0 ? 1.0 / p.w : 1.0;\n"
             "    vec2 ndc = vec2((p.x - dx_viewport.x) * 2.0 / dx_viewport.z - 1.0,\n"
             "                    1.0 - (p.y - dx_viewport.y) * 2.0 / dx_viewport.w);\n"
             "    gl_Position = dx_ClipFromD3D(vec4(ndc * w, p.z * w, w));\n"
             "    vec4 view = vec4(0.0, 0.0, 0.0, 1.0);\n"
             "    vec3 normal = vec3(0.0, 0.0, 1.0);\n"
             "    dx_v_COLOR0 = dx_a_COLOR0;\n    dx_v_COLOR1 = dx_a_COLOR1;\n";
        // Pre-transformed vertices carry their fog factor in the specular alpha.
        s += key.fog ? "    dx_v_FOG = vec4(dx_a_COLOR1.a);\n" : "    dx_v_FOG = vec4(1.0);\n";
    }
    else
    {
        AddWorldTransform(key, s);
        s += "    vec4 view = dx_view * world;\n";
        s += "    gl_Position = dx_ClipFromD3D(dx_projection * view);\n";
        // Scaling in the world or view matrix changes the normal's length and with it the
        // lighting, so this has to come before AddLighting.
        if (key.normalizeNormals)
        {
            s += "    normal = normalize(normal);\n";
        }
        if (key.lighting)
        {
            AddLighting(key, s);
        }
        else
        {
            s += "    dx_v_COLOR0 = dx_a_COLOR0;\n    dx_v_COLOR1 = dx_a_COLOR1;\n";
        }
        const std::string distance = key.rangeFog ? "length(view.xyz)" : "abs(view.z)";
        // Table fog is computed per pixel from the distance passed on.
        if (key.fog && key.fogTable)
        {
            s += "    dx_v_FOG = vec4(" + distance + ");\n";
        }
        else if (key.fog && key.fogVertex)
        {
            s += "    dx_v_FOG = vec4(" + FogFactor(key.fogVertex, distance) + ");\n";
        }
        else
        {
            s += "    dx_v_FOG = vec4(1.0);\n";
        }
    }
    for (int i = 0; i < stages; ++i)
    {
        const GLStageKey& stage = key.stages[i];
        const std::string out = "dx_v_TEXCOORD" + Index(i);
        // Stage 1 with coordinate index 0 reads dx_a_TEXCOORD0 but writes dx_v_TEXCOORD1. The
        // matrix is likewise picked by stage.
        s += "    " + out + " = " + StageTexCoordSource(key, stage) + ";\n";
        if (stage.transformCount)
        {
            s += "    " + out + " = dx_textureMatrix[" + Index(i) + "] * " + out + ";\n";
        }
    }
    s += "}\n";
    return s;
}

std::string GLFixedFunctionShader::PixelGlsl(const GLFixedFunctionKey& key)
{
    const int stages = ActiveStages(key);
    std::string s = "in vec4 dx_v_COLOR0;\nin vec4 dx_v_COLOR1;\nin vec4 dx_v_FOG;\n";
    // dx_fog is also declared in the vertex text; GL requires both declarations to have the same
    // type, or the program does not link.
    s += "uniform vec4 dx_textureFactor;\nuniform vec4 dx_stageConstant[8];\n"
         "uniform vec4 dx_bumpMatrix[8];\nuniform vec2 dx_bumpLuminance[8];\n"
         "uniform vec4 dx_fogColor;\nuniform vec3 dx_fog;\nuniform float dx_alphaReference;\n"
         "layout(location = 0) out vec4 dx_colour;\n";
    // Indexed by the key's sampler kind, so the order must follow those values. The mask below
    // keeps the index inside the four entries.
    static const char* const kSamplerTypes[] = {"", "sampler2D", "samplerCube", "sampler3D"};
    for (int i = 0; i < stages; ++i)
    {
        s += "in vec4 dx_v_TEXCOORD" + Index(i) + ";\n";
        if (key.stages[i].sampler)
        {
            s += std::string("uniform ") + kSamplerTypes[key.stages[i].sampler & 3] + " dx_s" +
                 Index(i) + ";\n";
        }
    }
    // current starts as the diffuse colour, which is what Direct3D's first stage sees as
    // D3DTA_CURRENT and what is output when no stage is active.
    s += "void main()\n{\n    vec4 diffuse = dx_v_COLOR0;\n    vec4 specular = dx_v_COLOR1;\n"
         "    vec4 current = diffuse;\n    vec4 temp = vec4(0.0);\n    vec4 tex = vec4(0.0);\n"
         "    vec2 bump = vec2(0.0);\n    float luminance = 1.0;\n";
    for (int i = 0; i < stages; ++i)
    {
        const GLStageKey& stage = key.stages[i];
        const std::string n = Index(i);
        if (UsesTexture(stage))
        {
            // Only 2D coordinates take the bump offset; it is a vec2 and could not be added to the
            // three components of the other kinds.
            if (stage.sampler == kGLSampler2D)
            {
                s += "    tex = texture(dx_s" + n + ", " + SampleCoordinate(stage, i) +
                     " + bump);\n";
            }
            else if (stage.sampler)
            {
                s += "    tex = texture(dx_s" + n + ", " + SampleCoordinate(stage, i) + ");\n";
            }
            else
            {
                // A stage without a texture passes its other argument through.
                s += "    tex = vec4(1.0);\n";
            }
            // The offset and luminance of an earlier bump stage are spent by this fetch. Resetting
            // them here keeps them from reaching a second one, and a bump stage sets them anew
            // further down.
            s += "    tex.rgb *= luminance;\n    bump = vec2(0.0);\n    luminance = 1.0;\n";
        }
        std::string result = stage.resultTemp ? "temp" : "current";
        // The block lets each stage declare colour and alpha again. The colour goes into a local
        // first, because the alpha expression may still need the value of current from before this
        // stage.
        s += "    {\n        vec4 colour = clamp(" + Operation(stage.colorOp, stage.colorArg, i) +
             ", 0.0, 1.0);\n";
        // The dot product already fills alpha, so the stage's alpha operation is skipped.
        if (stage.colorOp == D3DTOP_DOTPRODUCT3)
        {
            s += "        " + result + " = colour;\n";
        }
        else
        {
            // A disabled alpha operation keeps the alpha of current, written as selecting argument
            // 1. The two zeros only fill the array.
            const BYTE alphaOp =
                stage.alphaOp == D3DTOP_DISABLE ? BYTE(D3DTOP_SELECTARG1) : stage.alphaOp;
            const std::array<BYTE, 3> alphaArgs = stage.alphaOp == D3DTOP_DISABLE
                                                      ? std::array<BYTE, 3>{D3DTA_CURRENT, 0, 0}
                                                      : stage.alphaArg;
            s += "        float alpha = clamp((" + Operation(alphaOp, alphaArgs, i) +
                 ").a, 0.0, 1.0);\n";
            s += "        " + result + " = vec4(colour.rgb, alpha);\n";
        }
        s += "    }\n";
        // With a matrix of (0.1, 0, 0, 0.1), a texel of (0.5, 0.25) moves the coordinates by
        // (0.05, 0.025). This must follow the fetch above, since it reads this stage's tex.
        if (stage.colorOp == D3DTOP_BUMPENVMAP || stage.colorOp == D3DTOP_BUMPENVMAPLUMINANCE)
        {
            // The next stage's coordinates move by this texel through the bump matrix.
            s += "    bump = vec2(dot(tex.xy, dx_bumpMatrix[" + n +
                 "].xz), dot(tex.xy, "
                 "dx_bumpMatrix[" +
                 n + "].yw));\n";
            if (stage.colorOp == D3DTOP_BUMPENVMAPLUMINANCE)
            {
                // x is the scale and y the offset: a texel z of 0.5 with (1, 0.25) gives 0.75.
                s += "    luminance = clamp(tex.z * dx_bumpLuminance[" + n +
                     "].x + dx_bumpLuminance[" + n + "].y, 0.0, 1.0);\n";
            }
        }
    }
    // Specular is added after the last stage and before fog, so fog also covers highlights. Alpha
    // is left alone for the alpha test.
    if (key.specular)
    {
        s += "    current.rgb = clamp(current.rgb + specular.rgb, 0.0, 1.0);\n";
    }
    if (key.fog)
    {
        // Pre-transformed vertices pass a finished factor even when a table mode is set, so the
        // mode is applied only to a distance.
        const std::string factor = key.fogTable && !key.positionT
                                       ? FogFactor(key.fogTable, "dx_v_FOG.x")
                                       : std::string("clamp(dx_v_FOG.x, 0.0, 1.0)");
        s += "    current.rgb = mix(dx_fogColor.rgb, current.rgb, " + factor + ");\n";
    }
    // An alpha of 0.5 becomes floor(128.0) / 255, so an equality test can match a reference of 128
    // / 255. The name alpha is free here because the stages declared theirs inside blocks.
    if (key.alphaFunc)
    {
        // Compare in 8-bit steps as the reference is given.
        s += "    float alpha = floor(current.a * 255.0 + 0.5) / 255.0;\n";
        s += std::string("    if (!(") + AlphaCompare(key.alphaFunc) +
             "))\n    {\n"
             "        discard;\n    }\n";
    }
    s += "    dx_colour = current;\n}\n";
    return s;
}
