/*
 * Turns Direct3D 9 style HLSL into a token stream that carries translated GLSL and a constant
 * table as comment blocks between a version token and an end token. HlslCompiler::Compile checks
 * the profile, looks in a process-wide cache and on a miss runs HlslStageCompiler in a child
 * process, then decodes the reply. Inside the child, source goes through glslang to SPIR-V,
 * SPIRV-Cross reflects it and writes GLSL 330, and text replacement fits that GLSL to the device's
 * names. Reflection must come before generation, because it sets the names and collects the load
 * statements that the final rewrite relies on. One mutex covers the cache, glslang's start-up and
 * the compile itself.
 */
#include "platform/d3dx9/shaders/HlslCompiler.h"

#include "platform/d3d9/shader/ShaderCommentBlocks.h"
#include "platform/d3d9/shader/ShaderOpcodeTable.h"
#include "platform/d3d9/shader/ShaderPayloadReader.h"
#include "platform/d3d9/shader/ShaderPayloadWriter.h"
#include "platform/d3d9/shader/ShaderSemantics.h"
#include "platform/d3d9/shader/TranslatedShaderCodec.h"
#include "platform/d3dx9/shaders/HlslGlobalScan.h"
#include "platform/d3dx9/shaders/IsolatedCall.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <spirv_cross/spirv_cross_c.h>

#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace {
// Compiled results kept at most; the cache starts again when full.
constexpr size_t kMaxCachedShaders = 256;
// A compile that takes longer is taken to hang.
constexpr std::chrono::milliseconds kCompileTimeLimit{20000};
// Samplers accepts registers below 16 at most, so a block numbered from 64 cannot share a binding
// with an accepted sampler.
constexpr unsigned kConstantBlockBinding = 64;

// Shared by every caller in the process and guarded by its own mutex. The cache holds successful
// results only, so a failed source is compiled again each time it is asked for.
struct HlslCompilerState
{
    std::mutex mutex;
    std::map<std::string, std::vector<DWORD>> cache;
    bool glslangStarted = false;
};

HlslCompilerState& State()
{
    // A function-local static is built on first use, under the language's own locking, so callers
    // need no set-up order.
    static HlslCompilerState state;
    return state;
}

// Owns the SPIRV-Cross context. Destroying the context frees everything made from it: the parsed
// IR, the compiler, the resource lists and the returned strings. Pointers to those must not
// outlive this object.
struct SpvcContext
{
    spvc_context context = nullptr;
    ~SpvcContext()
    {
        if (context)
        {
            spvc_context_destroy(context);
        }
    }
};

// A size of 3 gives "ivec3", "uvec3" or "vec3", and a size of 1 gives the scalar name. A base
// other than the two integer types is written as float, so callers filter the base type first.
std::string GlslVectorType(spvc_basetype base, unsigned size)
{
    const char* prefix = base == SPVC_BASETYPE_INT32    ? "i"
                         : base == SPVC_BASETYPE_UINT32 ? "u"
                                                        : "";
    if (size == 1)
    {
        return base == SPVC_BASETYPE_INT32    ? "int"
               : base == SPVC_BASETYPE_UINT32 ? "uint"
                                              : "float";
    }
    return std::string(prefix) + "vec" + std::to_string(size);
}

// The swizzle for the first `size` components: 2 gives "xy". Sizes are expected to be 1 to 4.
std::string FirstComponents(unsigned size)
{
    return std::string("xyzw").substr(0, size);
}

// Changes the first match only. A false result leaves the text untouched, and Rewrite uses it to
// detect that the generated GLSL lacks a line it depends on.
bool ReplaceOnce(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at == std::string::npos)
    {
        return false;
    }
    text.replace(at, from.size(), to);
    return true;
}

