/*
 * Turns a Direct3D 9 token stream into GLSL 3.30 text plus lists of its inputs, outputs and
 * samplers. If the stream carries an already translated shader in a comment block, that one is
 * decoded and the instructions are not translated. Otherwise a TokenTranslator walks the
 * instructions, appends GLSL statements to a body and records which registers, varyings and
 * samplers they touch. Only when the walk has ended are the declarations written from those
 * records and put before the body. The first refusal ends the translation with its reason.
 */
#include "platform/d3d9/shader/ShaderTokenTranslator.h"

#include "platform/d3d9/shader/ShaderCommentBlocks.h"
#include "platform/d3d9/shader/ShaderOpcodeTable.h"
#include "platform/d3d9/shader/ShaderSemantics.h"
#include "platform/d3d9/shader/ShaderTokenReader.h"
#include "platform/d3d9/shader/TranslatedShaderCodec.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace {
constexpr const char* kComponents = "xyzw";

// The GLSL of each source modifier, '$' standing for the value it modifies.
struct SourceModifier
{
    DWORD modifier;
    const char* pattern;
};
// Every pattern that is an expression carries its own parentheses or call, so the result can be
// put next to another operator. With D3DSPSM_BIAS, r0 becomes "(r0 - 0.5)". The divide patterns
// name the value twice.
constexpr SourceModifier kSourceModifiers[] = {
    {D3DSPSM_NONE, "$"},
    {D3DSPSM_NEG, "(-$)"},
    {D3DSPSM_BIAS, "($ - 0.5)"},
    {D3DSPSM_BIASNEG, "(0.5 - $)"},
    {D3DSPSM_SIGN, "(2.0 * $ - 1.0)"},
    {D3DSPSM_SIGNNEG, "(1.0 - 2.0 * $)"},
    {D3DSPSM_COMP, "(1.0 - $)"},
    {D3DSPSM_X2, "(2.0 * $)"},
    {D3DSPSM_X2NEG, "(-2.0 * $)"},
    {D3DSPSM_DZ, "($ / $.z)"},
    {D3DSPSM_DW, "($ / $.w)"},
    {D3DSPSM_ABS, "abs($)"},
    {D3DSPSM_ABSNEG, "(-abs($))"},
    {D3DSPSM_NOT, "(!$)"},
};

// The pattern with each '$' replaced by the value.
std::string WithValue(const char* pattern, const std::string& value)
{
    std::string text;
    for (const char* c = pattern; *c; ++c)
    {
        if (*c == '$')
        {
            text += value;
        }
        else
        {
            text += *c;
        }
    }
    return text;
}
// GLSL sampler types by texture type (D3DSTT_2D, _CUBE, _VOLUME).
constexpr const char* kSamplerTypes[] = {"", "", "sampler2D", "samplerCube", "sampler3D"};
// Loops of the token format run at most this often.
constexpr int kMaxLoopCount = 255;

// One decoded parameter token. The raw token is kept because swizzle, source modifier, write mask
// and destination modifiers are taken from it only when the text is built.
struct ShaderParam
{
    DWORD token = 0;
    DWORD type = 0;
    UINT number = 0;
    bool relative = false;
    DWORD relativeToken = 0; // the address register of shader model 2 and up
};

using UsageKey = std::pair<BYTE, BYTE>;

// Holds the state of a single translation. Nothing resets the body or the records, so each shader
// needs a fresh object. The methods that return strings also record what they name, which is how
// Assemble knows what to declare.
class TokenTranslator
{
public:
    bool Translate(const DWORD* function, size_t available, TranslatedShader& out,
                   std::string& error);

private:
    bool Instruction(const ShaderInstruction& instruction);
    bool ReadParam(bool destination, ShaderParam& param);
    bool CheckRegister(DWORD type, UINT number);
    bool Declare(const ShaderParam& usageToken, const ShaderParam& reg);
    bool Define(const ShaderInstruction& instruction);

    std::string Register(const ShaderParam& param, UINT offset = 0);
    std::string Source(const ShaderParam& param, UINT offset = 0);
    std::string Scalar(const ShaderParam& param);
    bool Write(const ShaderParam& dest, const std::string& value, bool round = false);
    // The sampler's GLSL name and the coordinate components its type reads.
    bool SamplerOf(UINT sampler, std::string& name, std::string& swizzle);
    std::string Sample(UINT sampler, const std::string& coords, DWORD controls);
    std::string Varying(BYTE usage, BYTE index, bool output);
    std::string Constant(DWORD type, UINT number, const ShaderParam& param);
    bool Condition(DWORD controls, const ShaderParam& a, const ShaderParam& b, std::string& out);
    bool Refuse(const std::string& reason);
    void Line(const std::string& text);
    std::string Assemble();

    ShaderModel m_kModel;
    // The parameters of the current instruction. ReadParam and Define move m_uiParamPos through
    // them.
    const DWORD* m_pParams = nullptr;
    size_t m_uiParamCount = 0;
    size_t m_uiParamPos = 0;
    std::string m_kError;
    std::ostringstream m_kBody;
    // Starts at 1 because the body stands inside main.
    int m_iDepth = 1;
    std::vector<DWORD> m_kBlocks; // opcodes that opened the flow blocks
    // Only ever rises, so nested and successive loops get counters of different names.
    int m_iLoopCounter = 0;

    std::map<UINT, UsageKey> m_kInputs;  // input register -> usage
    std::map<UINT, UsageKey> m_kOutputs; // vs_3_0 output register -> usage
    std::map<UINT, DWORD> m_kSamplers;   // sampler -> texture type
    // The literal GLSL of constants the shader defines itself, by register type and number.
    std::map<std::pair<DWORD, UINT>, std::string> m_kDefined;
    std::set<UINT> m_kTemps;
    std::set<UINT> m_kTextureRegs;
    std::set<UsageKey> m_kVaryingsIn;
    std::set<UsageKey> m_kVaryingsOut;
    std::set<UINT> m_kColorOuts;
    bool m_bUsesFloat = false, m_bUsesInt = false, m_bUsesBool = false;
    bool m_bUsesAddr = false, m_bUsesLoop = false;
};

// Keeps the first reason only. Methods that return text go on with a placeholder after a refusal,
// and later complaints would hide the cause. The constant false lets a caller refuse and return in
// one statement.
bool TokenTranslator::Refuse(const std::string& reason)
{
    if (m_kError.empty())
    {
        m_kError = reason;
    }
    return false;
}

