// The start-up configuration pass: display modes, audio folders, the
// application's own settings and the graphics settings, from the options.
#include "app/Application.h"

#include "app/FrameServices.h"
#include "app/options/OptionTargets.h"
#include "app/options/Options.h"
#include "app/options/StartupConfig.h"
#include "app/window/DisplaySettings.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "platform/win32/MessageBox.h"

namespace {
ErrorImpl& ApplicationConfigLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Application", line);
}

bool Flag(Options& options, std::string_view name)
{
    return ParseFlag(options.GetValue(name));
}

WString VersionText(float version)
{
    return NarrowToWide(ToString(version));
}

// Reads the options that do not depend on the shader versions. It runs before the system check,
// and ApplyShaderModel later relies on the shadowDetail and advancedShaders values set here.
void ReadGraphicsOptions(Options& options, GraphicsStartupSettings& graphics)
{
    graphics.windUsage = options.GetValue("Speedtreewindusage");
    graphics.textureFilter = ParseTextureFilter(options.GetValue("TextureFilter"));
    graphics.anisotropy = ParseAnisotropy(options.GetValue("AnisotropicFilter"));
    // Exact words here, unlike the settings screen.
    const String& detail = options.GetValue("ShadowDetail");
    // "Ultra" gives 3, "High" 2 and "Low" 0; everything else, an empty value or "high" in lower
    // case included, gives 1.
    graphics.shadowDetail = detail == "Ultra" ? 3 : detail == "High" ? 2 : detail == "Low" ? 0 : 1;
    // Sets a bit only when the feature is already marked available, and never clears one.
    // ReadConfig passes a fresh settings object, so at this point availability comes from the
    // defaults of GraphicsStartupSettings.
    const auto enableIf = [&graphics](uint32_t bit, bool on) {
        if ((graphics.availableFeatures & bit) && on)
        {
            graphics.enabledFeatures |= bit;
        }
    };
    enableIf(kFeatureBillboardTextures, Flag(options, "Createbbtextures"));
    enableIf(kFeatureIcons, Flag(options, "Icons"));
    graphics.advancedShaders = Flag(options, "AdvancedShaders");
    // Keeps the level between 1 and 16: 0 becomes 1, 8 stays 8 and 32 becomes 16.
    graphics.anisotropy = graphics.anisotropy < 2 ? 1 : std::min(graphics.anisotropy, 16);
    // Limits the filter from above only: 5 becomes 2, while 0 and 1 pass unchanged.
    graphics.textureFilter = std::min(graphics.textureFilter, 2);
}

