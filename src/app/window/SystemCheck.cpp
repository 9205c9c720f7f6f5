/*
 * Takes the first adapter of the system description, copies its display modes of one colour depth
 * into a list and measures the device's limits into a Machine. Run goes from adapter to device to
 * formats, then prunes the configured modes by multisample support and finally looks for the
 * selected size among what is left. The hardware list has to be filled beforehand, because Run
 * picks its replacement resolution from it. RunSystemCheck carries the settings into a Machine and
 * the results back out. A missing adapter or device ends the work early with a log entry, and
 * values not yet measured keep their defaults.
 */
#include "app/window/SystemCheck.h"

#include "app/Application.h"
#include "app/options/Options.h"
#include "core/ErrorImpl.h"
#include "engine/renderer/dx9/device/NiDX9SystemInfo.h"

#include <sys/resource.h>

#include <thread>

namespace {
ErrorImpl& SystemCheckLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Application", line);
}

// Kinds 0 to 16 follow the Direct3D 9 multisample types: 0 is none, 1 is non-maskable, and 2 to 16
// are the sample counts.
constexpr uint32_t kMultisampleKinds = 17;
// The user part of the address space of a 64-bit process.
constexpr uint64_t kAddressSpace = 0x7FFFFFFF0000ull;

// Engine frame-buffer format codes 1 to 11 are the Direct3D formats 20 to 30.
D3DFORMAT FrameBufferFormatToD3D(uint32_t code)
{
    // Code 3, for example, becomes 22, which is D3DFMT_X8R8G8B8. Code 0, the result of a failed
    // format search, becomes D3DFMT_UNKNOWN.
    return code >= 1 && code <= 11 ? static_cast<D3DFORMAT>(19 + code) : D3DFMT_UNKNOWN;
}

// Logs whichever of the two lookups failed, so a caller only has to test the result for null and
// return.
const NiDX9AdapterInfo* FirstAdapter(const NiDX9SystemInfo* system)
{
    if (!system)
    {
        SystemCheckLog(__LINE__).Error("Could not get System Description");
        return nullptr;
    }
    const NiDX9AdapterInfo* adapter = system->GetAdapter(0);
    if (!adapter)
    {
        SystemCheckLog(__LINE__).Error("Could not get Adapter Description");
    }
    return adapter;
}

// The soft limit on the process's address space where one is set, otherwise the whole user range.
// This measures address space, not installed memory.
uint64_t VirtualAddressSpace()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    {
        return limit.rlim_cur;
    }
    return kAddressSpace;
}

// Fixed when the program is built, not read from the machine. The codes are those ArchitectureText
// names, with 0xFFFF for any other target.
uint32_t ArchitectureCode()
{
#if defined(__x86_64__)
    return 9;
#elif defined(__i386__)
    return 0;
#elif defined(__ia64__)
    return 6;
#else
    return 0xFFFF;
#endif
}

// Uses only the low two bytes of a shader version token, major above minor: 0xFFFE0300 gives
// "3.0". The upper half, which tells vertex from pixel shaders, is ignored.
String Version(uint32_t token)
{
    return String(std::to_string((token >> 8) & 0xFF) + "." + std::to_string(token & 0xFF));
}
} // namespace

// A code without a case leaves the name empty, so the text then starts with " /". Code 9 with MMX,
// SSE and SSE2 gives "AMD64 / MMX SSE SSE2".
String SystemCheck::ArchitectureText(uint32_t code, bool threeDNow, bool mmx, bool sse, bool sse2)
{
    String text;
    switch (code)
    {
    case 0:
        text = "INTEL";
        break;
    case 1:
        text = "MIPS";
        break;
    case 2:
        text = "ALPHA";
        break;
    case 3:
        text = "PPC";
        break;
    case 6:
        text = "IA64";
        break;
    case 9:
        text = "AMD64";
        break;
    case 10:
        text = "IA32_ON_WIN64";
        break;
    case 0xFFFF:
        text = "Unknown";
        break;
    default:
        break;
    }
    text += " /";
    text += threeDNow ? " 3D-Now" : "";
    text += mmx ? " MMX" : "";
    text += sse ? " SSE" : "";
    text += sse2 ? " SSE2" : "";
    return text;
}

