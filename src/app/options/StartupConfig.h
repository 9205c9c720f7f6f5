#pragma once
// What the start-up configuration pass hands to, and asks of, the services
// above the frame: the adapter's display modes, the system check, the audio
// folders and the graphics settings.

#include "app/window/AppConfig.h"
#include "core/Strings.h"

#include <cstdint>
#include <deque>

class LanguageImpl;

struct GraphicsStartupSettings
{
    WStringList initFolders;
    WStringList castFolders;
    WStringList shaderFolders;
    String windUsage;
    int32_t textureFilter = 1;
    int32_t anisotropy = 1;
    int32_t shadowDetail = 1;
    bool advancedShaders = false;
    float mirrorHideDistanceFactor = 0.0f;
    float mirrorMinObjectSize = 0.0f;
    bool mirrorDrawEnvironmentAnimals = false;
    bool cullShadowBySize = false;
    int32_t mirrorTextureSize = 0;
    int32_t shadowTextureSize = 0;
    float vertexShaderVersion = 0.0f;
    float pixelShaderVersion = 0.0f;
    uint32_t availableFeatures = 0;
    uint32_t enabledFeatures = 0;
    // The terrain's two start-up switches and the graphic system's two draw switches.
    bool terrainSwitches[2] = {false, false};
    bool drawSwitches[2] = {false, false};
};

class StartupConfigLink
{
public:
    virtual ~StartupConfigLink() = default;
    // The display modes the adapter reports.
    virtual void ReadHardwareModes(std::deque<DisplayMode>& modes) = 0;
    // Runs the system check, which measures the shader versions among other things.
    virtual void RunSystemCheck(float& vertexShaderVersion, float& pixelShaderVersion) = 0;
    virtual void AddAudioFolder(const WString& folder) = 0;
    virtual void ApplyGraphicsSettings(const GraphicsStartupSettings& settings) = 0;
};

// The warning shown on a machine below the minimum shader model: the text
// "ShaderRequirements" with its places filled with 1.1, 1.1 and the versions.
WString FormatShaderRequirements(LanguageImpl& language, float vertexShaderVersion,
                                 float pixelShaderVersion);
