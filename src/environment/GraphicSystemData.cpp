/*
 * Reads and writes a level's look as XML: exterior area, sun, water, post-processing and the
 * ground and mirror switches; light sets store the sun and the AI weather in files of their own.
 * The values live in the global services, and this code keeps no copy. Load and Save use the same
 * tag names and key tables, so a change to one needs the other. Missing tags fall back to a
 * default or leave the present value, depending on the setting, and each section is closed by the
 * method that opened it.
 */
#include "environment/GraphicSystemData.h"

#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "environment/EnvironmentScenery.h"
#include "environment/PostProcessSettings.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/WaterSettings.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/water/MirrorWaterLink.h"
#include "objects/ColorPacking.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/LightSystemLink.h"

#include <array>
#include <cmath>
#include <string>

namespace {
constexpr char16_t kGraphicSystemDataSource[] = u"Source\\GraphicSystemData.cpp";

// The ground viewer's bits that together show the water-ground effect; the
// level stores bit 2.
constexpr uint32_t kWaterGroundBits = 0x7;
// Load changes this bit alone; Save writes the effect as on only when all three bits are set.
constexpr uint32_t kWaterGroundStoredBit = 0x4;

// The level keys of the water values, by the index of WaterSettings.
constexpr std::array<const char*, WaterSettings::ValueCount> kWaterLevelKeys = {
    "wateralpha",   "waterpower",    "watergloss",     "waterpowervi", "waterglossvi",
    "waterbms",     "waterbmr",      "waterhl",        "nrm0texscale", "nrm0mixfactor",
    "nrm1texscale", "nrm1mixfactor", "nrmbumpstr",     "reflectscale", "refractscale",
    "reflectzero",  "reflectone",    "underwateralpha"};

// The order must match LightValues, which pairs with these keys by index: red, green and blue are
// x, y and z of the colour's point.
constexpr std::array<const char*, 9> kLightKeys = {"ambient_red", "ambient_green", "ambient_blue",
                                                   "diffuse_red", "diffuse_green", "diffuse_blue",
                                                   "rotate_x",    "rotate_y",      "rotate_z"};

// The values of one post-process quality level, in file order; the one
// without a float array is the double-blur switch.
struct PostProcessValue
{
    const char* key;
    PostProcessSettings::Floats PostProcessSettings::*floats;
};
// Reading stops at the first missing key, so a new key placed in the middle would cut off the
// later values in levels saved without it.
constexpr std::array<PostProcessValue, 15> kPostProcessValues = {{
    {"luminance", &PostProcessSettings::luminance},
    {"contrast", &PostProcessSettings::contrast},
    {"brightness", &PostProcessSettings::brightness},
    {"threshold", &PostProcessSettings::threshold},
    {"coloffset", &PostProcessSettings::colorOffset},
    {"doffocusdist", &PostProcessSettings::focusDistance},
    {"doffocusarea", &PostProcessSettings::focusArea},
    {"dofnearfading", &PostProcessSettings::nearFade},
    {"doffarfading", &PostProcessSettings::farFade},
    {"dofmaxblur", &PostProcessSettings::maxBlur},
    {"dofdoubleblur", nullptr},
    {"grdensity", &PostProcessSettings::rayDensity},
    {"grweight", &PostProcessSettings::rayWeight},
    {"grdecay", &PostProcessSettings::rayDecay},
    {"grexposure", &PostProcessSettings::rayExposure},
}};

ErrorImpl& LookLog(uint32_t line)
{
    return ERRORLOG().At(kGraphicSystemDataSource, line);
}

// Whether the tag is present; value takes it only when it is a number.
bool ReadFloat(XMLDocument& document, const char* name, float& value)
{
    // Read into a local first, so a stored NaN or infinity never reaches the caller's value.
    float stored = 0.0f;
    if (!document.GetParameter(true, name, stored))
    {
        return false;
    }
    if (std::isfinite(stored))
    {
        value = stored;
    }
    else
    {
        LookLog(__LINE__).Debug("# is not a number, kept #", String(name), value);
    }
    // A present but invalid number still counts as present, so callers that stop at a missing tag
    // go on.
    return true;
}

// A stored colour always has alpha 1.
bool ReadColor(XMLDocument& document, const char* name, NiColorA& color)
{
    uint32_t packed = 0;
    if (!document.GetParameter(true, name, packed))
    {
        return false;
    }
    const NiColor rgb = UnpackColor(packed);
    color = NiColorA(rgb.r, rgb.g, rgb.b, 1.0f);
    return true;
}

// The sun's nine values in file order; null without a sun object.
std::array<float*, 9> LightValues()
{
    // The pointers lead into the light object's own variables, so writing through them changes the
    // sun's values directly. They are fetched anew for each load or save, not kept.
    std::array<float*, 9> values{};
    const LightSystemLink* lights = PARKSERVICES().lights;
    GameObject* light = lights ? lights->GetMasterObject().Get() : nullptr;
    size_t next = 0;
    for (const HashKey key : {AMBIENT, DIFFUSE, ROTATION})
    {
        // A missing variable leaves three nulls and the index still moves by three, so later
        // values keep their keys.
        NiPoint3* point = light ? light->FindVariableQuiet<NiPoint3>(key) : nullptr;
        for (float NiPoint3::*axis : {&NiPoint3::x, &NiPoint3::y, &NiPoint3::z})
        {
            values[next++] = point ? &(point->*axis) : nullptr;
        }
    }
    return values;
}

MirrorWaterLink* Mirror()
{
    return InstalledGraphicSlots().mirror;
}

bool ReadPostProcessLevel(XMLDocument& document, PostProcessSettings& settings, size_t level)
{
    for (const PostProcessValue& value : kPostProcessValues)
    {
        const bool present =
            value.floats ? ReadFloat(document, value.key, (settings.*value.floats)[level])
                         : document.GetParameter(true, value.key, settings.doubleBlur[level]);
        if (!present)
        {
            return false;
        }
    }
    return true;
}

bool WritePostProcessLevel(XMLDocument& document, const PostProcessSettings& settings, size_t level)
{
    for (const PostProcessValue& value : kPostProcessValues)
    {
        const bool written = value.floats
                                 ? document.Parameter(value.key, (settings.*value.floats)[level])
                                 : document.Parameter(value.key, bool(settings.doubleBlur[level]));
        if (!written)
        {
            return false;
        }
    }
    return true;
}

std::string LevelTag(size_t level)
{
    return "ql" + std::to_string(level);
}
} // namespace

