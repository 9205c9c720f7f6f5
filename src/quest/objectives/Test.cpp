/*
 * Throws the drawn numbers away and keeps no state itself.
 */
#include "quest/objectives/Test.h"

#include "core/MTRand.h"

bool Test::IsFulfilled()
{
    for (int draw = 0; draw < kDraws; ++draw)
    {
        MTRAND().NextUpTo(kBound);
    }
    return true;
}
