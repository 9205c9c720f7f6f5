// The program entry and the composition root: it makes the Game, installs
// the services of the built areas in the links of the lower layers, runs the
// start-up order, the main loop and the shutdown. The command line is not read.
#include "ai/services/ParkServices.h"
#include "app/CVideoSystem.h"
#include "app/DataRecordList.h"
#include "app/EngineErrorLog.h"
#include "app/FrameServices.h"
#include "app/OptionTargets.h"
#include "app/Options.h"
#include "app/ServiceLink.h"
#include "app/SystemCheck.h"
#include "audio/AudioSystem.h"
#include "core/LanguageImpl.h"
#include "core/SingletonRegistry.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/NiD3DShaderModule.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/shaders/NSBShaderLibModule.h"
#include "engine/shaders/NiD3DXEffectShaderLibModule.h"
#include "game/Game.h"
#include "gui/LoadBar.h"
#include "gui/Manager.h"
#include "gui/ToolTip.h"
#include "platform/win32/DebugOutput.h"
#include "platform/win32/MessageBox.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

// A service started and stopped by two functions of its area.
class FunctionService final : public ServiceLink
{
public:
    FunctionService(std::function<bool()> start, std::function<void()> stop)
        : m_start(std::move(start)), m_stop(std::move(stop))
    {
    }
    bool Initialize() override { return m_start(); }
    void Shutdown() override
    {
        if (m_stop)
        {
            m_stop();
        }
    }

private:
    std::function<bool()> m_start;
    std::function<void()> m_stop;
};

// Where applied options go: the volumes to the audio system, the tooltip
// options to the GUI's tooltip. The graphics and terrain targets wait for the
// graphics core; until then their values and the feature words are kept here.
class ProgramOptionTargets final : public OptionTargets
{
public:
    bool Set(OptionTarget target, double value) override
    {
        m_values[target] = value;
        AudioSystem& audio = AUDIOSYSTEM();
        switch (target)
        {
        case OptionTarget::MusicVolume:
            audio.SetMusicVolume(static_cast<uint32_t>(value));
            break;
        case OptionTarget::SoundVolume:
            audio.SetSoundVolume(static_cast<float>(value));
            break;
        case OptionTarget::SpeechVolume:
            audio.SetSpeechVolume(static_cast<float>(value));
            break;
        case OptionTarget::Tooltip:
        case OptionTarget::TooltipDelay:
            return gui::GUITOOLTIP().ApplyOption(target, value);
        default:
            break;
        }
        return true;
    }
    double Get(OptionTarget target) const override
    {
        const auto found = m_values.find(target);
        return found == m_values.end() ? 0.0 : found->second;
    }
    uint32_t GetAvailableFeatures() const override { return m_available; }
    uint32_t GetEnabledFeatures() const override { return m_enabled; }
    void SetEnabledFeatures(uint32_t bits) override { m_enabled = bits & m_available; }
    void SetAvailableFeatures(uint32_t bits) { m_available = bits; }

private:
    std::map<OptionTarget, double> m_values;
    uint32_t m_available = 0;
    uint32_t m_enabled = 0;
};

std::vector<std::unique_ptr<ServiceLink>>& InstalledServices()
{
    static std::vector<std::unique_ptr<ServiceLink>> services;
    return services;
}

void InstallService(const char* name, std::function<bool()> start, std::function<void()> stop)
{
    auto& services = InstalledServices();
    services.push_back(std::make_unique<FunctionService>(std::move(start), std::move(stop)));
    FRAMESERVICES().services[String(name)] = services.back().get();
}

