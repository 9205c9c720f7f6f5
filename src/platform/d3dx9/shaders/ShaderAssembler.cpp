/*
 * Turns Direct3D 9 shader assembly text into a token stream. AssembleText strips comments and
 * hands one line at a time to AssemblerState, which needs the version statement first, because the
 * shader model it sets decides which registers and operand counts are valid afterwards. Later
 * statements are looked up by mnemonic, and their operands are encoded into a buffer of their own
 * that joins the stream once the whole statement is good. Errors are collected across lines in one
 * string, and the end token is added after a run without errors.
 */
#include "platform/d3dx9/shaders/ShaderAssembler.h"

#include "platform/d3d9/shader/ShaderOpcodeTable.h"
#include "platform/d3d9/shader/ShaderSemantics.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {
std::string Lower(std::string_view text)
{
    std::string out;
    for (char c : text)
    {
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    {
        text.remove_suffix(1);
    }
    return text;
}

bool ParseUnsigned(std::string_view text, UINT& value)
{
    // Five digits give 99999 at most, so the sum below cannot overflow. On failure value may hold
    // the digits read so far, so callers use it only after true.
    if (text.empty() || text.size() > 5)
    {
        return false;
    }
    value = 0;
    for (char c : text)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
        {
            return false;
        }
        value = value * 10 + UINT(c - '0');
    }
    return true;
}

// Holds what carries over from one statement to the next: the version, the current line for
// messages, and the error text. The error string belongs to the caller and must outlive this
// object.
class AssemblerState
{
public:
    AssemblerState(std::string_view fileName, std::string& errors)
        : m_kFileName(fileName), m_kErrors(errors)
    {
    }
    bool Statement(std::string_view text, UINT line, std::vector<DWORD>& tokens);
    bool HasVersion() const { return m_bVersion; }

private:
    // Always returns false, so a caller can report and fail in one return statement.
    bool Error(const std::string& what)
    {
        m_kErrors += m_kFileName + "(" + std::to_string(m_uiLine) + "): error: " + what + "\n";
        return false;
    }
    bool Version(std::string_view text, std::vector<DWORD>& tokens);
    std::optional<DWORD> Register(std::string_view text, UINT& number, std::string_view& rest);
    bool Destination(std::string_view text, DWORD modifiers, std::vector<DWORD>& out);
    bool Source(std::string_view text, std::vector<DWORD>& out);
    bool Declaration(std::string_view suffix, const std::vector<std::string_view>& operands,
                     std::vector<DWORD>& out);
    bool Definition(DWORD opcode, const std::vector<std::string_view>& operands,
                    std::vector<DWORD>& out);

    std::string m_kFileName;
    std::string& m_kErrors;
    UINT m_uiLine = 0;
    bool m_bVersion = false;
    ShaderModel m_kModel;
};

bool AssemblerState::Version(std::string_view text, std::vector<DWORD>& tokens)
{
    const std::string lower = Lower(text);
    // Both separators must be the same character: "vs_1_1" and "vs.1.1" pass, "vs_1.1" does not.
    // The fixed length puts the digits at positions 3 and 5.
    if (lower.size() != 6 || (lower.compare(0, 2, "vs") != 0 && lower.compare(0, 2, "ps") != 0) ||
        (lower[2] != '_' && lower[2] != '.') || lower[4] != lower[2])
    {
        return Error("the shader must start with a version such as vs_2_0 or ps_1_1");
    }
    const DWORD major = DWORD(lower[3] - '0');
    // An 'x' stands for minor version 1, so "ps_2_x" gives the token of version 2.1.
    const DWORD minor = lower[5] == 'x' ? 1 : DWORD(lower[5] - '0');
    const DWORD token = lower[0] == 'p' ? D3DPS_VERSION(major, minor) : D3DVS_VERSION(major, minor);
    if (!m_kModel.FromVersionToken(token) || (major == 1 && minor == 0))
    {
        return Error("unsupported shader version " + std::string(text));
    }
    tokens.push_back(token);
    // Set after success alone. Until then each further statement is read as a version again and
    // reports its own error.
    m_bVersion = true;
    return true;
}

