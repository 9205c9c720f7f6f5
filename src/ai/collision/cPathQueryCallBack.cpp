/*
 * Counts the budget down: from 2, successive calls give false, true, false.
 */
#include "ai/collision/cPathQueryCallBack.h"

bool cPathQueryCallBack::abort()
{
    if (remaining <= 0)
    {
        return false;
    }
    --remaining;
    return remaining == 0;
}
