/*
 * Turns option texts into numbers for the renderer and back without reporting errors: text that
 * cannot be used gives a fallback value instead. The functions keep no state. ParseAnisotropy
 * relies on ParseInt, and the numbers ParseAntialiasing returns are the ones
 * AntialiasingToMultisample and AntialiasingName take.
 */
#include "app/window/DisplaySettings.h"

#include "core/StringConvert.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

// std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
// Trailing text is ignored and overflow gives 0: " +12abc" gives 12, "99999999999" gives 0.
int32_t ParseInt(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
    }
    int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

float ParseFloat(std::string_view text)
{
    // strtof reads up to a terminating null, which a string_view does not promise, hence the copy.
    const String terminated(text);
    const float value = std::strtof(terminated.c_str(), nullptr);
    // "nan", "inf" and numbers beyond a float's range are no setting; casting
    // them to the integers some settings become would be undefined.
    return std::isfinite(value) ? value : 0.0f;
}

bool ParseFlag(std::string_view text)
{
    return StringToBool(text);
}

int32_t ParseAntialiasing(std::string_view text)
{
    if (text == "simple")
    {
        return 1;
    }
    if (text.size() >= 2 && text.back() == 'x')
    {
        // Everything before the "x" must be the number, so "4x" gives 4, while "4 x", "1x" and
        // "32x" end at 0.
        const std::string_view digits = text.substr(0, text.size() - 1);
        int32_t samples = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), samples);
        if (result.ec == std::errc() && result.ptr == digits.data() + digits.size() &&
            samples >= 2 && samples <= 16)
        {
            return samples;
        }
    }
    return 0;
}

uint32_t AntialiasingToMultisample(int32_t antialiasing)
{
    if (antialiasing == 1)
    {
        return 0x80000000u;
    }
    return antialiasing >= 2 && antialiasing <= 16 ? static_cast<uint32_t>(antialiasing) : 0;
}

// Takes the plain number, not the result of AntialiasingToMultisample: for 1 to 16,
// ParseAntialiasing turns the name back into the same number.
String AntialiasingName(int32_t multisampleKind)
{
    if (multisampleKind == 1)
    {
        return "simple";
    }
    if (multisampleKind >= 2 && multisampleKind <= 16)
    {
        return ToString(multisampleKind) + "x";
    }
    return "none";
}

int32_t ParseTextureFilter(std::string_view text)
{
    const String lower = ToLowerAscii(text);
    if (lower == "none")
    {
        return 0;
    }
    return lower == "trilinear" ? 2 : 1;
}

int32_t ParseAnisotropy(std::string_view text)
{
    String rest(text);
    const size_t x = rest.find('x');
    if (x != String::npos)
    {
        rest.erase(x, 1);
    }
    return ParseInt(rest);
}
