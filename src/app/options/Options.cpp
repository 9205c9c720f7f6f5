/*
 * Holds the program's options as text and turns them into settings of the running services. The
 * list and its defaults come from options.ini, the user's file or a quality preset then overwrites
 * the values, and Apply converts one value and sends it to the event system, the application, the
 * log or the installed OptionTargets. Each option carries a working value and a stored one: Commit
 * copies the first to the second, Revert copies back and applies. Loading and setting a value
 * change only the working text, so nothing takes effect before Apply, Revert or ApplyAll runs.
 */
#include "app/options/Options.h"

#include "app/Application.h"
#include "app/events/EventSystem.h"
#include "app/window/DisplaySettings.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "core/files/UserFolders.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
ErrorImpl& OptionsLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Options", line);
}

// The name is compared with the option's name letter for letter, so it must be spelled as the
// section in options.ini, capitals included.
struct FlagTarget
{
    const char* name;
    OptionTarget target;
};

// Options whose flag goes to one switch of a service as it is.
constexpr FlagTarget kFlagTargets[] = {
    {"Blooming", OptionTarget::Blooming},
    {"NormalMapping", OptionTarget::NormalMapping},
    {"Fur", OptionTarget::Fur},
    {"LODShader", OptionTarget::LODShader},
    {"Batchrendering", OptionTarget::BatchRendering},
    {"AdvancedShaders", OptionTarget::AdvancedShaders},
    {"BinaryShaders", OptionTarget::BinaryShaders},
    {"GroundWireframe", OptionTarget::GroundWireframe},
    {"WeatherParticle", OptionTarget::WeatherParticle},
    {"Grass", OptionTarget::Grass},
    {"Grassanimation", OptionTarget::GrassAnimation},
    {"Clouds", OptionTarget::Clouds},
    {"Panorama", OptionTarget::Panorama},
    {"Skydome", OptionTarget::Skydome},
    {"ExtAreaGroundEnabled", OptionTarget::ExtAreaGround},
    {"LenseFlare", OptionTarget::LensFlare},
    {"Deepseabubbles", OptionTarget::DeepSeaBubbles},
    {"Deepseavolumes", OptionTarget::DeepSeaVolumes},
    {"Deepseaeffect", OptionTarget::DeepSeaEffect},
    {"Tooltip", OptionTarget::Tooltip},
    {"PreloadAnimations", OptionTarget::PreloadAnimations},
};

// Options read at start-up or by other parts; applying them changes nothing at once. The
// network role, the task switch lock, the no-NPC switch and the no-preload switch are read
// by the start-up as well.
constexpr const char* kStartupOptions[] = {"Antialiasing",
                                           "Createbbtextures",
                                           "CreateAvatarScene",
                                           "CullShadowBySize",
                                           "Debug",
                                           "EventLog",
                                           "Fullscreen",
                                           "GraphicQuality",
                                           "Manenabled",
                                           "Mirrordrawenvironmentanimals",
                                           "Mirrorhidedistfactor",
                                           "Mirrorobjminsize",
                                           "Replay",
                                           "Record",
                                           "Speedtreewindusage",
                                           "Billows",
                                           "Radarmap",
                                           "ObjectRenderTexture",
                                           "ScrollSpeed",
                                           "LivingMenu",
                                           "Client",
                                           "taskswitchlocked",
                                           "NoNPC",
                                           "NoPreload"};

// The settings files use lower-case keys, while FindOption compares the exact spelling. Reading
// and writing both go through this function so that their keys agree.
String LowerName(const Option& option)
{
    return ToLowerAscii(option.name);
}
} // namespace

WString Options::SettingsFolder()
{
    return GetFolderPath(kFolderSettings, false);
}

// The pointer leads into m_options and is good only until ReadDescription clears and refills the
// list.
Option* Options::FindOption(std::string_view name)
{
    for (Option& option : m_options)
    {
        if (option.name == name)
        {
            return &option;
        }
    }
    return nullptr;
}

