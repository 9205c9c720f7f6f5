/*
 * Keeps the program's one application reachable through a global pointer and turns the state
 * machine's string names into state objects. A timer event runs ChangeState, and the tick, leave
 * and enter hooks look their names up in m_states. LeaveState and EnterState share one load bar:
 * leaving starts it with the steps of both states, entering carries it on and hides it. Settings
 * files add bits to m_specialFlags, which decide developer mode.
 */
#include "app/Application.h"

#include "app/ApplicationState.h"
#include "app/FrameServices.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "core/files/PathHelpers.h"
#include "core/profile/Profiler.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "objects/GameObject.h"

#include <chrono>

namespace {
// Returns a reference, so the constructor and destructor write the same pointer that
// GetApplication reads. The static starts as null on first use.
Application*& ApplicationPointer()
{
    static Application* application = nullptr;
    return application;
}

ErrorImpl& ApplicationLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Application", line);
}
} // namespace

Application* GetApplication()
{
    return ApplicationPointer();
}

WString GetExecutableName()
{
    WString name;
    GetFileBaseName(name, GetModulePath(), true);
    // The cut runs to the end of the name: "park-develop2" becomes "park", and a name without the
    // suffix stays whole.
    const size_t develop = name.find(u"-develop");
    if (develop != WString::npos)
    {
        name.erase(develop);
    }
    return name;
}

WString GetProgramFileName()
{
    const WString path = GetModulePath();
    const size_t slash = path.rfind(u'\\');
    return slash == WString::npos ? path : path.substr(slash + 1);
}

// "init" is the state before any other was entered; Shutdown compares against this name to decide
// whether there is a state to leave.
Application::Application(std::u16string_view title) : Window(title), StringStateMachine("init")
{
    m_states.max_load_factor(1.0f);
    ApplicationPointer() = this;
    m_applicationName = GetExecutableName();
}

Application::~Application()
{
    // If another application has registered itself since, the pointer and the static GameObject
    // data are left to it.
    if (ApplicationPointer() == this)
    {
        ApplicationPointer() = nullptr;
        // The objects' distance file was searched in this application's folders.
        GameObject::SetInitSelection(nullptr);
        GameObject::ResetDistanceFile();
    }
}

bool Application::IsDeveloperMode() const
{
    // Both bits must be set; one alone does not turn developer mode on.
    return (m_specialFlags & (kFlagDeveloperA | kFlagDeveloperB)) ==
           (kFlagDeveloperA | kFlagDeveloperB);
}

ApplicationState* Application::GetState(std::string_view name) const
{
    // NameHash and std::equal_to<> are transparent, so the lookup needs no temporary String. Null
    // means an unknown name or one registered with null.
    const auto found = m_states.find(name);
    return found == m_states.end() ? nullptr : found->second;
}

void Application::AddState(std::string_view name, ApplicationState* state)
{
    // Adding a name again replaces the pointer stored under it.
    m_states[String(name)] = state;
}

void Application::DestroyStates()
{
    for (auto& [name, state] : m_states)
    {
        if (state)
        {
            state->Release();
        }
    }
    // Emptying the map makes later GetState calls return null instead of a pointer that was
    // already released.
    m_states.clear();
}

bool Application::IsInActiveScope(const char16_t* textKey, std::u16string_view sectionKey) const
{
    LanguageImpl& language = LANGUAGE();
    // The entry is looked up in the selected folder, so the selection comes first; it is not put
    // back afterwards.
    language.SelectFolder(sectionKey);
    const WString& scope = language.GetTextEntry(textKey).scope;
    // A text without a scope belongs to every installation; any other needs its scope among the
    // active DLCs.
    return scope.empty() || m_activeDLCs.count(scope) != 0;
}

void Application::BurnFrameTime(float milliseconds)
{
    Profiler::AddBurnedMilliseconds(milliseconds);
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
    // Spins rather than sleeps, so the thread stays busy for the whole time. Zero or negative
    // milliseconds end the loop at once.
    while (std::chrono::steady_clock::now() < end)
    {
    }
}

bool Application::DoStateTickWithEventSys(const EventData&)
{
    ChangeState();
    return false;
}

void Application::TickState()
{
    if (ApplicationState* state = GetState(GetCurrentState()))
    {
        state->Tick();
        return;
    }
    ApplicationLog(__LINE__).Console("Unknown State # ticked", GetCurrentState());
}

LoadBarLink* Application::LoadBarOrQuit()
{
    // On null the quit has already been requested, without question or save, so callers just
    // return.
    LoadBarLink* loadBar = FRAMESERVICES().GetLoadBar();
    if (!loadBar)
    {
        ApplicationLog(__LINE__).Error("Could not get Loadbar, App will quit");
        QuitDialog(false, false, false);
    }
    return loadBar;
}

void Application::LeaveState(const String& oldName, const String& newName)
{
    ApplicationState* oldState = GetState(oldName);
    if (!oldState)
    {
        return;
    }
    LoadBarLink* loadBar = LoadBarOrQuit();
    if (!loadBar)
    {
        return;
    }
    // The bar covers the whole change: 3 leave steps and 5 enter steps start it at 8, and
    // EnterState uses up the rest.
    int steps = oldState->GetLeaveSteps();
    if (ApplicationState* newState = GetState(newName))
    {
        steps += newState->GetEnterSteps();
    }
    if (steps > 0)
    {
        loadBar->Start(steps);
    }
    oldState->Leave(newName, true);
}

void Application::EnterState(const String& newName, const String& oldName)
{
    ApplicationState* newState = GetState(newName);
    if (!newState)
    {
        return;
    }
    LoadBarLink* loadBar = LoadBarOrQuit();
    if (!loadBar)
    {
        return;
    }
    // The bar is not running when LeaveState found no old state or counted no steps. Starting a
    // running bar again would lose the progress made while leaving.
    if (!loadBar->IsRunning() && newState->GetEnterSteps() > 0)
    {
        loadBar->Start(newState->GetEnterSteps());
    }
    newState->Enter(oldName);
    loadBar->Hide();
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(2, false);
    }
}

void Application::ReadSpecialFlags(std::u16string_view path)
{
    if (!m_developerKeywordsRead)
    {
        // Set before loading, so the keywords are requested once, however that load turns out.
        m_developerKeywordsRead = true;
        m_flagKeywords.LoadDeveloperKeywords(kDeveloperKeywordsFile);
    }
    IniFile settings(false);
    if (!settings.Open(path, false, false, false))
    {
        return;
    }
    for (const auto& [key, values] : settings.GetDefaultKeys())
    {
        // Bits are only added, so flags from several settings files accumulate.
        m_specialFlags |= m_flagKeywords.Match(key);
    }
    ReadSettings(settings);
    // Comes after the keys were matched, so the switch reflects the flags of this file too.
    if (GraphicSystemLink* graphics = FRAMESERVICES().graphics)
    {
        graphics->SetDeveloperSwitch(IsDeveloperMode());
    }
}