void TokenTranslator::Line(const std::string& text)
{
    m_kBody << std::string(size_t(m_iDepth) * 4, ' ') << text << '\n';
}

bool TokenTranslator::CheckRegister(DWORD type, UINT number)
{
    const UINT count = m_kModel.RegisterCount(type);
    if (number >= count)
    {
        char text[96];
        // Both formats get the same three arguments; the one for a missing type does not print the
        // count.
        std::snprintf(text, sizeof text,
                      count ? "register %u of type %u is past the shader model's %u"
                            : "register %u of type %u does not exist in this shader model",
                      number, type, count);
        return Refuse(text);
    }
    return true;
}

// Takes the next parameter, along with the extra address token it may bring, and checks it against
// the model. Destinations and sources share it, so the order of calls must follow the order of the
// tokens.
bool TokenTranslator::ReadParam(bool destination, ShaderParam& param)
{
    if (m_uiParamPos >= m_uiParamCount)
    {
        return Refuse("an instruction lacks a parameter");
    }
    param = ShaderParam{};
    param.token = m_pParams[m_uiParamPos++];
    if (!(param.token & D3DSP_PARAM_TOKEN))
    {
        return Refuse("a parameter token lacks its marker bit");
    }
    param.type = ShaderRegisterType(param.token);
    param.number = param.token & D3DSP_REGNUM_MASK;
    param.relative = (param.token & D3DSHADER_ADDRMODE_RELATIVE) != 0;
    if (param.relative)
    {
        if (destination)
        {
            return Refuse("relative addressing of a destination is not supported");
        }
        if (param.type != D3DSPR_CONST)
        {
            return Refuse("relative addressing is supported for constants only");
        }
        // From model 2 on, a further token names the address register. Model 1 has no such token,
        // and a0.x is implied.
        if (m_kModel.major >= 2)
        {
            if (m_uiParamPos >= m_uiParamCount)
            {
                return Refuse("a relative address lacks its register");
            }
            param.relativeToken = m_pParams[m_uiParamPos++];
            const DWORD type = ShaderRegisterType(param.relativeToken);
            if (type != D3DSPR_ADDR && type != D3DSPR_LOOP)
            {
                return Refuse("a relative address names neither a0 nor aL");
            }
            if (m_kModel.pixel && type == D3DSPR_ADDR)
            {
                return Refuse("pixel shaders have no address register");
            }
        }
        else if (m_kModel.pixel)
        {
            return Refuse("pixel shaders have no address register");
        }
    }
    // For a relative access this checks only the fixed part of the index; the run-time sum is
    // clamped in Constant.
    return CheckRegister(param.type, param.number);
}

// Names a varying after its usage and index, so the output of a vertex shader and the input of a
// pixel shader agree by name whatever registers they use. Calling it also marks the varying for
// declaration, which some callers want even when they ignore the name.
std::string TokenTranslator::Varying(BYTE usage, BYTE index, bool output)
{
    (output ? m_kVaryingsOut : m_kVaryingsIn).insert({usage, index});
    return "dx_v_" + ShaderSemanticName(usage, index);
}

std::string TokenTranslator::Constant(DWORD type, UINT number, const ShaderParam& param)
{
    // A constant the shader has defined is replaced by its literal at each direct read. It is
    // found only from its definition onwards, because definitions are recorded as they are met.
    const auto defined = m_kDefined.find({type, number});
    if (defined != m_kDefined.end() && !param.relative)
    {
        return defined->second;
    }
    const char stage = m_kModel.pixel ? 'p' : 'v';
    if (type == D3DSPR_CONSTINT)
    {
        m_bUsesInt = true;
        // Integers are widened to a float vector so that they fit wherever a source is expected;
        // the loop instructions convert them back.
        return "vec4(dx_" + std::string(1, stage) + "i[" + std::to_string(number) + "])";
    }
    if (type == D3DSPR_CONSTBOOL)
    {
        m_bUsesBool = true;
        return "dx_" + std::string(1, stage) + "b[" + std::to_string(number) + "]";
    }
    m_bUsesFloat = true;
    const std::string array = std::string("dx_") + stage + "c";
    if (!param.relative)
    {
        return array + "[" + std::to_string(number) + "]";
    }
    // Builds the index of a relative read. In vs_2_0, c5 addressed by a0.y becomes
    // dx_vc[clamp(a0.y + 5, 0, 255)].
    std::string address = "a0.x";
    if (m_kModel.major >= 2)
    {
        // The lowest two swizzle bits of the address token choose the component of a0.
        const DWORD component = (param.relativeToken >> D3DSP_SWIZZLE_SHIFT) & 3;
        if (ShaderRegisterType(param.relativeToken) == D3DSPR_LOOP)
        {
            address = "aL";
            m_bUsesLoop = true;
        }
        else
        {
            address = std::string("a0.") + kComponents[component];
        }
    }
    // a0 is marked for declaration only when the index really uses it.
    if (address != "aL")
    {
        m_bUsesAddr = true;
    }
    // An address outside the registers reads the nearest one instead of
    // undefined memory.
    return array + "[clamp(" + address + " + " + std::to_string(number) + ", 0, " +
           std::to_string(m_kModel.RegisterCount(D3DSPR_CONST) - 1) + ")]";
}