bool GraphicSystemData::Load(XMLDocument& document, int32_t)
{
    return Load(document);
}

bool GraphicSystemData::Load(XMLDocument& document)
{
    // Comes first, so that the values the level stores are written over these in LoadPostProcess.
    PostProcessSettings::Load(POSTPROCESSSETTINGS());
    LoadExteriorArea(document);
    LoadLightSystem(document);

    GroundViewer& ground = GROUNDVIEWER();
    if (!ReadColor(document, "watergroundcol", ground.waterGroundColor))
    {
        ground.waterGroundColor = ground.defaultWaterGroundColor;
    }
    // ReadColor already gives alpha 1; this line matters for the default colour.
    ground.waterGroundColor.a = 1.0f;
    // A level without the tag has the effect on.
    bool waterGround = true;
    document.GetParameter(true, "watergroundfx", waterGround);
    // With flags 0x3, on gives 0x7 and off leaves 0x3; the two lower bits are not the level's to
    // set.
    ground.flags =
        waterGround ? ground.flags | kWaterGroundStoredBit : ground.flags & ~kWaterGroundStoredBit;
    ReadFloat(document, "deepseafxvalue", ground.deepSeaFactor);

    LoadWater(document);
    LoadPostProcess(document);

    bool drawGround = true;
    document.GetParameter(true, "drawground", drawGround);
    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->SetGroundDrawing(drawGround);
    }
    bool mirrorEnabled = true;
    document.GetParameter(true, "mirrorenabled", mirrorEnabled);
    if (MirrorWaterLink* mirror = Mirror())
    {
        mirror->SetEnabled(mirrorEnabled);
    }
    return true;
}