// Register names; the longer of two names that share a start comes first.
struct RegisterName
{
    const char* name;
    DWORD type;
    bool pixel; // a meaning only pixel shaders give the name
    bool vertex;
    int fixed; // the number of a register without digits, or -1
};
// Register takes the first entry that fits both the shader kind and the digits. "oT3" fails on
// "opos" to "od", matches "ot" and gets number 3. If "o" stood before "ot", the 'T' would be left
// where the digits are expected.
constexpr RegisterName kRegisterNames[] = {
    {"opos", D3DSPR_RASTOUT, false, true, 0},  {"ofog", D3DSPR_RASTOUT, false, true, 1},
    {"opts", D3DSPR_RASTOUT, false, true, 2},  {"odepth", D3DSPR_DEPTHOUT, true, false, 0},
    {"od", D3DSPR_ATTROUT, false, true, -1},   {"ot", D3DSPR_TEXCRDOUT, false, true, -1},
    {"oc", D3DSPR_COLOROUT, true, false, -1},  {"o", D3DSPR_OUTPUT, false, true, -1},
    {"vpos", D3DSPR_MISCTYPE, true, false, 0}, {"vface", D3DSPR_MISCTYPE, true, false, 1},
    {"al", D3DSPR_LOOP, true, true, 0},        {"a", D3DSPR_ADDR, false, true, -1},
    {"r", D3DSPR_TEMP, true, true, -1},        {"v", D3DSPR_INPUT, true, true, -1},
    {"c", D3DSPR_CONST, true, true, -1},       {"i", D3DSPR_CONSTINT, true, true, -1},
    {"b", D3DSPR_CONSTBOOL, true, true, -1},   {"s", D3DSPR_SAMPLER, true, true, -1},
    {"t", D3DSPR_TEXTURE, true, false, -1},    {"p", D3DSPR_PREDICATE, true, true, 0},
};

// Finds the register at the start of text and leaves what follows its name and digits in rest, so
// "r3.xy" gives number 3 and rest ".xy". The view points into text, which must stay unchanged
// while rest is used. Failures are reported here, and callers just pass them on.
std::optional<DWORD> AssemblerState::Register(std::string_view text, UINT& number,
                                              std::string_view& rest)
{
    const std::string lower = Lower(text);
    for (const RegisterName& candidate : kRegisterNames)
    {
        const size_t length = std::strlen(candidate.name);
        if (lower.compare(0, length, candidate.name) != 0 ||
            (m_kModel.pixel ? !candidate.pixel : !candidate.vertex))
        {
            continue;
        }
        size_t end = length;
        while (end < lower.size() && std::isdigit(static_cast<unsigned char>(lower[end])))
        {
            ++end;
        }
        if (candidate.fixed >= 0)
        {
            // p0 and a plain name are the same register.
            if (end != length &&
                !(candidate.type == D3DSPR_PREDICATE && lower.substr(length, end - length) == "0"))
            {
                continue;
            }
            number = UINT(candidate.fixed);
        }
        else if (end == length)
        {
            // Constants may do without digits when a bracket follows; Source then adds up the
            // number from the terms inside.
            if (candidate.type != D3DSPR_CONST || lower.compare(length, 1, "[") != 0)
            {
                continue;
            }
            number = 0; // c[a0.x + n]
        }
        else if (!ParseUnsigned(lower.substr(length, end - length), number))
        {
            continue;
        }
        // Lowering keeps the length, so an index found in lower is valid in text.
        rest = text.substr(end);
        if (number >= m_kModel.RegisterCount(candidate.type))
        {
            // The name has matched, so this is final; trying further entries would replace a
            // precise message with a vaguer one.
            Error("register " + std::string(text.substr(0, end)) +
                  " is out of range for this shader model");
            return std::nullopt;
        }
        return candidate.type;
    }
    Error("unknown register " + std::string(text));
    return std::nullopt;
}