bool IsSpace(char c)
{
    // The cast matters: the character functions are undefined for negative values, which a plain
    // char can hold for bytes above 127.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

size_t SkipSpaceForward(std::string_view text, size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
    {
        ++at;
    }
    return at;
}

// The position just after the last non-space character before `end`.
size_t SkipSpaceBack(std::string_view text, size_t end)
{
    while (end > 0 && IsSpace(text[end - 1]))
    {
        --end;
    }
    return end;
}

// The constant register of `register ( cN )` starting at `at`, as its digits; empty
// when the text there is not of that form.
std::string_view ConstantRegisterAt(std::string_view text, size_t at)
{
    // For " ( c12 )" this yields "12"; for "(s0)" it stops at the 's' and yields nothing. The
    // result is a view into `text`, so it lives only as long as the source does.
    at = SkipSpaceForward(text, at);
    if (at >= text.size() || text[at] != '(')
    {
        return {};
    }
    at = SkipSpaceForward(text, at + 1);
    if (at >= text.size() || text[at] != 'c')
    {
        return {};
    }
    // Steps over the 'c' and remembers where the digits start. If `at` has not moved from here
    // after the loop, there were no digits.
    const size_t digits = ++at;
    while (at < text.size() && IsDigit(text[at]))
    {
        ++at;
    }
    const size_t close = SkipSpaceForward(text, at);
    if (at == digits || close >= text.size() || text[close] != ')')
    {
        return {};
    }
    return text.substr(digits, at - digits);
}

// The name of `name [ … ] :` or `name :` ending at the colon before `end`; empty
// when the text there is not of that form.
std::string_view DeclaredNameBefore(std::string_view text, size_t end)
{
    // Walks backwards from the keyword. With "float4 tint[2] : " before it, this passes the colon,
    // jumps from ']' to before '[' and collects "tint".
    end = SkipSpaceBack(text, end);
    if (end == 0 || text[end - 1] != ':')
    {
        return {};
    }
    end = SkipSpaceBack(text, end - 1);
    if (end > 0 && text[end - 1] == ']')
    {
        // The nearest '[' must pair with this very ']'. In "a[b[1]]" the inner '[' closes earlier,
        // so the form is refused and no name is returned.
        const size_t open = end >= 2 ? text.rfind('[', end - 2) : std::string_view::npos;
        if (open == std::string_view::npos || text.find(']', open) != end - 1)
        {
            return {};
        }
        end = SkipSpaceBack(text, open);
    }
    size_t begin = end;
    while (begin > 0 && IsWordChar(text[begin - 1]))
    {
        --begin;
    }
    return text.substr(begin, end - begin);
}

// The registers `name : register(cN)` (or `name[size] : register(cN)`) asks for, by name.
std::map<std::string, UINT> ExplicitRegisters(std::string_view source)
{
    // A plain text search. A longer word that merely contains the keyword falls out below, because
    // the character before the match is then a letter and not a colon. If a name occurs twice, the
    // later match wins.
    constexpr std::string_view kKeyword = "register";
    std::map<std::string, UINT> registers;
    for (size_t at = source.find(kKeyword); at != std::string_view::npos;
         at = source.find(kKeyword, at + kKeyword.size()))
    {
        const std::string_view number = ConstantRegisterAt(source, at + kKeyword.size());
        const std::string_view name = DeclaredNameBefore(source, at);
        // Four digits at most keep std::stoul in range. A number such as 9999 passes here and is
        // checked against the real register count in Globals.
        if (!number.empty() && number.size() <= 4 && !name.empty())
        {
            registers[std::string(name)] = static_cast<UINT>(std::stoul(std::string(number)));
        }
    }
    return registers;
}

// Holds the state of one compile. The vectors, the load statements and the flags build up during
// Run and are not reset, so each compile needs a fresh object. The model and the error string are
// held by reference and must outlive it.
class HlslStageCompiler
{
public:
    HlslStageCompiler(const ShaderModel& model, std::string& errors)
        : m_kModel(model), m_kErrors(errors)
    {
    }
    bool Run(std::string_view source, std::string_view fileName, std::string_view entryPoint,
             std::vector<DWORD>& tokens);

private:
    // Always returns false so that a failing step can report and leave in one statement. Messages
    // are appended, one per line.
    bool Fail(const std::string& reason)
    {
        m_kErrors += reason + "\n";
        return false;
    }
    bool ToSpirv(std::string_view source, std::string_view fileName, std::string_view entryPoint,
                 std::vector<unsigned>& spirv);
    // The reflected resources of one kind; empty when there are none.
    std::span<const spvc_reflected_resource> Resources(spvc_resource_type kind) const;
    bool StageValues(spvc_resource_type kind);
    bool Globals(std::string_view source);
    bool Samplers();
    bool Rewrite(std::string& glsl);

    // One stage input or output whose declaration Rewrite must change to a vec4 with the device's
    // name. Colour outputs, depth and the vertex position are dealt with in StageValues and never
    // become one of these.
    struct StageValue
    {
        std::string name; // as SPIRV-Cross writes it
        std::string glslType;
        std::string device; // the name of TranslatedShader.h
        unsigned size = 4;
        spvc_basetype base = SPVC_BASETYPE_FP32;
        bool output = false;
    };

    const ShaderModel& m_kModel;
    std::string& m_kErrors;
    // Both handles belong to the SpvcContext local to Run, so they are valid only while Run is
    // executing.
    spvc_compiler m_pCompiler = nullptr;
    spvc_resources m_pResources = nullptr;
    TranslatedShader m_kShader;
    std::vector<ShaderConstant> m_kConstants;
    std::vector<StageValue> m_kValues;
    std::string m_kLoads; // statements that fill the constants from registers
    // Set by StageValues; Rewrite refuses a vertex shader that leaves it false.
    bool m_bHasPosition = false;
    bool m_bHasGlobals = false;
};

bool HlslStageCompiler::ToSpirv(std::string_view source, std::string_view fileName,
                                std::string_view entryPoint, std::vector<unsigned>& spirv)
{
    const EShLanguage stage = m_kModel.pixel ? EShLangFragment : EShLangVertex;
    // The views need not end in a null character, hence the copies. glslang keeps the pointers in
    // the arrays below without copying the text, so these locals must outlive both shader objects.
    const std::string text(source);
    const std::string name(fileName);
    const std::string entry(entryPoint);
    const char* strings[] = {text.c_str()};
    const int lengths[] = {static_cast<int>(text.size())};
    const char* names[] = {name.c_str()};
    const auto messages =
        static_cast<EShMessages>(EShMsgReadHlsl | EShMsgSpvRules | EShMsgHlslDX9Compatible);
    // Shared by the preprocessing pass and the real parse, so that both see the same source, entry
    // point and target settings.
    auto configure = [&](glslang::TShader& shader) {
        shader.setStringsWithLengthsAndNames(strings, lengths, names, 1);
        shader.setEntryPoint(entry.c_str());
        shader.setEnvInput(glslang::EShSourceHlsl, stage, glslang::EShClientOpenGL, 100);
        shader.setEnvClient(glslang::EShClientOpenGL, glslang::EShTargetOpenGL_450);
        shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
        // Reflection then names each input's and output's semantic.
        shader.setEnvTargetHlslFunctionality1();
        // These locations do not reach the final GLSL as they are: StageValues removes each one
        // and sets a new one for colour outputs only.
        shader.setAutoMapLocations(true);
        shader.setAutoMapBindings(true);
        // The constant block takes its binding far from the samplers, which
        // number from 0 like Direct3D's sampler registers.
        shader.setShiftUboBinding(kConstantBlockBinding);
    };
    {
        // This first pass only expands macros, since the conflict scan needs the text as the
        // parser will see it. The object is then dropped and a new one parses the original source.
        glslang::TShader preprocessor(stage);
        configure(preprocessor);
        std::string expanded;
        // Refuses any #include, so the source has to arrive with its includes already merged in.
        glslang::TShader::ForbidIncluder includer;
        if (!preprocessor.preprocess(GetDefaultResources(), 100, ENoProfile, false, false, messages,
                                     &expanded, includer))
        {
            return Fail(preprocessor.getInfoLog());
        }
        std::string conflict;
        if (HlslGlobalScan::FindConflict(expanded, conflict))
        {
            return Fail("ERROR: " + name + ": redefinition of '" + conflict +
                        "' with another type");
        }
    }
    glslang::TShader shader(stage);
    configure(shader);
    if (!shader.parse(GetDefaultResources(), 100, false, messages))
    {
        return Fail(shader.getInfoLog());
    }
    // Declared after the shader so that it is destroyed first; glslang requires a program to go
    // before the shaders added to it.
    glslang::TProgram program;
    program.addShader(&shader);
    // Linking alone leaves every sampler on binding 0: the automatic
    // bindings (one sampler register each) are given out by the I/O mapping.
    if (!program.link(messages) || !program.mapIO())
    {
        return Fail(std::string(program.getInfoLog()) + shader.getInfoLog());
    }
    glslang::SpvOptions options;
    options.disableOptimizer = true;
    glslang::GlslangToSpv(*program.getIntermediate(stage), spirv, &options);
    // When there are no SPIR-V words, the right side records a message and makes the whole
    // expression false.
    return !spirv.empty() || Fail("the compiler made no code");
}

std::span<const spvc_reflected_resource> HlslStageCompiler::Resources(spvc_resource_type kind) const
{
    // Both variables keep their empty values if the query yields nothing, giving an empty span.
    // The entries live in the SPIRV-Cross context, not here.
    const spvc_reflected_resource* list = nullptr;
    size_t count = 0;
    spvc_resources_get_resource_list_for_type(m_pResources, kind, &list, &count);
    return {list, count};
}

bool HlslStageCompiler::StageValues(spvc_resource_type kind)
{
    // Runs once for inputs and once for outputs. Each value is matched by its HLSL semantic, not
    // by its variable name, then renamed inside SPIRV-Cross so that Rewrite can find its
    // declaration in the generated text.
    const bool output = kind == SPVC_RESOURCE_TYPE_STAGE_OUTPUT;
    const std::span<const spvc_reflected_resource> list = Resources(kind);
    for (size_t i = 0; i < list.size(); ++i)
    {
        const char* semantic = spvc_compiler_get_decoration_string(m_pCompiler, list[i].id,
                                                                   SpvDecorationHlslSemanticGOOGLE);
        BYTE usage = 0;
        BYTE index = 0;
        if (!semantic || !ParseShaderSemantic(semantic, usage, index))
        {
            return Fail(std::string("unknown semantic ") + (semantic ? semantic : "(none)") +
                        " on " + list[i].name);
        }
        const spvc_type type = spvc_compiler_get_type_handle(m_pCompiler, list[i].type_id);
        StageValue value;
        value.size = spvc_type_get_vector_size(type);
        value.base = spvc_type_get_basetype(type);
        value.output = output;
        // Each value has to fit in a single vec4, so matrices, arrays and base types other than
        // 32-bit float and integers are turned down.
        if (spvc_type_get_columns(type) != 1 || spvc_type_get_num_array_dimensions(type) != 0 ||
            (value.base != SPVC_BASETYPE_FP32 && value.base != SPVC_BASETYPE_INT32 &&
             value.base != SPVC_BASETYPE_UINT32))
        {
            return Fail(std::string("the value of semantic ") + semantic +
                        " has an unsupported type");
        }
        value.glslType = GlslVectorType(value.base, value.size);
        const std::string semanticName = ShaderSemanticName(usage, index);
        // Stages and attributes are tied together by name in the GLSL, so the automatic location
        // goes. Colour outputs get one back below.
        spvc_compiler_unset_decoration(m_pCompiler, list[i].id, SpvDecorationLocation);
        if (m_kModel.pixel && output)
        {
            // Marked as a built-in, depth is written through gl_FragDepth and needs no declaration
            // of its own, so nothing is recorded for Rewrite.
            if (usage == D3DDECLUSAGE_DEPTH)
            {
                spvc_compiler_set_decoration(m_pCompiler, list[i].id, SpvDecorationBuiltIn,
                                             SpvBuiltInFragDepth);
                continue;
            }
            if (usage != D3DDECLUSAGE_COLOR)
            {
                return Fail(std::string("a pixel shader cannot output ") + semantic);
            }
            value.name = "dx_o_" + semanticName;
            // The semantic index becomes the output location, so COLOR1 goes to location 1.
            spvc_compiler_set_decoration(m_pCompiler, list[i].id, SpvDecorationLocation, index);
            spvc_compiler_set_name(m_pCompiler, list[i].id, value.name.c_str());
            continue; // colour outputs keep their declared type
        }
        // Only POSITION0 of a vertex shader is the clip position. Other position indexes fall
        // through and travel as ordinary values between the stages.
        if (!m_kModel.pixel && output && usage == D3DDECLUSAGE_POSITION && index == 0)
        {
            // Rewrite passes the whole variable to dx_ClipFromD3D, so all four components must be
            // there.
            if (value.glslType != "vec4")
            {
                return Fail("the POSITION output must be a float4");
            }
            m_bHasPosition = true;
            spvc_compiler_set_name(m_pCompiler, list[i].id, "dx_position");
            continue;
        }
        // Integer vertex inputs are allowed because Rewrite can read them through a conversion
        // such as ivec2(...). Such an expression cannot be assigned to, so it would not work for
        // an output, and the pixel side of the link follows the same float rule.
        if (value.base != SPVC_BASETYPE_FP32 && (output || m_kModel.pixel))
        {
            return Fail(std::string("the value of semantic ") + semantic +
                        " passed between the stages must be a float type");
        }
        const bool attribute = !m_kModel.pixel && !output;
        // A vertex output and the pixel input of the same semantic both get the "dx_v_" device
        // name, which is how they link. The temporary name has a different prefix, so the #define
        // written in Rewrite never refers to itself.
        value.device = (attribute ? "dx_a_" : "dx_v_") + semanticName;
        value.name = (attribute ? "dx_ai_" : output ? "dx_vo_" : "dx_pi_") + semanticName;
        spvc_compiler_set_name(m_pCompiler, list[i].id, value.name.c_str());
        m_kValues.push_back(value);
        (output ? m_kShader.outputs : m_kShader.inputs).push_back({usage, index});
    }
    return true;
}

bool HlslStageCompiler::Globals(std::string_view source)
{
    const std::span<const spvc_reflected_resource> list =
        Resources(SPVC_RESOURCE_TYPE_UNIFORM_BUFFER);
    // glslang gathers loose global variables into one uniform block, so the rest of this method
    // works on a single block.
    if (list.size() > 1)
    {
        return Fail("constant buffers other than the global constants are not supported");
    }
    if (list.empty())
    {
        return true;
    }
    m_bHasGlobals = true;
    // These two fixed names are a contract: the load statements assign through the first, and
    // Rewrite searches for the declaration that uses both.
    spvc_compiler_set_name(m_pCompiler, list[0].id, "dx_hlsl_globals");
    spvc_compiler_set_name(m_pCompiler, list[0].base_type_id, "dx_HlslGlobals");
    const spvc_type block = spvc_compiler_get_type_handle(m_pCompiler, list[0].base_type_id);
    const unsigned members = spvc_type_get_num_member_types(block);
    const std::map<std::string, UINT> explicitRegisters = ExplicitRegisters(source);
    const UINT limit = m_kModel.RegisterCount(D3DSPR_CONST);
    // One flag per float register. Explicit requests are marked in the first pass over the members
    // and the rest are fitted in a second pass, so a constant declared early cannot take a
    // register that a later one asks for by number.
    std::vector<bool> used(limit, false);
    // Keeps each member's reflected shape from the first pass, because its load statement can be
    // written only once all registers are settled.
    struct Pending
    {
        ShaderConstant constant;
        bool placed = false;
        unsigned member = 0;
        std::string glslType;
        bool columnMajor = false;
        unsigned size = 0;
        unsigned columns = 0;
        spvc_basetype base = SPVC_BASETYPE_FP32;
    };
    std::vector<Pending> pending;
    for (unsigned m = 0; m < members; ++m)
    {
        const spvc_type type =
            spvc_compiler_get_type_handle(m_pCompiler, spvc_type_get_member_type(block, m));
        Pending p;
        p.member = m;
        p.constant.name = spvc_compiler_get_member_name(m_pCompiler, list[0].base_type_id, m);
        p.base = spvc_type_get_basetype(type);
        p.size = spvc_type_get_vector_size(type);
        p.columns = spvc_type_get_columns(type);
        const unsigned dimensions = spvc_type_get_num_array_dimensions(type);
        if ((p.base != SPVC_BASETYPE_FP32 && p.base != SPVC_BASETYPE_INT32 &&
             p.base != SPVC_BASETYPE_UINT32) ||
            dimensions > 1 || p.size == 0 || p.size > 4 || p.columns == 0 || p.columns > 4)
        {
            return Fail("constant " + p.constant.name + " has an unsupported type");
        }
        p.constant.elements = dimensions ? spvc_type_get_array_dimension(type, 0) : 1;
        // Refusing zero here also keeps the division by `elements` further down valid. Capping the
        // count before it is multiplied by at most 4 keeps the product from overflowing.
        if (p.constant.elements == 0 || p.constant.elements > limit)
        {
            return Fail("constant " + p.constant.name + " has an unsupported array size");
        }
        // SPIR-V's matrix columns are the HLSL rows; a D3D column-major
        // matrix carries SPIR-V's row-major decoration.
        p.columnMajor = spvc_compiler_has_member_decoration(m_pCompiler, list[0].base_type_id, m,
                                                            SpvDecorationRowMajor);
        // Registers per array element. A float4x3 reflects as 4 columns of size 3: column-major
        // storage takes 3 registers, one per HLSL column, and row-major takes 4, one per HLSL row.
        // Scalars and vectors take one register each.
        UINT perElement = 1;
        if (p.columns > 1)
        {
            p.constant.parameterClass = p.columnMajor ? D3DXPC_MATRIX_COLUMNS : D3DXPC_MATRIX_ROWS;
            p.constant.rows = p.columns;
            p.constant.columns = p.size;
            perElement = p.columnMajor ? p.size : p.columns;
        }
        else
        {
            p.constant.parameterClass = p.size == 1 ? D3DXPC_SCALAR : D3DXPC_VECTOR;
            p.constant.rows = 1;
            p.constant.columns = p.size;
        }
        p.constant.type = p.base == SPVC_BASETYPE_FP32 ? D3DXPT_FLOAT : D3DXPT_INT;
        p.constant.registerCount = perElement * p.constant.elements;
        if (p.constant.registerCount > limit)
        {
            return Fail("constant " + p.constant.name + " needs more registers than there are");
        }
        const auto explicitRegister = explicitRegisters.find(p.constant.name);
        if (explicitRegister != explicitRegisters.end())
        {
            // Besides reporting the error, this keeps the fill below within `used`.
            if (explicitRegister->second + p.constant.registerCount > limit)
            {
                return Fail("constant " + p.constant.name + " is placed past the last register");
            }
            p.constant.registerIndex = explicitRegister->second;
            p.placed = true;
            std::fill_n(used.begin() + p.constant.registerIndex, p.constant.registerCount, true);
        }
        pending.push_back(p);
    }
    // Constants without a register take the lowest free run, in order.
    for (Pending& p : pending)
    {
        // Already placed constants skip the loop. If only c1 is taken, a constant of two registers
        // fails at starts 0 and 1 and lands on c2.
        for (UINT start = 0; !p.placed && start + p.constant.registerCount <= limit; ++start)
        {
            if (std::none_of(used.begin() + start, used.begin() + start + p.constant.registerCount,
                             [](bool taken) { return taken; }))
            {
                p.constant.registerIndex = start;
                p.placed = true;
                std::fill_n(used.begin() + start, p.constant.registerCount, true);
            }
        }
        if (!p.placed)
        {
            return Fail("too many constants: " + p.constant.name + " finds no free registers");
        }
    }
    const std::string array = m_kModel.pixel ? "dx_pc" : "dx_vc";
    for (const Pending& p : pending)
    {
        // Exact, since registerCount was computed as this value times `elements`.
        const UINT perElement = p.constant.registerCount / p.constant.elements;
        for (UINT e = 0; e < p.constant.elements; ++e)
        {
            // With registerIndex 10 and 3 registers per element, element 2 starts at register 16.
            const UINT base = p.constant.registerIndex + e * perElement;
            // Names part of one register relative to this element: with base 10, reg(1, 3) in a
            // vertex shader gives "dx_vc[11].xyz".
            auto reg = [&](UINT k, unsigned components) {
                return array + "[" + std::to_string(base + k) + "]." + FirstComponents(components);
            };
            std::string value;
            if (p.columns > 1)
            {
                // Registers hold HLSL columns (column-major) or rows.
                const unsigned registers = p.columnMajor ? p.size : p.columns;
                // For a column-major float4x3 this builds mat3x4 from three whole registers, and
                // the transpose makes it the mat4x3 that the struct member is declared as. In the
                // row-major case mat4x3 is built directly from four ".xyz" parts.
                const unsigned width = p.columnMajor ? p.columns : p.size;
                std::string built =
                    "mat" + std::to_string(registers) + "x" + std::to_string(width) + "(";
                for (unsigned k = 0; k < registers; ++k)
                {
                    built += (k ? ", " : "") + reg(k, width);
                }
                built += ")";
                value = p.columnMajor ? "transpose(" + built + ")" : built;
            }
            else
            {
                // The register arrays hold floats, so integer constants are converted here, as in
                // "int(dx_vc[5].x)".
                value = GlslVectorType(p.base, p.size) + "(" + reg(0, p.size) + ")";
            }
            // A finished line looks like "dx_hlsl_globals.tint = vec4(dx_vc[0].xyzw);", and
            // element 1 of a longer array is written to "name[1]".
            m_kLoads += "    dx_hlsl_globals." + p.constant.name +
                        (p.constant.elements > 1 ? "[" + std::to_string(e) + "]" : "") + " = " +
                        value + ";\n";
        }
        m_kConstants.push_back(p.constant);
    }
    return true;
}

bool HlslStageCompiler::Samplers()
{
    if (!Resources(SPVC_RESOURCE_TYPE_SEPARATE_IMAGE).empty())
    {
        return Fail("textures apart from samplers are not supported; use sampler2D and tex2D");
    }
    const std::span<const spvc_reflected_resource> list =
        Resources(SPVC_RESOURCE_TYPE_SAMPLED_IMAGE);
    // A limit of 0 makes the check below fail for any sampler, so vertex shaders before model 3
    // cannot use them.
    const UINT limit = m_kModel.pixel ? 16 : (m_kModel.major >= 3 ? 4 : 0);
    for (size_t i = 0; i < list.size(); ++i)
    {
        // The binding in the SPIR-V stands for the Direct3D sampler register.
        const UINT reg =
            spvc_compiler_get_decoration(m_pCompiler, list[i].id, SpvDecorationBinding);
        if (reg >= limit)
        {
            return Fail(std::string("sampler ") + list[i].name +
                        " is past the last sampler register");
        }
        const spvc_type type = spvc_compiler_get_type_handle(m_pCompiler, list[i].type_id);
        const SpvDim dim = spvc_type_get_image_dimension(type);
        const char* glslType = dim == SpvDim2D     ? "sampler2D"
                               : dim == SpvDimCube ? "samplerCube"
                               : dim == SpvDim3D   ? "sampler3D"
                                                   : nullptr;
        // A null type name means a dimension that is not 2D, cube or 3D. Arrayed and depth images
        // are refused as well.
        if (!glslType || spvc_type_get_image_arrayed(type) || spvc_type_get_image_is_depth(type))
        {
            return Fail(std::string("sampler ") + list[i].name + " has an unsupported type");
        }
        ShaderConstant constant;
        // The constant table keeps the HLSL name for lookups, while the GLSL uniform is renamed
        // below.
        constant.name = list[i].name;
        constant.registerSet = D3DXRS_SAMPLER;
        constant.registerIndex = reg;
        constant.registerCount = 1;
        constant.parameterClass = D3DXPC_OBJECT;
        constant.type = dim == SpvDim2D     ? D3DXPT_SAMPLER2D
                        : dim == SpvDimCube ? D3DXPT_SAMPLERCUBE
                                            : D3DXPT_SAMPLER3D;
        constant.rows = constant.columns = 1;
        m_kConstants.push_back(constant);
        // The same index goes into the uniform's name and into the sampler record, so the two must
        // stay in step. The binding is removed because plain GLSL 330 has no binding qualifier.
        const UINT index = ShaderSamplerIndex(m_kModel.pixel, reg);
        const std::string name = "dx_s" + std::to_string(index);
        spvc_compiler_set_name(m_pCompiler, list[i].id, name.c_str());
        spvc_compiler_unset_decoration(m_pCompiler, list[i].id, SpvDecorationBinding);
        m_kShader.samplers.push_back({index, glslType});
    }
    return true;
}

// Moves SPIRV-Cross's output onto the device's names: values between stages
// are vec4 whatever HLSL declared, constants come from the register arrays,
// and the position passes through dx_ClipFromD3D.
bool HlslStageCompiler::Rewrite(std::string& glsl)
{
    for (const StageValue& value : m_kValues)
    {
        // Must match SPIRV-Cross's text to the character. For semantic name S, "out vec2 dx_vo_S;"
        // becomes "out vec4 dx_v_S;" plus "#define dx_vo_S dx_v_S.xy", so the shader body can stay
        // as generated. An ivec2 attribute is read as "ivec2(dx_a_S.xy)".
        const std::string declaration =
            std::string(value.output ? "out " : "in ") + value.glslType + " " + value.name + ";";
        std::string view = value.device;
        if (value.size < 4)
        {
            view += "." + FirstComponents(value.size);
        }
        if (value.base != SPVC_BASETYPE_FP32)
        {
            view = value.glslType + "(" + view + ")";
        }
        const std::string replacement = std::string(value.output ? "out" : "in") + " vec4 " +
                                        value.device + ";\n#define " + value.name + " " + view;
        if (!ReplaceOnce(glsl, declaration, replacement))
        {
            return Fail("internal: declaration of " + value.name + " not found");
        }
    }
    // Trims the end to exactly one newline. The entry point check and the insertion below both
    // count on the text ending in "}\n".
    while (!glsl.empty() && std::isspace(static_cast<unsigned char>(glsl.back())))
    {
        glsl.pop_back();
    }
    glsl += "\n";
    if (!ReplaceOnce(glsl, "#version 330\n", "#version 330 core\n"))
    {
        return Fail("internal: the GLSL version line was not found");
    }
    const std::string mainStart = "void main()\n{\n";
    // Searches from the back, since main is the last function written and its closing brace ends
    // the text.
    const size_t mainAt = glsl.rfind(mainStart);
    if (mainAt == std::string::npos || glsl.size() < 2 ||
        glsl.compare(glsl.size() - 2, 2, "}\n") != 0)
    {
        return Fail("internal: the entry point was not found");
    }
    if (!m_kModel.pixel)
    {
        if (!m_bHasPosition)
        {
            return Fail("the vertex shader has no POSITION output");
        }
        // Goes in just before main's closing brace. glslang wraps the HLSL entry point in a main
        // that calls it and then stores the outputs, so this line still runs after an early return
        // in the source.
        glsl.insert(glsl.size() - 2, "    gl_Position = dx_ClipFromD3D(dx_position);\n");
    }
    // The insertion above lies behind mainAt, so the offset still holds. The replacements further
    // down change text ahead of main and would shift it, so they have to come later.
    glsl.insert(mainAt + mainStart.size(), m_kLoads);
    // The variable becomes a plain global that main fills in; the position leaves the stage
    // through gl_Position alone.
    if (!m_kModel.pixel && !ReplaceOnce(glsl, "out vec4 dx_position;", "vec4 dx_position;"))
    {
        return Fail("internal: the position output was not found");
    }
    if (m_bHasGlobals)
    {
        // The struct of constants stops being a uniform and becomes an ordinary global that the
        // load statements fill at the start of main. The register array takes its place as the
        // uniform, at full size however few constants are used.
        const std::string array =
            m_kModel.pixel ? "uniform vec4 dx_pc[" + std::to_string(kPixelFloatConstants) + "];\n"
                           : "uniform vec4 dx_vc[" + std::to_string(kVertexFloatConstants) + "];\n";
        if (!ReplaceOnce(glsl, "uniform dx_HlslGlobals dx_hlsl_globals;",
                         array + "dx_HlslGlobals dx_hlsl_globals;"))
        {
            return Fail("internal: the global constants were not found");
        }
    }
    return true;
}

bool HlslStageCompiler::Run(std::string_view source, std::string_view fileName,
                            std::string_view entryPoint, std::vector<DWORD>& tokens)
{
    std::vector<unsigned> spirv;
    if (!ToSpirv(source, fileName, entryPoint, spirv))
    {
        return false;
    }
    SpvcContext context;
    spvc_parsed_ir ir = nullptr;
    // The chain stops at the first failure. The context itself may be the part that failed, which
    // is why it is tested before its error string is read. The compiler takes over the IR, so `ir`
    // is not to be used afterwards.
    if (spvc_context_create(&context.context) != SPVC_SUCCESS ||
        spvc_context_parse_spirv(context.context, spirv.data(), spirv.size(), &ir) !=
            SPVC_SUCCESS ||
        spvc_context_create_compiler(context.context, SPVC_BACKEND_GLSL, ir,
                                     SPVC_CAPTURE_MODE_TAKE_OWNERSHIP,
                                     &m_pCompiler) != SPVC_SUCCESS ||
        spvc_compiler_create_shader_resources(m_pCompiler, &m_pResources) != SPVC_SUCCESS)
    {
        return Fail(std::string("SPIR-V translation failed: ") +
                    (context.context ? spvc_context_get_last_error_string(context.context) : ""));
    }
    // These calls rename variables and change decorations in the SPIRV-Cross compiler, so they
    // have to finish before GLSL is generated.
    if (!StageValues(SPVC_RESOURCE_TYPE_STAGE_INPUT) ||
        !StageValues(SPVC_RESOURCE_TYPE_STAGE_OUTPUT) || !Globals(source) || !Samplers())
    {
        return false;
    }
    spvc_compiler_options options = nullptr;
    spvc_compiler_create_compiler_options(m_pCompiler, &options);
    spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, 330);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ES, SPVC_FALSE);
    // Without this the constants would come out as a uniform block, and Rewrite would not find the
    // plain "uniform dx_HlslGlobals" line it replaces.
    spvc_compiler_options_set_bool(
        options, SPVC_COMPILER_OPTION_GLSL_EMIT_UNIFORM_BUFFER_AS_PLAIN_UNIFORMS, SPVC_TRUE);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ENABLE_420PACK_EXTENSION,
                                   SPVC_FALSE);
    spvc_compiler_install_compiler_options(m_pCompiler, options);
    const char* glsl = nullptr;
    if (spvc_compiler_compile(m_pCompiler, &glsl) != SPVC_SUCCESS || !glsl)
    {
        return Fail(std::string("GLSL generation failed: ") +
                    spvc_context_get_last_error_string(context.context));
    }
    m_kShader.pixelStage = m_kModel.pixel;
    // Copies the text, since the returned string belongs to the context.
    m_kShader.glsl = glsl;
    if (!Rewrite(m_kShader.glsl))
    {
        return false;
    }
    // The caller's tokens are left alone until all steps have succeeded. The end token has the
    // same value for vertex and pixel shaders.
    tokens.clear();
    tokens.push_back(m_kModel.VersionToken());
    AppendShaderComment(tokens, kTranslatedShaderTag, EncodeTranslatedShader(m_kShader));
    AppendShaderComment(tokens, kShaderConstantTableTag, ShaderConstantTable::Encode(m_kConstants));
    tokens.push_back(D3DVS_END());
    return true;
}