// Gives the GLSL name of a register and records its use. After a refusal it returns "vec4(0.0)",
// so callers can finish building their text; they must look at m_kError before reporting success.
std::string TokenTranslator::Register(const ShaderParam& param, UINT offset)
{
    const UINT number = param.number + offset;
    // ReadParam checked the base number only. An offset comes from a matrix row and may run past
    // the last register.
    if (offset && !CheckRegister(param.type, number))
    {
        return "vec4(0.0)";
    }
    switch (param.type)
    {
    case D3DSPR_TEMP:
        m_kTemps.insert(number);
        return "r" + std::to_string(number);
    case D3DSPR_INPUT:
        if (!m_kModel.pixel)
        {
            const auto input = m_kInputs.find(number);
            if (input == m_kInputs.end())
            {
                Refuse("input register v" + std::to_string(number) + " is not declared");
                return "vec4(0.0)";
            }
            return "dx_a_" + ShaderSemanticName(input->second.first, input->second.second);
        }
        // In ps_3_0 the input registers have no fixed meaning, so the declared usage decides which
        // varying is read.
        if (m_kModel.major >= 3)
        {
            const auto input = m_kInputs.find(number);
            if (input == m_kInputs.end())
            {
                Refuse("input register v" + std::to_string(number) + " is not declared");
                return "vec4(0.0)";
            }
            return Varying(input->second.first, input->second.second, false);
        }
        // Earlier pixel models take v0 and v1 as the two colours, hence dx_v_COLOR0 and
        // dx_v_COLOR1.
        return Varying(D3DDECLUSAGE_COLOR, static_cast<BYTE>(number), false);
    case D3DSPR_CONST:
    case D3DSPR_CONSTINT:
    case D3DSPR_CONSTBOOL:
        return Constant(param.type, number, param);
    case D3DSPR_ADDR: // a0 of vertex shaders, t# of pixel shaders
        if (!m_kModel.pixel)
        {
            m_bUsesAddr = true;
            return "a0";
        }
        if (m_kModel.major >= 2)
        {
            return Varying(D3DDECLUSAGE_TEXCOORD, static_cast<BYTE>(number), false);
        }
        // Model 1 instructions may write t#, and a GLSL input cannot be written. The register
        // therefore becomes a local that Assemble fills from the varying; the Varying call is made
        // only to get that varying declared.
        m_kTextureRegs.insert(number);
        Varying(D3DDECLUSAGE_TEXCOORD, static_cast<BYTE>(number), false);
        return "t" + std::to_string(number);
    case D3DSPR_RASTOUT:
        // Register 0 is the position, 1 the fog and 2 the point size. The position goes to a
        // local, because it still has to be converted at the end of main.
        return number == 0   ? "dx_position"
               : number == 1 ? Varying(D3DDECLUSAGE_FOG, 0, true)
                             : Varying(D3DDECLUSAGE_PSIZE, 0, true);
    case D3DSPR_ATTROUT:
        return Varying(D3DDECLUSAGE_COLOR, static_cast<BYTE>(number), true);
    case D3DSPR_OUTPUT:
        if (m_kModel.major >= 3)
        {
            const auto output = m_kOutputs.find(number);
            if (output == m_kOutputs.end())
            {
                Refuse("output register o" + std::to_string(number) + " is not declared");
                return "vec4(0.0)";
            }
            // Only position 0 is the clip position; any other declared usage leaves as an ordinary
            // varying.
            if (output->second == UsageKey{D3DDECLUSAGE_POSITION, 0})
            {
                return "dx_position";
            }
            return Varying(output->second.first, output->second.second, true);
        }
        return Varying(D3DDECLUSAGE_TEXCOORD, static_cast<BYTE>(number), true);
    case D3DSPR_COLOROUT:
        m_kColorOuts.insert(number);
        return "dx_o_COLOR" + std::to_string(number);
    case D3DSPR_DEPTHOUT:
        return "gl_FragDepth";
    case D3DSPR_LOOP:
        m_bUsesLoop = true;
        // The loop register is a single integer, repeated here into a vector so that it can serve
        // as a source.
        return "vec4(aL)";
    case D3DSPR_MISCTYPE:
        // Register 0 is the pixel position. Register 1 is the facing, given as a sign: 1.0 for
        // front and -1.0 for back.
        return number == 0 ? "gl_FragCoord" : "vec4(gl_FrontFacing ? 1.0 : -1.0)";
    default:
        Refuse("register type " + std::to_string(param.type) + " is not supported");
        return "vec4(0.0)";
    }
}

// Applies the swizzle before the modifier, so the modifier's pattern receives the components
// already in place.
std::string TokenTranslator::Source(const ShaderParam& param, UINT offset)
{
    std::string value = Register(param, offset);
    // Two bits choose each component, lowest pair first: 0x1B gives ".wzyx". The identity 0xE4 is
    // left out to keep the text short.
    const DWORD swizzle = (param.token >> D3DSP_SWIZZLE_SHIFT) & 0xFF;
    if (swizzle != (D3DSP_NOSWIZZLE >> D3DSP_SWIZZLE_SHIFT))
    {
        value += '.';
        for (int i = 0; i < 4; ++i)
        {
            value += kComponents[(swizzle >> (2 * i)) & 3];
        }
    }
    const DWORD modifier = (param.token >> D3DSP_SRCMOD_SHIFT) & 0xF;
    for (const SourceModifier& entry : kSourceModifiers)
    {
        if (entry.modifier == modifier)
        {
            return WithValue(entry.pattern, value);
        }
    }
    // The field has four bits, so 14 and 15 can occur without having an entry.
    Refuse("unknown source modifier");
    return value;
}

// Scalar instructions read one component: the first of the swizzle, or w
// when the source is not swizzled, as shader model 1 did.
std::string TokenTranslator::Scalar(const ShaderParam& param)
{
    // An unswizzled r0 gives "(r0).w", while r0.y, stored as yyyy, gives "(r0.yyyy).x".
    const DWORD swizzle = (param.token >> D3DSP_SWIZZLE_SHIFT) & 0xFF;
    return "(" + Source(param) + ")" +
           (swizzle == (D3DSP_NOSWIZZLE >> D3DSP_SWIZZLE_SHIFT) ? ".w" : ".x");
}

// Emits one assignment to the destination. The value has to be a four-component expression, since
// a partial write mask selects from it by component name. False means this or an earlier step of
// the same instruction was refused.
bool TokenTranslator::Write(const ShaderParam& dest, const std::string& value, bool round)
{
    std::string result = value;
    const int shift = int((dest.token >> D3DSP_DSTSHIFT_SHIFT) & 0xF);
    if (shift != 0)
    {
        // The four bits are a signed number: 2 stays 2, and 15 becomes 15 - 16 = -1. Values from 1
        // to 7 are thus left shifts and those from 8 to 15 right shifts.
        const int signedShift = shift >= 8 ? shift - 16 : shift;
        result = "(" + result + " * " + std::to_string(signedShift > 0 ? 1 << signedShift : 1) +
                 ".0" + (signedShift < 0 ? " / " + std::to_string(1 << -signedShift) + ".0" : "") +
                 ")";
    }
    // Saturation comes after the shift, so it is the shifted result that is limited to 0 to 1.
    if ((dest.token >> D3DSP_DSTMOD_SHIFT) & D3DSPDM_SATURATE)
    {
        result = "clamp(" + result + ", 0.0, 1.0)";
    }
    std::string target = Register(dest);
    const DWORD mask = (dest.token >> D3DSP_WRITEMASK_SHIFT) & 0xF;
    // gl_FragDepth is a single float, so it takes x and the write mask plays no part.
    if (dest.type == D3DSPR_DEPTHOUT)
    {
        Line("gl_FragDepth = (" + result + ").x;");
        return m_kError.empty();
    }
    // These registers map to uniforms, shader inputs or the loop variable. Texture registers are
    // refused only from ps_2_0 on, because in model 1 they are locals.
    if (dest.type == D3DSPR_CONST || dest.type == D3DSPR_INPUT || dest.type == D3DSPR_CONSTINT ||
        dest.type == D3DSPR_CONSTBOOL || dest.type == D3DSPR_SAMPLER ||
        dest.type == D3DSPR_MISCTYPE || dest.type == D3DSPR_LOOP ||
        (dest.type == D3DSPR_TEXTURE && m_kModel.pixel && m_kModel.major >= 2))
    {
        return Refuse("an instruction writes a read-only register");
    }
    if (dest.type == D3DSPR_ADDR && !m_kModel.pixel)
    {
        // The address register holds integers: mova rounds, mov floors.
        result = "ivec4(floor(" + result + (round ? " + 0.5" : "") + "))";
    }
    if (mask == 0xF)
    {
        Line(target + " = " + result + ";");
        return m_kError.empty();
    }
    std::string components;
    for (int i = 0; i < 4; ++i)
    {
        if (mask & (1u << i))
        {
            components += kComponents[i];
        }
    }
    if (components.empty())
    {
        return Refuse("an instruction writes no component");
    }
    // The same letters stand on both sides, so each component keeps its place: mask 0x3 gives
    // "r0.xy = (value).xy;".
    Line(target + "." + components + " = (" + result + ")." + components + ";");
    return m_kError.empty();
}