// Encodes a written register as one token. The modifiers come already shifted into place and are
// merged with the number and the write mask.
bool AssemblerState::Destination(std::string_view text, DWORD modifiers, std::vector<DWORD>& out)
{
    UINT number = 0;
    std::string_view rest;
    const std::optional<DWORD> type = Register(Trim(text), number, rest);
    if (!type)
    {
        return false;
    }
    // No mask means all four components.
    DWORD mask = 0xF;
    if (!rest.empty())
    {
        if (rest[0] != '.' || rest.size() < 2 || rest.size() > 5)
        {
            return Error("bad write mask " + std::string(rest));
        }
        mask = 0;
        int last = -1;
        for (char c : Lower(rest.substr(1)))
        {
            const char* at = std::strchr("xyzw", c);
            const char* colour = std::strchr("rgba", c);
            // The test of c is needed because strchr also finds the terminating zero of its
            // string.
            const int component = at && c       ? int(at - "xyzw")
                                  : colour && c ? int(colour - "rgba")
                                                : -1;
            // Components must rise, which refuses repeats and wrong order: "xyw" gives 0, 1, 3 and
            // the mask 0xB, while "yx" fails at 0 <= 1. An unknown letter is -1 and fails even in
            // first place, as last starts at -1.
            if (component <= last)
            {
                return Error("bad write mask " + std::string(rest));
            }
            mask |= 1u << component;
            last = component;
        }
    }
    out.push_back(ShaderRegisterToken(*type, number) | (mask << D3DSP_WRITEMASK_SHIFT) | modifiers);
    return true;
}