// glslang builds its tables of built-in functions on its first compile and keeps them
// for the process. Building them here, from a fixed source, lets every compile's child
// process inherit them instead of building them again.
void WarmUpBuiltIns()
{
    // The tokens and messages are dropped; only the effect on glslang's tables counts, so this has
    // to run in the parent process before a child is started.
    ShaderModel model;
    model.FromVersionToken(D3DVS_VERSION(2, 0));
    std::string messages;
    std::vector<DWORD> tokens;
    HlslStageCompiler(model, messages)
        .Run("float4 main(float4 p : POSITION) : POSITION { return p; }", "warmup", "main", tokens);
}
} // namespace

DWORD HlslCompiler::ProfileVersion(std::string_view profile)
{
    // "vs_M_N" or "ps_M_N": M from 1 to 3, N a digit from 0 to 4, or "x", "a" or "b" (minor 1).
    if (profile.size() != 6 || (profile.substr(0, 3) != "vs_" && profile.substr(0, 3) != "ps_") ||
        profile[3] < '1' || profile[3] > '3' || profile[4] != '_' ||
        std::string_view("01234xab").find(profile[5]) == std::string_view::npos)
    {
        return 0;
    }
    // The length was tested first in the condition above, so indexes up to 5 are valid here.
    const bool pixel = profile[0] == 'p';
    const DWORD major = DWORD(profile[3] - '0');
    const char minorText = profile[5];
    const DWORD minor = IsDigit(minorText) ? DWORD(minorText - '0') : 1;
    ShaderModel model;
    // "ps_2_0" gives 0xFFFF0200 and "vs_3_0" gives 0xFFFE0300. A well-formed profile can still end
    // as 0 if ShaderModel turns the token down.
    const DWORD token = pixel ? D3DPS_VERSION(major, minor) : D3DVS_VERSION(major, minor);
    return model.FromVersionToken(token) ? token : 0;
}

