#pragma once
// The batch renderer's process-wide switches (main thread only) and the
// developer toggle that cycles them: full batching, batching of states only,
// no batching.

#include "core/Singleton.h"

struct BatchSwitches
{
    // Groups are refreshed and drawn; off, batched objects draw one by one.
    bool batching = true;
    // State batches created while on may be welded.
    bool welding = true;
    // The next refresh updates every entry, changed or not.
    bool rebuild = true;

    // Moves to the next mode and names it; entering full batching or no
    // batching asks for a rebuild.
    const char16_t* Toggle();
};

inline BatchSwitches& BATCHSWITCHES()
{
    return Singleton<BatchSwitches>::Instance();
}
