/*
 * Converts between usage numbers and their names through one table whose positions are the usage
 * numbers. Parsing and naming both rely on that order, so a parsed semantic gives the same text
 * back in upper case with its index written out.
 */
#include "platform/d3d9/shader/ShaderSemantics.h"

#include <array>
#include <cctype>

namespace {
constexpr std::array<const char*, 14> kUsageNames = {
    "POSITION", "BLENDWEIGHT", "BLENDINDICES", "NORMAL", "PSIZE", "TEXCOORD", "TANGENT",
    "BINORMAL", "TESSFACTOR",  "POSITIONT",    "COLOR",  "FOG",   "DEPTH",    "SAMPLE"};
} // namespace

const char* ShaderUsageName(DWORD usage)
{
    return usage < kUsageNames.size() ? kUsageNames[usage] : nullptr;
}

bool ParseShaderSemantic(std::string_view semantic, BYTE& usage, BYTE& usageIndex)
{
    // Splits off trailing digits: "texcoord12" gives "TEXCOORD" and 12, and "COLOR" leaves no
    // digits and so index 0.
    size_t digits = semantic.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(semantic[digits - 1])))
    {
        --digits;
    }
    std::string name;
    for (char c : semantic.substr(0, digits))
    {
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string_view number = semantic.substr(digits);
    // At most two digits keeps the sum below from overflowing; it also rejects "COLOR001".
    if (number.size() > 2)
    {
        return false;
    }
    unsigned index = 0;
    for (char c : number)
    {
        index = index * 10 + unsigned(c - '0');
    }
    if (index > 15)
    {
        return false;
    }
    for (size_t i = 0; i < kUsageNames.size(); ++i)
    {
        if (name == kUsageNames[i])
        {
            // The outputs are written only on a match.
            usage = static_cast<BYTE>(i);
            usageIndex = static_cast<BYTE>(index);
            return true;
        }
    }
    return false;
}

std::string ShaderSemanticName(BYTE usage, BYTE usageIndex)
{
    const char* name = ShaderUsageName(usage);
    return std::string(name ? name : "UNKNOWN") + std::to_string(usageIndex);
}
