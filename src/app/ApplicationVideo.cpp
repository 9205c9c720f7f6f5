// The intro and extro sequences of the version file, played in the main window.
#include "app/Application.h"

#include "app/window/CVideoSystem.h"
#include "app/window/DisplaySettings.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "platform/window/WinUser.h"

#include <utility>

void Application::PlayVideoSequence(std::string_view key, int32_t width, int32_t height,
                                    bool fullscreen)
{
    IniFile* versionFile = GetVersionFile();
    if (!versionFile)
    {
        return;
    }
    WStringList paths;
    if (versionFile->SelectKey(key))
    {
        const size_t count = versionFile->CountValues(key);
        for (size_t i = 0; i < count; ++i)
        {
            paths.push_back((width < 1280 ? WString(u"800\\") : WString()) +
                            NarrowToWide(versionFile->GetValue(i)));
        }
    }
    std::vector<bool> skip;
    if (versionFile->SelectKey("skip"))
    {
        const size_t count = versionFile->CountValues("skip");
        for (size_t i = 0; i < count; ++i)
        {
            skip.push_back(ParseInt(versionFile->GetValue(i)) != 0);
        }
    }
    if (paths.empty() || !GetHandle())
    {
        return;
    }
    CVideoSystem& player = CVIDEOSYSTEM();
    player.SetOwnerWindow(GetHandle());
    player.SetSize(width, height);
    player.SetFullscreen(fullscreen);
    if (!player.Initialize())
    {
        return;
    }
    // The player keeps only the items of the folder it is given, so names
    // that would leave it are dropped there.
    player.SetSequence(u"introextro", paths, skip);
    SetVideoPlaying(true);
    player.Run();
    player.Shutdown();
    SetVideoPlaying(false);
}

bool Application::ChangeDisplayMode(int32_t height, int32_t width, bool fullscreen)
{
    if (height == 0)
    {
        return true;
    }
    DEVMODEW mode;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    const LONG result = ChangeDisplaySettingsW(&mode, fullscreen ? CDS_FULLSCREEN : 0);
    if (result == DISP_CHANGE_SUCCESSFUL)
    {
        return true;
    }
    static constexpr std::pair<LONG, const char*> kResultTexts[] = {
        {DISP_CHANGE_RESTART,
         "The computer must be restarted in order for the graphics mode to work."},
        {DISP_CHANGE_BADDUALVIEW,
         "The settings change was unsuccessful because system is DualView capable."},
        {DISP_CHANGE_BADPARAM, "An invalid parameter was passed in. This can include an invalid "
                               "flag or combination of flags."},
        {DISP_CHANGE_BADFLAGS, "An invalid set of flags was passed in."},
        {DISP_CHANGE_NOTUPDATED, "Unable to write settings to the registry."},
        {DISP_CHANGE_BADMODE, "The graphics mode is not supported."},
        {DISP_CHANGE_FAILED, "The display driver failed the specified graphics mode."},
    };
    const char* text = "";
    for (const auto& [code, description] : kResultTexts)
    {
        if (code == result)
        {
            text = description;
        }
    }
    ErrorImpl& log = ERRORLOG().At(u"Source\\Application", __LINE__);
    log.Console("ChangeDisplaySetting failed:");
    log.Console(text);
    return false;
}
