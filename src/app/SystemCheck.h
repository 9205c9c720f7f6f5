#pragma once
// The system check before the window and the renderer exist: the display
// modes of the first adapter, the shader versions, anisotropy, processor and
// virtual memory, a hardware report in the console log, and the configured
// modes filtered to those the renderer can show with multisampling
// information. A selected resolution the renderer cannot show is replaced by
// the recommended mode and written back to the option "ScreenResolution".

#include "app/AppConfig.h"
#include "core/Strings.h"

#include <cstdint>
#include <deque>

class NiDX9SystemInfo;

class SystemCheck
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

    // The description may be null, as on a machine without Direct3D.
    explicit SystemCheck(const NiDX9SystemInfo* system) : m_system(system) {}

    // Appends the adapter's modes of the colour depth, without multisample kinds.
    void ReadHardwareModes(int32_t colourDepth, std::deque<DisplayMode>& modes) const;
    // Measures the machine and filters the configured modes.
    void Run(Machine& machine, std::deque<DisplayMode>& configuredModes,
             const std::deque<DisplayMode>& hardwareModes) const;

    // The architecture name of a processor code, then " /", then the features.
    static String ArchitectureText(uint32_t code, bool threeDNow, bool mmx, bool sse, bool sse2);

private:
    const NiDX9SystemInfo* m_system;
};