// Marks what the detected shader versions allow and then lets the options choose among it. Version
// 2.0 passes the first block and takes the else branch of the second; version 3.0 passes both
// blocks.
void ApplyShaderModel(Options& options, GraphicsStartupSettings& graphics)
{
    // Unlike the helper in ReadGraphicsOptions, this one also clears the bit when the option is
    // off, so the option overrides a default that had it set.
    const auto enable = [&graphics](uint32_t bit, bool on) {
        graphics.enabledFeatures =
            on ? (graphics.enabledFeatures | bit) : (graphics.enabledFeatures & ~bit);
    };
    if (graphics.pixelShaderVersion >= 2.0f)
    {
        graphics.availableFeatures |= kFeatureNormalMapping | kFeatureAlphaBlendGrass;
        enable(kFeatureNormalMapping, Flag(options, "NormalMapping"));
        graphics.availableFeatures |= kFeatureParallaxMapping;
        enable(kFeatureParallaxMapping, Flag(options, "ParallaxMapping"));
        graphics.availableFeatures |= kFeatureFur;
        enable(kFeatureFur, Flag(options, "Fur"));
        graphics.availableFeatures |=
            kFeaturePostProcessing | kFeatureBlooming | kFeatureDepthOfField;
        // Post-processing, like terrain below, is switched on with no option of its own; blooming
        // and depth of field each follow theirs.
        graphics.enabledFeatures |= kFeaturePostProcessing;
        enable(kFeatureBlooming, Flag(options, "Blooming"));
        enable(kFeatureDepthOfField, Flag(options, "DepthOfField"));
        graphics.availableFeatures |= kFeatureTerrain;
        graphics.enabledFeatures |= kFeatureTerrain;
        graphics.terrainSwitches[0] = true;
        graphics.terrainSwitches[1] = false;
        graphics.availableFeatures |= kFeatureShadow;
        // Must be settled before the high quality shadow below, which tests this bit.
        enable(kFeatureShadow, Flag(options, "Shadow"));
    }
    if (graphics.pixelShaderVersion >= 3.0f)
    {
        graphics.availableFeatures |= kFeatureVolumeLight;
        enable(kFeatureVolumeLight, Flag(options, "VolumeLight"));
        graphics.availableFeatures |= kFeatureHighQualityShadow;
        // Needs three things together: shadows enabled, shadowDetail 3 (the word "Ultra") and
        // advanced shaders. With "High" the detail is 2, so the bit is cleared even if the other
        // two hold.
        enable(kFeatureHighQualityShadow, (graphics.enabledFeatures & kFeatureShadow) &&
                                              graphics.shadowDetail == 3 &&
                                              graphics.advancedShaders);
    }
    else
    {
        // Below 3.0 the option read earlier is overruled, so the settings handed on never ask for
        // advanced shaders on such hardware.
        graphics.advancedShaders = false;
    }
}
} // namespace

WString FormatShaderRequirements(LanguageImpl& language, float vertexShaderVersion,
                                 float pixelShaderVersion)
{
    // The folder stays selected after the call; ReadConfig counts on that when it fetches the
    // caption of the message box.
    language.SelectFolder(u"global");
    WString text = language.GetText(u"ShaderRequirements");
    // The order fixes which number lands where in the text: required vertex and pixel version,
    // then the found vertex and pixel version. The two 1.1 values repeat the limit ReadConfig
    // tests, so they have to change together with it.
    for (const WString& value : {VersionText(1.1f), VersionText(1.1f),
                                 VersionText(vertexShaderVersion), VersionText(pixelShaderVersion)})
    {
        ErrorImpl::Substitute(text, value);
    }
    return text;
}

