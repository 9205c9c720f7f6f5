#include "devtools/DeveloperStates.h"

#include "core/ErrorImpl.h"
#include "devtools/CPerformanceStatistics.h"
#include "editor/DialogSystem.h"
#include "game/input/InputGuiLink.h"
#include "game/input/developer/FrameRateView.h"
#include "game/links/GameServices.h"
#include "graphics/water/MirrorWater.h"
#include "gui/GuiTextureView.h"
#include "online/client/ClientConnectionManager.h"

void DeveloperStates::ResetStatistics()
{
    PERFORMANCESTATISTICS().Reset();
}

void DeveloperStates::DumpTextures(const WString& file)
{
    PERFORMANCESTATISTICS().DumpStatistics(file);
}

void DeveloperStates::DumpMemory(const WString& file)
{
    PERFORMANCESTATISTICS().DumpMemory(file);
}

void DeveloperStates::ToggleFramerateView()
{
    if (!FRAMERATEVIEW().Toggle())
    {
        ERRORLOG()
            .At(u"Source\\DeveloperStates", __LINE__)
            .Debug(u"Frame rate view not shown: the GUI has no screen camera");
    }
}

void DeveloperStates::ShowMirrorTextureView(bool show)
{
    if (!show)
    {
        gui::GUITEXTUREVIEW().Hide();
        return;
    }
    if (InputGuiLink* gui = GAMESERVICES().inputGui)
    {
        gui->ShowTextureView(MIRRORWATER().GetTexture());
    }
}

void DeveloperStates::ResetRoundTripStatistics()
{
    CLIENTCONNECTIONMANAGER().ResetRoundTrips();
}

void DeveloperStates::SetDSEditorMode(bool on)
{
    DIALOGSYSTEM().SetDSEditorMode(on);
}

bool DeveloperStates::IsDialogOpen(int32_t type) const
{
    return type >= 0 && DIALOGSYSTEM().IsDialogOpen(static_cast<uint32_t>(type));
}

void DeveloperStates::ToggleDialog(int32_t type)
{
    if (type >= 0)
    {
        DIALOGSYSTEM().ToggleDialog(static_cast<uint32_t>(type));
    }
}