void SystemCheck::ReadHardwareModes(int32_t colourDepth, std::deque<DisplayMode>& modes) const
{
    SystemCheckLog(__LINE__).Console("Init Resolutions: Getting GFX Description:");
    const NiDX9AdapterInfo* adapter = FirstAdapter(m_system());
    if (!adapter)
    {
        return;
    }
    for (size_t i = 0; i < adapter->GetModeGroupCount(); ++i)
    {
        const NiDX9DisplayModeGroup* mode = adapter->GetModeGroup(i);
        if (!mode)
        {
            // Modes appended before the missing group stay in the list.
            SystemCheckLog(__LINE__).Error("Could not get DX9AdapterDesc::ModeDesc");
            return;
        }
        if (mode->GetBitDepth() == colourDepth)
        {
            // The empty first member is the list of multisample kinds; Run fills such lists for
            // the configured modes only.
            modes.push_back(DisplayMode{{},
                                        static_cast<int32_t>(mode->GetWidth()),
                                        static_cast<int32_t>(mode->GetHeight())});
        }
    }
}

void SystemCheck::Run(Machine& machine, std::deque<DisplayMode>& configuredModes,
                      const std::deque<DisplayMode>& hardwareModes) const
{
    SystemCheckLog(__LINE__).Console("SystemCheck: Getting GFX Description:");
    const NiDX9AdapterInfo* adapter = FirstAdapter(m_system());
    if (!adapter)
    {
        return;
    }
    const NiDX9DeviceInfo* device = adapter->GetDeviceInfo(D3DDEVTYPE_HAL);
    if (!device || !device->IsAvailable())
    {
        SystemCheckLog(__LINE__).Error(
            "Could not get Device Description, maybe no Direct3D Device installed?");
        return;
    }
    SystemCheckLog(__LINE__).Console("SystemCheck: Getting D3D Device Caps:");
    const D3DCAPS9& caps = device->GetCaps();
    machine.maxAnisotropy = caps.MaxAnisotropy;
    // The same two bytes as in Version, but as a number that can be compared: 0xFFFF0104 becomes 1
    // + 4 * 0.1 = 1.4.
    const auto version = [](uint32_t token) {
        return static_cast<float>((token >> 8) & 0xFF) + static_cast<float>(token & 0xFF) * 0.1f;
    };
    machine.vertexShaderVersion = version(caps.VertexShaderVersion);
    machine.pixelShaderVersion = version(caps.PixelShaderVersion);
    machine.virtualMemory = VirtualAddressSpace();

    SystemCheckLog(__LINE__).Console("SystemCheck: Getting System Description:");
#if defined(__x86_64__) || defined(__i386__)
    // __builtin_cpu_supports exists only for x86 targets, so other builds pass false for each
    // feature. 3D-Now is not queried and is reported as absent.
    const String architecture =
        ArchitectureText(ArchitectureCode(), false, __builtin_cpu_supports("mmx"),
                         __builtin_cpu_supports("sse"), __builtin_cpu_supports("sse2"));
#else
    const String architecture = ArchitectureText(ArchitectureCode(), false, false, false, false);
#endif
    ErrorImpl& log = SystemCheckLog(__LINE__);
    log.Console("========================================================");
    log.Console("- Hardwareinfo");
    log.Console("--------------------------------------------------------");
    log.Console("- CPU Architecture/Features: #", architecture);
    log.Console("- Number of CPUs           : #", std::thread::hardware_concurrency());
    log.Console("- GraphicsAdapter          : #", String(adapter->GetDescription()));
    log.Console("- Vertex shader version    : #", Version(caps.VertexShaderVersion));
    log.Console("- Pixel shader version     : #", Version(caps.PixelShaderVersion));
    log.Console("- Available virtual memory : #", String(std::to_string(machine.virtualMemory)));
    log.Console("========================================================");

    // The device is asked about windowed use, the opposite of the fullscreen flag; the multisample
    // query below negates it in the same way.
    const uint32_t frameBufferCode =
        device->FindFrameBufferFormat(!machine.fullscreen, machine.colourDepth);
    if (frameBufferCode == 0)
    {
        SystemCheckLog(__LINE__).Debug("Unknown Framebuffer Format");
    }
    const D3DFORMAT format = FrameBufferFormatToD3D(frameBufferCode);
    const NiDX9DisplayFormatInfo* formatInfo = device->GetFormatInfo(format);
    // The check carries on without format information. No kind can then be added below, so each
    // configured mode that matches a mode group is erased.
    if (!formatInfo)
    {
        SystemCheckLog(__LINE__).Error("Could not get DisplayFormatInfo");
    }
    const D3DFORMAT depthStencil =
        device->FindDepthStencilFormat(format, format, machine.colourDepth, machine.stencil);
    if (depthStencil == D3DFMT_UNKNOWN)
    {
        SystemCheckLog(__LINE__).Debug("Unknown DepthStencilFormat");
    }

    for (size_t i = 0; i < adapter->GetModeGroupCount(); ++i)
    {
        const NiDX9DisplayModeGroup* mode = adapter->GetModeGroup(i);
        if (!mode)
        {
            SystemCheckLog(__LINE__).Error("Could not get DX9AdapterDesc::ModeDesc");
            // Leaves before the resolution is compared, so the selected size and the option stay
            // as they were.
            return;
        }
        if (mode->GetBitDepth() != machine.colourDepth)
        {
            continue;
        }
        // The iterator advances by hand because erase invalidates it: an erased entry is replaced
        // by the iterator erase returns, and a kept one moves on by one.
        for (auto configured = configuredModes.begin(); configured != configuredModes.end();)
        {
            if (configured->width != static_cast<int32_t>(mode->GetWidth()) ||
                configured->height != static_cast<int32_t>(mode->GetHeight()))
            {
                ++configured;
                continue;
            }
            // Collects the supported kinds as plain numbers, the form AntialiasingName takes. A
            // mode that supports 0, 2 and 4 ends up with exactly these three entries from this
            // pass.
            for (uint32_t kind = 0; kind < kMultisampleKinds; ++kind)
            {
                if (formatInfo && formatInfo->IsMultiSampleSupported(!machine.fullscreen, kind,
                                                                     format, depthStencil))
                {
                    configured->multisampleKinds.push_back(static_cast<int32_t>(kind));
                }
            }
            configured = configured->multisampleKinds.empty() ? configuredModes.erase(configured)
                                                              : configured + 1;
        }
    }

    // A configured mode that no mode group matched is still in the list, but without kinds. The
    // size alone therefore does not prove support, and the kinds are tested as well.
    for (const DisplayMode& mode : configuredModes)
    {
        if (mode.width == machine.width && mode.height == machine.height &&
            !mode.multisampleKinds.empty())
        {
            return;
        }
    }
    SystemCheckLog(__LINE__).Console("Selected Resolution [#,#] is not supported by the renderer",
                                     machine.width, machine.height);
    const DisplayMode* recommended = PickRecommendedMode(hardwareModes);
    // Without a recommendation the selected size stays, although it was just logged as
    // unsupported.
    if (!recommended)
    {
        return;
    }
    machine.width = recommended->width;
    machine.height = recommended->height;
    Options& options = OPTIONS();
    // Both the current and the stored value are replaced before saving, so the two agree on the
    // new size, written as "1024x768". If the option is not registered, only the machine's size
    // changes.
    if (Option* option = options.FindOption("ScreenResolution"))
    {
        const String value(std::to_string(machine.width) + "x" + std::to_string(machine.height));
        option->value = value;
        option->storedValue = value;
        options.Save();
    }
}

