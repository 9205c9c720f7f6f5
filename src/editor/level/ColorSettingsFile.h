#pragma once
// The colour-settings file of the colour dialog: an uncompressed XML document
// with one tag "colorsettings" holding twelve packed colours, the master
// light's pitch and direction in degrees and the shadow strength. The six
// light colours come first, so a file may hold only them.

#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class XMLDocument;

class ColorSettingsFile
{
public:
    // The colours in file order.
    enum Colour : size_t
    {
        AmbientMin,
        AmbientMid,
        AmbientMax,
        DiffuseMin,
        DiffuseMid,
        DiffuseMax,
        SkyDome,
        Horizon,
        Zenith,
        Water,
        WaterGround,
        Fog,
        ColourCount
    };
    static constexpr size_t kLightColours = 6;
    static const std::array<const char*, ColourCount> kColourTags;

    // What a file holds; a value missing from the file stays empty. The alpha
    // of a colour is what is packed into the top byte: 0 for the light colours.
    struct Values
    {
        std::array<std::optional<NiColorA>, ColourCount> colours;
        std::optional<int32_t> pitch;
        std::optional<int32_t> direction;
        std::optional<float> shadowStrength;
    };

    // Each channel's byte is trunc(channel * 255), held to 0..255 so that a
    // colour out of range or undefined never overflows.
    static uint8_t ChannelByte(float channel);
    static uint32_t Pack(const NiColorA& colour);
    // Alpha from the top byte as well.
    static NiColorA Unpack(uint32_t packed);

    // Writes the values present, all of them or only the light colours; the
    // file at the path stays as it was unless the document could be written.
    // allWritten tells whether every single value went in.
    static bool Write(const WString& path, const Values& values, bool lightOnly, bool& allWritten);
    // Reads the values the open document's "colorsettings" holds, all of them or
    // only the light colours; false without the tag. A shadow strength that is
    // not a finite number counts as missing.
    static bool Read(XMLDocument& document, bool lightOnly, Values& values);
    // True when every value asked for was found; the shadow strength is optional.
    static bool IsComplete(const Values& values, bool lightOnly);
};
