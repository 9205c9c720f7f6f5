/*
 * Holds the pointer to the installed graphics core, which it never deletes, and logs a missing
 * core once per installation, so that repeated calls do not flood the log.
 */
#include "graphicobjects/GraphicsCoreLink.h"

#include "core/ErrorImpl.h"

namespace {
GraphicsCoreLink* g_pkGraphicsCore = nullptr;
bool g_bGraphicsCoreMissingLogged = false;
} // namespace

GraphicsCoreLink* GRAPHICSCORE()
{
    if (!g_pkGraphicsCore && !g_bGraphicsCoreMissingLogged)
    {
        g_bGraphicsCoreMissingLogged = true;
        ERRORLOG().At(u"Source\\GraphicObject", __LINE__).Console(u"graphics core not available");
    }
    return g_pkGraphicsCore;
}

void InstallGraphicsCore(GraphicsCoreLink* core)
{
    g_pkGraphicsCore = core;
    g_bGraphicsCoreMissingLogged = false;
}