// An unknown name and an option with an empty value look the same to the caller. The reference
// follows later changes of the option, and a new description ends its life.
const String& Options::GetValue(std::string_view name)
{
    static const String empty;
    const Option* option = FindOption(name);
    return option ? option->value : empty;
}

WString Options::GetValueW(std::string_view name)
{
    return NarrowToWide(GetValue(name));
}

// Changes the working value only. The text is not checked against the option's values or range,
// storedValue keeps what Revert returns to, and the services learn of it through Apply.
bool Options::SetValue(std::string_view name, std::string_view value)
{
    Option* option = FindOption(name);
    if (!option)
    {
        return false;
    }
    option->value = String(value);
    return true;
}

void Options::ReadDescription(const WStringList& initFolders)
{
    m_options.clear();
    IniFile file(true);
    bool loaded = false;
    for (const WString& folder : initFolders)
    {
        // The first folder with a readable file wins; descriptions of several folders are not
        // merged.
        if (file.Open(folder + u"\\options.ini", false, true, false))
        {
            loaded = true;
            break;
        }
    }
    if (!loaded)
    {
        return;
    }
    for (const auto& [section, keys] : file.GetSections())
    {
        Option option;
        option.name = section;
        for (const auto& [key, values] : keys)
        {
            const String first = values.empty() ? String() : values.front();
            if (key == "Ordner")
            {
                option.folder = first;
            }
            else if (key == "Defaultvalue")
            {
                option.value = first;
                // Both copies start from the default, so a Revert before the first Commit goes
                // back to the default and not to a value read from the user's file.
                option.storedValue = first;
            }
            else if (key == "Values")
            {
                option.values.insert(option.values.end(), values.begin(), values.end());
            }
            else if (key == "GUIElement")
            {
                option.guiElement = first;
            }
            else if (key == "NeedRestart")
            {
                // The key's presence is enough: its value is not looked at, and the same holds for
                // NeedShaderUpdate.
                option.needsRestart = true;
            }
            else if (key == "NeedShaderUpdate")
            {
                option.needsShaderUpdate = true;
            }
            else if (key == "ValueRange")
            {
                option.rangeMinimum = ParseInt(first);
                // A range given with a single number gets the maximum 0, which ApplyVolume treats
                // as no range.
                option.rangeMaximum = values.size() > 1 ? ParseInt(values[1]) : 0;
            }
            else if (key == "SortIndex")
            {
                option.sortIndex = ParseInt(first);
            }
        }
        m_options.push_back(std::move(option));
    }
    // Options with the same index keep the order of their sections. Revert applies them in this
    // order, and SaveValues uses it for keys that are new to the file.
    std::stable_sort(m_options.begin(), m_options.end(),
                     [](const Option& a, const Option& b) { return a.sortIndex < b.sortIndex; });
}

// Without installed targets this does nothing, so callers need no check of their own. The
// service's refusal is dropped here; code that must react to it calls m_targets directly.
void Options::Set(OptionTarget target, double value)
{
    if (m_targets)
    {
        m_targets->Set(target, value);
    }
}

void Options::SetFeature(uint32_t bit, bool on)
{
    // A bit the hardware or service does not offer is left as it is, for switching off as well as
    // on.
    if (!m_targets || !(m_targets->GetAvailableFeatures() & bit))
    {
        return;
    }
    const uint32_t enabled = m_targets->GetEnabledFeatures();
    m_targets->SetEnabledFeatures(on ? (enabled | bit) : (enabled & ~bit));
}

