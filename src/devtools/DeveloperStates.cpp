/*
 * Passes developer requests on to the services that carry them out and keeps no state of its own.
 * Each call looks its service up afresh, so a link that appears or goes away between two calls is
 * noticed. Links that may be null are tested before use, and the request is then dropped.
 */
#include "devtools/DeveloperStates.h"

#include "core/ErrorImpl.h"
#include "core/ServiceNotice.h"
#include "devtools/CPerformanceStatistics.h"
#include "game/input/InputGuiLink.h"
#include "game/input/developer/FrameRateView.h"
#include "game/links/GameServices.h"
#include "graphics/water/MirrorWater.h"
#include "gui/GuiTextureView.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManagerLink.h"
#include "park/ParkServices.h"
#include "park/ui/DialogSystemLink.h"

namespace {
DialogSystemLink* Dialogs()
{
    return AvailableOrReport(PARKSERVICES().dialogs, u"Source\\DeveloperStates", __LINE__,
                             "dialog system");
}
} // namespace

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
        // Hiding goes straight to the texture view, so it works without the input link that
        // showing needs.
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
    if (ClientConnectionManagerLink* client = ONLINESERVICES().clientConnection)
    {
        client->ResetRoundTrips();
    }
}

void DeveloperStates::SetDSEditorMode(bool on)
{
    if (DialogSystemLink* dialogs = Dialogs())
    {
        dialogs->SetDSEditorMode(on);
    }
}

bool DeveloperStates::IsDialogOpen(int32_t type) const
{
    // The link is read directly here, not through Dialogs(), so a mere query about a dialog makes
    // no report when the link is null.
    const DialogSystemLink* dialogs = PARKSERVICES().dialogs;
    // The sign is tested before the cast, because -1 would otherwise turn into 4294967295.
    return type >= 0 && dialogs && dialogs->IsDialogOpen(static_cast<uint32_t>(type));
}

void DeveloperStates::ToggleDialog(int32_t type)
{
    DialogSystemLink* dialogs = Dialogs();
    if (type >= 0 && dialogs)
    {
        dialogs->ToggleDialog(static_cast<uint32_t>(type));
    }
}
