/*
 * Writes the location-wide settings as the "global" section and reads them back, with DSUnits
 * converting colours and the light direction. The two directions depend on each other: the writer
 * leaves out many zero or empty values, and the reader must put the right value in place of a
 * missing key. A change to one therefore needs a matching change to the other. The light direction
 * also needs the same factor both ways.
 */
#include "editor/ds/DSLocationSettings.h"

#include "core/StringConvert.h"
#include "editor/ds/DSUnits.h"

#include <algorithm>
#include <cmath>

namespace {
bool AnyNonZero(const auto& values)
{
    return std::any_of(values.begin(), values.end(), [](auto value) { return value != 0; });
}

// Adds the values in argument order, which is the order in which the reader takes them by
// position.
void AddDSKey(IniFile& ini, std::string_view key, const auto&... values)
{
    ini.AddKey(key);
    (ini.AddValue(values), ...);
}

template <size_t N>
void AddDSChannels(IniFile& ini, std::string_view key, const std::array<uint8_t, N>& bytes)
{
    // Black is left out, and the reader turns the missing key back into zeros. A single channel
    // other than 0 writes all of them, so that each keeps its position.
    if (!AnyNonZero(bytes))
    {
        return;
    }
    ini.AddKey(key);
    for (const uint8_t byte : bytes)
    {
        ini.AddValue(ToString(static_cast<int>(DSUnits::ReduceChannel(byte))));
    }
}

void AddDSList(IniFile& ini, std::string_view key, const StringList& list)
{
    // An empty list gets no key; the reader makes an empty list of that.
    if (list.empty())
    {
        return;
    }
    ini.AddKey(key);
    for (const String& value : list)
    {
        ini.AddValue(value);
    }
}

void AddDSText(IniFile& ini, std::string_view key, const String& text)
{
    if (!text.empty())
    {
        AddDSKey(ini, key, text);
    }
}

// Null both for a missing key and for a key without values. The pointer leads into the section's
// own list and is good only as long as that list is unchanged.
const String* FirstDSValue(const IniFile::KeyTable& section, std::string_view key)
{
    const StringList* values = section.Find(key);
    return values && !values->empty() ? &values->front() : nullptr;
}

// The channels the key holds, in order; the key missing: all 0.
template <size_t N>
void ReadDSChannels(const IniFile::KeyTable& section, std::string_view key,
                    std::array<uint8_t, N>& bytes)
{
    const StringList* values = section.Find(key);
    if (!values)
    {
        bytes.fill(0);
        return;
    }
    // Surplus values are ignored. With fewer values than channels, the remaining channels keep
    // what they held before the call.
    for (size_t index = 0; index < std::min(N, values->size()); ++index)
    {
        bytes[index] = DSUnits::ExpandChannel(FromString<uint32_t>((*values)[index]));
    }
}

bool ReadDSBool(const IniFile::KeyTable& section, std::string_view key)
{
    const String* value = FirstDSValue(section, key);
    return value && StringToBool(*value);
}
} // namespace

// Assigns a freshly built record, so the member initialisers in the header are the one place where
// defaults are set.
void DSLocationSettings::Reset()
{
    *this = DSLocationSettings{};
}