// The services of the areas built so far. The GUI's graphics pointers stay
// null until the GUI renderer of the graphics core lands: the GUI manager
// then draws nothing, and the frame is cleared and presented by the game.
void InstallServices(Game& game, ProgramOptionTargets& targets)
{
    FrameServices& frame = FRAMESERVICES();
    OPTIONS().SetTargets(&targets);
    frame.guiStateReset = [] {
        if (gui::Manager* manager = gui::Manager::Find())
        {
            manager->EndModal();
        }
    };
    frame.loadBar = []() -> LoadBarLink* {
        gui::Manager* manager = gui::Manager::Find();
        return manager ? manager->GetLoadBar() : nullptr;
    };
    frame.videoPlayer = &CVIDEOSYSTEM();
    frame.readDataList = ReadDataRecordList;
    frame.quitQuestion = [] {
        return gui::GUIMANAGER().ShowMessageBox(u"captionexitgame", u"textquit", 8, 9, 10,
                                                u"save & exit", u"exit", u"cancel", u"global");
    };
    frame.guiWarning = [](std::u16string_view caption, std::u16string_view text) {
        LanguageImpl& language = LANGUAGE();
        const WString captionKey(caption);
        const WString textKey(text);
        gui::GUIMANAGER().ShowMessageBox(language.GetText(captionKey.c_str()),
                                         language.GetText(textKey.c_str()), 0, 11, 11);
    };
    frame.pauseAudio = [](bool pause) { AUDIOSYSTEM().PauseOutput(pause); };

    InstallService(
        "GUIMANAGER",
        [&game] {
            gui::Manager& manager = gui::GUIMANAGER();
            manager.SetFullscreen(game.IsFullscreen());
            if (!manager.Initialize("Verdana", reinterpret_cast<uintptr_t>(game.GetHandle()),
                                    game.GetWidth(), game.GetHeight()))
            {
                return false;
            }
            manager.SetDebug(game.GetSettings().debug);
            manager.SetApplicationCallbacks([&game] { return game.PumpMessage(); },
                                            [&game] { game.Tick(); });
            return true;
        },
        [] {
            if (gui::Manager* manager = gui::Manager::Find())
            {
                manager->Shutdown();
            }
        });
    InstallService(
        "GUISCREENS",
        [] {
            gui::GUITOOLTIP().Init();
            return true;
        },
        nullptr);
    InstallService(
        "AUDIOSYSTEM", [&game] { return AUDIOSYSTEM().Initialize(game.GetHandle()); },
        [] { AUDIOSYSTEM().Release(); });
}

int RunGame()
{
    // The instance handle: a token of this process, read by the window.
    static int instance = 0;
    Window::s_instance = &instance;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    NiMainLibrary::Register();
    NiCollisionLibrary::Register();
    NiAnimationLibrary::Register();
    NiDX9Renderer::RegisterLibrary();
    NiD3DShaderModule::RegisterLibrary();
    NSBShaderLibModule::Register();
    NiD3DXEffectShaderLibModule::Register();
    InstallEngineErrorLog();
    ProgramOptionTargets targets;
    InstallServices(*game, targets);
    SystemCheck systemCheck(*game, [] { return NiDX9Renderer::GetAdapterInfo(); });
    systemCheck.audioFolders = [](const WString& folder) { AUDIOSYSTEM().AddAudioFolder(folder); };
    systemCheck.graphicsSettings = [&targets](const GraphicsStartupSettings& graphics) {
        targets.SetAvailableFeatures(graphics.availableFeatures);
        targets.SetEnabledFeatures(graphics.enabledFeatures);
    };
    FRAMESERVICES().startupConfig = &systemCheck;
    PARKSERVICES().locationStates = game.get();
    if (game->Initialize())
    {
        game->SetRunning(true);
        while (game->IsRunning())
        {
            if (!game->PumpMessage())
            {
                game->Tick();
            }
        }
        ReleaseCapture();
    }
    game->Shutdown();
    PARKSERVICES().locationStates = nullptr;
    game.reset();
    OPTIONS().SetTargets(nullptr);
    FRAMESERVICES().startupConfig = nullptr;
    FRAMESERVICES().services.clear();
    InstalledServices().clear();
    SingletonRegistry::Instance().DestroyAll();
    return 0;
}
} // namespace

int main()
{
    try
    {
        return RunGame();
    }
    catch (const std::bad_alloc& exception)
    {
        OutputDebugStringW(u"bad stuff happened!");
        OutputDebugStringA(exception.what());
        MessageBoxA(nullptr, exception.what(), "bad alloc exception raised", MB_ICONERROR);
    }
    catch (const std::exception& exception)
    {
        OutputDebugStringW(u"bad stuff happened!\n");
        OutputDebugStringA(exception.what());
        MessageBoxA(nullptr, exception.what(), "exception raised.", MB_ICONERROR);
    }
    catch (...)
    {
        OutputDebugStringW(u"bad stuff happened!\n");
        MessageBoxW(nullptr, u"unknown exception occured, programm is terminated. sorry :<",
                    u"unknown exception raised.", MB_ICONERROR);
    }
    return 0;
}
