/*
 * Converts sets of colour and light values to and from an XML parameter list in which a colour is
 * one packed 32-bit number. Write and Read walk the same tag table by index and stop after the
 * light colours when only those are asked for, so the table's order must match the Colour enum. A
 * value absent on either side does not stop the others; Write reports it through allWritten, while
 * after Read a caller asks IsComplete.
 */
#include "editor/level/ColorSettingsFile.h"

#include "core/xml/XMLDocument.h"

#include <algorithm>
#include <cmath>

const std::array<const char*, ColorSettingsFile::ColourCount> ColorSettingsFile::kColourTags = {
    "colorambmin",  "colorambmid",  "colorambmax", "colordifmin", "colordifmid",      "colordifmax",
    "colorskydome", "colorhorizon", "colorzenith", "colorwater",  "colorwaterground", "colorfog"};

namespace {
constexpr const char* kColorSettingsTag = "colorsettings";
constexpr const char* kLightPitchTag = "lightpitch";
constexpr const char* kLightDirectionTag = "lightdirection";
constexpr const char* kShadowStrengthTag = "shadowstrength";
constexpr float kByteToChannel = 0.003921569F;
} // namespace

uint8_t ColorSettingsFile::ChannelByte(float channel)
{
    const double scaled = static_cast<double>(channel) * 255.0;
    // The negated test is also true for NaN, which would pass a plain "scaled <= 0" and reach the
    // cast.
    if (!(scaled > 0.0))
    {
        return 0;
    }
    return static_cast<uint8_t>(std::min(scaled, 255.0));
}

// Alpha takes the top byte, then red, green and blue: alpha 0, red 1, green 0.5 and blue 0 give
// 0x00FF7F00, as 127.5 is cut to 127.
uint32_t ColorSettingsFile::Pack(const NiColorA& colour)
{
    return (static_cast<uint32_t>(ChannelByte(colour.a)) << 24) |
           (static_cast<uint32_t>(ChannelByte(colour.r)) << 16) |
           (static_cast<uint32_t>(ChannelByte(colour.g)) << 8) | ChannelByte(colour.b);
}

NiColorA ColorSettingsFile::Unpack(uint32_t packed)
{
    const auto channel = [packed](int shift) {
        return static_cast<float>((packed >> shift) & 0xFFu) * kByteToChannel;
    };
    return NiColorA(channel(16), channel(8), channel(0), channel(24));
}

bool ColorSettingsFile::Write(const WString& path, const Values& values, bool lightOnly,
                              bool& allWritten)
{
    allWritten = true;
    XMLDocument document;
    if (!document.Open(path, XMLDocument::kCreate) || !document.OpenTag(kColorSettingsTag))
    {
        document.Discard();
        return false;
    }
    const size_t count = lightOnly ? kLightColours : ColourCount;
    for (size_t index = 0; index < count; ++index)
    {
        const auto& colour = values.colours[index];
        // The && keeps an empty optional from being dereferenced, and &= still evaluates its right
        // side after an earlier failure, so one missing colour does not keep the later ones out.
        // The method can therefore return true with allWritten false.
        allWritten &= colour && document.Parameter(kColourTags[index], Pack(*colour));
    }
    if (!lightOnly)
    {
        allWritten &= values.pitch && document.Parameter(kLightPitchTag, XMLInt{*values.pitch});
        allWritten &=
            values.direction && document.Parameter(kLightDirectionTag, XMLInt{*values.direction});
        allWritten &=
            values.shadowStrength && document.Parameter(kShadowStrengthTag, *values.shadowStrength);
    }
    if (!document.CloseTag())
    {
        document.Discard();
        return false;
    }
    return document.Close();
}

bool ColorSettingsFile::Read(XMLDocument& document, bool lightOnly, Values& values)
{
    // Clearing first keeps values of an earlier read from passing as found in this document.
    values = Values{};
    if (!document.OpenTag(kColorSettingsTag, true))
    {
        return false;
    }
    const size_t count = lightOnly ? kLightColours : ColourCount;
    for (size_t index = 0; index < count; ++index)
    {
        uint32_t packed = 0;
        if (document.GetParameter(true, kColourTags[index], packed))
        {
            values.colours[index] = Unpack(packed);
        }
    }
    if (!lightOnly)
    {
        XMLInt degrees;
        if (document.GetParameter(true, kLightPitchTag, degrees))
        {
            values.pitch = degrees.value;
        }
        if (document.GetParameter(true, kLightDirectionTag, degrees))
        {
            values.direction = degrees.value;
        }
        float strength = 0.0F;
        if (document.GetParameter(true, kShadowStrengthTag, strength) && std::isfinite(strength))
        {
            values.shadowStrength = strength;
        }
    }
    document.CloseTag();
    return true;
}

bool ColorSettingsFile::IsComplete(const Values& values, bool lightOnly)
{
    const size_t count = lightOnly ? kLightColours : ColourCount;
    // Only the first count entries are tested, so missing sky, water and fog colours do not matter
    // for a light-only file.
    const bool colours = std::all_of(values.colours.begin(), values.colours.begin() + count,
                                     [](const auto& colour) { return colour.has_value(); });
    return colours && (lightOnly || (values.pitch && values.direction));
}