void SystemCheck::ReadHardwareModes(std::deque<DisplayMode>& modes)
{
    // The depth comes from a default Machine, which is 32 bits. RunSystemCheck also leaves the
    // depth at this default, so both passes look at the same modes.
    ReadHardwareModes(Machine().colourDepth, modes);
}

void SystemCheck::RunSystemCheck(float& vertexShaderVersion, float& pixelShaderVersion)
{
    ApplicationSettings& settings = m_application.GetSettings();
    AppConfig& config = m_application.GetAppConfig();
    // Only the fullscreen flag and the size come from the settings; colour depth and stencil keep
    // the defaults of Machine.
    Machine machine;
    machine.fullscreen = settings.fullscreen;
    machine.width = settings.resolutionWidth;
    machine.height = settings.resolutionHeight;
    Run(machine, config.m_configuredModes, config.m_hardwareModes);
    // After an early return of Run these still hold the size put in above, so writing them back is
    // harmless. The anisotropy is then 1 and both shader versions are 0.
    settings.resolutionWidth = machine.width;
    settings.resolutionHeight = machine.height;
    OPTIONS().SetMaxAnisotropy(static_cast<int32_t>(machine.maxAnisotropy));
    vertexShaderVersion = machine.vertexShaderVersion;
    pixelShaderVersion = machine.pixelShaderVersion;
}

void SystemCheck::AddAudioFolder(const WString& folder)
{
    // Calling an empty std::function throws, so a folder is dropped when no receiver has been set.
    // ApplyGraphicsSettings treats its receiver the same way.
    if (audioFolders)
    {
        audioFolders(folder);
    }
}

void SystemCheck::ApplyGraphicsSettings(const GraphicsStartupSettings& settings)
{
    if (graphicsSettings)
    {
        graphicsSettings(settings);
    }
}