void HlslCompiler::ClearCache()
{
    // Takes the same lock as Compile, so this waits for a running compile to end. The glslang
    // start-up is not undone.
    std::lock_guard<std::mutex> lock(State().mutex);
    State().cache.clear();
}

bool HlslCompiler::Compile(std::string_view source, std::string_view fileName,
                           std::string_view entryPoint, std::string_view profile,
                           std::vector<DWORD>& tokens, std::string& errors)
{
    // Stays empty on success, from the cache or not, because messages are written only by failing
    // steps.
    errors.clear();
    ShaderModel model;
    if (!model.FromVersionToken(ProfileVersion(profile)))
    {
        errors = "unknown profile " + std::string(profile) + "\n";
        return false;
    }
    HlslCompilerState& state = State();
    // glslang keeps global state; one compile runs at a time.
    std::lock_guard<std::mutex> lock(state.mutex);
    // The null separators keep the parts apart: without them, entry "a" with source "bc" would
    // equal entry "ab" with source "c". The file name is left out because it serves error messages
    // and failures are not cached, so equal text from two files shares one result.
    std::string key(profile);
    key.append(1, '\0').append(entryPoint).append(1, '\0').append(source);
    const auto cached = state.cache.find(key);
    if (cached != state.cache.end())
    {
        tokens = cached->second;
        return true;
    }
    // Waits for the first cache miss and runs once, under the lock. The flag is set in the parent,
    // since a change made in a child would be lost with it.
    if (!state.glslangStarted)
    {
        glslang::InitializeProcess();
        WarmUpBuiltIns();
        state.glslangStarted = true;
    }
    // glslang's HLSL front end crashes on some malformed sources, so the
    // compile runs in a child process that hands back its result.
    const auto work = [&]() {
        std::vector<DWORD> compiled;
        std::string messages;
        const bool ok =
            HlslStageCompiler(model, messages).Run(source, fileName, entryPoint, compiled);
        // The reply is a success flag, the messages, a token count and then the tokens. The reader
        // below must take them in exactly this order.
        ShaderPayloadWriter writer;
        writer.U32(ok ? 1 : 0);
        writer.Text(messages);
        writer.U32(static_cast<uint32_t>(compiled.size()));
        for (DWORD token : compiled)
        {
            writer.U32(token);
        }
        return writer.GetBytes();
    };
    std::vector<uint8_t> reply;
    std::string failure;
    // False means that no usable reply came back, so the reply is not decoded and nothing is
    // cached.
    if (!IsolatedCall::Run(work, kCompileTimeLimit, reply, failure))
    {
        errors = "ERROR: " + std::string(fileName) + ": " + failure + "\n";
        return false;
    }
    ShaderPayloadReader reader(reply);
    // Starting from zero makes a reply that ends too early count as a failure.
    uint32_t ok = 0;
    uint32_t count = 0;
    reader.U32(ok);
    reader.Text(errors);
    // The 4 is the byte size of a written token. The vector is resized only after Count has
    // accepted the number.
    if (reader.Count(count, 4))
    {
        tokens.resize(count);
        for (DWORD& token : tokens)
        {
            reader.U32(token);
        }
    }
    // Checked after all the reads, so a reply that breaks off among the tokens is discarded whole
    // and the caller gets an empty vector.
    if (!reader.IsGood() || ok == 0)
    {
        tokens.clear();
        if (errors.empty())
        {
            errors = "ERROR: " + std::string(fileName) + ": the compiler gave no result\n";
        }
        return false;
    }
    // Drops all entries at once when 256 are held, so no order of use has to be tracked. The new
    // result is added after that and survives.
    if (state.cache.size() >= kMaxCachedShaders)
    {
        state.cache.clear();
    }
    state.cache.emplace(std::move(key), tokens);
    return true;
}