// Encodes a read register. The prefix and the suffix modifier are cut off first, so that Register
// sees a plain name; the relative address and the swizzle are then read from what it leaves over.
bool AssemblerState::Source(std::string_view text, std::vector<DWORD>& out)
{
    std::string rest(Trim(text));
    bool negate = false;
    DWORD modifier = D3DSPSM_NONE;
    if (!rest.empty() && rest[0] == '-')
    {
        // The sign is just noted here, since a suffix found below may combine with it.
        negate = true;
        rest = std::string(Trim(std::string_view(rest).substr(1)));
    }
    else if (rest.compare(0, 2, "1-") == 0)
    {
        modifier = D3DSPSM_COMP;
        rest = std::string(Trim(std::string_view(rest).substr(2)));
    }
    else if (!rest.empty() && rest[0] == '!')
    {
        modifier = D3DSPSM_NOT;
        rest.erase(0, 1);
    }
    // A suffix modifier (_bias, _bx2, _x2, _dz, _dw, _abs) may stand before
    // or after the swizzle.
    const size_t underscore = rest.find('_');
    if (underscore != std::string::npos)
    {
        // The suffix ends at the next '.' or '[' or at the end of the text. "r0_bx2.w" loses
        // "_bx2" and becomes "r0.w"; "r0.w_bx2" comes to the same.
        const size_t end = rest.find_first_of(".[", underscore);
        const std::string suffix = Lower(rest.substr(
            underscore, end == std::string::npos ? std::string::npos : end - underscore));
        rest.erase(underscore, suffix.size());
        static const std::pair<const char*, DWORD> kSuffixes[] = {
            {"_bias", D3DSPSM_BIAS}, {"_bx2", D3DSPSM_SIGN}, {"_x2", D3DSPSM_X2},
            {"_dz", D3DSPSM_DZ},     {"_db", D3DSPSM_DZ},    {"_dw", D3DSPSM_DW},
            {"_da", D3DSPSM_DW},     {"_abs", D3DSPSM_ABS}};
        bool known = false;
        for (const auto& [name, value] : kSuffixes)
        {
            // A modifier set by a "1-" or '!' prefix blocks the suffix, because the token has room
            // for one modifier.
            if (suffix == name && modifier == D3DSPSM_NONE)
            {
                modifier = value;
                known = true;
            }
        }
        if (!known)
        {
            return Error("unknown source modifier " + suffix);
        }
    }
    if (negate)
    {
        switch (modifier)
        {
        case D3DSPSM_NONE:
            modifier = D3DSPSM_NEG;
            break;
        case D3DSPSM_BIAS:
        case D3DSPSM_SIGN:
        case D3DSPSM_X2:
        case D3DSPSM_ABS:
            // Relies on the negated form of each of these having the next higher value.
            ++modifier;
            break;
        default:
            return Error("this modifier cannot be negated");
        }
    }
    UINT number = 0;
    // Points into rest, which must not be changed from here on.
    std::string_view after;
    const std::optional<DWORD> type = Register(rest, number, after);
    if (!type)
    {
        return false;
    }
    // Number 0 for now, because the terms in the brackets may still raise it; the final number is
    // merged in at the end.
    DWORD token = ShaderRegisterToken(*type, 0);
    std::optional<DWORD> relative;
    if (!after.empty() && after[0] == '[')
    {
        const size_t close = after.find(']');
        if (close == std::string_view::npos || *type != D3DSPR_CONST)
        {
            return Error("bad relative address in " + std::string(text));
        }
        std::string_view inside = after.substr(1, close - 1);
        after = after.substr(close + 1);
        // The terms between the '+' signs may come in either order. "c[a0.x + 5]" sets relative
        // from the first term and adds 5 to the number; "c2[a0.x + 5]" ends at 7.
        while (!inside.empty())
        {
            const size_t plus = inside.find('+');
            const std::string part = Lower(Trim(inside.substr(0, plus)));
            inside = plus == std::string_view::npos ? std::string_view() : inside.substr(plus + 1);
            UINT offset = 0;
            if (ParseUnsigned(part, offset))
            {
                number += offset;
            }
            else if (part == "al")
            {
                relative = ShaderRegisterToken(D3DSPR_LOOP, 0);
            }
            else if (part.size() == 4 && part.compare(0, 3, "a0.") == 0 &&
                     std::strchr("xyzw", part[3]))
            {
                const DWORD component = DWORD(std::strchr("xyzw", part[3]) - "xyzw");
                // Multiplying by 0x55 copies the two-bit component into all four swizzle fields: w
                // is 3 and gives 0xFF.
                relative = ShaderRegisterToken(D3DSPR_ADDR, 0) |
                           (component * 0x55u << D3DSP_SWIZZLE_SHIFT);
            }
            else if (part == "a0")
            {
                relative = ShaderRegisterToken(D3DSPR_ADDR, 0);
            }
            else
            {
                return Error("bad relative address in " + std::string(text));
            }
        }
        if (!relative)
        {
            token = ShaderRegisterToken(*type, 0); // c[5] is c5
        }
    }
    // Register has checked the number before the offsets were added, so the sum needs a check of
    // its own.
    if (number >= m_kModel.RegisterCount(*type))
    {
        return Error("register " + std::string(text) + " is out of range for this shader model");
    }
    // Without a swizzle the components are read in their own order.
    DWORD swizzle = D3DSP_NOSWIZZLE >> D3DSP_SWIZZLE_SHIFT;
    if (!after.empty())
    {
        const std::string components = Lower(after);
        if (components[0] != '.' || components.size() < 2 || components.size() > 5)
        {
            return Error("bad swizzle in " + std::string(text));
        }
        swizzle = 0;
        DWORD component = 0;
        for (size_t i = 0; i < 4; ++i)
        {
            if (i + 1 < components.size())
            {
                const char c = components[i + 1];
                const char* at = std::strchr("xyzw", c);
                const char* colour = std::strchr("rgba", c);
                if (!c || (!at && !colour))
                {
                    return Error("bad swizzle in " + std::string(text));
                }
                component = at ? DWORD(at - "xyzw") : DWORD(colour - "rgba");
            }
            // Two bits for each component, x lowest. ".xy" reads as x, y, y, y: 0 + 4 + 16 + 64 =
            // 0x54.
            swizzle |= component << (2 * i); // a short swizzle repeats its last
        }
    }
    token |= number | (swizzle << D3DSP_SWIZZLE_SHIFT) | (modifier << D3DSP_SRCMOD_SHIFT);
    if (relative)
    {
        token |= D3DSHADER_ADDRMODE_RELATIVE;
    }
    out.push_back(token);
    // From major version 2 on the address register follows as a token of its own, right behind the
    // one it modifies. It counts towards the instruction length.
    if (relative && m_kModel.major >= 2)
    {
        out.push_back(*relative);
    }
    return true;
}

