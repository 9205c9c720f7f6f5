#pragma once
// The system check before the window and the renderer exist: the display
// modes of the first adapter, the shader versions, anisotropy, processor and
// virtual memory, a hardware report in the console log, and the configured
// modes filtered to those the renderer can show with multisampling
// information. A selected resolution the renderer cannot show is replaced by
// the recommended mode and written back to the option "ScreenResolution".

#include "app/options/StartupConfig.h"
#include "app/window/AppConfig.h"
#include "core/Strings.h"

#include <cstdint>
#include <deque>
#include <functional>

class Application;
class NiDX9SystemInfo;

class SystemCheck : public StartupConfigLink
{
public:
    // What the check reads and measures.
    struct Machine
    {
        int32_t colourDepth = 32;
        bool fullscreen = false;
        bool stencil = false;
        int32_t width = 800;
        int32_t height = 600;
        uint32_t maxAnisotropy = 1;
        float vertexShaderVersion = 0.0f;
        float pixelShaderVersion = 0.0f;
        uint64_t virtualMemory = 0;
    };

    // The description is asked for when the check runs; it may be null, as
    // on a machine without Direct3D.
    using SystemSource = std::function<const NiDX9SystemInfo*()>;
    SystemCheck(Application& application, SystemSource system)
        : m_application(application), m_system(std::move(system))
    {
    }

    // The start-up configuration pass's questions: the modes of the
    // configured colour depth, and the check over the application's settings
    // (a replaced resolution becomes the setting).
    void ReadHardwareModes(std::deque<DisplayMode>& modes) override;
    void RunSystemCheck(float& vertexShaderVersion, float& pixelShaderVersion) override;
    // The audio folders and graphics settings go to the services above.
    void AddAudioFolder(const WString& folder) override;
    void ApplyGraphicsSettings(const GraphicsStartupSettings& settings) override;
    std::function<void(const WString&)> audioFolders;
    std::function<void(const GraphicsStartupSettings&)> graphicsSettings;

    // Appends the adapter's modes of the colour depth, without multisample kinds.
    void ReadHardwareModes(int32_t colourDepth, std::deque<DisplayMode>& modes) const;
    // Measures the machine and filters the configured modes.
    void Run(Machine& machine, std::deque<DisplayMode>& configuredModes,
             const std::deque<DisplayMode>& hardwareModes) const;

    // The architecture name of a processor code, then " /", then the features.
    static String ArchitectureText(uint32_t code, bool threeDNow, bool mmx, bool sse, bool sse2);

private:
    Application& m_application;
    SystemSource m_system;
};