bool TokenTranslator::SamplerOf(UINT sampler, std::string& name, std::string& swizzle)
{
    // Shader model 1 samples the stage of the texture register.
    if (!CheckRegister(m_kModel.pixel && m_kModel.major < 2 ? D3DSPR_TEXTURE : D3DSPR_SAMPLER,
                       sampler))
    {
        return false;
    }
    // Also settles the texture type, which decides both the declared GLSL type and the size of the
    // coordinates.
    auto known = m_kSamplers.find(sampler);
    if (known == m_kSamplers.end())
    {
        if (m_kModel.major >= 2)
        {
            return Refuse("sampler s" + std::to_string(sampler) + " is not declared");
        }
        // Only pixel shaders of model 1 get here, and they do not declare samplers. Entering a 2D
        // one in the map makes Assemble declare it and Translate list it.
        known = m_kSamplers.emplace(sampler, D3DSTT_2D).first;
    }
    name = "dx_s" + std::to_string(ShaderSamplerIndex(m_kModel.pixel, sampler));
    swizzle = known->second == D3DSTT_2D ? ".xy" : ".xyz";
    return true;
}

// Builds the sampling call for the texld controls. The coordinates are a full vector, cut down to
// the components that the sampler's type takes.
std::string TokenTranslator::Sample(UINT sampler, const std::string& coords, DWORD controls)
{
    std::string name;
    std::string swizzle;
    if (!SamplerOf(sampler, name, swizzle))
    {
        return "vec4(0.0)";
    }
    const std::string at = "(" + coords + ")";
    // A projected lookup divides by w first. The full vector is divided and then cut, so the same
    // form serves 2D, cube and volume textures.
    if (controls == D3DSI_TEXLD_PROJECT)
    {
        return "texture(" + name + ", (" + at + " / " + at + ".w)" + swizzle + ")";
    }
    if (controls == D3DSI_TEXLD_BIAS)
    {
        // The bias travels in w and becomes the optional third argument.
        return "texture(" + name + ", " + at + swizzle + ", " + at + ".w)";
    }
    // A vertex shader has no screen derivatives to choose a mip level from, so level 0 is named
    // outright.
    if (!m_kModel.pixel)
    {
        return "textureLod(" + name + ", " + at + swizzle + ", 0.0)";
    }
    return "texture(" + name + ", " + at + swizzle + ")";
}

// The first token of a declaration is read according to the register that follows it: a texture
// type for a sampler, else a usage and its index. That is why it is passed raw and decoded only
// here.
bool TokenTranslator::Declare(const ShaderParam& usageToken, const ShaderParam& reg)
{
    const DWORD token = usageToken.token;
    if (reg.type == D3DSPR_SAMPLER)
    {
        const DWORD type = (token & D3DSP_TEXTURETYPE_MASK) >> D3DSP_TEXTURETYPE_SHIFT;
        if (type != D3DSTT_2D && type != D3DSTT_CUBE && type != D3DSTT_VOLUME)
        {
            return Refuse("a sampler is declared with an unknown texture type");
        }
        // The latest declaration of a register wins, here as for inputs and outputs.
        m_kSamplers[reg.number] = type;
        return true;
    }
    // The usage lies in bits 0-4 and its index in bits 16-19: 0x80010005 is usage 5, index 1, or
    // TEXCOORD1.
    const UsageKey usage{
        static_cast<BYTE>(token & D3DSP_DCL_USAGE_MASK),
        static_cast<BYTE>((token & D3DSP_DCL_USAGEINDEX_MASK) >> D3DSP_DCL_USAGEINDEX_SHIFT)};
    // Five bits can hold 32 usages, but only those with a name can become part of a GLSL
    // identifier.
    if (!ShaderUsageName(usage.first))
    {
        return Refuse("a register is declared with an unknown usage");
    }
    if (reg.type == D3DSPR_INPUT && (!m_kModel.pixel || m_kModel.major >= 3))
    {
        m_kInputs[reg.number] = usage;
        return true;
    }
    if (reg.type == D3DSPR_OUTPUT && !m_kModel.pixel && m_kModel.major >= 3)
    {
        m_kOutputs[reg.number] = usage;
        return true;
    }
    if (m_kModel.pixel &&
        (reg.type == D3DSPR_INPUT || reg.type == D3DSPR_TEXTURE || reg.type == D3DSPR_MISCTYPE))
    {
        return true; // v# and t# of ps_2_x have fixed meanings
    }
    return Refuse("a declaration names a register that takes none");
}