// Scales the value by the range's maximum: 40 of 80 gives the fraction 0.5, sent as 0.5 for sound
// and speech and as 50 for music. Zero and negative values skip the division.
void Options::ApplyVolume(const Option& option, OptionTarget target)
{
    const double value = ParseFloat(option.value);
    double fraction = value;
    if (value > 0.0)
    {
        // Without a range the value cannot be scaled; it is taken as a percentage
        // rather than divided by zero.
        const double maximum = option.rangeMaximum > 0 ? option.rangeMaximum : 100.0;
        fraction = value / maximum;
    }
    if (target == OptionTarget::MusicVolume)
    {
        const double percent = std::clamp(fraction * 100.0, -1.0e9, 1.0e9);
        // Music takes whole percent, cut and not rounded: 1 of 3 gives 33.
        Set(target, std::trunc(percent));
        return;
    }
    Set(target, fraction);
}

void Options::ApplyShadowDetail(const Option& option)
{
    const String value = ToLowerAscii(option.value);
    const uint32_t available = m_targets ? m_targets->GetAvailableFeatures() : 0;
    int detail = 1;
    // A level that is not available falls to the next one: "ultra" becomes 3 with the high quality
    // bit, 2 with only the shadow bit and 1 with neither. Unknown text also ends at 1.
    if (value == "ultra" && (available & kFeatureHighQualityShadow))
    {
        detail = 3;
    }
    else if ((value == "ultra" || value == "high") && (available & kFeatureShadow))
    {
        detail = 2;
    }
    else if (value == "low")
    {
        detail = 0;
    }
    Set(OptionTarget::ShadowDetail, detail);
    // The refresh comes after the new detail is set, so that the render set-up is rebuilt with it.
    Set(OptionTarget::RenderSetup, 1);
}

void Options::ApplyWaterReflection(Option& option)
{
    const String value = ToLowerAscii(option.value);
    bool on = true;
    int quality = 2;
    if (value == "disable" || value == "none")
    {
        on = false;
    }
    else if (value == "low" || value == "medium" || value == "high")
    {
        quality = value == "low" ? 0 : value == "medium" ? 1 : 2;
    }
    else
    {
        // Any other text is read as an on/off flag and replaced by a named level. Both copies take
        // the new name, so a Revert does not bring the flag text back. An option that is on this
        // way gets the quality 2 set above.
        on = ParseFlag(option.value);
        option.value = on ? "High" : "Disable";
        option.storedValue = option.value;
    }
    // Quality goes out before the switch, so the reflection starts with the right one; switching
    // off leaves the last quality in place.
    if (on)
    {
        Set(OptionTarget::WaterQuality, quality);
    }
    Set(OptionTarget::WaterReflection, on ? 1 : 0);
}

void Options::ApplyPostEffect(const Option& option, uint32_t bit, OptionTarget target)
{
    // Besides skipping the effect when post-processing is off, this return keeps UpdateDepthMap,
    // which uses m_targets unchecked, from running without targets.
    if (!m_targets || !(m_targets->GetEnabledFeatures() & kFeaturePostProcessing))
    {
        return;
    }
    const bool on = ParseFlag(option.value);
    // The feature bit has to change before UpdateDepthMap, which reads the enabled bits to decide
    // whether the map is needed.
    SetFeature(bit, on);
    Set(target, on ? 1 : 0);
    UpdateDepthMap();
}

void Options::UpdateDepthMap()
{
    const uint32_t enabled = m_targets->GetEnabledFeatures();
    // Both effects share the map, so it stays while either is on: clearing 0x1000 with 0x2000
    // still set leaves it wanted.
    const bool wanted = (enabled & (kFeatureDepthOfField | kFeatureVolumeLight)) != 0;
    // When the map cannot be had, neither effect can work and both bits are cleared. The result of
    // giving the map up is ignored.
    if (!m_targets->Set(OptionTarget::DepthMap, wanted ? 1 : 0) && wanted)
    {
        m_targets->SetEnabledFeatures(m_targets->GetEnabledFeatures() &
                                      ~(kFeatureDepthOfField | kFeatureVolumeLight));
    }
}