bool DSLocationSettings::WriteGlobalSection(IniFile& ini, float factor) const
{
    // The section has to exist first, as the keys that follow are added to it.
    ini.AddSection("global");
    AddDSKey(ini, "gamemode", gamemode);
    AddDSChannels(ini, "ambient", ambient);
    AddDSChannels(ini, "light0color", light0color);
    // The default direction (0, -1, 0) is passed on for conversion as 0, 0, 1. A direction of all
    // zeros gets no key.
    if (AnyNonZero(light0direction))
    {
        // DS axes: x, z, -y.
        AddDSKey(ini, "light0direction",
                 ToString(DSUnits::DirectionComponent(light0direction[0], factor)),
                 ToString(DSUnits::DirectionComponent(light0direction[2], factor)),
                 ToString(DSUnits::DirectionComponent(-light0direction[1], factor)));
    }
    AddDSKey(ini, "saveonleave", saveonleave ? "1" : "0");
    AddDSKey(ini, "fogenable", fogenable ? "1" : "0");
    AddDSText(ini, "fogblend", fogblend);
    // 0 is what the reader assumes for a missing key, so it need not be written; the same goes for
    // the density.
    if (fogstart != 0)
    {
        AddDSKey(ini, "fogstart", ToString(fogstart));
    }
    if (fogdensity != 0)
    {
        AddDSKey(ini, "fogdensity", ToString(static_cast<int>(fogdensity)));
    }
    AddDSChannels(ini, "fogcolor", fogcolor);
    AddDSList(ini, "shop", shop);
    AddDSList(ini, "languagedata", languagedata);
    AddDSText(ini, "prevlocation", prevlocation);
    AddDSText(ini, "stagemusic", stagemusic);
    AddDSKey(ini, "defaultcamdirection", ToString(defaultcamdirection));
    return true;
}

void DSLocationSettings::ReadGlobalSection(const IniFile::KeyTable& section, float factor)
{
    // A section without the key leaves the current game mode in place, unlike most settings below.
    if (const String* value = FirstDSValue(section, "gamemode"))
    {
        gamemode = *value;
    }
    ReadDSChannels(section, "ambient", ambient);
    ReadDSChannels(section, "light0color", light0color);
    // A missing key means zeros here, not the default downward direction, because the writer
    // leaves the key out only when all three components are 0.
    light0direction = {0.0F, 0.0F, 0.0F};
    if (const StringList* values = section.Find("light0direction"))
    {
        // Starts at zero, so components the file lacks read as 0.
        std::array<int32_t, 3> fixed{};
        for (size_t index = 0; index < std::min<size_t>(3, values->size()); ++index)
        {
            fixed[index] = FromString<int32_t>((*values)[index]);
        }
        // Undoes the writer's order x, z, -y: stored values a, b, c become (a, -c, b), each
        // converted back with the factor.
        light0direction = {DSUnits::DirectionFromFixed(fixed[0], factor),
                           -DSUnits::DirectionFromFixed(fixed[2], factor),
                           DSUnits::DirectionFromFixed(fixed[1], factor)};
    }
    saveonleave = ReadDSBool(section, "saveonleave");
    fogenable = ReadDSBool(section, "fogenable");
    // An empty blend is never written, so it reads as the default one written in its place.
    const String* blend = FirstDSValue(section, "fogblend");
    fogblend = blend && !blend->empty() ? *blend : String("coloralpha");
    const String* start = FirstDSValue(section, "fogstart");
    fogstart = start ? FromString<uint16_t>(*start) : 0;
    const String* density = FirstDSValue(section, "fogdensity");
    fogdensity = density ? FromString<uint8_t>(*density) : 0;
    ReadDSChannels(section, "fogcolor", fogcolor);
    const StringList* shopValues = section.Find("shop");
    // The list is replaced as a whole, so entries from an earlier location do not remain.
    shop = shopValues ? *shopValues : StringList();
    const StringList* languageValues = section.Find("languagedata");
    languagedata = languageValues ? *languageValues : StringList();
    const String* previous = FirstDSValue(section, "prevlocation");
    prevlocation = previous ? *previous : String();
    const String* music = FirstDSValue(section, "stagemusic");
    stagemusic = music ? *music : String();
    // As with the game mode, the current direction stays when the key is missing.
    if (const String* direction = FirstDSValue(section, "defaultcamdirection"))
    {
        defaultcamdirection = FromString<int32_t>(*direction);
    }
}

void DSScale::SetFactor(float factor)
{
    // NaN has to be caught first: its comparisons are all false, so clamp would hand it through as
    // the new factor. Ordinary values are held to the limits: 0.5 becomes 1 and 32 becomes 20.
    if (std::isnan(factor))
    {
        return;
    }
    m_factor = std::clamp(factor, DSLocationSettings::kMinFactor, DSLocationSettings::kMaxFactor);
}