// Stores a constant as literal text and emits no statement; Constant puts the text in where the
// register is read. The register is an ordinary parameter, but the values are raw bits and must
// not go through ReadParam, which insists on the marker bit.
bool TokenTranslator::Define(const ShaderInstruction& instruction)
{
    ShaderParam reg;
    if (!ReadParam(true, reg))
    {
        return false;
    }
    const size_t values = instruction.opcode == D3DSIO_DEFB ? 1 : 4;
    if (m_uiParamCount - m_uiParamPos < values)
    {
        return Refuse("a constant definition lacks its values");
    }
    const DWORD* raw = m_pParams + m_uiParamPos;
    m_uiParamPos += values;
    char text[160];
    if (instruction.opcode == D3DSIO_DEF && reg.type == D3DSPR_CONST)
    {
        // Bit patterns keep every value exact, infinities and NaN included.
        std::snprintf(text, sizeof text, "uintBitsToFloat(uvec4(%uu, %uu, %uu, %uu))", raw[0],
                      raw[1], raw[2], raw[3]);
    }
    else if (instruction.opcode == D3DSIO_DEFI && reg.type == D3DSPR_CONSTINT)
    {
        // Has the same vec4 type as an integer uniform read through Constant, so readers need not
        // know which of the two they got.
        std::snprintf(text, sizeof text, "vec4(ivec4(%d, %d, %d, %d))", int(raw[0]), int(raw[1]),
                      int(raw[2]), int(raw[3]));
    }
    else if (instruction.opcode == D3DSIO_DEFB && reg.type == D3DSPR_CONSTBOOL)
    {
        std::snprintf(text, sizeof text, "%s", raw[0] ? "true" : "false");
    }
    else
    {
        return Refuse("a constant definition names the wrong register type");
    }
    m_kDefined[{reg.type, reg.number}] = text;
    return true;
}

// Builds a comparison of one component from each side, used by ifc and breakc.
bool TokenTranslator::Condition(DWORD controls, const ShaderParam& a, const ShaderParam& b,
                                std::string& out)
{
    // The position in this list is the operator code: controls of 0x00040000 give code 4, which is
    // "<". Codes 0 and 7 are refused.
    static const char* const kCompare[] = {nullptr, ">", "==", ">=", "<", "!=", "<="};
    const DWORD code = (controls >> D3DSHADER_COMPARISON_SHIFT) & 7;
    if (code == 0 || code > 6)
    {
        return Refuse("a comparison has no valid operator");
    }
    out = Scalar(a) + " " + kCompare[code] + " " + Scalar(b);
    return true;
}