void GraphicSystemData::LoadExteriorArea(XMLDocument& document)
{
    // Without this section the area stays as it is; the default names below apply only when the
    // section exists but lacks a tag.
    if (!document.OpenTag("extarea", true))
    {
        return;
    }
    CExteriorAreaImpl& area = EXTERIORAREA();
    String name = "panorama";
    document.GetParameter(true, "pantex", name);
    area.SetPanoramaTexture(NarrowToWide(name), WString());
    name = "gras";
    document.GetParameter(true, "grtex", name);
    area.SetGroundTexture(WString(), NarrowToWide(name));
    // The skydome has no default name, so it changes only when the level names one.
    if (document.GetParameter(true, "sdname", name))
    {
        String folder;
        document.GetParameter(true, "sdfolder", folder);
        area.SetSkydome(NarrowToWide(name), NarrowToWide(folder));
    }
    // A missing base colour goes back to the start colour, while missing horizon and zenith
    // colours stay as they are.
    if (!ReadColor(document, "sccol", area.baseSkyColor))
    {
        area.baseSkyColor = area.startSkyColor;
        area.baseSkyColor.a = 1.0f;
    }
    ReadColor(document, "skyhorizoncolor", area.horizonColor);
    ReadColor(document, "skyzenithcolor", area.zenithColor);
    document.CloseTag();
}

void GraphicSystemData::LoadWater(XMLDocument& document)
{
    WaterSettings& water = WATERSETTINGS();
    if (!ReadColor(document, "watercol", water.color))
    {
        water.color = water.defaultColor;
    }
    // Both axes must be present before the pair is taken, so a lone x changes nothing. An axis
    // that is present but not finite keeps its present value while the other is taken.
    for (WaterSettings::Motion* motion : {&water.currentMotion1, &water.currentMotion2})
    {
        const std::string prefix = motion == &water.currentMotion1 ? "watermove0" : "watermove1";
        WaterSettings::Motion stored = *motion;
        if (ReadFloat(document, (prefix + "_x").c_str(), stored.x) &&
            ReadFloat(document, (prefix + "_y").c_str(), stored.y))
        {
            *motion = stored;
        }
    }
    // The order matters: wateralpha must be read before underwateralpha, whose default is that
    // alpha plus 0.6, so a level with alpha 0.3 and no underwateralpha gets 0.9. The other values
    // start from base, so nothing carries over from the level before.
    for (size_t i = 0; i < WaterSettings::ValueCount; ++i)
    {
        // Seen from below, the water is more opaque than from above.
        water.current[i] = i == WaterSettings::UnderwaterAlpha
                               ? water.current[WaterSettings::Alpha] + 0.6f
                               : water.base[i];
        ReadFloat(document, kWaterLevelKeys[i], water.current[i]);
        // A stored refraction scale of 0 is treated like a missing one.
        if (i == WaterSettings::RefractScale && water.current[i] == 0.0f)
        {
            water.current[i] = water.base[i];
        }
    }
    // Comes last, because the height is read in the loop. The call passes it to the terrain and
    // the mirror and has the ground tiles redrawn.
    EnvironmentScenery().ChangeWaterHeight(water.current[WaterSettings::WaterHeight]);
}