// The result tells whether the name is known here, not whether a service took the value: it is
// true even without targets or after a refusal. Apply relies on this to report unknown options.
bool Options::ApplyGraphicsOption(Option& option)
{
    const String& name = option.name;
    const String& value = option.value;
    for (const FlagTarget& entry : kFlagTargets)
    {
        if (name == entry.name)
        {
            Set(entry.target, ParseFlag(value) ? 1 : 0);
            return true;
        }
    }
    if (name == "TextureFilter")
    {
        Set(OptionTarget::TextureFilter, ParseTextureFilter(value));
    }
    else if (name == "AnisotropicFilter")
    {
        Set(OptionTarget::Anisotropy, ParseAnisotropy(value));
    }
    else if (name == "TextureQuality")
    {
        const String lower = ToLowerAscii(value);
        Set(OptionTarget::TextureReduction, lower == "medium" ? 1 : lower == "low" ? 2 : 0);
    }
    else if (name == "ShadowDetail")
    {
        ApplyShadowDetail(option);
    }
    else if (name == "Shadow")
    {
        const bool on = ParseFlag(value);
        // The service is asked for its current state and set only when that differs, so applying
        // all options again does not switch the shadows anew.
        if (m_targets && (m_targets->Get(OptionTarget::Shadow) != 0.0) != on)
        {
            Set(OptionTarget::Shadow, on ? 1 : 0);
        }
    }
    else if (name == "ShadowTextureSize")
    {
        Set(OptionTarget::ShadowTextureSize, ParseInt(value));
    }
    else if (name == "MirrorTextureSize")
    {
        Set(OptionTarget::MirrorTextureSize, ParseInt(value));
    }
    else if (name == "WaterReflection")
    {
        ApplyWaterReflection(option);
    }
    else if (name == "DepthOfField")
    {
        ApplyPostEffect(option, kFeatureDepthOfField, OptionTarget::DepthOfField);
    }
    else if (name == "VolumeLight")
    {
        ApplyPostEffect(option, kFeatureVolumeLight, OptionTarget::VolumeLight);
    }
    else if (name == "ParallaxMapping")
    {
        SetFeature(kFeatureParallaxMapping, ParseFlag(value));
    }
    else if (name == "Icons")
    {
        SetFeature(kFeatureIcons, ParseFlag(value));
    }
    else if (name == "AlphaBlendGrass")
    {
        SetFeature(kFeatureAlphaBlendGrass, ParseFlag(value));
        Set(OptionTarget::AlphaBlendGrass, ParseFlag(value) ? 1 : 0);
    }
    else if (name == "FurQuality")
    {
        const String lower = ToLowerAscii(value);
        Set(OptionTarget::FurQuality, lower == "low" ? 1 : lower == "high" ? 10 : 5);
    }
    else if (name == "LODFarDistance")
    {
        Set(OptionTarget::LODFarFactor, ParseFloat(value) * 0.01);
    }
    else if (name == "LODHideDistance")
    {
        // Maps a percentage to a factor that never reaches zero for values from 0 up: 0 gives 0.2,
        // 50 gives 0.6 and 100 gives 1.0.
        Set(OptionTarget::HideDistanceFactor, ParseFloat(value) * 0.01 * 0.8 + 0.2);
    }
    else if (name == "HighLightType")
    {
        const int32_t type = ParseInt(value);
        // Types above 3 fall back to 0; only type 1 also turns the selection outline on.
        const int32_t highlight = type <= 3 ? type : 0;
        Set(OptionTarget::HighlightType, highlight);
        Set(OptionTarget::SelectionOutline, highlight == 1 ? 1 : 0);
    }
    else if (name == "TerrainResolution")
    {
        // The set-up is refreshed only when the ground accepted the resolution.
        if (m_targets && m_targets->Set(OptionTarget::TerrainResolution, ParseInt(value)))
        {
            Set(OptionTarget::RenderSetup, 1);
        }
    }
    else if (name == "TooltipDelay")
    {
        const float step = EVENTSYSTEM().GetTimerInterval();
        // Seconds become timer ticks: 0.5 at a tick length of 0.02 gives 25. A tick length of 0
        // gives 0. The clamp comes before the cast because converting a number outside the 16-bit
        // range is undefined.
        const double ticks = step > 0.0f ? ParseFloat(value) / step : 0.0;
        Set(OptionTarget::TooltipDelay,
            static_cast<uint16_t>(
                std::clamp(ticks, 0.0, double{std::numeric_limits<uint16_t>::max()})));
    }
    else
    {
        return false;
    }
    return true;
}