// Translates one instruction: declarations and definitions first, as their raw tokens do not
// follow the usual layout, then the destination, the sources and the GLSL. The caller must not
// pass a comment block, which has no opcode info.
bool TokenTranslator::Instruction(const ShaderInstruction& instruction)
{
    m_pParams = instruction.parameters;
    m_uiParamCount = instruction.parameterCount;
    m_uiParamPos = 0;
    const ShaderOpcodeInfo& info = *instruction.info;
    const DWORD opcode = instruction.opcode;
    const DWORD controls = instruction.token & 0x00FF0000;
    if (instruction.token & D3DSHADER_INSTRUCTION_PREDICATED)
    {
        return Refuse("predicated instructions are not supported");
    }
    if (opcode == D3DSIO_DCL)
    {
        ShaderParam usage;
        ShaderParam reg;
        if (m_uiParamCount < 1)
        {
            return Refuse("a declaration lacks its usage");
        }
        // The usage token is taken without ReadParam, since its low bits are no register number to
        // check.
        usage.token = m_pParams[m_uiParamPos++];
        return ReadParam(true, reg) && Declare(usage, reg);
    }
    if (opcode == D3DSIO_DEF || opcode == D3DSIO_DEFI || opcode == D3DSIO_DEFB)
    {
        return Define(instruction);
    }
    ShaderParam dest;
    if (info.destinations && !ReadParam(true, dest))
    {
        return false;
    }
    // Asks the model and not the table, because the sources of tex, texcoord and sincos vary. Four
    // slots are enough for the longest instruction, texldd.
    const UINT sourceCount = m_kModel.SourceCount(info);
    ShaderParam s[4];
    for (UINT i = 0; i < sourceCount; ++i)
    {
        if (!ReadParam(false, s[i]))
        {
            return false;
        }
    }
    // Leftover parameters mean that the length and the opcode disagree. Stopping here avoids
    // emitting GLSL for a misread instruction.
    if (m_uiParamPos != m_uiParamCount)
    {
        return Refuse(std::string("instruction ") + std::string(info.name) +
                      " has the wrong number of parameters");
    }
    // Repeats a scalar into all four components, so that Write can select any of them with the
    // mask.
    auto vector = [&](const std::string& scalar) { return "vec4(" + scalar + ")"; };
    // Each matrix row is a register of its own, counted up from the second source, and gives one
    // dot product. For m4x3 with c4, the rows are c4, c5 and c6, and w is filled with 0.0.
    auto matrix = [&](int columns, int rows) {
        std::string value = "vec4(";
        for (int row = 0; row < 4; ++row)
        {
            if (row < rows)
            {
                const std::string mine = columns == 4 ? Source(s[0]) : "(" + Source(s[0]) + ").xyz";
                const std::string theirs = columns == 4 ? Source(s[1], UINT(row))
                                                        : "(" + Source(s[1], UINT(row)) + ").xyz";
                value += "dot(" + mine + ", " + theirs + ")";
            }
            else
            {
                value += "0.0";
            }
            value += row < 3 ? ", " : ")";
        }
        return value;
    };
    switch (opcode)
    {
    case D3DSIO_NOP:
    case D3DSIO_PHASE:
        return true;
    case D3DSIO_MOV:
        return Write(dest, Source(s[0]));
    case D3DSIO_MOVA:
        return Write(dest, Source(s[0]), true);
    case D3DSIO_ADD:
        return Write(dest, Source(s[0]) + " + " + Source(s[1]));
    case D3DSIO_SUB:
        return Write(dest, Source(s[0]) + " - " + Source(s[1]));
    case D3DSIO_MUL:
        return Write(dest, Source(s[0]) + " * " + Source(s[1]));
    case D3DSIO_MAD:
        return Write(dest, Source(s[0]) + " * " + Source(s[1]) + " + " + Source(s[2]));
    case D3DSIO_RCP:
        return Write(dest, vector("1.0 / " + Scalar(s[0])));
    case D3DSIO_RSQ:
        // The absolute value keeps a negative input away from inversesqrt, whose result would be
        // undefined; the logarithms and pow do the same.
        return Write(dest, vector("inversesqrt(abs(" + Scalar(s[0]) + "))"));
    case D3DSIO_DP3:
        return Write(dest, vector("dot((" + Source(s[0]) + ").xyz, (" + Source(s[1]) + ").xyz)"));
    case D3DSIO_DP4:
        return Write(dest, vector("dot(" + Source(s[0]) + ", " + Source(s[1]) + ")"));
    case D3DSIO_DP2ADD:
        return Write(dest, vector("dot((" + Source(s[0]) + ").xy, (" + Source(s[1]) + ").xy) + " +
                                  Scalar(s[2])));
    case D3DSIO_MIN:
        return Write(dest, "min(" + Source(s[0]) + ", " + Source(s[1]) + ")");
    case D3DSIO_MAX:
        return Write(dest, "max(" + Source(s[0]) + ", " + Source(s[1]) + ")");
    case D3DSIO_SLT:
        // The comparison gives booleans, and vec4 turns them into 1.0 and 0.0.
        return Write(dest, "vec4(lessThan(" + Source(s[0]) + ", " + Source(s[1]) + "))");
    case D3DSIO_SGE:
        return Write(dest, "vec4(greaterThanEqual(" + Source(s[0]) + ", " + Source(s[1]) + "))");
    case D3DSIO_EXP:
    case D3DSIO_EXPP:
        return Write(dest, vector("exp2(" + Scalar(s[0]) + ")"));
    case D3DSIO_LOG:
    case D3DSIO_LOGP:
        return Write(dest, vector("log2(abs(" + Scalar(s[0]) + "))"));
    case D3DSIO_LIT: {
        // Light coefficients: x holds the diffuse term, y the specular base and w the exponent. A
        // source of (0.5, 0.25, 0, 2) gives (1, 0.5, 0.0625, 1). The test on x and y also keeps
        // pow from a base of zero or less.
        const std::string l = "(" + Source(s[0]) + ")";
        return Write(dest, "vec4(1.0, max(" + l + ".x, 0.0), (" + l + ".x > 0.0 && " + l +
                               ".y > 0.0) ? pow(" + l + ".y, clamp(" + l +
                               ".w, -128.0, 128.0)) : 0.0, 1.0)");
    }
    case D3DSIO_DST:
        return Write(dest, "vec4(1.0, (" + Source(s[0]) + ").y * (" + Source(s[1]) + ").y, (" +
                               Source(s[0]) + ").z, (" + Source(s[1]) + ").w)");
    case D3DSIO_LRP:
        // The token order is weight, value at 1, value at 0, the reverse of what mix takes. With
        // weight 0.25, 8 and 4, the result is mix(4, 8, 0.25) = 5.
        return Write(dest, "mix(" + Source(s[2]) + ", " + Source(s[1]) + ", " + Source(s[0]) + ")");
    case D3DSIO_FRC:
        return Write(dest, "fract(" + Source(s[0]) + ")");
    case D3DSIO_M4x4:
        return Write(dest, matrix(4, 4));
    case D3DSIO_M4x3:
        return Write(dest, matrix(4, 3));
    case D3DSIO_M3x4:
        return Write(dest, matrix(3, 4));
    case D3DSIO_M3x3:
        return Write(dest, matrix(3, 3));
    case D3DSIO_M3x2:
        return Write(dest, matrix(3, 2));
    case D3DSIO_POW:
        return Write(dest, vector("pow(abs(" + Scalar(s[0]) + "), " + Scalar(s[1]) + ")"));
    case D3DSIO_CRS:
        return Write(dest,
                     "vec4(cross((" + Source(s[0]) + ").xyz, (" + Source(s[1]) + ").xyz), 0.0)");
    case D3DSIO_SGN:
        return Write(dest, "sign(" + Source(s[0]) + ")");
    case D3DSIO_ABS:
        return Write(dest, "abs(" + Source(s[0]) + ")");
    case D3DSIO_NRM:
        // The length comes from xyz, but all four components are scaled by it. The lower bound
        // makes a zero vector stay zero instead of becoming NaN.
        return Write(dest, "(" + Source(s[0]) + ") * inversesqrt(max(dot((" + Source(s[0]) +
                               ").xyz, (" + Source(s[0]) + ").xyz), 1e-30))");
    case D3DSIO_SINCOS:
        // Cosine goes to x and sine to y. The two further sources of model 2 are parsed but not
        // needed.
        return Write(dest, "vec4(cos(" + Scalar(s[0]) + "), sin(" + Scalar(s[0]) + "), 0.0, 0.0)");
    // A boolean third argument makes mix pick per component: the second source where the first is
    // at least 0, else the third. Zero itself picks the second.
    case D3DSIO_CMP:
        // Selected, not blended: an unchosen infinity must not turn into NaN.
        return Write(dest, "mix(" + Source(s[2]) + ", " + Source(s[1]) + ", greaterThanEqual(" +
                               Source(s[0]) + ", vec4(0.0)))");
    // Like cmp, but the test is strict, so exactly 0.5 picks the third source.
    case D3DSIO_CND:
        return Write(dest, "mix(" + Source(s[2]) + ", " + Source(s[1]) + ", greaterThan(" +
                               Source(s[0]) + ", vec4(0.5)))");
    case D3DSIO_DSX:
        return Write(dest, "dFdx(" + Source(s[0]) + ")");
    case D3DSIO_DSY:
        return Write(dest, "dFdy(" + Source(s[0]) + ")");
    case D3DSIO_TEXCOORD:
        if (sourceCount == 1) // ps_1_4 texcrd
        {
            return Write(dest, "vec4((" + Source(s[0]) + ").xyz, 1.0)");
        }
        if (dest.type != D3DSPR_TEXTURE)
        {
            return Refuse("texcoord writes a texture register");
        }
        // This older form has no source: the destination's number names the coordinates, which are
        // limited to 0 to 1 with w set to 1.
        return Write(dest, "vec4(clamp(" +
                               Varying(D3DDECLUSAGE_TEXCOORD, BYTE(dest.number), false) +
                               ".xyz, 0.0, 1.0), 1.0)");
    case D3DSIO_TEX:
        if (sourceCount == 0) // ps_1_1 to ps_1_3: sample stage n at its coordinates
        {
            if (dest.type != D3DSPR_TEXTURE)
            {
                return Refuse("tex writes a texture register");
            }
            // The stage number serves twice, for the sampler and for the coordinate set: tex t1
            // samples stage 1 at TEXCOORD1.
            return Write(dest, Sample(dest.number,
                                      Varying(D3DDECLUSAGE_TEXCOORD, BYTE(dest.number), false), 0));
        }
        if (sourceCount == 1) // ps_1_4: the destination names the stage
        {
            return Write(dest, Sample(dest.number, Source(s[0]), 0));
        }
        if (s[1].type != D3DSPR_SAMPLER)
        {
            return Refuse("texld samples a register that is no sampler");
        }
        return Write(dest, Sample(s[1].number, Source(s[0]), controls));
    case D3DSIO_TEXLDL:
    case D3DSIO_TEXLDD: {
        if (s[1].type != D3DSPR_SAMPLER)
        {
            return Refuse("a texture instruction samples a register that is no sampler");
        }
        std::string name;
        std::string swizzle;
        if (!SamplerOf(s[1].number, name, swizzle))
        {
            return false;
        }
        const std::string at = "(" + Source(s[0]) + ")";
        // texldl carries its mip level in w of the coordinates.
        if (opcode == D3DSIO_TEXLDL)
        {
            return Write(dest, "textureLod(" + name + ", " + at + swizzle + ", " + at + ".w)");
        }
        // The two gradients are cut to the same components as the coordinates, as textureGrad
        // needs matching sizes.
        return Write(dest, "textureGrad(" + name + ", " + at + swizzle + ", (" + Source(s[2]) +
                               ")" + swizzle + ", (" + Source(s[3]) + ")" + swizzle + ")");
    }
    case D3DSIO_TEXKILL:
        // The pixel is dropped when x, y or z is below zero. The tested register was parsed as the
        // destination, so it is read through Register and not written.
        Line("if (any(lessThan((" + Register(dest) + ").xyz, vec3(0.0)))) discard;");
        return m_kError.empty();
    case D3DSIO_IF:
        if (s[0].type != D3DSPR_CONSTBOOL)
        {
            return Refuse("if tests a register that is no boolean constant");
        }
        // The source may carry the NOT modifier, which gives "if ((!dx_pb[0]))" for b0 of a pixel
        // shader.
        Line("if (" + Source(s[0]) + ")");
        Line("{");
        m_kBlocks.push_back(opcode);
        ++m_iDepth;
        return m_kError.empty();
    case D3DSIO_IFC: {
        std::string condition;
        if (!Condition(controls, s[0], s[1], condition))
        {
            return false;
        }
        Line("if (" + condition + ")");
        Line("{");
        // Recorded as a plain if, so that else and endif need not tell the two forms apart.
        m_kBlocks.push_back(D3DSIO_IF);
        ++m_iDepth;
        return m_kError.empty();
    }
    case D3DSIO_ELSE:
        if (m_kBlocks.empty() || m_kBlocks.back() != D3DSIO_IF)
        {
            return Refuse("else without if");
        }
        // Changing the entry makes a second else fail, while endif still accepts the block.
        m_kBlocks.back() = D3DSIO_ELSE;
        // The depth drops before the brace is written and rises after the new one, so both line up
        // with the if.
        --m_iDepth;
        Line("}");
        Line("else");
        Line("{");
        ++m_iDepth;
        return true;
    case D3DSIO_ENDIF:
    case D3DSIO_ENDREP:
    case D3DSIO_ENDLOOP: {
        // A closing instruction must fit the innermost open block. This keeps the emitted braces
        // balanced and stops a loop and an if from overlapping.
        const bool matches =
            !m_kBlocks.empty() &&
            (opcode == D3DSIO_ENDIF
                 ? (m_kBlocks.back() == D3DSIO_IF || m_kBlocks.back() == D3DSIO_ELSE)
                 : m_kBlocks.back() == (opcode == D3DSIO_ENDREP ? D3DSIO_REP : D3DSIO_LOOP));
        if (!matches)
        {
            return Refuse(std::string(info.name) + " closes no open block");
        }
        m_kBlocks.pop_back();
        --m_iDepth;
        Line("}");
        return true;
    }
    case D3DSIO_REP:
    case D3DSIO_LOOP: {
        // rep has the count as its only source; loop names aL first and the count second.
        const ShaderParam& count = opcode == D3DSIO_REP ? s[0] : s[1];
        if (count.type != D3DSPR_CONSTINT || (opcode == D3DSIO_LOOP && s[0].type != D3DSPR_LOOP))
        {
            return Refuse(std::string(info.name) + " needs an integer constant");
        }
        const std::string counter = "dx_loop" + std::to_string(m_iLoopCounter++);
        // Source yields a float vector even for an integer constant, so it is converted back for
        // counting.
        const std::string value = "ivec4(" + Source(count) + ")";
        Line("for (int " + counter + " = 0; " + counter + " < min(" + value + ".x, " +
             std::to_string(kMaxLoopCount) + "); ++" + counter + ")");
        Line("{");
        m_kBlocks.push_back(opcode);
        ++m_iDepth;
        if (opcode == D3DSIO_LOOP)
        {
            m_bUsesLoop = true;
            // The constant holds count, start and step. With (3, 10, 2), aL takes 10, 12 and 14.
            // It is set at the top of the body, so every instruction in the loop sees the current
            // value.
            Line("aL = " + value + ".y + " + counter + " * " + value + ".z;");
        }
        return m_kError.empty();
    }
    case D3DSIO_BREAK:
    case D3DSIO_BREAKC: {
        bool inLoop = false;
        // The whole stack is searched because the break may sit in an if inside the loop. GLSL's
        // break leaves the innermost loop, so nothing more is needed.
        for (DWORD block : m_kBlocks)
        {
            inLoop = inLoop || block == D3DSIO_REP || block == D3DSIO_LOOP;
        }
        if (!inLoop)
        {
            return Refuse("break outside a loop");
        }
        std::string condition;
        if (opcode == D3DSIO_BREAKC && !Condition(controls, s[0], s[1], condition))
        {
            return false;
        }
        Line(opcode == D3DSIO_BREAK ? "break;" : "if (" + condition + ") break;");
        return m_kError.empty();
    }
    // At the outermost level nothing is written, since Assemble closes main. Inside a block it
    // would need an early exit that skips the closing statements, so it is refused.
    case D3DSIO_RET:
        if (!m_kBlocks.empty())
        {
            return Refuse("ret inside a block");
        }
        return true;
    // Listed opcodes without a case end here, such as call, label and the texm3x3 family, and are
    // refused by name.
    default:
        return Refuse("instruction " + std::string(info.name) + " is not supported");
    }
}

