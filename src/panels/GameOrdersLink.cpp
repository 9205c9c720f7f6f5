/*
 * Holds a single unowned pointer that Install sets and Get hands out, null included.
 */
#include "panels/GameOrdersLink.h"

#include "core/ErrorImpl.h"

namespace {

GameOrdersLink* g_gameOrders = nullptr;
bool g_gameOrdersReported = false;

} // namespace

GameOrdersLink* GameOrdersLink::Get()
{
    if (!g_gameOrders && !g_gameOrdersReported)
    {
        g_gameOrdersReported = true;
        ERRORLOG()
            .At(u"Source\\GameOrdersLink", __LINE__)
            .Console("# not available", String("game orders"));
    }
    return g_gameOrders;
}

void GameOrdersLink::Install(GameOrdersLink* link)
{
    g_gameOrders = link;
    // Rearms the log, so a Get after Install(nullptr) reports the absence once more.
    g_gameOrdersReported = false;
}
