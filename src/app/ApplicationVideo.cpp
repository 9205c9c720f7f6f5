// The intro and extro sequences of the version file, played in the main window.
#include "app/Application.h"

#include "app/CVideoSystem.h"
#include "core/IniFile.h"
#include "core/StringConvert.h"
#include "platform/window/WinUser.h"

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