// Writes the finished shader: uniforms, inputs and outputs, the locals of main, then the body and
// the closing assignments. It must run after the last instruction, as only then are the usage
// records complete.
std::string TokenTranslator::Assemble()
{
    std::ostringstream glsl;
    // GLSL demands the version line before anything else.
    glsl << "#version 330 core\n";
    const char stage = m_kModel.pixel ? 'p' : 'v';
    if (m_bUsesFloat)
    {
        glsl << "uniform vec4 dx_" << stage << "c["
             << (m_kModel.pixel ? kPixelFloatConstants : kVertexFloatConstants) << "];\n";
    }
    if (m_bUsesInt)
    {
        glsl << "uniform ivec4 dx_" << stage << "i[16];\n";
    }
    if (m_bUsesBool)
    {
        glsl << "uniform bool dx_" << stage << "b[16];\n";
    }
    // Samplers are declared as recorded, including those the shader declares but does not sample.
    for (const auto& [reg, type] : m_kSamplers)
    {
        glsl << "uniform " << kSamplerTypes[type] << " dx_s"
             << ShaderSamplerIndex(m_kModel.pixel, reg) << ";\n";
    }
    if (!m_kModel.pixel)
    {
        for (const auto& [reg, usage] : m_kInputs)
        {
            glsl << "in vec4 dx_a_" << ShaderSemanticName(usage.first, usage.second) << ";\n";
        }
    }
    // The sets hold only varyings that the body names, so unused ones do not appear in the
    // interface.
    for (const UsageKey& usage : m_kModel.pixel ? m_kVaryingsIn : m_kVaryingsOut)
    {
        glsl << (m_kModel.pixel ? "in" : "out") << " vec4 dx_v_"
             << ShaderSemanticName(usage.first, usage.second) << ";\n";
    }
    const bool ps1 = m_kModel.pixel && m_kModel.major < 2;
    if (ps1)
    {
        // The closing assignment of model 1 writes this output, although no instruction names it.
        m_kColorOuts.insert(0);
    }
    for (UINT reg : m_kColorOuts)
    {
        // The register number is also the index of the render target.
        glsl << "layout(location = " << reg << ") out vec4 dx_o_COLOR" << reg << ";\n";
    }
    glsl << "void main()\n{\n";
    for (UINT reg : m_kTemps)
    {
        // Temporaries start at zero because reading an unset GLSL local is undefined.
        glsl << "    vec4 r" << reg << " = vec4(0.0);\n";
    }
    for (UINT reg : m_kTextureRegs)
    {
        glsl << "    vec4 t" << reg << " = dx_v_TEXCOORD" << reg << ";\n";
    }
    if (m_bUsesAddr)
    {
        glsl << "    ivec4 a0 = ivec4(0);\n";
    }
    if (m_bUsesLoop)
    {
        glsl << "    int aL = 0;\n";
    }
    if (!m_kModel.pixel)
    {
        glsl << "    vec4 dx_position = vec4(0.0);\n";
    }
    glsl << m_kBody.str();
    if (ps1)
    {
        glsl << "    dx_o_COLOR0 = r0;\n"; // shader model 1 leaves its colour in r0
    }
    if (!m_kModel.pixel)
    {
        // The emitted text calls dx_ClipFromD3D without defining it, so that function has to be
        // added before the text is compiled.
        glsl << "    gl_Position = dx_ClipFromD3D(dx_position);\n";
    }
    glsl << "}\n";
    return glsl.str();
}