// Writes two tokens, the usage or texture type first and the register second. "dcl_2d s0" arrives
// here with the suffix "2d", and a plain "dcl" with an empty one, which leaves the usage token
// without further bits.
bool AssemblerState::Declaration(std::string_view suffix,
                                 const std::vector<std::string_view>& operands,
                                 std::vector<DWORD>& out)
{
    if (operands.size() != 1)
    {
        return Error("dcl takes one register");
    }
    DWORD usageToken = D3DSP_PARAM_TOKEN;
    const std::string lower = Lower(suffix);
    if (lower == "2d" || lower == "cube" || lower == "volume")
    {
        const DWORD type = lower == "2d"     ? D3DSTT_2D
                           : lower == "cube" ? D3DSTT_CUBE
                                             : D3DSTT_VOLUME;
        usageToken |= type << D3DSP_TEXTURETYPE_SHIFT;
    }
    else if (!lower.empty())
    {
        BYTE usage = 0;
        BYTE index = 0;
        if (!ParseShaderSemantic(lower, usage, index))
        {
            return Error("unknown declaration usage " + std::string(suffix));
        }
        usageToken |= usage | (DWORD(index) << D3DSP_DCL_USAGEINDEX_SHIFT);
    }
    out.push_back(usageToken);
    return Destination(operands[0], 0, out);
}

bool AssemblerState::Definition(DWORD opcode, const std::vector<std::string_view>& operands,
                                std::vector<DWORD>& out)
{
    // "defb" takes one boolean; "def" and "defi" take four numbers.
    const size_t values = opcode == D3DSIO_DEFB ? 1 : 4;
    if (operands.size() != values + 1)
    {
        return Error("a definition takes a register and " + std::to_string(values) + " values");
    }
    if (!Destination(operands[0], 0, out))
    {
        return false;
    }
    for (size_t i = 1; i <= values; ++i)
    {
        const std::string text(Trim(operands[i]));
        char* end = nullptr;
        DWORD value = 0;
        if (opcode == D3DSIO_DEF)
        {
            const float number = std::strtof(text.c_str(), &end);
            // The token carries the bits of the float, not a converted integer: 1.0 is stored as
            // 0x3F800000.
            std::memcpy(&value, &number, sizeof value);
        }
        else if (opcode == D3DSIO_DEFI)
        {
            value = static_cast<DWORD>(std::strtol(text.c_str(), &end, 10));
        }
        else
        {
            const std::string lower = Lower(text);
            value = lower == "true" ? 1 : 0;
            // Imitates strtof and strtol, which leave end behind the last character they used, so
            // one test below serves all three kinds. For any other word end stays at the start and
            // the test fails.
            end = (lower == "true" || lower == "false")
                      ? const_cast<char*>(text.c_str() + text.size())
                      : const_cast<char*>(text.c_str());
        }
        // An empty operand needs its own test, since end would point at the terminating zero right
        // away.
        if (text.empty() || !end || *end != '\0')
        {
            return Error("bad value " + text);
        }
        out.push_back(value);
    }
    return true;
}