void GraphicSystemData::LoadPostProcess(XMLDocument& document)
{
    if (!document.OpenTag("postprocess", true))
    {
        return;
    }
    PostProcessSettings& settings = POSTPROCESSSETTINGS();
    // A level cut short leaves the later levels and the autofocus as they were.
    bool complete = true;
    // A level with no tag is skipped and does not count as cut short.
    for (size_t level = 0; level < PostProcessSettings::kLevels; ++level)
    {
        if (document.OpenTag(LevelTag(level), true))
        {
            // Once complete is false the reading is skipped, yet the tag is still opened and
            // closed, so the tags stay paired.
            complete = complete && ReadPostProcessLevel(document, settings, level);
            document.CloseTag();
        }
    }
    if (complete)
    {
        document.GetParameter(true, "dofautofocus", settings.autofocus);
    }
    document.CloseTag();
}

bool GraphicSystemData::LoadLightSystem(XMLDocument& document)
{
    if (!document.OpenTag("lightsystem", true))
    {
        return false;
    }
    float ignored = 0.0f;
    const std::array<float*, 9> values = LightValues();
    for (size_t i = 0; i < kLightKeys.size(); ++i)
    {
        // Both arms are float variables, so the conditional yields a reference that ReadFloat
        // writes through; without a sun object the number goes to ignored. A missing key ends the
        // loop and leaves the later values unchanged.
        if (!ReadFloat(document, kLightKeys[i], values[i] ? *values[i] : ignored))
        {
            break;
        }
    }
    document.CloseTag();
    return true;
}

bool GraphicSystemData::Save(XMLDocument& document)
{
    SaveExteriorArea(document);
    SaveLightSystem(document);
    SaveWater(document);
    SavePostProcess(document);
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    // Without a graphics system the tag is written as on, the same value Load assumes when it is
    // missing.
    document.Parameter("drawground", !graphics || graphics->GetGroundDrawing());
    const MirrorWaterLink* mirror = Mirror();
    document.Parameter("mirrorenabled", !mirror || mirror->IsEnabled());
    return true;
}

void GraphicSystemData::SaveExteriorArea(XMLDocument& document)
{
    if (!document.OpenTag("extarea"))
    {
        return;
    }
    const CExteriorAreaImpl& area = EXTERIORAREA();
    // Only the names of the panorama and the ground are stored, not their folders;
    // LoadExteriorArea passes empty folders for them.
    document.Parameter("pantex", WideToNarrow(area.panoramaTexture));
    document.Parameter("grtex", WideToNarrow(area.groundTexture));
    document.Parameter("sdname", WideToNarrow(area.skydomeName));
    document.Parameter("sdfolder", WideToNarrow(area.skydomeFolder));
    document.Parameter("sccol", PackColor(area.baseSkyColor));
    document.Parameter("skyhorizoncolor", PackColor(area.horizonColor));
    document.Parameter("skyzenithcolor", PackColor(area.zenithColor));
    document.CloseTag();
}

// These values go straight into the tag that is open, not into a section of their own, as
// LoadWater expects.
void GraphicSystemData::SaveWater(XMLDocument& document)
{
    const WaterSettings& water = WATERSETTINGS();
    const GroundViewer& ground = GROUNDVIEWER();
    document.Parameter("watercol", PackColor(water.color));
    // Flags 0x7 write true; 0x3 or 0x5 write false.
    document.Parameter("watergroundfx", (ground.flags & kWaterGroundBits) == kWaterGroundBits);
    document.Parameter("deepseafxvalue", ground.deepSeaFactor);
    document.Parameter("watermove0_x", water.currentMotion1.x);
    document.Parameter("watermove0_y", water.currentMotion1.y);
    document.Parameter("watermove1_x", water.currentMotion2.x);
    document.Parameter("watermove1_y", water.currentMotion2.y);
    for (size_t i = 0; i < WaterSettings::ValueCount; ++i)
    {
        document.Parameter(kWaterLevelKeys[i], water.current[i]);
    }
    document.Parameter("watergroundcol", PackColor(ground.waterGroundColor));
}