void Options::Apply(std::string_view name)
{
    Option* option = FindOption(name);
    if (!option)
    {
        return;
    }
    // The pending flags only accumulate here, so one option that needs a restart keeps the request
    // alive while others are applied after it.
    m_restartPending = m_restartPending || option->needsRestart;
    m_shaderUpdatePending = m_shaderUpdatePending || option->needsShaderUpdate;

    const String& value = option->value;
    Application* application = GetApplication();
    if (name == "Musicvolume")
    {
        ApplyVolume(*option, OptionTarget::MusicVolume);
    }
    else if (name == "Soundvolume")
    {
        ApplyVolume(*option, OptionTarget::SoundVolume);
    }
    else if (name == "Speechvolume")
    {
        ApplyVolume(*option, OptionTarget::SpeechVolume);
    }
    else if (name == "Logging")
    {
        ERRORLOG().SetConsoleFlag(ParseFlag(value));
    }
    else if (name == "AutoSave")
    {
        const int interval = ToLowerAscii(value) == "none" ? 0 : ParseInt(value);
        // Options can be applied while no application object exists; the interval is then simply
        // not passed on.
        if (application)
        {
            application->SetAutoSave(interval);
        }
    }
    else if (name == "TimeScale")
    {
        if (application)
        {
            application->SetTimeScale(ParseFloat(value));
        }
    }
    else if (name == "ScreenResolution")
    {
        // The antialiasing choices depend on the display mode, so a new resolution rebuilds them;
        // the resolution itself is not switched here.
        FillAntialiasingValues();
    }
    else if (!ApplyGraphicsOption(*option) &&
             std::find(std::begin(kStartupOptions), std::end(kStartupOptions), name) ==
                 std::end(kStartupOptions))
    {
        OptionsLog(__LINE__).Console("Unknown Option: #, was tried to set", option->name);
    }
}

bool Options::Initialize(const WStringList& initFolders)
{
    if (initFolders.empty())
    {
        return false;
    }
    ReadDescription(initFolders);
    m_userFileName = kUserFileName;
    // An existing user file ends the set-up: no preset is read and nothing is written.
    if (LoadValues(SettingsFolder(), m_userFileName))
    {
        return true;
    }
    // On a first start the default of GraphicQuality names the preset, so "High" reads High.ini
    // from the first config folder that has it. Without one the defaults stay. Saving then creates
    // the user file that the next start finds.
    const WString preset = GetValueW("GraphicQuality") + u".ini";
    for (const WString& folder : initFolders)
    {
        if (LoadValues(folder + u"\\config", preset))
        {
            break;
        }
    }
    Save();
    return true;
}

bool Options::LoadValues(std::u16string_view folder, std::u16string_view file)
{
    IniFile values(false);
    if (!values.Open(WString(folder) + u"\\" + WString(file), false, false, false))
    {
        return false;
    }
    // Options the file does not mention keep their value, so a partial preset changes just what it
    // lists.
    for (Option& option : m_options)
    {
        const String key = LowerName(option);
        if (values.SelectKey(key))
        {
            option.value = values.GetValue(0);
        }
    }
    return true;
}