// Assembles one statement. Nothing is added to tokens unless all of it is valid, so a bad line
// leaves no partial instruction behind.
bool AssemblerState::Statement(std::string_view text, UINT line, std::vector<DWORD>& tokens)
{
    m_uiLine = line;
    text = Trim(text);
    if (text.empty())
    {
        return true;
    }
    // The first statement that is not blank has to be the version; the checks further down depend
    // on the model it sets.
    if (!m_bVersion)
    {
        return Version(text, tokens);
    }
    DWORD coissue = 0;
    // A leading '+' pairs the instruction with the one before it, which is recorded as a flag in
    // the instruction token.
    if (text[0] == '+')
    {
        coissue = D3DSI_COISSUE;
        text = Trim(text.substr(1));
    }
    const size_t space = text.find_first_of(" \t");
    const std::string mnemonic = Lower(text.substr(0, space));
    std::vector<std::string_view> operands;
    if (space != std::string_view::npos)
    {
        std::string_view rest = Trim(text.substr(space));
        while (!rest.empty())
        {
            const size_t comma = rest.find(',');
            operands.push_back(Trim(rest.substr(0, comma)));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    }
    // The mnemonic, then modifiers separated by underscores.
    std::vector<std::string> parts;
    // "add_pp_sat" splits into "add", "pp" and "sat". The start is moved past the size after the
    // last part to end the loop.
    for (size_t start = 0; start <= mnemonic.size();)
    {
        const size_t end = mnemonic.find('_', start);
        parts.push_back(
            mnemonic.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? mnemonic.size() + 1 : end + 1;
    }
    std::string name = parts[0];
    DWORD controls = 0;
    // Other spellings of one opcode. The projected and biased texture loads differ from the plain
    // one in the control bits alone.
    static const std::pair<const char*, std::pair<const char*, DWORD>> kAliases[] = {
        {"texld", {"tex", 0}},
        {"texldp", {"tex", D3DSI_TEXLD_PROJECT}},
        {"texldb", {"tex", D3DSI_TEXLD_BIAS}},
        {"texcrd", {"texcoord", 0}}};
    for (const auto& [alias, meaning] : kAliases)
    {
        if (name == alias)
        {
            name = meaning.first;
            controls = meaning.second;
        }
    }
    const ShaderOpcodeInfo* info = FindShaderOpcodeByName(name);
    if (!info)
    {
        return Error("unknown instruction " + parts[0]);
    }
    std::vector<DWORD> parameters;
    if (info->opcode == D3DSIO_DCL)
    {
        if (parts.size() > 2 ||
            !Declaration(parts.size() == 2 ? parts[1] : "", operands, parameters))
        {
            // Declaration has reported its own errors already, so a message is added here just for
            // the surplus suffixes.
            return parts.size() > 2 ? Error("bad declaration " + mnemonic) : false;
        }
    }
    else if (info->opcode == D3DSIO_DEF || info->opcode == D3DSIO_DEFI ||
             info->opcode == D3DSIO_DEFB)
    {
        if (parts.size() != 1 || !Definition(info->opcode, operands, parameters))
        {
            return parts.size() != 1 ? Error("a definition takes no modifiers") : false;
        }
    }
    else
    {
        DWORD modifiers = 0;
        // The result scale is a signed power of two in four bits: x4 is 2, while d2 is -1, stored
        // as 0xF, and d4 is -2, stored as 0xE.
        static const std::pair<const char*, DWORD> kModifiers[] = {
            {"sat", D3DSPDM_SATURATE << D3DSP_DSTMOD_SHIFT},
            {"pp", D3DSPDM_PARTIALPRECISION << D3DSP_DSTMOD_SHIFT},
            {"centroid", D3DSPDM_MSAMPCENTROID << D3DSP_DSTMOD_SHIFT},
            {"x2", 1u << D3DSP_DSTSHIFT_SHIFT},
            {"x4", 2u << D3DSP_DSTSHIFT_SHIFT},
            {"x8", 3u << D3DSP_DSTSHIFT_SHIFT},
            {"d2", 0xFu << D3DSP_DSTSHIFT_SHIFT},
            {"d4", 0xEu << D3DSP_DSTSHIFT_SHIFT},
            {"d8", 0xDu << D3DSP_DSTSHIFT_SHIFT}};
        static const char* const kComparisons[] = {"", "gt", "eq", "ge", "lt", "ne", "le"};
        for (size_t i = 1; i < parts.size(); ++i)
        {
            bool known = false;
            for (const auto& [modifierName, bits] : kModifiers)
            {
                if (parts[i] == modifierName)
                {
                    modifiers |= bits;
                    known = true;
                }
            }
            // The index is the comparison code, so "if_ge" gets 3. The search starts at 1, so the
            // empty part of "add_" is not taken for a comparison. Testing controls refuses a
            // second one.
            for (DWORD code = 1; code < 7; ++code)
            {
                if (parts[i] == kComparisons[code] && controls == 0)
                {
                    controls = code << D3DSHADER_COMPARISON_SHIFT;
                    known = true;
                }
            }
            if (!known)
            {
                return Error("unknown instruction modifier _" + parts[i]);
            }
        }
        // The model has a say in the number of sources, so the expected count can depend on the
        // shader version.
        const size_t expected = info->destinations + m_kModel.SourceCount(*info);
        if (operands.size() != expected)
        {
            return Error(std::string(info->name) + " takes " + std::to_string(expected) +
                         " operands");
        }
        for (size_t i = 0; i < operands.size(); ++i)
        {
            // Destinations come first in the text and in the tokens. The instruction's modifiers
            // are stored with them, not with the sources.
            const bool ok = i < info->destinations ? Destination(operands[i], modifiers, parameters)
                                                   : Source(operands[i], parameters);
            if (!ok)
            {
                return false;
            }
        }
    }
    // The length field of an instruction token has four bits, so 15 is the most it can hold.
    if (parameters.size() > 15)
    {
        return Error("an instruction has too many parameters");
    }
    // The length counts the parameter tokens without the instruction itself. In vs_2_0 "mov r0,
    // c[a0.x + 3]" has 3: the destination, the source and its address register. Model 1 tokens
    // leave the field zero.
    const DWORD length =
        m_kModel.major >= 2 ? DWORD(parameters.size()) << D3DSI_INSTLENGTH_SHIFT : 0;
    tokens.push_back(info->opcode | controls | length | coissue);
    tokens.insert(tokens.end(), parameters.begin(), parameters.end());
    return true;
}

// Splits the source into statements with their line numbers: comments
// ("//", ";" and "/* */") go, and a newline ends a statement.
bool AssembleText(std::string_view source, AssemblerState& state, std::vector<DWORD>& tokens,
                  std::string_view fileName, std::string& errors)
{
    std::string statement;
    UINT line = 1;
    UINT statementLine = 1;
    bool ok = true;
    // Runs one step past the end, where a made-up newline finishes a last line that has none.
    for (size_t i = 0; i <= source.size(); ++i)
    {
        const char c = i < source.size() ? source[i] : '\n';
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '*')
        {
            const size_t end = source.find("*/", i + 2);
            if (end == std::string_view::npos)
            {
                errors += std::string(fileName) + "(" + std::to_string(line) +
                          "): error: unterminated comment\n";
                return false;
            }
            // Newlines inside the comment count for later messages but do not end the statement,
            // which goes on behind the comment.
            for (size_t k = i; k < end; ++k)
            {
                line += source[k] == '\n';
            }
            // The loop's own increment then steps past the closing '/'.
            i = end + 1;
            continue;
        }
        // A '#' begins a skipped line only where no statement text stands before it.
        if ((c == '/' && i + 1 < source.size() && source[i + 1] == '/') || c == ';' ||
            (c == '#' && Trim(statement).empty()))
        {
            while (i < source.size() && source[i] != '\n')
            {
                ++i;
            }
            --i; // the newline ends the statement below
            continue;
        }
        if (c == '\n' || c == '\r')
        {
            // Statement is called before ok is tested, so the lines after an error are still
            // assembled and report their own errors.
            ok = state.Statement(statement, statementLine, tokens) && ok;
            statement.clear();
            // A '\r' ends the statement without counting a line. In "\r\n" the '\n' then ends an
            // empty statement, which is accepted.
            line += c == '\n';
            statementLine = line;
            continue;
        }
        if (c == '\0')
        {
            break;
        }
        statement += c;
    }
    return ok;
}
} // namespace

bool ShaderAssembler::Assemble(std::string_view source, std::string_view fileName,
                               std::vector<DWORD>& tokens, std::string& errors)
{
    // The assembler appends to both outputs, so they have to start empty.
    errors.clear();
    tokens.clear();
    AssemblerState state(fileName, errors);
    if (!AssembleText(source, state, tokens, fileName, errors))
    {
        return false;
    }
    // Reached without a version when the source holds nothing but blanks and comments, as a bad
    // version has already failed above.
    if (!state.HasVersion())
    {
        errors = std::string(fileName) + "(1): error: the shader has no version\n";
        return false;
    }
    // Vertex and pixel shaders share the same end token. A failed run returns before this, so its
    // tokens are not a complete stream.
    tokens.push_back(D3DVS_END());
    return errors.empty();
}