// Runs in a fixed order: the application's settings, the graphics options, the system check, the
// features that depend on its result, and last the window. The link is optional; without it the
// hardware modes, audio folders, system check and handing over of the graphics settings are left
// out and the rest still runs.
bool Application::ReadConfig()
{
    StartupConfigLink* link = FRAMESERVICES().startupConfig;
    Options& options = OPTIONS();

    ApplicationConfigLog(__LINE__).Console("Reading supported resolutions from hardware");
    if (link)
    {
        link->ReadHardwareModes(m_appConfig.m_hardwareModes);
    }
    ApplicationConfigLog(__LINE__).Console("Reading ini data for config file");
    m_appConfig.ReadResolutionIni();

    ApplicationConfigLog(__LINE__).Console("Reading audio config");
    for (const WString& folder : m_audioPathList)
    {
        if (link)
        {
            link->AddAudioFolder(folder);
        }
    }

    ApplicationConfigLog(__LINE__).Console("Reading application config");
    ErrorImpl& log = ERRORLOG();
    m_settings.logging = Flag(options, "Logging");
    log.SetConsoleFlag(m_settings.logging);
    m_settings.fullscreen = Flag(options, "Fullscreen");
    m_settings.debug = Flag(options, "Debug");
    m_settings.taskSwitchLocked = Flag(options, "taskswitchlocked");
    // Debug wins over the Fullscreen option, and a windowed program never locks task switching.
    // The two tests must stay in this order: with Debug, Fullscreen and taskswitchlocked all on,
    // the first clears fullscreen and the second then clears the lock.
    if (m_settings.debug)
    {
        m_settings.fullscreen = false;
    }
    log.SetDebugFlag(m_settings.debug);
    if (!m_settings.fullscreen)
    {
        m_settings.taskSwitchLocked = false;
    }
    m_settings.textureQuality = ToLowerAscii(options.GetValueW("TextureQuality"));
    m_settings.eventLog = options.GetValueW("EventLog");
    m_settings.record = options.GetValueW("Record");
    m_settings.replay = options.GetValueW("Replay");
    m_settings.manEnabled = Flag(options, "Manenabled");
    m_settings.noNPC = Flag(options, "NoNPC");
    m_settings.noPreload = Flag(options, "NoPreload");
    const String& resolution = options.GetValue("ScreenResolution");
    const size_t x = resolution.find('x');
    // "1280x720" has its 'x' at 4, so the width is read from "1280" and the height from "720".
    // Without an 'x' both values stay as they were.
    if (x != String::npos)
    {
        m_settings.resolutionWidth = ParseInt(std::string_view(resolution).substr(0, x));
        m_settings.resolutionHeight = ParseInt(std::string_view(resolution).substr(x + 1));
    }
    m_settings.multisample =
        AntialiasingToMultisample(ParseAntialiasing(options.GetValue("Antialiasing")));

    ApplicationConfigLog(__LINE__).Console("Reading graphic config");
    // Filled as a local and copied to m_graphicsSettings near the end, so GetGraphicsSettings
    // shows the previous values until then.
    GraphicsStartupSettings graphics;
    graphics.initFolders = m_initPathList;
    graphics.castFolders = m_castPathList;
    graphics.shaderFolders = m_shaderPathList;
    ReadGraphicsOptions(options, graphics);

    ApplicationConfigLog(__LINE__).Console("Doing System Check");
    if (link)
    {
        // Supplies the two versions that the test below and ApplyShaderModel use; without the link
        // they keep the defaults of the structure.
        link->RunSystemCheck(graphics.vertexShaderVersion, graphics.pixelShaderVersion);
    }
    // One version below 1.1 is enough. The program falls back to a window, shows the message and
    // goes on once the user has confirmed it; this has to happen before SetFullscreen below reads
    // the setting.
    if (graphics.vertexShaderVersion < 1.1f || graphics.pixelShaderVersion < 1.1f)
    {
        m_settings.fullscreen = false;
        LanguageImpl& language = LANGUAGE();
        const String text = WideToNarrow(FormatShaderRequirements(
            language, graphics.vertexShaderVersion, graphics.pixelShaderVersion));
        // Fetched after FormatShaderRequirements, which has selected the "global" folder.
        const String caption = WideToNarrow(language.GetText(u"Warning"));
        MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
    }
    // Needs the versions from the system check, so it cannot move up to the other graphics
    // options.
    ApplyShaderModel(options, graphics);

    graphics.mirrorHideDistanceFactor = ParseFloat(options.GetValue("Mirrorhidedistfactor"));
    graphics.mirrorMinObjectSize = ParseFloat(options.GetValue("Mirrorobjminsize"));
    graphics.mirrorDrawEnvironmentAnimals = Flag(options, "Mirrordrawenvironmentanimals");
    graphics.cullShadowBySize = Flag(options, "CullShadowBySize");
    graphics.mirrorTextureSize = ParseInt(options.GetValue("MirrorTextureSize"));
    graphics.shadowTextureSize = ParseInt(options.GetValue("ShadowTextureSize"));
    graphics.drawSwitches[0] = true;
    graphics.drawSwitches[1] = true;
    if (link)
    {
        link->ApplyGraphicsSettings(graphics);
    }
    m_graphicsSettings = graphics;

    SetFullscreen(m_settings.fullscreen);
    // In fullscreen the mouse is confined to the window's rectangle. Before the window exists
    // there is no handle and nothing to confine it to.
    if (m_settings.fullscreen && GetHandle())
    {
        RECT rect;
        GetWindowRect(GetHandle(), &rect);
        ClipCursor(&rect);
    }
    SetSize(m_settings.resolutionWidth, m_settings.resolutionHeight);
    return true;
}