// Runs the walk and, if all of it succeeds, fills the result. A failure leaves out unchanged,
// because it is assigned only after the last check.
bool TokenTranslator::Translate(const DWORD* function, size_t available, TranslatedShader& out,
                                std::string& error)
{
    ShaderTokenReader reader(function, available);
    if (!reader.ReadVersion(error))
    {
        return false;
    }
    m_kModel = reader.GetModel();
    ShaderInstruction instruction;
    std::string readError;
    while (reader.Next(instruction, readError))
    {
        if (instruction.opcode == D3DSIO_COMMENT)
        {
            continue;
        }
        if (!Instruction(instruction))
        {
            // The reader already stands behind the instruction, so its start is worked out
            // backwards: an add at token 1 with 3 parameters leaves the position at 5, and 5 - 1 -
            // 3 = 1.
            error = m_kError + " (instruction at token " +
                    std::to_string(reader.GetPosition() - 1 - instruction.parameterCount) + ")";
            return false;
        }
    }
    // The loop also stops on damage, which only the error text sets apart from a proper end.
    if (!readError.empty())
    {
        error = readError;
        return false;
    }
    // An open block would leave a brace unclosed in the GLSL.
    if (!m_kBlocks.empty())
    {
        error = "the shader ends inside a flow-control block";
        return false;
    }
    if (m_kModel.pixel && m_kModel.major < 2)
    {
        // The closing assignment reads r0, so it must be declared even if no instruction used it.
        // This has to come before Assemble.
        m_kTemps.insert(0);
    }
    out = TranslatedShader{};
    out.pixelStage = m_kModel.pixel;
    out.glsl = Assemble();
    if (!m_kModel.pixel)
    {
        // Vertex inputs are listed as declared, in register order. Outputs are listed only if
        // written, in order of usage, and the clip position is not among them.
        for (const auto& [reg, usage] : m_kInputs)
        {
            out.inputs.push_back({usage.first, usage.second});
        }
        for (const UsageKey& usage : m_kVaryingsOut)
        {
            out.outputs.push_back({usage.first, usage.second});
        }
    }
    else
    {
        // Pixel inputs come from the varyings actually read, not from the declarations.
        for (const UsageKey& usage : m_kVaryingsIn)
        {
            out.inputs.push_back({usage.first, usage.second});
        }
    }
    for (const auto& [reg, type] : m_kSamplers)
    {
        // The index is the device's, so sampler 0 of a vertex shader is listed as 257.
        out.samplers.push_back({ShaderSamplerIndex(m_kModel.pixel, reg), kSamplerTypes[type]});
    }
    return true;
}
} // namespace

// For callers that do not know the size. The limit is only a bound, as the walk stops at the end
// token.
bool TranslateShaderTokens(const DWORD* function, TranslatedShader& out, std::string& error)
{
    return TranslateShaderTokens(function, kD3DShaderMaxTokens, out, error);
}

bool TranslateShaderTokens(const DWORD* function, size_t available, TranslatedShader& out,
                           std::string& error)
{
    error.clear();
    std::vector<uint8_t> payload;
    bool found = false;
    // A stream found damaged here is refused outright, before any translation is tried.
    if (!FindShaderComment(function, available, kTranslatedShaderTag, payload, found, error))
    {
        return false;
    }
    if (found)
    {
        // Once the block is found its result is final: a payload that fails to decode is an error
        // and does not lead to translating the instructions.
        return DecodeTranslatedShader(payload, out, error);
    }
    // The temporary object gives each call empty records.
    return TokenTranslator().Translate(function, available, out, error);
}
