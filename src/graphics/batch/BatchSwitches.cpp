#include "graphics/batch/BatchSwitches.h"

const char16_t* BatchSwitches::Toggle()
{
    if (!batching)
    {
        batching = true;
        welding = true;
        rebuild = true;
        return u"full batching";
    }
    if (welding)
    {
        welding = false;
        return u"batching (states only)";
    }
    // Welding comes back on, ready for the next full batching.
    batching = false;
    welding = true;
    rebuild = true;
    return u"no batching";
}