void GraphicSystemData::SavePostProcess(XMLDocument& document)
{
    if (!document.OpenTag("postprocess"))
    {
        return;
    }
    const PostProcessSettings& settings = POSTPROCESSSETTINGS();
    bool complete = true;
    for (size_t level = 0; level < PostProcessSettings::kLevels; ++level)
    {
        if (document.OpenTag(LevelTag(level)))
        {
            // As in loading, the first failure stops the values of later levels, and the autofocus
            // is then not written.
            complete = complete && WritePostProcessLevel(document, settings, level);
            document.CloseTag();
        }
    }
    if (complete)
    {
        document.Parameter("dofautofocus", settings.autofocus);
    }
    document.CloseTag();
}

bool GraphicSystemData::SaveLightSystem(XMLDocument& document)
{
    if (!document.OpenTag("lightsystem"))
    {
        return false;
    }
    const std::array<float*, 9> values = LightValues();
    // Without a sun object zeros are written, so the section still gets its keys.
    for (size_t i = 0; i < kLightKeys.size(); ++i)
    {
        if (!document.Parameter(kLightKeys[i], values[i] ? *values[i] : 0.0f))
        {
            break;
        }
    }
    document.CloseTag();
    return true;
}

// The first level path decides the folder; an empty result means there is none, which LightSetPath
// turns into a refusal.
WString GraphicSystemData::GetLightSetFolder()
{
    const Application* application = GetApplication();
    if (!application || application->m_levelPathList.empty())
    {
        return WString();
    }
    return GetModuleFolder() + u"\\" + application->m_levelPathList.front() + u"\\lightsets";
}

bool GraphicSystemData::LightSetPath(const WString& setFolder, const WString& setName,
                                     WString& path)
{
    const WString folder = GetLightSetFolder();
    if (folder.empty())
    {
        LookLog(__LINE__).Error("light set refused: the version file names no level path");
        return false;
    }
    // An empty set folder is the light-set folder itself.
    if ((!setFolder.empty() && !IsPlainFileName(setFolder)) || !IsPlainFileName(setName))
    {
        LookLog(__LINE__).Error(u"light set # in # refused: not a plain name", setName, setFolder);
        return false;
    }
    // Folder dusk and name red give lightsets\dusk\red plus the extension; an empty folder gives
    // lightsets\red. The path is written only here, after both names have passed, because the
    // callers open or create that file.
    path = folder + (setFolder.empty() ? WString() : u"\\" + setFolder) + u"\\" + setName + u"." +
           GetLightSetExtension();
    return true;
}

bool GraphicSystemData::SaveLightSet(const WString& setFolder, const WString& setName)
{
    WString path;
    XMLDocument document;
    if (!LightSetPath(setFolder, setName, path) || !document.Open(path, XMLDocument::kCreate))
    {
        return false;
    }
    // Each step runs only while the ones before it succeeded, so the first failure skips the rest
    // and leads to Discard.
    bool written = document.OpenTag("lightsettings");
    written = written && SaveLightSystem(document) && document.CloseTag();
    written = written && document.OpenTag("fogsettings");
    written = written && AIWEATHERSYSTEM().Save(document) && document.CloseTag();
    if (!written)
    {
        document.Discard();
        return false;
    }
    // A failed close also counts as a failed save.
    return document.Close();
}

bool GraphicSystemData::LoadLightSet(const WString& setFolder, const WString& setName)
{
    WString path;
    XMLDocument document;
    if (!LightSetPath(setFolder, setName, path) || !document.Open(path, XMLDocument::kRead))
    {
        return false;
    }
    // LoadLightSystem opens its own lightsystem tag inside this one. A file without either section
    // still counts as loaded, and what it lacks stays unchanged.
    if (document.OpenTag("lightsettings", true))
    {
        LoadLightSystem(document);
        document.CloseTag();
    }
    if (document.OpenTag("fogsettings", true))
    {
        AIWEATHERSYSTEM().Load(document);
        document.CloseTag();
    }
    return true;
}
