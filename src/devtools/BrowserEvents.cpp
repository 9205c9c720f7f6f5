/*
 * Hands out two event numbers, each drawn from GuiKindNumbers on its function's first call and the
 * same on every later call.
 */
#include "devtools/BrowserEvents.h"

#include "objects/registration/GuiKindNumbers.h"

namespace gui {

int32_t BrowserFolderSelectedEvent()
{
    static const auto event = static_cast<int32_t>(GuiKindNumbers::Instance().NextEventKind());
    return event;
}

int32_t BrowserObjectSelectedEvent()
{
    static const auto event = static_cast<int32_t>(GuiKindNumbers::Instance().NextEventKind());
    return event;
}

} // namespace gui