bool Options::SaveValues(std::u16string_view file)
{
    const WString path = SettingsFolder() + u"\\" + WString(file);
    IniFile existing(false);
    // A failed open is no error: the old key list is then empty and the second loop writes every
    // option.
    existing.Open(path, false, false, false);

    // A new file in the old one's order; keys that name no option stay as they were.
    IniFile out(false);
    for (const auto& [key, values] : existing.GetDefaultKeys())
    {
        out.AddKey(key);
        const Option* option = nullptr;
        for (const Option& candidate : m_options)
        {
            if (LowerName(candidate) == key)
            {
                option = &candidate;
                break;
            }
        }
        if (option)
        {
            out.AddValue(option->value);
            continue;
        }
        for (const String& value : values)
        {
            out.AddValue(value);
        }
    }
    for (const Option& option : m_options)
    {
        const String key = LowerName(option);
        // Adds the options the old file lacked. With old keys b, x, a and options a, b, c the new
        // file holds b, x, a, c, where x keeps its old values.
        if (!existing.GetDefaultKeys().Find(key))
        {
            out.AddKey(key);
            out.AddValue(option.value);
        }
    }
    return out.Write(path, false);
}

bool Options::Load()
{
    return LoadValues(SettingsFolder(), m_userFileName);
}

bool Options::Save()
{
    return SaveValues(m_userFileName);
}

void Options::Commit()
{
    for (Option& option : m_options)
    {
        option.storedValue = option.value;
    }
}

void Options::Revert()
{
    for (Option& option : m_options)
    {
        option.value = option.storedValue;
        // Every option is applied, changed or not, so this can raise the restart and shader flags.
        Apply(option.name);
    }
}

void Options::ApplyAll()
{
    // Commit must come first: otherwise Revert would overwrite the loaded values with the stored
    // ones. After it Revert changes no text and serves as the loop that applies everything, and
    // the flags raised on the way are dropped at the end.
    Commit();
    Revert();
    ClearPending();
}

void Options::FillScreenResolutionValues()
{
    Option* option = FindOption("ScreenResolution");
    if (!option)
    {
        return;
    }
    option->values.clear();
    Application* application = GetApplication();
    // A configuration set on the options themselves goes before the application's.
    const AppConfig* config =
        m_appConfig ? m_appConfig : (application ? &application->GetAppConfig() : nullptr);
    if (!config)
    {
        return;
    }
    for (const DisplayMode& mode : config->m_configuredModes)
    {
        String text = ToString(mode.width) + "x" + ToString(mode.height);
        if (text == option->value)
        {
            // The pointer leads into the configuration's mode list, which must therefore stay
            // unchanged while it is used. The match is by text, such as "1024x768".
            option->selectedDisplayMode = &mode;
        }
        option->values.push_back(std::move(text));
    }
}

void Options::FillAntialiasingValues()
{
    Option* antialiasing = FindOption("Antialiasing");
    if (!antialiasing)
    {
        return;
    }
    antialiasing->values.clear();
    // This has to run before the lookup below, since it sets the selected mode whose multisample
    // kinds fill the list.
    FillScreenResolutionValues();
    const Option* resolution = FindOption("ScreenResolution");
    if (resolution && resolution->selectedDisplayMode)
    {
        for (const int32_t kind : resolution->selectedDisplayMode->multisampleKinds)
        {
            antialiasing->values.push_back(AntialiasingName(kind));
        }
    }
}

void Options::FillAnisotropicFilterValues()
{
    Option* option = FindOption("AnisotropicFilter");
    if (!option)
    {
        return;
    }
    option->values.clear();
    // Offers the powers of two up to the maximum: 16 gives 1x, 2x, 4x, 8x and 16x, 12 stops at 8x,
    // and anything below 1 gives an empty list. The 64-bit counter leaves room for the last
    // doubling.
    for (int64_t power = 1; m_maxAnisotropy >= 1 && power <= m_maxAnisotropy; power *= 2)
    {
        option->values.push_back(ToString(power) + "x");
    }
}
